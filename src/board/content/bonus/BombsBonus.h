/*
 * Declares the bonus that turns moves into boosters, with its tuning values and the state its
 * routine shares with taps and tweens. Describe exposes the settings, Construct fills the
 * references and pools, and Logic then works with both.
 */
#pragma once

#include <optional>
#include <vector>

#include "app/widgets/utility/SceneObjectPool.h"
#include "board/content/bonus/CompleteBonus.h"
#include "board/kit/Content.h"
#include "engine/tween/Tween.h"

namespace pawlora {

class ClickInterceptor;
class IChip;
class Slot;
class UIGroupManager;

/// Turns each remaining move into a booster, then sets all boosters off. A tap skips the show for a fixed score.
class BombsBonus : public CompleteBonus {
public:
    void Describe(Fields& fields) override;
    void Construct(UIGroupManager& uiGroups, ClickInterceptor& clickInterceptor);
    void OnKill() override;

    Routine Logic() override;
    bool IsComplete() const override;
    bool HasBeenSkipped() const override { return _hasBeenSkipped; }

    void OnClick();

private:
    void BlinkSkipText();
    void HideSkipText();
    void LaunchTrail(Slot& target);
    void Plant(Slot& target);
    void ShowFloatingScore(const Slot& slot);
    Routine CollapseBoosters();
    void AddSkipScore(int targetCount);

    float _speedUpTimeScale = 1.5f;
    int _initialTrailCount = 5;
    int _scoreBase = 100;
    // Multiplies the base for a planted booster, while the next field does so for a skipped
    // target: 3000 against 3400 by default.
    int _scoreMultiplier = 30;
    int _scoreMultiplierSkipped = 34;
    std::vector<ContentTemplate<IChip>> _bombTypes;
    Ref<Node> _tapToSkipText;
    TemplateRef _trailEffectTemplate;
    TemplateRef _floatingScoreTemplate;
    Ref<Node> _canvasObject;

    Ref<ClickInterceptor> _clickInterceptor;
    Ref<Node> _movesCounter;
    // Optional because the pools are built in Construct, from the templates and canvas above.
    std::optional<SceneObjectPool> _trailObjectsPool;
    std::optional<SceneObjectPool> _floatingScoresPool;
    Sequence _blink;
    /// Of the pass under way.
    int _boostersConsumedCount = 0;
    // Set by a tap and never cleared, so from then on the bonus counts as complete.
    bool _hasBeenSkipped = false;
};

}  // namespace pawlora

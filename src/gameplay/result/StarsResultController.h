#pragma once

#include <vector>

#include "app/audio/SoundCatalogue.h"
#include "contracts/Engine.h"
#include "engine/tween/Tween.h"

namespace pawlora {

class StarChestTopBarPresenter;
class TopBarPanelController;
class UiManager;

/// The stars of a won level drop into their places one by one, and fly on into the star chest.
class StarsResultController : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(UiManager& uiManager, TopBarPanelController& topBar);

    void ScaleDownStarsIfLevelLost();
    void SetupSequence();
    /// Goes on from the end of the sequence, and notes where a tap may skip to.
    void AnimateStars(std::vector<float>& skipTimes, const Sequence& sequence);

private:
    void InsertLanding(const Sequence& sequence, int index, float start, float landed);

    std::vector<Ref<Node>> _emptyStarFields;
    std::vector<Ref<Node>> _stars;
    Ref<Node> _starsStartTransform;
    std::vector<SoundName> _starLandSound;
    std::vector<SoundName> _starToChestSound;
    float _sequenceElementTimeDivision = 2;

    Ref<UiManager> _uiManager;
    Ref<StarChestTopBarPresenter> _chestPresenter;
    int _starCount = 3;
};

}  // namespace pawlora

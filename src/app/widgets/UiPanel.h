#pragma once

#include <string>

#include "contracts/Engine.h"
#include "contracts/PanelSignals.h"

namespace pawlora {

/// The base of the gameplay screen's panels. It comes and goes with two clips of its node's clip player, or without
/// them by growing and shrinking. Overrides of the hooks call these too.
class UiPanel : public Component {
public:
    /// How many panels are playing a clip. A level does not start while any is.
    static int UiAnimation();

    void Describe(Fields& fields) override;
    void OnEnable() override { IsFrozen = false; }
    void OnDestroy() override { SetPlaying(false); }

    virtual void SetVisible(bool visible, bool immediate = false);
    bool IsPlaying() const { return _isPlaying; }

    PanelType Type{};
    bool IsFrozen = false;

private:
    void SetPlaying(bool playing);
    Routine PlayClip(std::string clip, bool hides);

    std::string _showAnimationName;
    std::string _hideAnimationName;
    bool _isPlaying = false;
    RoutineHandle _clipRoutine;
};

/// A panel that is handed the signal right after it is shown.
class IConfigurablePanel {
public:
    virtual ~IConfigurablePanel() = default;
    virtual void Configure(const ShowPanelSignal& signal) = 0;
};

}  // namespace pawlora

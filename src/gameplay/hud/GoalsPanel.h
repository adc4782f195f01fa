/*
 * Declares the level announcement in three parts: a panel that decides when it plays and holds the
 * back key, a sequence that animates it, and an installer that holds their scene data. The panel
 * and the sequence work on the same view, and the sequence reports its end through an event.
 */
#pragma once

#include <vector>

#include "app/audio/SoundCatalogue.h"
#include "app/widgets/UiPanel.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}

namespace pawlora {

class AudioAssistant;
class DifficultyRenderer;
class GoalsPanelShowSequence;
class GoalsTargetPanel;
class LevelInfoContentManager;
class LocalizableText;
class NativeButtonHandler;
struct GameplaySounds;

// The nodes of the announcement. The panel writes the title and difficulty; the sequence moves the
// banner and targets, colours the overlay and finally switches the whole panel object off.
struct GoalsPanelView {
    Ref<LocalizableText> LevelLabel;
    Ref<DifficultyRenderer> LevelDifficultyRenderer;
    Ref<GoalsTargetPanel> TargetPanel;
    /// Dims the board, and keeps touches off it.
    Ref<Image> Overlay;
    // Reached while the banner slides in. On the way out only the alpha is faded, to 0.
    Color OverlayColor;
    /// The part that slides.
    Ref<Node> Background;
    Ref<Node> GoalsPanelObject;

    void Describe(Fields& fields);
};

struct GoalsPanelAudioSettings {
    SoundName ShowGoalsSound;
    /// One for each counter in turn; further counters repeat the last.
    std::vector<SoundName> GoalsPopupSounds;

    void Describe(Fields& fields);
};

/// The banner slides in, shows each goal off and slides out. Then the level proper begins.
class GoalsPanelShowSequence : public Object {
public:
    // With these defaults and three goals the show lasts 0.4 + 0.4 + 0.6 + 0.4 + 1.2 + 0.4 + 0.4 =
    // 3.8 s, where 0.6 is the fixed slide of the goals.
    struct Settings {
        float Offset = 100;
        // For each way; the overlay takes half of it.
        float SlideTime = 0.4f;
        // For one counter's pop, up and down together.
        float ExpositionTime = 0.4f;
        float ExpositionScale = 1.5f;
        // Waited three times: before the banner comes, before the pops and after them.
        float Delay = 0.4f;

        void Describe(Fields& fields);
    };

    GoalsPanelShowSequence(GoalsPanelView& view, Settings& settings, GoalsPanelAudioSettings& sounds,
                           SignalBus& signals, AudioAssistant& audio, GameplaySounds& gameplaySounds)
        : _view(view),
          _settings(settings),
          _sounds(sounds),
          _signals(signals),
          _audio(audio),
          _gameplaySounds(gameplaySounds) {}

    void Play();

    // Raised when the banner has left, just before the panel object is switched off.
    Event<> SequenceFinishedAction;

private:
    void AppendCounterPops(const Sequence& sequence);
    void Finish();
    Routine ShowLevelEffects();

    // This and the references below are not owned, so what they refer to must outlive the
    // sequence.
    GoalsPanelView& _view;
    const Settings& _settings;
    const GoalsPanelAudioSettings& _sounds;
    SignalBus& _signals;
    AudioAssistant& _audio;
    const GameplaySounds& _gameplaySounds;
};

/// Announces a level and its goals. The back key is off meanwhile.
class GoalsPanel : public UiPanel {
public:
    // Has to run before the panel is enabled during a session, since OnEnable reads the level info
    // and the view.
    void Construct(LevelInfoContentManager& levelInfo, GoalsPanelView& view, GoalsPanelShowSequence& showSequence,
                   NativeButtonHandler& backButton);
    void OnEnable() override;
    void OnDestroy() override;

    void SetVisible(bool visible, bool immediate) override;
    void ShowGoalsPanel();

private:
    void OnPanelSequenceFinished();

    LevelInfoContentManager* _levelInfo = nullptr;
    GoalsPanelView* _view = nullptr;
    Ref<GoalsPanelShowSequence> _showSequence;
    Ref<NativeButtonHandler> _backButton;
    // True from the start of a show until the key is given back, so that destroying an idle panel
    // does not enable a key that something else has disabled.
    bool _holdsBackKey = false;
};

class GoalsPanelInstaller : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(Scope& scope) override;

private:
    GoalsPanelView _view;
    GoalsPanelShowSequence::Settings _animation;
    GoalsPanelAudioSettings _audio;
};

}  // namespace pawlora

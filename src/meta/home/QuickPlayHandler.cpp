/*
 * Picks one level when constructed, labels the button with its number, and on a click opens the
 * map page and signals that level for quick play.
 */
#include "meta/home/QuickPlayHandler.h"

#include "app/localisation/LocalizableText.h"
#include "app/scenes/ProjectScene.h"
#include "contracts/SceneSignals.h"
#include "engine/ui/Button.h"
#include "meta/rules/levels/LevelInfoContentManager.h"
#include "meta/rules/levels/PawloraLevelDataUtility.h"
#include "meta/topbar/home/MetaHomeController.h"

namespace pawlora {

static const RegisterComponent<QuickPlayHandler> registerQuickPlayHandler{"QuickPlayHandler"};

void QuickPlayHandler::Describe(Fields& fields) {
    fields("button", _button);
    fields("label", _label);
}

void QuickPlayHandler::Construct(PawloraLevelDataUtility& levels, LevelInfoContentManager& labels,
                                 MetaHomeController& home, SignalBus& signals) {
    const std::optional<LevelData> level = levels.GetNextAvailableLevelToCompleteOnLowestDifficulty();
    _button->SetInteractable(level.has_value());
    // With no level left the button stays disabled, its label gets a question mark, and no click
    // handler is attached.
    if (!level) return _label->SetParameters({"?"});

    // A lesson is called one here as on the map.
    const LevelInfoContent content = labels.PrepareLevelInfoLabelContent(*level);
    if (content.DifficultyGroup == Difficulty::Tutorial) _label->SetIDS(content.TitleType);
    _label->SetParameters({content.LevelNumber});

    // The level is copied into the handler, so later progress does not change it until Construct
    // runs again. The three services are held by reference and must outlive the button's
    // subscription.
    _button->Clicked.Subscribe(*this, [&levels, &home, &signals, level] {
        levels.UsedQuickPlay = true;
        home.ChangePageTo(ProjectScene::MAP);
        signals.Fire(QuickPlaySignal{*level});
    });
}

}  // namespace pawlora

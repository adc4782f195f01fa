/*
 * Opens the window for choosing a pet and binds the objects it works with. The registry's callback
 * parses the creation parameters, makes the window from its template and calls OnSpawned, which
 * writes the level's data into the model. The controller shares that model and brings the numbers
 * to the view.
 */
#include "gameplay/pregame/PreGamePlayWindow.h"

#include "app/scenes/LoadingScreenBase.h"
#include "app/windows/ClickEventHandler.h"
#include "app/windows/WindowRegistry.h"
#include "contracts/SpeechBubbleSignals.h"
#include "engine/json/Json.h"
#include "gameplay/pregame/PetDescriptionController.h"
#include "gameplay/pregame/PreGamePlayController.h"
#include "gameplay/pregame/PreGamePlayView.h"
#include "gameplay/pregame/ScrollViewPreGamePlay.h"
#include "meta/rules/levels/LevelInfoContentManager.h"
#include "meta/rules/levels/PawloraLevelDataUtility.h"
#include "meta/rules/levels/PreGameplayHelper.h"
#include "pets/rules/PetCollectionUtility.h"

namespace pawlora {

namespace {

// Sits on the window's template and binds what its designer fields refer to, along with the
// classes that are built around them.
class PreGamePlayInstaller : public Installer {
public:
    void Describe(Fields& fields) override {
        // The settings add their fields to the installer's own, so all of them are filled in on
        // one component.
        _settings.Describe(fields);
        fields("scrollView", _scrollView);
        fields("view", _view);
    }

    void InstallBindings(Scope& scope) override {
        scope.BindInstance(_settings);
        scope.BindInstance(*_scrollView);
        // The scroll view and its cells take this one context, through which a pressed cell
        // reaches the row.
        scope.Bind<ScrollViewContextPreGamePlay>();
        scope.Bind<PetCellDataSpawner>();
        scope.Bind<PetTransformFactory>();
        scope.Bind<TopDescriptionFactory>();
        scope.Bind<BottomDescriptionFactory>();
        scope.Bind<PetDescriptionController>();
        scope.Bind<PreGamePlayController>();
        scope.BindInstance(*_view);
        scope.Bind<PreGamePlayModel>();
    }

private:
    PreGameplaySettings _settings;
    Ref<ScrollViewPreGamePlay> _scrollView;
    Ref<PreGamePlayView> _view;
};

const RegisterComponent<PreGamePlayInstaller> registerPreGamePlayInstaller{"PreGamePlayInstaller"};
const RegisterComponent<PreGamePlayWindow> registerPreGamePlayWindow{"PreGamePlayWindow"};

}  // namespace

void InstallPreGamePlayWindow(Scope& scope) {
    scope.Resolve<WindowRegistry>().Add(WindowType::PREGAMEPLAY, [](Node& parent, const std::string& data) {
        const auto parameters = Json::Parse(data).As<PreGamePlayCreationParameters>();
        const auto window = TemplateRef("PreGame/Window").Instantiate<PreGamePlayWindow>(parent);
        // Must come after the window has been constructed: OnSpawned uses the pointers that
        // Construct stores.
        window->OnSpawned(parameters);
        return window;
    });
}

void PreGamePlayWindow::Construct(PreGamePlayModel& model, LevelInfoContentManager& levelInfo, SignalBus& signals,
                                  PreGamePlayView& view) {
    _model = &model;
    _levelInfo = &levelInfo;
    _signals = &signals;
    _view = &view;
}

void PreGamePlayWindow::OnSpawned(const PreGamePlayCreationParameters& parameters) {
    _model->ChapterNumber = parameters.LevelData.Chapter;
    // Chooses the text whose placeholder the display number fills.
    _view->SetLevelTitle(_levelInfo->GetLevelLabelInfoLevel(parameters.LevelNumber).LevelLabelIds);
    // The player sees the display number, while the line below passes on the plain level number,
    // by which the background is found. The two can differ.
    _model->LevelNumberProperty.Set(_levelInfo->GetDisplayLevelNumber(parameters.LevelNumber));
    _model->GlobalLevelNumberProperty.Set(parameters.LevelNumber);
}

void PreGamePlayWindow::RefreshUi() {
    // Play leads to the loading screen, which only the tap chooses: no file of this window can name it.
    _loadingScreenPages = LoadingScreenBase::PrepareLoadingScreen();
}

Tween PreGamePlayWindow::CustomShowAnimation() {
    return _view->AnimateArrowsIn();
}

BackButtonHandlingType PreGamePlayWindow::GetBackButtonActionType() {
    // The bubble is hidden here as well as in the controller's ClosePanel, because the back key
    // doesn't go through the exit button.
    _signals->Fire(HideSpeechBubbleSignal{});
    return BackButtonHandlingType::Default;
}

}  // namespace pawlora

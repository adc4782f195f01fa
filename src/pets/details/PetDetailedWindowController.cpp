/*
 * Runs the window of a single pet. Create checks the pet, instantiates the window and adjusts the
 * top bar; Start then joins the presenter's events and builds the power-ups and the figure. A
 * stage-up is reported to analytics and then either handed to the evolve window or played here as
 * a sequence. Towards its end that sequence fires UpdateViewsByPetIdSignal, which this window
 * hears as well and answers by refreshing its figure, power-ups, progress and offer.
 */
#include "pets/details/PetDetailedWindowController.h"

#include "app/windows/ClickEventHandler.h"
#include "contracts/AnalyticsEventName.h"
#include "contracts/AnalyticsSignal.h"
#include "contracts/FadeSignals.h"
#include "contracts/ProxyCreationParameters.h"
#include "contracts/TopBarSignals.h"
#include "contracts/TutorialSignals.h"
#include "contracts/WindowSignals.h"
#include "engine/input/InputSystem.h"
#include "engine/json/Json.h"
#include "engine/scene/World.h"
#include "gameplay/powerups/DescribingPowerUpsControllers.h"
#include "gameplay/tutorials/TutorialController.h"
#include "pets/details/PetDetailedWindowModel.h"
#include "pets/rules/PetCollectionUtility.h"
#include "pets/views/AnimatedPetManager.h"
#include "pets/views/PetProgressFacade.h"
#include "pets/views/PetSkeleton.h"
#include "pets/views/ShownPet.h"

namespace pawlora {

static const RegisterComponent<PetDetailedWindowController> registerPetDetailedWindowController{
    "PetDetailedWindowController"};

std::string PetDetailedWindowController::CreationParameters::ToJson() const {
    return Json::Object({{"PetId", PetId}}).Dump();
}

PetDetailedWindowController::CreationParameters PetDetailedWindowController::CreationParameters::FromJson(
    std::string_view text) {
    CreationParameters parameters;
    Json::Parse(text).Read("PetId", parameters.PetId);
    return parameters;
}

Ref<WindowView> PetDetailedWindowController::Create(Node& parent, const std::string& data) {
    const int petId = CreationParameters::FromJson(data).PetId;
    const auto& petCollection = parent.GetScope().Resolve<PetCollectionUtility>();
    // The id arrives as text from whoever asked for the window, so it is checked before anything
    // is instantiated. A pet that is locked or cannot be shown ends in an exception, with no
    // half-built window under the parent.
    if (!petCollection.IsPetUnlocked(petId) || !petCollection.CanBeShown(petId)) {
        throw std::invalid_argument(fmt::format("pet {} is not in the album", petId));
    }
    const auto window =
        TemplateRef("Windows/PetDetailedWindow").Instantiate<PetDetailedWindowController>(parent, About(petId));
    // OnSpawned uses the model, the signal bus and the power-ups factory that Construct stored, so
    // it can only follow Instantiate.
    window->OnSpawned(petCollection);
    return window->_presenter;
}

void PetDetailedWindowController::Describe(Fields& fields) {
    fields("presenter", _presenter);
    fields("petTemplate", _petTemplate);
    fields("petAreaTransform", _petAreaTransform);
    fields("petPowerUpsTransform", _petPowerUpsTransform);
    fields("petProgress", _petProgress);
}

void PetDetailedWindowController::InstallBindings(Scope& scope) {
    scope.Bind<PetDetailedWindowModel>();
}

void PetDetailedWindowController::Construct(PetDetailedWindowModel& model, SignalBus& signalBus,
                                            TutorialController& tutorials, PowerUpsPanel::Factory& powerUpsFactory,
                                            ClickEventHandler& clicks) {
    _model = &model;
    _signalBus = &signalBus;
    _tutorials = &tutorials;
    _powerUpsFactory = &powerUpsFactory;
    _clicks = clicks;
}

void PetDetailedWindowController::Start() {
    _presenter->CloseButtonClickedAction.Subscribe(*this, &PetDetailedWindowController::OnCloseButtonClicked);
    _presenter->PlaceholderButtonClickedAction.Subscribe(*this, &PetDetailedWindowController::OpenSoftCurrencyShop);
    _presenter->AnyStageUpButtonClickedAction.Subscribe(*this, &PetDetailedWindowController::DoTheStageUp);
    _presenter->RefreshUiAction.Subscribe(*this, &PetDetailedWindowController::UpdateUi);
    // The handler takes no argument, so an update for any pet refreshes this window, with its own
    // pet's data. It uses _pet and _powerUps, which ShowPetDetailedView sets below, so the signal
    // must not be fired before Start is through.
    _signalBus->Subscribe<UpdateViewsByPetIdSignal>(*this, &PetDetailedWindowController::UpdatePetContent);
    UpdateUi();
    ShowPetDetailedView();
}

// A window that is swept away during a stage-up must not take the player's input with it.
void PetDetailedWindowController::OnDestroy() {
    // The sequence passes over its own fade-in and unlocking once the window has gone, so both are
    // done here. Outside a stage-up there is nothing to give back.
    if (_isStagingUp) {
        FadeInElements();
        EnableUserInput();
    }
    // Takes back the false that OnSpawned sent.
    _signalBus->Fire(ActivateSettingsTopBarPanelSignal{true});
}

void PetDetailedWindowController::OnSpawned(const PetCollectionUtility& petCollection) {
    constexpr auto AsItIs = TopBarPanelVisibleType::DontChange;
    _signalBus->Fire(TopBarPanelOverlayPositionSignal{true});
    _signalBus->Fire(ShowTopBarPanelSignal{AsItIs, AsItIs, AsItIs, AsItIs, false});
    _signalBus->Fire(ActivateSettingsTopBarPanelSignal{false});
    // Its code makes the pet's power-ups and figure only as it starts, so they are not yet in its tree.
    std::vector<std::string> drawn{_powerUpsFactory->Template().Name()};
    std::ranges::move(PetFigure(petCollection, _model->PetId, _petTemplate), std::back_inserter(drawn));
    _presenter->WillDraw(std::move(drawn));
}

void PetDetailedWindowController::ShowPetDetailedView() {
    _presenter->ShowPetName(_model->GetPetName(), _model->Definition().Surname);
    _presenter->NameField().OnEndEdit().Subscribe(*this, [this](const std::string& name) {
        // A name typed away leaves the pet with the one it had, as a pet is never named nothing.
        if (name.empty()) return _presenter->NameField().SetText(_model->GetPetName());
        _model->SavePetName(name);
    });
    _powerUps = _powerUpsFactory->Create(PowerUpsPanel::Type::Collection, _model->PetId, *_petPowerUpsTransform);
    _powerUps->ControllerAs<PetCollectionPowerUpsController>().SetClickEventHandler(*_clicks);
    _pet = _petTemplate.Instantiate<AnimatedPetManager>(*_petAreaTransform);
}

void PetDetailedWindowController::UpdateUi() {
    // The offer is kept because DoTheStageUp and the analytics read it later: what they act on is
    // what the player was last shown, not a newly computed offer.
    _offer = _model->GetOffer();
    _presenter->ShowOffer(_offer);
}

void PetDetailedWindowController::UpdatePetContent() {
    _pet->UpdatePetSkin(_model->PetId);
    _powerUps->Controller().Reset();
    _petProgress->UpdateByPetId(_model->PetId);
    UpdateUi();
}

void PetDetailedWindowController::OpenSoftCurrencyShop() {
    // The shop is told which pet sent the player and the stage being saved for: from stage 2 it
    // hears 3.
    const ProxyCreationParameters shop{
        .ShopListParameters = {ShopItemType::Coin, ShopType::Proxy},
        .ShopOpenedFrom = ProxyShopOpenedFrom::Collection,
        .ProxyExtraParameters = {{ProxyExtraParams::PetId, _model->PetId},
                                 {ProxyExtraParams::PetNextLevel, _model->GetPetStage() + 1}}};
    _signalBus->Fire(ShowWindowSignal{WindowType::PROXY_SHOP_WINDOW, shop.ToJson()});
}

void PetDetailedWindowController::OnCloseButtonClicked() {
    _signalBus->Fire(PlayPetAnimationSignal{AnimationType::Idle, _model->PetId});
    _signalBus->Fire(CloseWindowSignal{});
    FadeInElements();
}

void PetDetailedWindowController::DoTheStageUp() {
    // This goes first, while the model still gives the old stage, and it covers both branches.
    SendAnalyticsAboutDoneStageUp();
    if (_offer.IsEvolving) {
        // The evolve window is given the bare id, "7" for pet 7, and not the JSON object that
        // Create reads in this class.
        _signalBus->Fire(ShowTemporaryWindowSignal{WindowType::EVOLVE_WINDOW, std::to_string(_model->PetId)});
    } else {
        PlayStageUp();
    }
}

// The sequence belongs to the world, so that it reaches its commit whatever becomes of the window.
void PetDetailedWindowController::PlayStageUp() {
    // The id is copied because later steps may run when the window and its model are gone.
    const int petId = _model->PetId;
    // Wraps a step that touches the window. The Ref tests false once the window is destroyed, and
    // the step is then passed over while the sequence goes on. A step without this wrapper may use
    // only what it captured by value, here the bus pointer and the id.
    const auto whileOpen = [window = Ref(this)](auto step) {
        return [window, step] {
            if (window) step();
        };
    };
    _signalBus->Fire(PlayPetAnimationSignal{AnimationType::Happy, petId});
    // Input is shut off before the first tween, so a second tap cannot start another stage-up on
    // top of this one.
    DisableUserInput();
    FadeOutElements();
    // Arguments of Append are evaluated now, as the sequence is built, so those tweens are made
    // while the window still exists; whatever must wait for its turn has to be in a callback. The
    // update signal is left unwrapped, so that the album's card is refreshed even if the window
    // has gone. With the window open, the same signal renews _offer before input returns, so the
    // next tap acts on the new offer.
    Sequence(World::Current())
        .Append(_presenter->HideActionButton())
        .Append(_petProgress->GetLevelUpSequence(0.8f, 0))
        .AppendCallback(whileOpen([this] { _presenter->ShowLevelUpText(); }))
        .Append(_petProgress->GetRefillProgressAfterLevelUpSequence(1.5f))
        .AppendCallback([signals = _signalBus, petId] {
            signals->Fire(PlayPetAnimationSignal{AnimationType::Idle, petId});
        })
        .Append(_powerUps->ControllerAs<PetCollectionPowerUpsController>().ShowStageUpAnimation())
        .AppendCallback(whileOpen([this] { FadeInElements(); }))
        .AppendCallback([signals = _signalBus, petId] { signals->Fire(UpdateViewsByPetIdSignal{petId}); })
        .AppendInterval(_presenter->StageUpButtonShowDuration())
        .AppendCallback(whileOpen([this] { EnableUserInput(); }));
}

void PetDetailedWindowController::SendAnalyticsAboutDoneStageUp() {
    // The stage has not moved on yet, hence the added one: a pet at stage 1 is reported as
    // reaching 2.
    const int reached = _model->GetPetStage() + 1;
    _signalBus->Fire(AnalyticsSignal{
        AnalyticsEventName::STAGE_UP,
        AnalyticsEventCategory::Navigation,
        {{"Pet_id", _model->PetId}, {"Pet_stage", reached}, {"Is_evolve", _offer.IsEvolving}, {"Coins", _offer.Cost}}});
    // The first event counts each stage-up, the second leaves out those of the tutorial.
    if (_model->IsTutorialStageUp()) return;
    _signalBus->Fire(AnalyticsSignal{AnalyticsEventName::PET_STAGE_UP_APART_FROM_TUTORIAL,
                                     AnalyticsEventCategory::Navigation,
                                     {{"Pet_stage", reached}}});
}

void PetDetailedWindowController::DisableUserInput() {
    _signalBus->Fire(EnableClickInterceptorSignal{});
    InputSystem::Get().SetUiEnabled(false);
    // The back button has a lock of its own beside the two above. The flag _isStagingUp changes
    // together with them and tells OnDestroy that they are held, so a lock added here also needs
    // its release in EnableUserInput.
    _presenter->BlockBackButton = _isStagingUp = true;
}

void PetDetailedWindowController::EnableUserInput() {
    _signalBus->Fire(DisableClickInterceptorSignal{});
    InputSystem::Get().SetUiEnabled(true);
    _presenter->BlockBackButton = _isStagingUp = false;
}

// A tutorial has darkened everything already, so there the bar and the power-up are brought forward instead.
void PetDetailedWindowController::FadeOutElements() {
    // For evolution stage 1 the focus is POWERUPS_Button_1 and the progress bar. Outside a
    // tutorial all other groups fade out, except the free-use one, whose text is highlighted
    // below.
    const UIGroup inFocus = GetPowerUpToShow() | UIGroup::COLLECTION_PetProgress;
    if (_tutorials->IsTutorialActive()) {
        _signalBus->Fire(FadeGroupSignal{inFocus, ImageFadeType::FadeIn});
    } else {
        _signalBus->Fire(FadeGroupSignal{~(inFocus | UIGroup::COLLECTION_FreeUseEvery), ImageFadeType::FadeOut});
    }
    _presenter->HighlightFreeUseText(true);
}

void PetDetailedWindowController::FadeInElements() {
    // Names every group instead of repeating the mask from FadeOutElements, since the evolution
    // stage that the mask is worked out from may have changed in between.
    _signalBus->Fire(FadeGroupSignal{UIGroup::Everything, ImageFadeType::FadeIn});
    _presenter->HighlightFreeUseText(false);
}

UIGroup PetDetailedWindowController::GetPowerUpToShow() const {
    constexpr std::array Buttons{UIGroup::POWERUPS_Button_0, UIGroup::POWERUPS_Button_1, UIGroup::POWERUPS_Button_2};
    // Stages 0, 1 and 2 pick the button of the same number. From 3 on the result is None, which
    // leaves just the progress bar in focus, and a negative stage ends there too, as the cast
    // makes it a huge number.
    const auto stage = static_cast<size_t>(_model->GetEvolutionStage());
    return stage < Buttons.size() ? Buttons[stage] : UIGroup::None;
}

}  // namespace pawlora

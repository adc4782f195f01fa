/*
 * Shows how full a chest is with a count of its own, kept apart from what the player owns so that
 * items can be counted as they land. Connect sets the starting count, and SetupListeners makes
 * each change of it redraw the bar and the button. MoveResourceToChest flies an image in and adds
 * one near the end; Open takes the price off the shown count and asks for the chest's window by
 * signal.
 */
#include "meta/topbar/ChestTopBarPresenter.h"

#include "app/audio/AudioAssistant.h"
#include "app/widgets/controls/ProgressBar.h"
#include "app/windows/UiManager.h"
#include "app/windows/WindowRegistry.h"
#include "contracts/TutorialSignals.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "state/Gamestate.h"
#include "state/GamestateModel.h"
#include "state/PlayerResources.h"

namespace pawlora {

static const RegisterComponent<StarChestTopBarPresenter> registerStarChest{"StarChestTopBarPresenter"};
static const RegisterComponent<AnimalChestTopBarPresenter> registerAnimalChest{"AnimalChestTopBarPresenter"};

void ChestTopBarPresenter::Describe(Fields& fields) {
    fields("progressBar", _progressBar);
    fields("landing", _landing);
    fields("openButton", _openButton);
    fields("chest", _chest);
    fields("punchScale", _punchScaleWhenAddingResourceToChest);
    fields("punchDuration", _durationOfPunchWhenAddingResourceToChest);
    fields("itemScaleCurve", _scaleCurveOfItemGoingIntoChest);
}

void ChestTopBarPresenter::Connect(const IChestCurrencyNeedToOpen& needToOpen, GamestateModel& gamestate,
                                   UiManager& uiManager, WindowRegistry& windows, SignalBus& signals) {
    _gamestate = &gamestate;
    _resources = &gamestate.Gamestate.PlayerResources;
    _needToOpen = needToOpen;
    _uiManager = &uiManager;
    _windows = &windows;
    _signals = &signals;

    _progressBar->SetWholeNumbers(true);
    // An amount held back before Connect ran is taken off here: with 5 owned and 2 yet to fly in,
    // 3 are shown. GetResource reads through _resources, so that pointer has to be set first.
    _fakeResourceCount.Set(GetResource() - _numberOfResourceToSubtract);
    _resources->ChestProgressReplaced.Subscribe(*this, [this] { _fakeResourceCount.SetAndNotify(GetResource()); });
}

void ChestTopBarPresenter::SetupListeners(Lifetime& subscriptions) {
    _fakeResourceCount.Subscribe(subscriptions,
                                 [this](int count) { Redraw(count, _needToOpen->GetChestCurrencyNeedToOpen()); });
    _openButton->Clicked.Subscribe(subscriptions, [this] { Open(); });
}

void ChestTopBarPresenter::UpdateStatus() {
    _fakeResourceCount.Set(GetResource());
}

// Before Connect there is no real count to subtract from, so the amount waits in a field. A second
// call replaces the first amount and does not add to it.
void ChestTopBarPresenter::DecreaseFakeCounterBy(int amount) {
    if (_resources) {
        _fakeResourceCount.Set(GetResource() - amount);
    } else {
        _numberOfResourceToSubtract = amount;
    }
}

// Bar and button exclude each other: at a cost of 5, a count of 4 shows the bar and 5 the button.
// The cost is a parameter because Open redraws with the next chest's.
void ChestTopBarPresenter::Redraw(int count, int cost) {
    _progressBar->SetMaxValue(cost);
    _progressBar->SetCurrentProgress(count);
    _progressBar->GetNode().SetActive(count < cost);
    _progressBar->SetFillActive(count > 0);
    _openButton->GetNode().SetActive(count >= cost);
    if (count < cost) {
        _windowPages.reset();
    } else if (!_windowPages && _windows) {
        _windowPages = _windows->ReadAhead(GetChestWindowType());
    }
}

void ChestTopBarPresenter::Open() {
    // The bar stays above the chest's window, where a second chest that is ready could be tapped.
    if (_uiManager->TemporaryWindow()) return;
    // Only the shown count drops here: 7 at a price of 5 leaves 2. The redraw at the end measures
    // what is left against the price of the next chest.
    _fakeResourceCount.Set(ShownCount() - _needToOpen->GetChestCurrencyNeedToOpen());
    _signals->Fire(ShowTemporaryWindowSignal{GetChestWindowType(), _gamestate->SerializedGamestate()});
    Redraw(ShownCount(), _needToOpen->GetNextChestCurrencyNeedToOpen());
}

Sequence ChestTopBarPresenter::MoveResourceToChest(Node& resource, float duration, std::string sound,
                                                   AfterLanding afterLanding) {
    const Ref<Node> image = resource;
    Sequence flight(*this);
    // The landing's local position, the target below, is relative to its parent, so the image must
    // hang there before it moves. Keeping the world placement stops it from jumping.
    flight.AppendCallback([this, image] {
        if (image) image->SetParent(*_landing->Parent(), Keep::World);
    });
    flight.AppendInterval(0.001f)
        .Append(RotateTo(resource, _landing->Rotation(), duration))
        .Join(ScaleTo(resource, _landing->Scale(), duration).Ease(_scaleCurveOfItemGoingIntoChest))
        .Join(LocalMoveTo(resource, _landing->LocalPosition(), duration));
    // The item counts shortly before the flight ends, at 0.9 s for a duration of 1 s, and it
    // counts even if the image is gone by then.
    flight.InsertCallback(0.9f * duration, [this, image, sound] {
        AudioAssistant::Shot(sound);
        if (image) image->SetActive(false);
        AddLandedResource();
    });
    flight.InsertCallback(duration, [image, afterLanding] {
        if (image && afterLanding == AfterLanding::Destroy) image->Destroy();
    });
    return flight;
}

void ChestTopBarPresenter::AddLandedResource() {
    _punch.Kill(true);
    _punch = PunchScale(_chest, _punchScaleWhenAddingResourceToChest, _durationOfPunchWhenAddingResourceToChest, 1, 1);
    // The count goes up before the hook runs, as the animal chest's override tests the new
    // ShownCount.
    _fakeResourceCount.Set(ShownCount() + 1);
    OnResourceLanded();
}

int StarChestTopBarPresenter::GetResource() const {
    return _resources->Stars.Value();
}

int AnimalChestTopBarPresenter::GetResource() const {
    return _resources->Keys.Value();
}

// Spending the first of two keys leaves one as well, but by then the chest is open and there is nothing to point at.
void AnimalChestTopBarPresenter::OnResourceLanded() {
    if (ShownCount() == 1 && _resources->AnimalChests.Value() == 0) {
        _signals->Fire(ShowContextualTutorialSignal{ANIMAL_CHEST_TUTORIAL_ID});
    }
}

}  // namespace pawlora

#include "app/debug/DebugOptions.h"

#include "analytics/notifications/NotificationOSController.h"
#include "app/audio/AudioAssistant.h"
#include "app/config/BuildTypeHelper.h"
#include "app/debug/DebugChipSpawner.h"
#include "app/debug/DebugController.h"
#include "app/debug/LevelDebugPanel.h"
#include "app/localisation/LocalizationManager.h"
#include "app/windows/CommonWindowManager.h"
#include "contracts/FadeSignals.h"
#include "contracts/GameplaySignals.h"
#include "contracts/WindowSignals.h"
#include "net/rest/RestRequest.h"
#include "net/social/FacebookManager.h"
#include "pets/rules/PetCollectionUtility.h"

namespace pawlora {

using Kind = DebugOption::Kind;

void DebugOption::Run() {
    if (Type == Kind::Flag) Value = IsOn() ? "false" : "true";
    Apply(*this);
}

void DebugOption::SetValue(std::string value) {
    Value = std::move(value);
    Apply(*this);
}

DebugOptions::DebugOptions(DebugController& controller, DebugChipSpawner& spawner, SignalBus& signalBus)
    : _controller(controller), _spawner(spawner), _signalBus(signalBus) {
    AddResourceOptions();
    AddLevelOptions();
    AddPetOptions();
    AddSpawnOptions();
    AddLanguageOptions();
    AddOtherOptions();
    AddNotificationOptions();
}

DebugOption* DebugOptions::Find(std::string_view label) {
    const auto found = std::ranges::find(_options, label, &DebugOption::Label);
    return found == _options.end() ? nullptr : &*found;
}

void DebugOptions::AddResourceOptions() {
    _category = "Resources";
    Action("Keys +5", [this] { _controller.AddKeys(5); });
    Action("Stars +5", [this] { _controller.AddStars(5); });
    Action("Elixir +5", [this] { _controller.AddElixir(5); });
    Action("Coins +1000", [this] { _controller.AddCoins(1000); });
    Action("Coins -1000", [this] { _controller.AddCoins(-1000); });
    Action("Gems +50", [this] { _controller.AddGems(50); });
    Action("Open Animal Chest",
           [this] { _signalBus.Fire(ShowTemporaryWindowSignal{WindowType::ANIMAL_CHEST_WINDOW}); });
    Action("Open Star Chest", [this] { _signalBus.Fire(ShowTemporaryWindowSignal{WindowType::CHEST_WINDOW}); });
}

void DebugOptions::AddLevelOptions() {
    _category = "Level";
    ClosingAction("Complete", [this] { _controller.CompleteLevel(); });
    ClosingAction("Fail", [this] { _controller.FailLevel(); });
    Text("Level Number", [](std::string_view) {});
    ClosingAction("Go To Level", [this] {
        if (const auto level = ParseInt(Find("Level Number")->Value)) _controller.GoToLevel(*level);
    });
    _options.back().IsReady = [this] { return ParseInt(Find("Level Number")->Value).has_value(); };
    ClosingAction("Start Aftermatch", [this] { _controller.StartAftermatch(); });
    ClosingAction("Unlock Chapters", [this] {
        _controller.UnlockAllChapters();
        _controller.GoToMap();
    });
    ClosingAction("Restart Level", [this] { _controller.RestartLevel(); });
    ClosingAction("BurnAllMoves", [this] { _controller.BurnAllMoves(); });
    for (const std::string track : {"Music_Harp", "Music_Guitar"}) {
        Action(track, [track] { Service<AudioAssistant>().PlayMusic("GamePlay/" + track); });
    }
    ClosingAction("CompleteTutorialsAndGoToMap", [this] { _controller.CompleteTutorialsAndGoToMap(); });
    ClosingAction("CompleteDifficultyGroupAndGoToMap", [this] { _controller.CompleteDifficultyGroupAndGoToMap(); });
}

void DebugOptions::AddPetOptions() {
    _category = "Pet";
    for (const int stage : {0, 1, 2})
        Action(fmt::format("Evolve {}", stage), [this, stage] { _controller.GoToEvolutionStage(stage + 1); });
    for (const int petId : {0, 1})
        ClosingAction(fmt::format("Pet{}", petId), [this, petId] { _controller.SetPetId(petId); });
    ClosingAction("Unlock All Pets", [this] { _controller.UnlockAllPets(); });
    ClosingAction("Set Max Lvl To All Pets", [] { Service<PetCollectionUtility>().SetMaxLvlToAllPets(); });
    ClosingAction("Use All PowerUps From All Pets",
                  [] { Service<PetCollectionUtility>().UseAllPowerUpsFromAllPets(); });

    _category = "Pet - run only from result screen!";
    Text("Pet Id", [this](std::string_view text) { _controller.SetCurrentPetIdTo(text); });
    Text("Pet Level", [this](std::string_view text) { _controller.SetPetLevel(text); });
    Text("Pet Cards", [this](std::string_view text) { _controller.SetPetCards(text); });
    Flag("Is New Pet", false, [this](bool isNew) { _controller.SetIsPetNew(isNew); });
    ClosingAction("Open Evolve Window", [this] { _controller.OpenEvolveWindow(); });
}

void DebugOptions::AddSpawnOptions() {
    _category = "Spawn";
    const auto booster = [this](std::string label, BoosterSpawner::Mode mode) {
        ClosingAction(std::move(label), [this, mode] { _spawner.Arm(mode); });
    };
    booster("Rocket", BoosterSpawner::Mode::Rocket);
    booster("Bomb", BoosterSpawner::Mode::Bomb);
    booster("Horiz.", BoosterSpawner::Mode::Horizontal);
    booster("Vert.", BoosterSpawner::Mode::Vertical);
    booster("Ball", BoosterSpawner::Mode::Ball);
}

void DebugOptions::AddLanguageOptions() {
    _category = "Language";
    for (const char* code : {"en", "pl", "de", "es", "pt"})
        Action(AsciiUpper(code), [code] { LocalizationManager::SetCurrentLanguage(code); });
}

void DebugOptions::AddOtherOptions() {
    _category = "Other";
    // Errors are counted by the tests and the driver, so they are logged whatever this says.
    Flag("EnableLogging", true, [](bool isOn) { Log::SetThreshold(isOn ? Log::Level::Info : Log::Level::Error); });
    Action("Simulate Production", [] { BuildTypeHelper::SetBuildType(BuildTypeHelper::BUILD_TYPE_PRODUCTION); });
    ClosingAction("FB Login", [] { Service<FacebookManager>().Login(SourceScreen::Pregame); });
    ClosingAction("FB Logout", [] { Service<FacebookManager>().Logout(); });
    ClosingAction("Reset Gamestate", [this] { _controller.ResetGamestate(); });
    ClosingAction("Go To Map", [this] { _controller.GoToMap(); });
    ClosingAction("Open Rate Us", [this] { _signalBus.Fire(ShowWindowSignal{WindowType::RATE_US_WINDOW}); });
    ClosingAction("HideDebug", [] {
        if (const auto panel = World::Current().Root().GetInChildren<LevelDebugPanel>())
            panel->GetNode().SetActive(false);
    });
    ClosingAction("Disable Network", [] { RestUtils::IsNetworkEnabled() = false; });
    ClosingAction("Enable Network", [] { RestUtils::IsNetworkEnabled() = true; });
    ClosingAction("Force reshuffle notification", [this] { _signalBus.Fire(ShowAutoReshuffleSignal{}); });
    ClosingAction("Fade Everything", [this] {
        _signalBus.Fire(FadeGroupSignal{UIGroup::Everything, ImageFadeType::FadeOut});
    });
    ClosingAction("Fade In Everything", [this] {
        _signalBus.Fire(FadeGroupSignal{UIGroup::Everything, ImageFadeType::FadeIn});
    });
    ClosingAction("LowerCoolDowns", [this] { _controller.ConvertCoolDownTimesFromHoursToMinutes(); });
    ClosingAction("ShowConnectionErrorWindow", [] { CommonWindowManager::Show<NoConnectionWindow>(); });
}

void DebugOptions::AddNotificationOptions() {
    _category = "Notification";
    constexpr auto notifications = &Service<NotificationOSController>;
    ClosingAction("CreateNotifications", [] {
        notifications().CancelAllOSNotification();
        notifications().SendOSNotification();
    });
    ClosingAction("SendAllNotification", [] {
        notifications().CancelAllOSNotification();
        notifications().SendAllNotificationAfterSecond();
    });
    Text("Peak Hour", [](std::string_view text) {
        if (const auto hour = ParseInt(text)) notifications().SetPeakHour(*hour);
    });
    Text("Hour Between Notification", [](std::string_view text) {
        if (const auto hours = ParseInt(text)) notifications().SetHourBetweenNotification(*hours);
    });
}

void DebugOptions::Action(std::string label, std::function<void()> action) {
    _options.push_back({_category, std::move(label), Kind::Action, [action](const DebugOption&) { action(); }});
}

void DebugOptions::ClosingAction(std::string label, std::function<void()> action) {
    Action(std::move(label), std::move(action));
    _options.back().Type = Kind::ClosingAction;
}

void DebugOptions::Text(std::string label, std::function<void(std::string_view)> changed) {
    _options.push_back(
        {_category, std::move(label), Kind::Text, [changed](const DebugOption& option) { changed(option.Value); }});
}

void DebugOptions::Flag(std::string label, bool isOn, std::function<void(bool)> changed) {
    _options.push_back({_category, std::move(label), Kind::Flag,
                        [changed](const DebugOption& option) { changed(option.IsOn()); }, isOn ? "true" : "false"});
}

}  // namespace pawlora

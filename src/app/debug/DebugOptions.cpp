/*
 * Fills the list that the debug console shows and ties each entry to a call on the controller, to
 * a log or network switch, or to another entry. The constructor runs one method per category, and
 * each of these sets the current category, which the helpers at the end copy into every option
 * they append. When an option is run or given a value, the value is stored first and the option is
 * then passed to its own callback, which can read it there. Labels are also lookup keys, so an
 * entry can find another one at the moment it runs.
 */
#include "app/debug/DebugOptions.h"

#include "app/debug/DebugController.h"
#include "app/debug/LevelDebugPanel.h"
#include "engine/scene/World.h"
#include "net/rest/RestRequest.h"

namespace pawlora {

using Kind = DebugOption::Kind;

// A flag is flipped before its callback runs, so the callback sees the new state: "true" becomes
// "false", and anything else becomes "true".
void DebugOption::Run() {
    if (Type == Kind::Flag) Value = IsOn() ? "false" : "true";
    Apply(*this);
}

// Nothing is checked here, so a text has to be parsed by its callback. For a flag only the exact
// "true" counts as on; "True" would be off.
void DebugOption::SetValue(std::string value) {
    Value = std::move(value);
    Apply(*this);
}

// The order of these calls is the order of the list. The callbacks keep a pointer to this object,
// so it has to stay where it was built for as long as they can run.
DebugOptions::DebugOptions(DebugController& controller) : _controller(controller) {
    AddResourceOptions();
    AddLevelOptions();
    AddPetOptions();
    AddSpawnOptions();
    AddLanguageOptions();
    AddOtherOptions();
    AddNotificationOptions();
}

// Exact, case-sensitive and linear; of two equal labels the first wins. The pointer leads into the
// vector, so it holds only until another option is appended.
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
    Action("Open Animal Chest", [this] { _controller.OpenAnimalChest(); });
    Action("Open Star Chest", [this] { _controller.OpenStarChest(); });
}

void DebugOptions::AddLevelOptions() {
    _category = "Level";
    ClosingAction("Complete", [this] { _controller.CompleteLevel(); });
    ClosingAction("Fail", [this] { _controller.FailLevel(); });
    // The callback is empty because the typed text only needs to be stored; "Go To Level" reads it
    // from this option when it runs.
    Text("Level Number", [](std::string_view) {});
    // The field is looked up at each run, as a pointer taken now could dangle once later options
    // make the vector grow. A text that does not parse leads to no call.
    ClosingAction("Go To Level", [this] {
        if (const auto level = ParseInt(Find("Level Number")->Value)) _controller.GoToLevel(*level);
    });
    // Belongs to the option appended just before, so nothing may be added between the two. It
    // reads the text afresh each time it is asked.
    _options.back().IsReady = [this] { return ParseInt(Find("Level Number")->Value).has_value(); };
    ClosingAction("Start Aftermatch", [this] { _controller.StartAftermatch(); });
    ClosingAction("Unlock Chapters", [this] {
        _controller.UnlockAllChapters();
        // This option is added later, by AddOtherOptions, which works because the search waits
        // until the run. The label here has to match the one there, as the result is used without
        // a null test.
        Find("Go To Map")->Run();
    });
    ClosingAction("Restart Level", [this] { _controller.RestartLevel(); });
    ClosingAction("BurnAllMoves", [this] { _controller.BurnAllMoves(); });
    Action("Music_Harp", [this] { _controller.PlayGameplayMusic("GamePlay/Music_Harp"); });
    Action("Music_Guitar", [this] { _controller.PlayGameplayMusic("GamePlay/Music_Guitar"); });
    ClosingAction("CompleteTutorialsAndGoToMap", [this] { _controller.CompleteTutorialsAndGoToMap(); });
    ClosingAction("CompleteDifficultyGroupAndGoToMap", [this] { _controller.CompleteDifficultyGroupAndGoToMap(); });
}

void DebugOptions::AddPetOptions() {
    _category = "Pet";
    // These labels count from 0 but the controller counts stages from 1, so "Evolve 0" passes 1.
    Action("Evolve 0", [this] { _controller.GoToEvolutionStage(1); });
    Action("Evolve 1", [this] { _controller.GoToEvolutionStage(2); });
    Action("Evolve 2", [this] { _controller.GoToEvolutionStage(3); });
    ClosingAction("Pet0", [this] { _controller.SetPetId(0); });
    ClosingAction("Pet1", [this] { _controller.SetPetId(1); });
    ClosingAction("Unlock All Pets", [this] { _controller.UnlockAllPets(); });
    ClosingAction("Set Max Lvl To All Pets", [this] { _controller.SetMaxLvlToAllPets(); });
    ClosingAction("Use All PowerUps From All Pets", [this] { _controller.UseAllPowerUpsFromAllPets(); });

    // Options already added hold their own copy of the category, so changing it here moves only
    // the ones that follow.
    _category = "Pet - run only from result screen!";
    Text("Pet Id", [this](std::string_view text) { _controller.SetCurrentPetIdTo(text); });
    Text("Pet Level", [this](std::string_view text) { _controller.SetPetLevel(text); });
    Text("Pet Cards", [this](std::string_view text) { _controller.SetPetCards(text); });
    Flag("Is New Pet", false, [this](bool isNew) { _controller.SetIsPetNew(isNew); });
    ClosingAction("Open Evolve Window", [this] { _controller.OpenEvolveWindow(); });
}

void DebugOptions::AddSpawnOptions() {
    _category = "Spawn";
    // The mode is captured by value, since this helper is gone by the time an option runs. The
    // options are closing ones because the booster is placed by the next touch on the board.
    const auto booster = [this](std::string label, BoosterSpawner::Mode mode) {
        ClosingAction(std::move(label), [this, mode] { _controller.ArmChipSpawner(mode); });
    };
    booster("Rocket", BoosterSpawner::Mode::Rocket);
    booster("Bomb", BoosterSpawner::Mode::Bomb);
    booster("Horiz.", BoosterSpawner::Mode::Horizontal);
    booster("Vert.", BoosterSpawner::Mode::Vertical);
    booster("Ball", BoosterSpawner::Mode::Ball);
}

void DebugOptions::AddLanguageOptions() {
    _category = "Language";
    // Keeping the bare pointer is enough, as string literals live for the whole run. The label is
    // in upper case while the controller gets the code as written: "EN" passes "en".
    for (const char* code : {"en", "pl", "de", "es", "pt"})
        Action(AsciiUpper(code), [this, code] { _controller.ChangeLanguageByCode(code); });
}

void DebugOptions::AddOtherOptions() {
    _category = "Other";
    // Errors are counted by the tests and the driver, so they are logged whatever this says.
    Flag("EnableLogging", true, [](bool isOn) { Log::SetThreshold(isOn ? Log::Level::Info : Log::Level::Error); });
    Action("Simulate Production", [this] { _controller.SimulateProduction(); });
    ClosingAction("FB Login", [this] { _controller.LoginToFacebook(); });
    ClosingAction("FB Logout", [this] { _controller.LogoutFromFacebook(); });
    ClosingAction("Reset Gamestate", [this] { _controller.ResetGamestate(); });
    ClosingAction("Go To Map", [this] { _controller.GoToMap(); });
    ClosingAction("Open Rate Us", [this] { _controller.OpenRateUs(); });
    // The panel is searched for on each run and may be absent. Its node is only made inactive, not
    // destroyed.
    ClosingAction("HideDebug", [] {
        if (const auto panel = World::Current().Root().GetInChildren<LevelDebugPanel>())
            panel->GetNode().SetActive(false);
    });
    // This option and the next write the same switch directly, without going through the
    // controller.
    ClosingAction("Disable Network", [] { RestUtils::IsNetworkEnabled() = false; });
    ClosingAction("Enable Network", [] { RestUtils::IsNetworkEnabled() = true; });
    ClosingAction("Force reshuffle notification", [this] { _controller.ForceReshuffleNotification(); });
    ClosingAction("Fade Everything", [this] { _controller.FadeEverything(); });
    ClosingAction("Fade In Everything", [this] { _controller.FadeInEverything(); });
    ClosingAction("LowerCoolDowns", [this] { _controller.ConvertCoolDownTimesFromHoursToMinutes(); });
    ClosingAction("ShowConnectionErrorWindow", [this] { _controller.ShowConnectionErrorWindow(); });
}

void DebugOptions::AddNotificationOptions() {
    _category = "Notification";
    ClosingAction("CreateNotifications", [this] { _controller.CreateNotifications(); });
    ClosingAction("SendAllNotification", [this] { _controller.SendAllNotificationAfterSecond(); });
    Text("Peak Hour", [this](std::string_view text) { _controller.SetNotificationPeakHour(text); });
    Text("Hour Between Notification",
         [this](std::string_view text) { _controller.SetNotificationHourBetweenNotification(text); });
}

// Wraps a callback that needs no value in one that takes the option and ignores it, so all kinds
// share one signature.
void DebugOptions::Action(std::string label, std::function<void()> action) {
    _options.push_back({_category, std::move(label), Kind::Action, [action](const DebugOption&) { action(); }});
}

// Differs from a plain action only in its kind, which is changed on the option that Action has
// just appended.
void DebugOptions::ClosingAction(std::string label, std::function<void()> action) {
    Action(std::move(label), std::move(action));
    _options.back().Type = Kind::ClosingAction;
}

// The value starts empty. The callback gets a view into the option's own string, so it must copy
// the text if it keeps it beyond the call.
void DebugOptions::Text(std::string label, std::function<void(std::string_view)> changed) {
    _options.push_back(
        {_category, std::move(label), Kind::Text, [changed](const DebugOption& option) { changed(option.Value); }});
}

// The callback is not called for the starting state, so isOn has to match what is already in
// force. "EnableLogging" starts as "true", and its first run passes false.
void DebugOptions::Flag(std::string label, bool isOn, std::function<void(bool)> changed) {
    _options.push_back({_category, std::move(label), Kind::Flag,
                        [changed](const DebugOption& option) { changed(option.IsOn()); }, isOn ? "true" : "false"});
}

}  // namespace pawlora

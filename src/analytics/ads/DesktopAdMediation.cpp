/*
 * Plays the part of an advertising SDK: calls are written to the service journal under "ads", and
 * a request for a video ends in an event instead of a return value. The settings choose the
 * ending. A failure is raised on the next frame, while a success comes from a routine that shows a
 * card, fills its progress bar for the configured seconds and then raises the reward event. The
 * handle in _video keeps two such routines from running at once.
 */
#include "analytics/ads/DesktopAdMediation.h"

#include "contracts/Engine.h"
#include "engine/core/EnumNames.h"
#include "engine/render/Atlas.h"
#include "engine/render/Image.h"
#include "engine/scene/World.h"
#include "net/backend/outside/ServiceJournal.h"

namespace pawlora {
namespace {

class PlaceholderVideo final : public Component {
public:
    void Describe(Fields& fields) override { fields("progress", _progress); }
    void ShowProgress(float fraction) { _progress->SetFill(fraction); }

private:
    Ref<Image> _progress;
};

const RegisterComponent<PlaceholderVideo> registerPlaceholderVideo{"PlaceholderVideo"};
const TemplateRef PlaceholderVideoTemplate{"Ads/PlaceholderVideo"};

}  // namespace

// A missing "Outcome" counts as "rewarded", but a word that names no Ending throws, so a misspelt
// setting is noticed at once.
void RewardedVideoSettings::ReadJson(const Json& json) {
    json.Read("IsAvailable", IsAvailable);
    json.Read("Seconds", Seconds);
    const auto outcome = ParseEnum<Ending>(json.Get<std::string>("Outcome", "rewarded"));
    if (!outcome) throw JsonError("Outcome: expected rewarded or failed");
    Outcome = *outcome;
}

void DesktopAdMediation::TrackNetworkState(bool isOn) {
    Record("TrackNetworkState", isOn);
}

// The app key is left unnamed and stays out of the journal; only the ad units are recorded.
void DesktopAdMediation::Init(const std::string&, const std::vector<std::string>& adUnits) {
    Record("Init", adUnits);
}

void DesktopAdMediation::ValidateIntegration() {
    Record("ValidateIntegration", {});
}

void DesktopAdMediation::OnApplicationPause(bool isPaused) {
    Record("OnApplicationPause", isPaused);
}

void DesktopAdMediation::ShowRewardedVideo() {
    Record("ShowRewardedVideo", {});
    if (!_settings.IsAvailable || _settings.Outcome == RewardedVideoSettings::Ending::failed) {
        // Waiting a frame lets the caller finish its own work before the event arrives, just as it
        // does when a video plays.
        OnNextFrame([this] { RewardedVideoAdShowFailedEvent.Invoke({1, "There is no video to show."}); });
    } else if (_video.IsDone()) {
        // Reached only when no video is playing. A request made during one is journaled and starts
        // nothing.
        _video = StartRoutine(PlayVideo());
    }
}

// The stand-in is made on the world's root only as a video plays, so no screen's tree holds it.
std::shared_ptr<void> DesktopAdMediation::PrepareRewardedVideo() {
    return PerRun<Atlas>().Prepare(PlaceholderVideoTemplate);
}

Routine DesktopAdMediation::PlayVideo() {
    const auto video = PlaceholderVideoTemplate.Instantiate<PlaceholderVideo>(World::Current().Root());
    co_yield NextFrame;
    // With Seconds at 3 and frames of 0.5 s, the bar shows 0, 1/6, 2/6 and so on up to 5/6, and
    // the loop ends when elapsed reaches 3. With Seconds at 0 the body never runs, so nothing is
    // divided by zero.
    for (float elapsed = 0; elapsed < _settings.Seconds; elapsed += Time::UnscaledDelta()) {
        video->ShowProgress(elapsed / _settings.Seconds);
        co_yield NextFrame;
    }
    video->GetNode().Destroy();
    RewardedVideoAdRewardedEvent.Invoke({"double rewards", 1});
}

// A value is wrapped under "value", so TrackNetworkState(true) is stored as {"value": true}. A
// null value is passed on as an empty Json, for calls that have nothing to tell.
void DesktopAdMediation::Record(std::string_view call, const Json& value) {
    _journal.Record("ads", call, value.IsNull() ? Json() : Json::Object({{"value", value}}));
}

}  // namespace pawlora

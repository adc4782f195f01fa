#pragma once

#include "analytics/ads/AdMediation.h"

namespace engine {
class Json;
}

namespace pawlora {

class ServiceJournal;

/// The "RewardedVideo" block of the settings.
struct RewardedVideoSettings {
    enum class Ending { rewarded, failed };

    bool IsAvailable = true;
    Ending Outcome = Ending::rewarded;
    float Seconds = 3;

    void ReadJson(const engine::Json& json);
};

/// The desktop has no advertisements: its "video" is a card of our own that covers the screen for a moment.
class DesktopAdMediation final : public engine::Object, public AdMediation {
public:
    DesktopAdMediation(RewardedVideoSettings& settings, ServiceJournal& journal)
        : _settings(settings), _journal(journal) {}

    void TrackNetworkState(bool isOn) override;
    void Init(const std::string& appKey, const std::vector<std::string>& adUnits) override;
    void ValidateIntegration() override;
    void OnApplicationPause(bool isPaused) override;

    bool IsRewardedVideoAvailable() const override { return _settings.IsAvailable; }
    void ShowRewardedVideo() override;
    /// The card's pages: it covers the screen in the frame after the tap.
    std::shared_ptr<void> PrepareRewardedVideo() override;

private:
    engine::Routine PlayVideo();
    void Record(std::string_view call, const engine::Json& value);

    const RewardedVideoSettings& _settings;
    ServiceJournal& _journal;
    engine::RoutineHandle _video;
};

}  // namespace pawlora

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace pawlora {

struct AdPlacement {
    std::string RewardName;
    int RewardAmount = 0;
};

struct AdError {
    int Code = 0;
    std::string Description;
};

/// The service that shows rewarded videos.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    virtual void TrackNetworkState(bool isOn) = 0;
    virtual void Init(const std::string& appKey, const std::vector<std::string>& adUnits) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void OnApplicationPause(bool isPaused) = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    /// One of the two events follows, on a later frame.
    virtual void ShowRewardedVideo() = 0;
    /// Asked for while a video is offered: makes ready what showing one draws, for as long as the answer is kept.
    virtual std::shared_ptr<void> PrepareRewardedVideo() { return nullptr; }

    engine::Event<const AdPlacement&> RewardedVideoAdRewardedEvent;
    engine::Event<const AdError&> RewardedVideoAdShowFailedEvent;
};

}  // namespace pawlora

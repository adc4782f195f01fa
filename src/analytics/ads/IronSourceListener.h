#pragma once

#include "analytics/ads/AdMediation.h"
#include "engine/core/Scope.h"

namespace pawlora {

class AdAnalytics;

/// Hears how a rewarded video ended. The rewards panel binds it, so a video that outlasts the panel doubles nothing.
class IronSourceListener final : public engine::Object, public engine::IInitializable {
public:
    IronSourceListener(AdMediation& ads, AdAnalytics& analytics) : _ads(ads), _analytics(analytics) {}

    void Initialize() override;

    /// The video was watched, and that has been reported: time to double the rewards.
    engine::Event<> Rewarded;

private:
    void OnRewarded(const AdPlacement& placement);
    void OnShowFailed(const AdError& error);

    AdMediation& _ads;
    AdAnalytics& _analytics;
};

}  // namespace pawlora

/*
 * Turns the two endings of a rewarded video into analytics and, for a watched one, into the
 * Rewarded event. It hears nothing until Initialize has subscribed.
 */
#include "analytics/ads/IronSourceListener.h"

#include "analytics/collectors/AdAnalytics.h"
#include "engine/core/Log.h"

namespace pawlora {

void IronSourceListener::Initialize() {
    _ads.RewardedVideoAdRewardedEvent.Subscribe(*this, &IronSourceListener::OnRewarded);
    _ads.RewardedVideoAdShowFailedEvent.Subscribe(*this, &IronSourceListener::OnShowFailed);
}

void IronSourceListener::OnRewarded(const AdPlacement& placement) {
    engine::Log::Debug("RewardedVideoAdRewardedEvent: {} {}", placement.RewardAmount, placement.RewardName);
    // The report goes first, so it precedes any signal that the listeners of Rewarded send.
    _analytics.SendOnVideoEndEvent(true);
    Rewarded.Invoke();
}

void IronSourceListener::OnShowFailed(const AdError& error) {
    engine::Log::Debug("RewardedVideoAdShowFailedEvent: {} {}", error.Code, error.Description);
    _analytics.SendOnVideoEndEvent(false);
}

}  // namespace pawlora

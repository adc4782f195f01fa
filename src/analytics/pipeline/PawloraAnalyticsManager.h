#pragma once

#include <vector>

#include "analytics/pipeline/QuorvaneAnalyticsEvent.h"
#include "engine/core/SignalBus.h"

namespace engine {
class Device;
}

namespace pawlora {

class ABTestManager;
class AnalyticsTrackerBase;
class AttributionSdk;
class PawloraAppDataUtility;
struct AccountModel;

/// Turns every AnalyticsSignal into a record that also describes the player, the device and the moment, and hands it to
/// the trackers in order. A failure is logged and costs only that event: the sender never hears of it.
class PawloraAnalyticsManager final : public engine::Object {
public:
    PawloraAnalyticsManager(std::vector<AnalyticsTrackerBase*> trackers, engine::SignalBus& signals,
                            ABTestManager& abTests, PawloraAppDataUtility& appData, AccountModel& account,
                            engine::Device& device, AttributionSdk& attribution);

    void SendAnalyticsEvent(const AnalyticsSignal& signal);
    void SendAnalyticsEvent(const QuorvaneAnalyticsEvent& event);
    /// A record of the common keys alone.
    QuorvaneAnalyticsEvent PrepareAnalyticsEvent(std::string category, std::string name) const;

private:
    std::vector<AnalyticsTrackerBase*> _trackers;
    ABTestManager& _abTests;
    PawloraAppDataUtility& _appData;
    AccountModel& _account;
    engine::Device& _device;
    AttributionSdk& _attribution;
};

}  // namespace pawlora

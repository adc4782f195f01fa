#pragma once

#include <span>
#include <string_view>

namespace pawlora {

class QuorvaneAnalyticsEvent;

/// One destination of analytics events. An empty list filters nothing.
class AnalyticsTrackerBase {
public:
    using Names = std::span<const std::string_view>;

    virtual ~AnalyticsTrackerBase() = default;

    /// Applies the three lists, and delivers what is left.
    void Send(const QuorvaneAnalyticsEvent& event);

private:
    virtual void SendEvent(const QuorvaneAnalyticsEvent& event) = 0;
    virtual Names GetIgnoredProperties() const { return {}; }
    virtual Names GetSupportedEvents() const { return {}; }
    virtual Names GetIgnoredEvents() const { return {}; }
};

}  // namespace pawlora

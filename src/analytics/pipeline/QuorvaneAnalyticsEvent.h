#pragma once

#include <cstdint>

#include "contracts/AnalyticsSignal.h"

namespace engine {
class Json;
}

namespace pawlora {

/// The record of one event, as the trackers get it: the common keys, then the event's own.
class QuorvaneAnalyticsEvent {
public:
    QuorvaneAnalyticsEvent() = default;
    QuorvaneAnalyticsEvent(std::string name, AnalyticsParams properties)
        : _name(std::move(name)), _properties(std::move(properties)) {}

    /// The name that was given, else the value of "Event_name", else "undefined".
    std::string Name() const;
    void SetName(std::string name) { _name = std::move(name); }
    const AnalyticsParams& Properties() const { return _properties; }
    /// Null when there is no such key.
    const AnalyticsValue* Find(std::string_view key) const;

    /// All of these throw for a key that is there already.
    void AddParam(std::string key, AnalyticsValue value);
    void AddParamAsText(std::string key, std::int64_t number);
    void AddParamAsText(std::string key, int number) { AddParamAsText(std::move(key), std::int64_t{number}); }
    void AddParamAsText(std::string key, float number);
    void AddParamAsText(std::string key, bool flag) { AddParam(std::move(key), flag ? "true" : "false"); }

    engine::Json ToJson() const;
    /// For the services that take only texts: an object of the same keys, with every value as a text.
    engine::Json ToTexts() const;

private:
    std::string _name = AnalyticsEventName::UNDEFINED;
    AnalyticsParams _properties;
};

}  // namespace pawlora

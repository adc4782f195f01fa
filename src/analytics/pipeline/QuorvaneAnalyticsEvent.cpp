/*
 * Keeps an event's properties as a list of key and value pairs and turns them into JSON for the
 * trackers. New pairs go in through AddParam, which asks Find first and refuses a key that is
 * there already. ToJson and ToTexts share ValueWriter, and ToTexts then flattens each result to a
 * text.
 */
#include "analytics/pipeline/QuorvaneAnalyticsEvent.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/json/Json.h"

namespace pawlora {
namespace {

using engine::Json;

struct ValueWriter {
    Json operator()(std::monostate) const { return nullptr; }
    // Takes the alternatives without an overload of their own; for the others the exact,
    // non-template overload wins.
    Json operator()(const auto& plain) const { return plain; }

    Json operator()(const AnalyticsCounts& counts) const {
        Json object = Json::Object();
        for (const auto& [name, count] : counts) object.Set(name, count);
        return object;
    }

    Json operator()(const std::vector<Test>& tests) const {
        Json array = Json::Array();
        for (const Test& test : tests) {
            array.Push(Json::Object({{"test_group", test.ABTestGroup}, {"test_name", test.ABTestName}}));
        }
        return array;
    }
};

// A bool becomes "True" or "False" here, while AddParamAsText has already stored its flag as the
// text "true" or "false", which passes through unchanged.
std::string TextOf(const AnalyticsValue& value) {
    const Json json = std::visit(ValueWriter{}, value);
    if (json.IsBool()) return json.AsBool() ? "True" : "False";
    return json.IsObject() || json.IsArray() ? json.Dump() : json.AsString();
}

}  // namespace

std::string QuorvaneAnalyticsEvent::Name() const {
    // get_if gives null both for a missing key and for a value that is not a string, so either
    // falls back to _name.
    const auto* eventName = std::get_if<std::string>(Find("Event_name"));
    return _name == AnalyticsEventName::UNDEFINED && eventName ? *eventName : _name;
}

const AnalyticsValue* QuorvaneAnalyticsEvent::Find(std::string_view key) const {
    const auto found = std::ranges::find(_properties, key, &AnalyticsParams::value_type::first);
    return found == _properties.end() ? nullptr : &found->second;
}

void QuorvaneAnalyticsEvent::AddParam(std::string key, AnalyticsValue value) {
    if (Find(key)) throw std::invalid_argument(fmt::format("The event \"{}\" already has a key \"{}\"", Name(), key));
    _properties.emplace_back(std::move(key), std::move(value));
}

void QuorvaneAnalyticsEvent::AddParamAsText(std::string key, std::int64_t number) {
    AddParam(std::move(key), fmt::to_string(number));
}

void QuorvaneAnalyticsEvent::AddParamAsText(std::string key, float number) {
    // Seven significant digits without trailing zeros: 0.1f gives "0.1", and 12345678 gives
    // "1.234568E+07".
    AddParam(std::move(key), fmt::format("{:.7G}", number));
}

Json QuorvaneAnalyticsEvent::ToJson() const {
    Json object = Json::Object();
    for (const auto& [key, value] : _properties) object.Set(key, std::visit(ValueWriter{}, value));
    return object;
}

Json QuorvaneAnalyticsEvent::ToTexts() const {
    Json object = Json::Object();
    for (const auto& [key, value] : _properties) object.Set(key, TextOf(value));
    return object;
}

}  // namespace pawlora

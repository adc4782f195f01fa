/*
 * Passes a child container's publications on to its parent, and reads single JSON values into
 * observable cells with a check of their kind.
 */
#include "state/ReactiveContainer.h"

#include <fmt/format.h>

#include "engine/json/Json.h"

namespace pawlora {
namespace {

using engine::Json;

// The member pointer names the test for the cell's own kind. For an integer cell, 12 is set, the
// text "12" throws, and null leaves the cell alone.
template <class T>
void ReadCell(const Json& object, std::string_view key, engine::Observable<T>& cell, bool (Json::*fits)() const) {
    const Json& value = object[key];
    if ((value.*fits)()) {
        cell.Set(object.Get<T>(key));
    } else if (value.IsString() || value.IsInteger() || value.IsBool()) {
        throw engine::JsonError(fmt::format("{}: the value is of the wrong kind", key));
    }
}

}  // namespace

void ReactiveContainer::SubscribeToObject(ReactiveContainer& child) {
    // Each container repeats only its direct children, so a change climbs one level at a time up
    // to the root.
    child.Subscribe(*this, [this] { React(); });
}

void ReactiveConverter::ReadJson(const Json& object, std::string_view key, ReactiveInt& cell) {
    ReadCell(object, key, cell, &Json::IsInteger);
}

void ReactiveConverter::ReadJson(const Json& object, std::string_view key, ReactiveString& cell) {
    ReadCell(object, key, cell, &Json::IsString);
}

void ReactiveConverter::ReadJson(const Json& object, std::string_view key, ReactiveBool& cell) {
    ReadCell(object, key, cell, &Json::IsBool);
}

}  // namespace pawlora

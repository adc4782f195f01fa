/*
 * Stores a JSON value as a kind beside one field for each sort of content, and converts between
 * kinds on reading. Flags share the integer field. Fields that the kind doesn't use keep their
 * defaults, and the readers rely on it: the text of a number is empty, and null has no items or
 * members. A failed conversion throws a JsonError.
 */
#include "engine/json/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Folds only the letters A to Z; all other bytes must match exactly.
bool EqualIgnoringCase(std::string_view left, std::string_view right) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(left, right, {}, lower, lower);
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T number{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so "7x" and an empty text give nothing.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

// These are defaulted here because Member, which the vector holds, is still incomplete inside the
// class body.
Json::Json() = default;
Json::Json(Kind kind, std::int64_t integer) : _kind(kind), _integer(integer) {}
Json::Json(std::string text) : _kind(Kind::String), _text(std::move(text)) {}
Json::Json(double number) : _kind(Kind::Real), _real(number) {}
Json::Json(float number) : Json(ParseNumber<double>(fmt::to_string(number)).value_or(number)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

// Compares kind and order too: integer 1 differs from real 1.0, and the same members in another
// order are unequal.
bool operator==(const Json& left, const Json& right) = default;

Json Json::Object(std::initializer_list<Member> members) {
    Json object(Kind::Object, 0);
    object._members = members;
    return object;
}

Json Json::Array(std::initializer_list<Json> items) {
    Json array(Kind::Array, 0);
    array._items.assign(items);
    return array;
}

bool Json::AsBool() const {
    // Any integer but 0 is true. Other kinds than text fall through to the throw, as their text is
    // empty.
    if (IsBool() || IsInteger()) return _integer != 0;
    if (EqualIgnoringCase(_text, "true")) return true;
    if (EqualIgnoringCase(_text, "false")) return false;
    ThrowExpected("true or false");
}

int Json::AsInt() const {
    const std::int64_t number = AsInt64();
    // 3000000000 throws here instead of wrapping to a negative number.
    if (!std::in_range<int>(number)) ThrowExpected("a 32-bit integer");
    return static_cast<int>(number);
}

std::int64_t Json::AsInt64() const {
    if (IsInteger()) return _integer;
    // The cast is undefined outside the 64-bit range, so the bound comes first. It also stops
    // infinity, while NaN already fails the comparison with itself.
    if (IsNumber() && std::trunc(_real) == _real && std::abs(_real) < 0x1p63) return static_cast<std::int64_t>(_real);
    if (auto number = ParseNumber<std::int64_t>(_text)) return *number;
    ThrowExpected("an integer");
}

double Json::AsDouble() const {
    if (IsInteger()) return static_cast<double>(_integer);
    if (IsNumber()) return _real;
    if (auto number = ParseNumber<double>(_text)) return *number;
    ThrowExpected("a number");
}

std::string Json::AsString() const {
    if (IsString() || IsNull()) return _text;
    if (IsArray() || IsObject()) ThrowExpected("a text");
    return Dump();
}

const std::vector<Json>& Json::Items() const {
    if (!IsArray() && !IsNull()) ThrowExpected("an array");
    return _items;
}

const std::vector<Json::Member>& Json::Members() const {
    if (!IsObject() && !IsNull()) ThrowExpected("an object");
    return _members;
}

// With members "ID" and "Id", asking for "Id" gives the second and "id" the first. The pointer is
// good only until the members change.
const Json* Json::Find(std::string_view key) const {
    const Json* similar = nullptr;
    for (const Member& member : Members()) {
        if (member.Key == key) return &member.Value;
        if (!similar && EqualIgnoringCase(member.Key, key)) similar = &member.Value;
    }
    return similar;
}

const Json& Json::operator[](std::string_view key) const {
    static const Json null;
    const Json* member = Find(key);
    return member ? *member : null;
}

Json& Json::Set(std::string_view key, Json value) {
    if (IsNull()) _kind = Kind::Object;
    if (!IsObject()) ThrowExpected("an object");
    // Only the exact key is replaced: setting "id" beside "ID" adds a second member.
    if (auto held = std::ranges::find(_members, key, &Member::Key); held != _members.end()) {
        held->Value = std::move(value);
    } else {
        _members.push_back({std::string(key), std::move(value)});
    }
    return *this;
}

Json& Json::Push(Json item) {
    if (IsNull()) _kind = Kind::Array;
    if (!IsArray()) ThrowExpected("an array");
    _items.push_back(std::move(item));
    return *this;
}

// {"a":{"x":1,"y":2}} overlaid with {"a":{"x":5}} gives {"a":{"x":5,"y":2}}. A null in the other
// document overwrites the value but keeps the key.
void Json::Overlay(const Json& other) {
    if (!IsObject() || !other.IsObject()) {
        *this = other;
        return;
    }
    for (const auto& [key, value] : other._members) {
        if (auto held = std::ranges::find(_members, key, &Member::Key); held != _members.end()) {
            held->Value.Overlay(value);
        } else {
            _members.push_back({key, value});
        }
    }
}

// Errors end up in the log and a value may be a secret, so they name the kind that was found and never the value.
void Json::ThrowExpected(std::string_view what) const {
    // Indexed by Kind, so the names must stay in the order of that enumeration.
    constexpr const char* kinds[] = {"null", "a flag", "an integer", "a fraction", "a text", "an array", "an object"};
    throw JsonError(fmt::format("expected {}, found {}", what, kinds[static_cast<int>(_kind)]));
}

// Nested reads each put their key in front, giving for example "Offer: Amount: expected an
// integer, found a text".
void Json::ThrowInside(std::string_view key, const JsonError& error) {
    throw JsonError(fmt::format("{}: {}", key, error.what()));
}

}  // namespace engine

#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

/// A text that is not JSON, or a value of another kind than its reader needs.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value. Objects keep their keys in the order in which they were set.
///
/// A record takes part by having `Json ToJson() const` and `void ReadJson(const Json&)`:
///
///     Json Offer::ToJson() const { return Json::Object({{"Amount", Amount}, {"Costs", Costs}}); }
///     void Offer::ReadJson(const Json& json) { json.Read("Amount", Amount); json.Read("Costs", Costs); }
///
/// Enumerations are written as their numbers, an empty optional as null, a vector as an array.
class Json {
public:
    struct Member;

    Json();
    Json(std::nullptr_t) : Json() {}
    Json(std::string text);
    Json(std::string_view text) : Json(std::string(text)) {}
    Json(const char* text) : Json(std::string(text)) {}
    Json(double number);
    /// Written as the shortest text that reads back to the same float: 0.4, not 0.4000000059604645.
    Json(float number);
    template <std::integral T>
    Json(T number) : Json(std::same_as<T, bool> ? Kind::Bool : Kind::Integer, static_cast<std::int64_t>(number)) {}
    template <class T>
    requires std::is_enum_v<T> Json(T value) : Json(static_cast<std::int64_t>(value)) {}
    template <class T>
    requires requires(const T& record) { record.ToJson(); }
    Json(const T& record) : Json(record.ToJson()) {}
    template <class T>
    Json(const std::optional<T>& value) : Json(value ? Json(*value) : Json()) {}
    template <class T>
    Json(const std::vector<T>& items) : Json(Kind::Array, 0) {
        for (const auto& item : items) Push(item);
    }

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json Object(std::initializer_list<Member> members = {});
    static Json Array(std::initializer_list<Json> items = {});

    /// Throws a JsonError that gives the line and the reason.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    /// Compact, or laid out for people when given an indent.
    std::string Dump(int indent = -1) const;

    bool IsNull() const { return _kind == Kind::Null; }
    bool IsBool() const { return _kind == Kind::Bool; }
    bool IsInteger() const { return _kind == Kind::Integer; }
    bool IsNumber() const { return _kind == Kind::Integer || _kind == Kind::Real; }
    bool IsString() const { return _kind == Kind::String; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsObject() const { return _kind == Kind::Object; }

    // These convert where nothing is lost (7, 7.0 and "7" are all 7; 1 is "1"; null is "") and throw otherwise.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    double AsDouble() const;
    std::string AsString() const;

    /// Null counts as an empty array, and as an empty object; any other kind throws.
    const std::vector<Json>& Items() const;
    const std::vector<Member>& Members() const;

    /// The member with exactly this key, otherwise one whose key differs only in case, otherwise null.
    const Json* Find(std::string_view key) const;
    /// As Find, but a missing member reads as JSON null.
    const Json& operator[](std::string_view key) const;

    /// Replaces the member with exactly this key, or adds it at the end. Null becomes an object first.
    Json& Set(std::string_view key, Json value);
    /// Null becomes an array first.
    Json& Push(Json item);
    /// Lays another document over this one: objects merge key by key, anything else replaces.
    void Overlay(const Json& other);

    /// Fills a number, flag, text, enumeration, optional, vector or record. A record is filled in place and is left as
    /// it is by null; a vector's items are replaced.
    template <class T>
    void ReadInto(T& target) const;

    template <class T>
    T As() const {
        T value{};
        ReadInto(value);
        return value;
    }

    /// Fills the target from the member with this key. Without one the target keeps its value and the answer is false.
    template <class T>
    bool Read(std::string_view key, T& target) const {
        const Json* member = Find(key);
        if (!member) return false;
        try {
            member->ReadInto(target);
        } catch (const JsonError& error) {
            ThrowInside(key, error);
        }
        return true;
    }

    template <class T>
    T Get(std::string_view key, T fallback = {}) const {
        Read(key, fallback);
        return fallback;
    }

    friend bool operator==(const Json& left, const Json& right);

private:
    enum class Kind { Null, Bool, Integer, Real, String, Array, Object };

    Json(Kind kind, std::int64_t integer);

    [[noreturn]] void ThrowExpected(std::string_view what) const;
    [[noreturn]] static void ThrowInside(std::string_view key, const JsonError& error);

    Kind _kind = Kind::Null;
    std::int64_t _integer = 0;
    double _real = 0;
    std::string _text;
    std::vector<Json> _items;
    std::vector<Member> _members;
};

struct Json::Member {
    std::string Key;
    Json Value;

    bool operator==(const Member&) const = default;
};

template <class T>
void Json::ReadInto(T& target) const {
    if constexpr (std::same_as<T, Json>) {
        target = *this;
    } else if constexpr (std::same_as<T, bool>) {
        target = AsBool();
    } else if constexpr (std::same_as<T, std::string>) {
        target = AsString();
    } else if constexpr (std::floating_point<T>) {
        target = static_cast<T>(AsDouble());
    } else if constexpr (std::same_as<T, std::int64_t>) {
        target = AsInt64();
    } else if constexpr (std::same_as<T, int> || std::is_enum_v<T>) {
        target = static_cast<T>(AsInt());
    } else if constexpr (requires { target.ReadJson(*this); }) {
        if (!IsNull()) target.ReadJson(*this);
    } else if constexpr (requires { target.has_value(); }) {
        if (IsNull()) return target.reset();
        ReadInto(target ? *target : target.emplace());
    } else {
        target.clear();
        for (const Json& item : Items()) target.push_back(item.As<typename T::value_type>());
    }
}

}  // namespace engine

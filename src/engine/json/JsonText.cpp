// Reading and writing JSON text: the only place that pays for compiling the JSON library.
#include <nlohmann/json.hpp>

#include "engine/json/Json.h"

namespace engine {
namespace {

using Document = nlohmann::ordered_json;

/// Documents come from the network, and converting one recurses.
constexpr int MaxDepth = 64;

Json FromDocument(const Document& document) {
    if (document.is_boolean()) return document.get<bool>();
    if (document.is_string()) return document.get<std::string>();
    // Must come before the integer test, which unsigned numbers pass as well. Values above the
    // signed range become doubles and may lose their last digits.
    if (document.is_number_unsigned() && document.get<std::uint64_t>() > INT64_MAX) return document.get<double>();
    if (document.is_number_integer()) return document.get<std::int64_t>();
    if (document.is_number()) return document.get<double>();
    if (document.is_array()) {
        Json array = Json::Array();
        for (const Document& item : document) array.Push(FromDocument(item));
        return array;
    }
    if (document.is_object()) {
        Json object = Json::Object();
        for (const auto& [key, value] : document.items()) object.Set(key, FromDocument(value));
        return object;
    }
    return nullptr;
}

Document ToDocument(const Json& json) {
    if (json.IsBool()) return json.AsBool();
    if (json.IsString()) return json.AsString();
    // Tested before IsNumber, which is true for integers too; otherwise 7 would be written as 7.0.
    if (json.IsInteger()) return json.AsInt64();
    if (json.IsNumber()) return json.AsDouble();
    if (json.IsArray()) {
        Document array = Document::array();
        for (const Json& item : json.Items()) array.push_back(ToDocument(item));
        return array;
    }
    if (json.IsObject()) {
        Document object = Document::object();
        for (const auto& [key, value] : json.Members()) object[key] = ToDocument(value);
        return object;
    }
    return nullptr;
}

/// The library's message without its error id in front and without the quoted input, which may be a secret.
std::string Reason(std::string_view message) {
    message.remove_prefix(message.find("] ") + 2);
    return std::string(message.substr(0, message.find("; last read")));
}

}  // namespace

Json Json::Parse(std::string_view text) {
    auto limitDepth = [](int depth, Document::parse_event_t, Document&) {
        // Throwing from the callback ends the parse early, before FromDocument recurses over the
        // result. A JsonError is not one of the library's exceptions, so it passes the catch below
        // unchanged.
        if (depth > MaxDepth) throw JsonError("the document is nested too deeply");
        return true;
    };
    try {
        return FromDocument(Document::parse(text, limitDepth));
    } catch (const Document::exception& error) {
        throw JsonError(Reason(error.what()));
    }
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        // Only a JsonError becomes an empty result; anything else, such as running out of memory,
        // still reaches the caller.
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Json::Dump(int indent) const {
    // Bytes that are not valid UTF-8 are written as the replacement character, where the library's
    // default would throw. Other non-ASCII text stays unescaped.
    return ToDocument(*this).dump(indent, ' ', false, Document::error_handler_t::replace);
}

}  // namespace engine

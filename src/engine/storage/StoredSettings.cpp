#include "engine/storage/StoredSettings.h"

#include <fmt/format.h>

#include <charconv>
#include <utility>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/platform/storage/Storage.h"

namespace engine {
namespace {

template <class T>
T NumberOr(std::string_view text, T fallback) {
    T number{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? number : fallback;
}

}  // namespace

SettingsStore::SettingsStore(Storage& storage, std::string file, std::optional<Cipher> cipher)
    : _cipher(cipher), _storage(storage), _file(std::move(file)) {
    try {
        Load();
    } catch (const std::runtime_error& error) {
        _values.clear();
        SetFileAside(error.what());
    }
}

SettingsStore::~SettingsStore() {
    Save();
}

void SettingsStore::Load() {
    std::optional<std::string> text = _storage.Read(_file);
    if (!text) return;
    if (_cipher) text = _cipher->Open(*text);
    if (!text) throw StorageError("it is damaged, or was written with another password");
    const Json document = Json::Parse(*text);
    for (const auto& [key, value] : document.Members()) _values[key] = value.AsString();
}

void SettingsStore::SetFileAside(std::string_view reason) {
    try {
        Log::Error("Cannot read {} ({}); it is kept as {}", _file, reason, _storage.SetAside(_file));
    } catch (const StorageError& error) {
        _mayWrite = false;
        Log::Error("Cannot read {} ({}) and {}; nothing will be saved to it", _file, reason, error.what());
    }
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    auto entry = _values.find(key);
    return entry == _values.end() ? std::string(fallback) : entry->second;
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
    return NumberOr(GetString(key), fallback);
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
    return NumberOr(GetString(key), fallback);
}

void SettingsStore::SetString(std::string_view key, std::string value) {
    auto [entry, isNew] = _values.try_emplace(std::string(key));
    _hasChanges |= isNew || entry->second != value;
    entry->second = std::move(value);
}

void SettingsStore::SetInt(std::string_view key, int value) {
    SetString(key, fmt::to_string(value));
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    SetString(key, fmt::to_string(value));
}

void SettingsStore::DeleteKey(std::string_view key) {
    _hasChanges |= _values.erase(std::string(key)) > 0;
}

void SettingsStore::SetAside(std::string_view key, std::string_view reason) {
    std::string aside = fmt::format("{}.damaged", key);
    for (int copy = 2; HasKey(aside); ++copy) aside = fmt::format("{}.damaged-{}", key, copy);
    SetString(aside, GetString(key));
    DeleteKey(key);
    Log::Error("Cannot read the stored \"{}\" ({}); it is kept as \"{}\"", key, reason, aside);
}

void SettingsStore::Save() {
    if (!_hasChanges || !_mayWrite) return;
    Json document = Json::Object();
    for (const auto& [key, value] : _values) document.Set(key, value);
    try {
        _storage.Write(_file, _cipher ? _cipher->Seal(document.Dump()) : document.Dump(2));
        _hasChanges = _lastSaveFailed = false;
    } catch (const StorageError& error) {
        if (!std::exchange(_lastSaveFailed, true)) Log::Error("The settings are not saved: {}", error.what());
    }
}

}  // namespace engine

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Cipher.h"
#include "engine/storage/SaveWriter.h"

namespace engine {

class Storage;

/// Values by key that outlive the run. Changes are handed to the writer at Save and when the store is destroyed. Each
/// save writes the file and then its copy, "<file>.copy", with the same bytes, so that one damaged file costs nothing:
/// a file that cannot be read is logged and set aside, and the other is read in its place. Only when neither can be
/// read does the store start empty. The plain file carries a checksum of its values, so that a changed digit is found
/// too.
class SettingsStore {
public:
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    bool HasKey(std::string_view key) const { return _values.contains(key); }
    bool HasNonEmptyKey(std::string_view key) const { return !GetString(key).empty(); }

    // The fallback stands in for a key that is absent or holds another kind of value.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    bool GetBool(std::string_view key, bool fallback = false) const { return GetInt(key, fallback) != 0; }
    /// The value as the last save that has reached the disk holds it, or as it was read.
    std::string GetSavedString(std::string_view key) const;

    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetBool(std::string_view key, bool value) { SetInt(key, value); }

    void DeleteKey(std::string_view key);
    /// Moves a value that its reader cannot make sense of to a key of its own, so that saving anew does not destroy it.
    void SetAside(std::string_view key, std::string_view reason);

    /// Costs nothing without changes, and returns before the bytes are on the disk. A failed write is logged, by the
    /// writer's Update, leaves the old file and is tried again by the next Save.
    void Save();

protected:
    SettingsStore(SaveWriter& writer, std::string file, std::optional<Cipher> cipher);
    /// With a writer of its own.
    SettingsStore(Storage& storage, std::string file, std::optional<Cipher> cipher);
    /// Saves, and waits until the writer has ended this store's saves.
    ~SettingsStore();

    std::optional<Cipher> _cipher;

private:
    using Values = std::map<std::string, std::string, std::less<>>;
    struct Reading;

    void Load();
    Reading Read(const std::string& file) const;
    /// Answers the file's new name; when it cannot be moved, its name and why, and nothing is saved from then on.
    std::string SetFileAside(const std::string& file);
    std::string UnsavedNote() const;
    std::string CopyName() const { return _file + ".copy"; }

    std::unique_ptr<SaveWriter> _ownWriter;
    SaveWriter& _writer;
    std::string _file;
    Values _values;
    Values _savedValues;
    bool _hasChanges = false;
    bool _mayWrite = true;
    bool _lastSaveFailed = false;
};

/// The plain stored settings.
class StoredSettings final : public SettingsStore {
public:
    explicit StoredSettings(Storage& storage) : SettingsStore(storage, "settings.json", std::nullopt) {}
    explicit StoredSettings(SaveWriter& writer) : SettingsStore(writer, "settings.json", std::nullopt) {}
};

/// The encrypted stored settings.
class SecureSettings final : public SettingsStore {
public:
    SecureSettings(Storage& storage, std::string_view password, std::string_view salt)
        : SettingsStore(storage, "secure.bin", Cipher(password, salt)) {}
    SecureSettings(SaveWriter& writer, std::string_view password, std::string_view salt)
        : SettingsStore(writer, "secure.bin", Cipher(password, salt)) {}

    /// For secrets that are kept in files of their own.
    const Cipher& FileCipher() const { return *_cipher; }
};

}  // namespace engine

/*
 * Keeps string values in a map and mirrors it to a file and its copy. Both constructors run Load,
 * which judges the two files through Read and picks the values to start from. Setters only change
 * the map and raise _hasChanges; Save turns the map into JSON, seals it when there is a cipher,
 * and hands both files to the writer. The writer's answer arrives in a callback that updates
 * _savedValues or raises _hasChanges again. Once a damaged file cannot be moved away, _mayWrite
 * stays false and Save does nothing.
 */
#include "engine/storage/StoredSettings.h"

#include <fmt/format.h>

#include <charconv>
#include <utility>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/platform/storage/Storage.h"

namespace engine {
namespace {

// The whole text has to be the number: "12" gives 12, while "12px", " 12", an empty text and a
// number outside the range of T give the fallback.
template <class T>
T NumberOr(std::string_view text, T fallback) {
    T number{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? number : fallback;
}

/// The member of a plain file that holds the checksum of all the others. A key of the store that begins with "#" is
/// written with one more in front, so that no key can take this member's place.
constexpr std::string_view ChecksumKey = "#checksum";

// Turns "#checksum" into "##checksum" and leaves "volume" alone. Read takes the extra "#" off
// again, but only in a file that has a checksum.
std::string MemberOf(const std::string& key) {
    return key.starts_with('#') ? "#" + key : key;
}

// The lengths fix where each key and value ends: "a" with "bc" gives "1:a2:bc", "ab" with "c"
// gives "2:ab1:c". The map is sorted, so the order in which values were set does not matter.
std::string ChecksumOf(const std::map<std::string, std::string, std::less<>>& values) {
    std::string text;
    for (const auto& [key, value] : values) {
        fmt::format_to(std::back_inserter(text), "{}:{}{}:{}", key.size(), key, value.size(), value);
    }
    return Fingerprint(text);
}

}  // namespace

SettingsStore::SettingsStore(SaveWriter& writer, std::string file, std::optional<Cipher> cipher)
    : _cipher(cipher), _writer(writer), _file(std::move(file)) {
    Load();
    _savedValues = _values;
}

// _ownWriter is declared before _writer, so the writer exists when the reference binds to it.
SettingsStore::SettingsStore(Storage& storage, std::string file, std::optional<Cipher> cipher)
    : _cipher(cipher), _ownWriter(std::make_unique<SaveWriter>(storage)), _writer(*_ownWriter), _file(std::move(file)) {
    Load();
    _savedValues = _values;
}

// Save's callback holds `this`, so the wait has to end before the members are destroyed.
SettingsStore::~SettingsStore() {
    Save();
    _writer.Finish();
}

// What one file turned out to be. Found is fit for use only when Outcome is Good; a damaged file
// can leave it partly filled.
struct SettingsStore::Reading {
    enum class Kind { Missing, Damaged, Good };

    Kind Outcome = Kind::Missing;
    Values Found;
    std::string Problem;
    /// False for a plain file of the older form, which has no checksum.
    bool HasChecksum = true;
};

SettingsStore::Reading SettingsStore::Read(const std::string& file) const {
    Reading reading;
    try {
        std::optional<std::string> text = _writer.Read(file);
        if (!text) return reading;
        // From here on there are bytes, so each early return means Damaged; only the end of the
        // method says Good.
        reading.Outcome = Reading::Kind::Damaged;
        if (_cipher) text = _cipher->Open(*text);
        if (!text) {
            reading.Problem = "it is damaged, or was written with another password";
            return reading;
        }
        const Json document = Json::Parse(*text);
        // The checksum is looked for first, since it decides how the other keys are read: with
        // one, "##a" becomes "#a"; without one, keys are taken as they stand.
        std::optional<std::string> checksum;
        for (const auto& [key, value] : document.Members()) {
            if (!_cipher && key == ChecksumKey) checksum = value.AsString();
        }
        for (const auto& [key, value] : document.Members()) {
            if (!checksum) {
                reading.Found[key] = value.AsString();
            } else if (key != ChecksumKey) {
                reading.Found[key.starts_with('#') ? key.substr(1) : key] = value.AsString();
            }
        }
        // A sealed file counts as checked, since Open has already answered for its contents.
        reading.HasChecksum = _cipher || checksum;
        if (checksum && *checksum != ChecksumOf(reading.Found)) {
            reading.Problem = "it was changed after it was written";
            return reading;
        }
    } catch (const std::runtime_error& error) {
        // A throw from the writer's Read comes before the outcome has left Missing, so it is set
        // here too.
        reading.Outcome = Reading::Kind::Damaged;
        reading.Problem = error.what();
        return reading;
    }
    reading.Outcome = Reading::Kind::Good;
    return reading;
}

// Prefers the file, then the copy, then an empty map. Both are read before either is judged,
// because a missing checksum means damage only beside a file that has one.
void SettingsStore::Load() {
    using enum Reading::Kind;
    Reading main = Read(_file);
    Reading copy = Read(CopyName());
    // Files of the older form have no copy, so one without a checksum beside one with it has lost it to damage.
    for (auto [reading, other] : {std::pair(&main, &copy), std::pair(&copy, &main)}) {
        if (reading->Outcome == Good && !reading->HasChecksum && other->Outcome == Good && other->HasChecksum) {
            reading->Outcome = Damaged;
            reading->Problem = "it has lost its checksum";
        }
    }
    if (main.Outcome == Good) {
        _values = std::move(main.Found);
        // A file of the older form, or a save that was cut short between the file and its copy.
        _hasChanges = !main.HasChecksum || copy.Outcome != Good || copy.Found != _values;
        if (copy.Outcome == Damaged) {
            // Has to be a statement of its own before the log call: it may clear _mayWrite, which
            // UnsavedNote reads.
            const std::string aside = SetFileAside(CopyName());
            Log::Warning("Cannot read {} ({}); it is kept as {}, and {} is read alone, so nothing is lost{}",
                         CopyName(), copy.Problem, aside, _file, UnsavedNote());
        }
        return;
    }
    if (copy.Outcome == Good) {
        _values = std::move(copy.Found);
        // Makes the next Save write both files, which brings back the one that was missing or
        // damaged.
        _hasChanges = true;
        if (main.Outcome == Damaged) {
            const std::string aside = SetFileAside(_file);
            Log::Warning("Cannot read {} ({}); it is kept as {}, and its copy, written with it, is read in its place{}",
                         _file, main.Problem, aside, UnsavedNote());
        }
        return;
    }
    // Neither file is good from here on, so _values stays empty and _hasChanges false: nothing is
    // written until a setter changes something. Two missing files are a plain first start and log
    // nothing.
    if (main.Outcome == Damaged && copy.Outcome == Damaged) {
        const std::string mainAside = SetFileAside(_file), copyAside = SetFileAside(CopyName());
        Log::Error(
            "Cannot read {} ({}) nor its copy ({}); they are kept as {} and {}, and every value that they held "
            "is lost{}",
            _file, main.Problem, copy.Problem, mainAside, copyAside, UnsavedNote());
    } else if (main.Outcome == Damaged || copy.Outcome == Damaged) {
        // The conditional yields a temporary string, whose life the reference extends to the end
        // of the block.
        const std::string& file = main.Outcome == Damaged ? _file : CopyName();
        const std::string& problem = main.Outcome == Damaged ? main.Problem : copy.Problem;
        const std::string aside = SetFileAside(file);
        Log::Error(
            "Cannot read {} ({}), and there is nothing else to read; it is kept as {}, and every value that it "
            "held is lost{}",
            file, problem, aside, UnsavedNote());
    }
}

// Finishes the writer first, so that the move does not cross a save still in its hands. On failure
// the damaged file is still in its place, and clearing _mayWrite keeps the next Save from
// overwriting it.
std::string SettingsStore::SetFileAside(const std::string& file) {
    try {
        _writer.Finish();
        return _writer.Files().SetAside(file);
    } catch (const StorageError& error) {
        _mayWrite = false;
        return fmt::format("{}, where it cannot be moved from ({})", file, error.what());
    }
}

std::string SettingsStore::UnsavedNote() const {
    return _mayWrite ? "" : fmt::format("; nothing will be saved to {}", _file);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    auto entry = _values.find(key);
    return entry == _values.end() ? std::string(fallback) : entry->second;
}

std::string SettingsStore::GetSavedString(std::string_view key) const {
    auto entry = _savedValues.find(key);
    return entry == _savedValues.end() ? std::string() : entry->second;
}

// An absent key reads as an empty text, which is no number and so gives the fallback.
int SettingsStore::GetInt(std::string_view key, int fallback) const {
    return NumberOr(GetString(key), fallback);
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
    return NumberOr(GetString(key), fallback);
}

// A new key counts as a change even when its value is empty. The comparison has to come before the
// move, which empties `value`.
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

// If "level.damaged" is taken, the value goes to "level.damaged-2", then "level.damaged-3", so no
// value set aside earlier is overwritten. The copy is made before the key is deleted.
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
    for (const auto& [key, value] : _values) document.Set(_cipher ? key : MemberOf(key), value);
    // Taken over the keys without the extra "#", just as Read checks it after stripping them.
    if (!_cipher) document.Set(ChecksumKey, ChecksumOf(_values));
    std::string bytes = _cipher ? _cipher->Seal(document.Dump()) : document.Dump(2);
    // Cleared before the hand-over, so that a change made while the write is under way raises it
    // again.
    _hasChanges = false;
    // The file first: a kill between the two writes leaves the new file, which wins, and the old copy.
    std::vector<SaveWriter::File> files{{_file, bytes}, {CopyName(), std::move(bytes)}};
    // The callback carries a snapshot: _savedValues becomes what this save wrote, even if _values
    // has moved on since.
    _writer.Hand(_file, std::move(files), [this, values = _values](const std::optional<std::string>& error) mutable {
        if (!error) {
            _savedValues = std::move(values);
            _lastSaveFailed = false;
            return;
        }
        _hasChanges = true;
        // Logs only the first of a row of failures; a save that succeeds resets the flag.
        if (!std::exchange(_lastSaveFailed, true)) Log::Error("The settings are not saved: {}", *error);
    });
}

}  // namespace engine

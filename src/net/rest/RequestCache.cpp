#include "net/rest/RequestCache.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/storage/Storage.h"
#include "engine/storage/Cipher.h"
#include "engine/storage/SaveWriter.h"

namespace pawlora {
namespace {

constexpr std::string_view Extension = ".cm";

}  // namespace

RequestCache::RequestCache(engine::SaveWriter& writer, const engine::Cipher& cipher, std::string_view baseAddress)
    : _writer(writer), _cipher(cipher), _folder(fmt::format("cached/{}", Hash(baseAddress))) {
    try {
        _writer.Files().CreateFolder(_folder);
    } catch (const engine::StorageError& error) {
        engine::Log::Error("[RestClient] Cannot make the folder of cached requests: {}", error.what());
    }
}

// An address is ASCII, so its bytes are its code units.
std::int32_t RequestCache::Hash(std::string_view baseAddress) {
    std::uint32_t sums[] = {5381, 5381};
    for (std::size_t index = 0; index < baseAddress.size(); ++index) {
        sums[index % 2] = (sums[index % 2] * 33) ^ static_cast<unsigned char>(baseAddress[index]);
    }
    return static_cast<std::int32_t>(sums[0] + sums[1] * 0x5D588B65u);
}

std::vector<std::string> RequestCache::Files() const {
    std::vector<std::string> files = _writer.Files().List(_folder);
    std::erase_if(files, [](const std::string& file) { return !file.ends_with(Extension); });
    return files;
}

std::optional<RestRequest> RequestCache::Read(const std::string& file) {
    try {
        return Open(file, _writer.Read(file), std::nullopt);
    } catch (const std::runtime_error& error) {
        return Open(file, std::nullopt, error.what());
    }
}

void RequestCache::Fetch(const std::string& file, std::function<void(std::optional<RestRequest>)> fetched) {
    _writer.Fetch(file, [this, alive = std::weak_ptr(_unwritten), file, fetched = std::move(fetched)](
                            std::optional<std::string> bytes, const std::optional<std::string>& error) {
        if (alive.lock()) fetched(Open(file, bytes, error));
    });
}

std::optional<RestRequest> RequestCache::Open(const std::string& file, const std::optional<std::string>& bytes,
                                              const std::optional<std::string>& error) {
    try {
        if (error) throw engine::StorageError(*error);
        if (!bytes) {
            engine::Log::Error("[RestClient] The cached request {} has gone", file);
            return std::nullopt;
        }
        if (const std::optional<std::string> text = _cipher.Open(*bytes)) {
            return engine::Json::Parse(*text).As<RestRequest>();
        }
        engine::Log::Error("[RestClient] A cached request is damaged; it is kept as {}",
                           _writer.Files().SetAside(file));
    } catch (const std::runtime_error& failure) {
        engine::Log::Error("[RestClient] Cannot read {}: {}", file, failure.what());
    }
    return std::nullopt;
}

std::string RequestCache::Add(const RestRequest& request) {
    // The names give the order after a restart, and one frame often makes several requests.
    _lastStamp = std::max(DateTimeUtility::GetCurrentPosixMiliseconds(), _lastStamp + 1);
    std::string file = fmt::format("{}/{}_{}{}", _folder, _lastStamp, engine::NewSecureGuid(), Extension);
    _unwritten->insert(file);
    _writer.Hand(file, {{file, _cipher.Seal(request.ToJson().Dump())}},
                 [unwritten = std::weak_ptr(_unwritten), file](const std::optional<std::string>& error) {
                     if (error) return engine::Log::Error("[RestClient] CACHING FATAL ERROR! {}", *error);
                     if (const auto files = unwritten.lock()) files->erase(file);
                 });
    return file;
}

bool RequestCache::IsWritten(const std::string& file) const {
    return !_unwritten->contains(file);
}

// Handed over under the file's name, the removal follows its write, and a write that has not begun yet gives way to it.
void RequestCache::Remove(const std::string& file) {
    _unwritten->erase(file);
    _writer.Hand(file, {{file, std::nullopt}}, [](const std::optional<std::string>& error) {
        if (error) engine::Log::Error("[RestClient] UNCACHING FATAL ERROR! {}", *error);
    });
}

}  // namespace pawlora

#include "net/rest/RequestCache.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/storage/Storage.h"
#include "engine/storage/Cipher.h"

namespace pawlora {
namespace {

constexpr std::string_view Extension = ".cm";

}  // namespace

RequestCache::RequestCache(engine::Storage& storage, const engine::Cipher& cipher, std::string_view baseAddress)
    : _storage(storage), _cipher(cipher), _folder(fmt::format("cached/{}", Hash(baseAddress))) {}

// An address is ASCII, so its bytes are its code units.
std::int32_t RequestCache::Hash(std::string_view baseAddress) {
    std::uint32_t sums[] = {5381, 5381};
    for (std::size_t index = 0; index < baseAddress.size(); ++index) {
        sums[index % 2] = (sums[index % 2] * 33) ^ static_cast<unsigned char>(baseAddress[index]);
    }
    return static_cast<std::int32_t>(sums[0] + sums[1] * 0x5D588B65u);
}

std::vector<RequestCache::Entry> RequestCache::ReadAll() {
    std::vector<Entry> entries;
    for (const std::string& file : _storage.List(_folder)) {
        if (!file.ends_with(Extension)) continue;
        if (std::optional<RestRequest> request = Read(file)) entries.push_back({file, std::move(*request)});
    }
    return entries;
}

std::optional<RestRequest> RequestCache::Read(const std::string& file) {
    try {
        if (const std::optional<std::string> text = _cipher.Open(_storage.Read(file).value_or(""))) {
            return engine::Json::Parse(*text).As<RestRequest>();
        }
        engine::Log::Error("[RestClient] A cached request is damaged; it is kept as {}", _storage.SetAside(file));
    } catch (const std::runtime_error& error) {
        engine::Log::Error("[RestClient] Cannot read {}: {}", file, error.what());
    }
    return std::nullopt;
}

std::string RequestCache::Add(const RestRequest& request) {
    // The names give the order after a restart, and one frame often makes several requests.
    _lastStamp = std::max(DateTimeUtility::GetCurrentPosixMiliseconds(), _lastStamp + 1);
    const std::string file = fmt::format("{}/{}_{}{}", _folder, _lastStamp, engine::NewSecureGuid(), Extension);
    try {
        _storage.Write(file, _cipher.Seal(request.ToJson().Dump()));
    } catch (const engine::StorageError&) {
        engine::Log::Error("[RestClient] CACHING FATAL ERROR!");
    }
    return file;
}

void RequestCache::Remove(const std::string& file) {
    try {
        _storage.Remove(file);
    } catch (const engine::StorageError&) {
        engine::Log::Info("[RestClient] UNCACHING FATAL ERROR!");
    }
}

}  // namespace pawlora

#pragma once

#include "net/rest/RestRequest.h"

namespace engine {
class Cipher;
class Storage;
}  // namespace engine

namespace pawlora {

/// The requests to one base address that have not succeeded yet, a file for each. They hold credentials, so they are
/// encrypted. Trouble with a file is logged and stops nothing.
class RequestCache {
public:
    struct Added {
        std::string File;
        /// False when the device refused it: then only the caller has the request.
        bool IsWritten = false;
    };

    RequestCache(engine::Storage& storage, const engine::Cipher& cipher, std::string_view baseAddress);

    /// Oldest first.
    std::vector<std::string> Files() const;
    /// Nothing when the file is gone or cannot be read; a damaged one is set aside.
    std::optional<RestRequest> Read(const std::string& file);
    Added Add(const RestRequest& request);
    void Remove(const std::string& file);

    /// Names the folder of a base address.
    static std::int32_t Hash(std::string_view baseAddress);

private:
    engine::Storage& _storage;
    const engine::Cipher& _cipher;
    std::string _folder;
    std::int64_t _lastStamp = 0;
};

}  // namespace pawlora

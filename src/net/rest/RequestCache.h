#pragma once

#include <functional>
#include <memory>
#include <set>

#include "net/rest/RestRequest.h"

namespace engine {
class Cipher;
class SaveWriter;
}  // namespace engine

namespace pawlora {

/// The requests to one base address that have not succeeded yet, a file for each. They hold credentials, so they are
/// encrypted. The files are written and removed by the save writer, in the order asked, away from the frame loop; a
/// file is read back as it was handed over, whether it is on the disk yet or not. Trouble with a file is logged and
/// stops nothing.
class RequestCache {
public:
    RequestCache(engine::SaveWriter& writer, const engine::Cipher& cipher, std::string_view baseAddress);

    /// Oldest first.
    std::vector<std::string> Files() const;
    /// Nothing when the file is gone or cannot be read; a damaged one is set aside.
    std::optional<RestRequest> Read(const std::string& file);
    /// Read, with the file read away from the frame loop: the answer may come in a later frame, and does not come
    /// once the cache has gone.
    void Fetch(const std::string& file, std::function<void(std::optional<RestRequest>)> fetched);
    /// Answers the new file's name at once; the file is written soon after.
    std::string Add(const RestRequest& request);
    /// True once the file is known to hold its request, so that the caller can let go of it: false while it is on its
    /// way to the disk, and for good when the device refused it.
    bool IsWritten(const std::string& file) const;
    void Remove(const std::string& file);

    /// Names the folder of a base address.
    static std::int32_t Hash(std::string_view baseAddress);

private:
    std::optional<RestRequest> Open(const std::string& file, const std::optional<std::string>& bytes,
                                    const std::optional<std::string>& error);

    engine::SaveWriter& _writer;
    const engine::Cipher& _cipher;
    std::string _folder;
    std::int64_t _lastStamp = 0;
    /// The files added whose writes have not been reported done. Shared with those reports, which may come after the
    /// cache has gone.
    std::shared_ptr<std::set<std::string>> _unwritten = std::make_shared<std::set<std::string>>();
};

}  // namespace pawlora

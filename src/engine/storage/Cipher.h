#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Authenticated encryption of what the game keeps on the device.
class Cipher {
public:
    Cipher(std::string_view password, std::string_view salt);

    std::string Seal(std::string_view plain) const;
    /// Nothing when the bytes were changed, cut short or sealed with another password or salt.
    std::optional<std::string> Open(std::string_view sealed) const;

private:
    std::array<unsigned char, 32> _key{};
};

/// A digest of 32 hexadecimal digits that shows whether bytes have changed since it was taken. It proves nothing about
/// who changed them.
std::string Fingerprint(std::string_view bytes);

/// A random GUID, 36 characters with hyphens. It comes from the system, not from the game's seed: some are credentials.
std::string NewSecureGuid();

}  // namespace engine

/*
 * Seals text with libsodium's secretbox and opens it again, under a key that the constructor
 * derives once from password and salt. Sealed bytes are the nonce followed by the authenticated
 * box, and Open relies on that layout. The free functions need no Cipher and start the library
 * themselves.
 */
#include "engine/storage/Cipher.h"

#include <fmt/format.h>
#include <sodium.h>

#include <stdexcept>

namespace engine {
namespace {

constexpr std::size_t NonceSize = crypto_secretbox_NONCEBYTES;
// 24 bytes of nonce and 16 of authentication tag: 100 bytes seal into 140.
constexpr std::size_t Overhead = NonceSize + crypto_secretbox_MACBYTES;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

void StartLibrary() {
    if (sodium_init() < 0) throw std::runtime_error("the encryption library cannot start");
}

}  // namespace

// The password is a setting of the build, not a word that a person chose, so a slow derivation would only delay
// start-up.
Cipher::Cipher(std::string_view password, std::string_view salt) {
    static_assert(sizeof _key == crypto_secretbox_KEYBYTES);
    StartLibrary();
    // The length keeps salt and password apart: `ab` with `c` gives `2:abc`, while `a` with `bc`
    // gives `1:abc`.
    const std::string secret = fmt::format("{}:{}{}", salt.size(), salt, password);
    crypto_generichash(_key.data(), _key.size(), Bytes(secret), secret.size(), nullptr, 0);
}

std::string Cipher::Seal(std::string_view plain) const {
    std::string sealed(plain.size() + Overhead, '\0');
    unsigned char* nonce = WritableBytes(sealed);
    // A nonce must not repeat under one key, so each call draws a new one.
    randombytes_buf(nonce, NonceSize);
    crypto_secretbox_easy(nonce + NonceSize, Bytes(plain), plain.size(), nonce, _key.data());
    return sealed;
}

std::optional<std::string> Cipher::Open(std::string_view sealed) const {
    // Anything shorter would wrap the subtraction below round to a huge size.
    if (sealed.size() < Overhead) return std::nullopt;
    std::string plain(sealed.size() - Overhead, '\0');
    const std::string_view box = sealed.substr(NonceSize);
    if (crypto_secretbox_open_easy(WritableBytes(plain), Bytes(box), box.size(), Bytes(sealed), _key.data()) != 0) {
        return std::nullopt;
    }
    return plain;
}

std::string Fingerprint(std::string_view bytes) {
    StartLibrary();
    std::array<unsigned char, 16> digest{};
    crypto_generichash(digest.data(), digest.size(), Bytes(bytes), bytes.size(), nullptr, 0);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string NewSecureGuid() {
    StartLibrary();
    std::array<unsigned char, 16> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    bytes[6] = 0x40 | (bytes[6] & 0x0f);  // version 4
    bytes[8] = 0x80 | (bytes[8] & 0x3f);  // the standard variant
    std::string guid = fmt::format("{:02x}", fmt::join(bytes, ""));
    // Each position counts the hyphens already put in, which gives groups of 8-4-4-4-12.
    for (std::size_t position : {8, 13, 18, 23}) guid.insert(position, 1, '-');
    return guid;
}

}  // namespace engine

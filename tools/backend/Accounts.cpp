/*
 * Keeps the player accounts in one JSON file, each gamestate in a file of its own, and login
 * sessions in memory alone. Changes to the players are made in _players and then written out by
 * Save. The mutex is recursive because FindOrCreate calls OwnsInstallation while holding it.
 * Installation ids and access tokens are hashed on the way in, so lookups compare hash with hash.
 */
#include "backend/Accounts.h"

#include <fmt/format.h>
#include <sodium.h>

#include <algorithm>

#include "engine/platform/storage/Storage.h"
#include "engine/storage/Cipher.h"

namespace pawlora::backend {
namespace {

using engine::Json;

constexpr const char* AccountsFile = "accounts.json";
constexpr std::size_t MaxSessionsPerPlayer = 8;

std::string GamestateFile(int userId) {
    return fmt::format("gamestates/{}.json", userId);
}

// Uses no key and no salt, so that equal secrets give equal text and can be looked up. Each byte
// becomes two hex digits: the 32 bytes of the default size make 64 characters.
std::string Hash(const std::string& secret) {
    unsigned char hash[crypto_generichash_BYTES];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), nullptr,
                       0);
    return fmt::format("{:02x}", fmt::join(hash, ""));
}

}  // namespace

Json Accounts::Player::ToJson() const {
    return Json::Object({{"Installations", Installations}, {"SocialLogin", SocialLogin}});
}

void Accounts::Player::ReadJson(const Json& json) {
    json.Read("Installations", Installations);
    json.Read("SocialLogin", SocialLogin);
}

Accounts::Accounts(engine::Storage& storage) : _storage(storage) {
    if (sodium_init() < 0) throw std::runtime_error("the encryption library cannot start");
    try {
        // When there is no stored list yet, the accounts start out empty.
        Json::Parse(storage.Read(AccountsFile).value_or("[]")).ReadInto(_players);
    } catch (const engine::JsonError& error) {
        throw std::runtime_error(fmt::format("{}: {}", AccountsFile, error.what()));
    }
}

int Accounts::FindOrCreate(const std::string& installationId) {
    std::scoped_lock lock(_mutex);
    int userId = 1;
    for (; IsKnown(userId); ++userId) {
        if (OwnsInstallation(userId, installationId)) return userId;
    }
    // The loop has stopped at the first unused id, which is the place the new player takes: with
    // two players known, userId is 3 and the entry goes to index 2.
    _players.push_back({.Installations = {Hash(installationId)}});
    Save();
    return userId;
}

bool Accounts::Exists(int userId) const {
    std::scoped_lock lock(_mutex);
    return IsKnown(userId);
}

bool Accounts::OwnsInstallation(int userId, const std::string& installationId) const {
    std::scoped_lock lock(_mutex);
    // PlayerOf throws for an unknown id, so the id has to be checked beforehand.
    return std::ranges::count(PlayerOf(userId).Installations, Hash(installationId)) > 0;
}

void Accounts::MoveInstallations(int fromUserId, int toUserId) {
    std::scoped_lock lock(_mutex);
    // The list is taken out before anything is added, so that equal ids do not append to the
    // vector being walked. The emptied player stays in _players, since removing it would shift the
    // ids behind it.
    for (std::string& installation : std::exchange(PlayerOf(fromUserId).Installations, {})) {
        PlayerOf(toUserId).Installations.push_back(std::move(installation));
    }
    Save();
}

std::optional<int> Accounts::SocialOwner(const std::string& accessToken) const {
    std::scoped_lock lock(_mutex);
    const auto owner = std::ranges::find(_players, Hash(accessToken), &Player::SocialLogin);
    if (owner == _players.end()) return std::nullopt;
    return static_cast<int>(owner - _players.begin()) + 1;
}

bool Accounts::IsLinked(int userId) const {
    std::scoped_lock lock(_mutex);
    return !PlayerOf(userId).SocialLogin.empty();
}

void Accounts::Link(int userId, const std::string& accessToken) {
    std::scoped_lock lock(_mutex);
    PlayerOf(userId).SocialLogin = accessToken.empty() ? "" : Hash(accessToken);
    Save();
}

Session Accounts::OpenSession(int userId) {
    std::scoped_lock lock(_mutex);
    // Entries with the same key keep their order of insertion, so lower_bound finds the player's
    // oldest session. A ninth login pushes out the first.
    if (_sessions.count(userId) == MaxSessionsPerPlayer) _sessions.erase(_sessions.lower_bound(userId));
    return _sessions.emplace(userId, Session{engine::NewSecureGuid(), engine::NewSecureGuid()})->second;
}

bool Accounts::HasBearerToken(int userId, const std::string& token) const {
    return HasSecret(userId, &Session::BearerToken, token);
}

bool Accounts::HasSessionId(int userId, const std::string& sessionId) const {
    return HasSecret(userId, &Session::SessionId, sessionId);
}

bool Accounts::HasSecret(int userId, std::string Session::*kind, const std::string& secret) const {
    std::scoped_lock lock(_mutex);
    // A player without sessions has an empty range, so the answer is false, even for an unknown
    // id.
    const auto [first, last] = _sessions.equal_range(userId);
    return std::any_of(first, last, [&](const auto& entry) { return Hash(entry.second.*kind) == Hash(secret); });
}

void Accounts::ForgetSessions() {
    std::scoped_lock lock(_mutex);
    _sessions.clear();
}

Json Accounts::GamestateOf(int userId) const {
    std::scoped_lock lock(_mutex);
    return Json::Parse(_storage.Read(GamestateFile(userId)).value_or("null"));
}

void Accounts::StoreGamestate(int userId, const Json& gamestate) {
    std::scoped_lock lock(_mutex);
    _storage.Write(GamestateFile(userId), gamestate.Dump());
}

// The caller must hold the mutex. The whole list is written anew, whichever player changed.
void Accounts::Save() {
    _storage.Write(AccountsFile, Json(_players).Dump(2));
}

}  // namespace pawlora::backend

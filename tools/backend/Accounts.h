#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace engine {
class Storage;
}

namespace pawlora::backend {

/// What a login hands out. Sessions are not stored: after a restart the players log in again.
struct Session {
    std::string BearerToken;
    std::string SessionId;
};

/// The players and their gamestates, in files. Credentials are kept only as hashes. Any thread may call.
class Accounts {
public:
    /// Throws when the list of accounts cannot be read.
    explicit Accounts(engine::Storage& storage);

    /// An installation that asks twice, having missed the first answer, gets the same account.
    int FindOrCreate(const std::string& installationId);
    bool Exists(int userId) const;
    bool OwnsInstallation(int userId, const std::string& installationId) const;
    void MoveInstallations(int fromUserId, int toUserId);

    std::optional<int> SocialOwner(const std::string& accessToken) const;
    bool IsLinked(int userId) const;
    /// An empty token takes the link away.
    void Link(int userId, const std::string& accessToken);

    Session OpenSession(int userId);
    bool HasBearerToken(int userId, const std::string& token) const;
    bool HasSessionId(int userId, const std::string& sessionId) const;
    void ForgetSessions();

    /// Null before the first upload.
    engine::Json GamestateOf(int userId) const;
    void StoreGamestate(int userId, const engine::Json& gamestate);

private:
    struct Player {
        std::vector<std::string> Installations;
        std::string SocialLogin;

        engine::Json ToJson() const;
        void ReadJson(const engine::Json& json);
    };

    bool IsKnown(int userId) const { return userId >= 1 && userId <= std::ssize(_players); }
    Player& PlayerOf(int userId) { return _players.at(userId - 1); }
    const Player& PlayerOf(int userId) const { return _players.at(userId - 1); }
    bool HasSecret(int userId, std::string Session::*kind, const std::string& secret) const;
    void Save();

    mutable std::recursive_mutex _mutex;
    engine::Storage& _storage;
    /// A user id is the position in here, counted from 1.
    std::vector<Player> _players;
    std::multimap<int, Session> _sessions;
};

}  // namespace pawlora::backend

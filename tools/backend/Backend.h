#pragma once

#include <charconv>
#include <filesystem>

#include "backend/Accounts.h"
#include "backend/GameApi.h"
#include "backend/GameListener.h"
#include "backend/GameLogic.h"
#include "backend/Stagehand.h"
#include "engine/platform/storage/DiskStorage.h"

namespace pawlora::backend {

struct BackendOptions {
    std::filesystem::path DataDirectory;
    /// Of the REST side; 0 takes a free one.
    std::uint16_t Port = 0;
    engine::Json GameConfig;
};

/// A small stand-in for the game's online services, for playing and testing on one machine. It serves from its
/// construction to its end, and throws when its directory or its port is taken.
struct Backend {
    explicit Backend(const BackendOptions& options)
        : Files(options.DataDirectory),
          Players(Files),
          Logic(Players, Stage, options.GameConfig),
          GameServer(Players, Logic, Stage, LastGamePort(Files)),
          Api(options.Port, GameServer.Port(), Players, Files, Stage) {
        Files.Write(GamePortFile, std::to_string(GameServer.Port()));
    }

    std::string ApiUrl() const { return "http://127.0.0.1:" + std::to_string(Api.Port()) + "/"; }
    std::string AnalyticsUrl() const { return ApiUrl() + "analytics"; }

    /// The game keeps the game server's address from its login until it logs in again, so after a restart the game
    /// server comes back where it was, and turns the old sessions away.
    static constexpr const char* GamePortFile = "gameserver-port";

    static std::uint16_t LastGamePort(const engine::Storage& files) {
        std::uint16_t port = 0;
        const std::string text = files.Read(GamePortFile).value_or("");
        std::from_chars(text.data(), text.data() + text.size(), port);
        return port;
    }

    engine::DiskStorage Files;
    Stagehand Stage;
    Accounts Players;
    GameLogic Logic;
    GameListener GameServer;
    GameApi Api;
};

}  // namespace pawlora::backend

#pragma once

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
          GameServer(Players, Logic, Stage),
          Api(options.Port, GameServer.Port(), Players, Files, Stage) {}

    std::string ApiUrl() const { return "http://127.0.0.1:" + std::to_string(Api.Port()) + "/"; }
    std::string AnalyticsUrl() const { return ApiUrl() + "analytics"; }

    engine::DiskStorage Files;
    Stagehand Stage;
    Accounts Players;
    GameLogic Logic;
    GameListener GameServer;
    GameApi Api;
};

}  // namespace pawlora::backend

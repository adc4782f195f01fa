#pragma once

#include <string_view>

#include "engine/json/Json.h"

namespace pawlora::backend {

class Accounts;
class Stagehand;

/// Answers the logic messages of a player who has logged in.
class GameLogic {
public:
    /// `config` is the game configuration to hand out; with null the players keep their own.
    GameLogic(Accounts& accounts, Stagehand& stagehand, engine::Json config)
        : _accounts(accounts), _stagehand(stagehand), _config(std::move(config)) {}

    engine::Json Answer(int userId, std::string_view name, std::string_view body);
    /// A reply that says no to the request, with the reason.
    engine::Json Refusal(std::string_view body, std::string_view reason) const;

private:
    void Fill(engine::Json& reply, int userId, std::string_view name, const engine::Json& request);
    engine::Json GamestateOf(int userId) const;

    Accounts& _accounts;
    Stagehand& _stagehand;
    engine::Json _config;
};

}  // namespace pawlora::backend

/*
 * Weighs the built-in configuration against the stored one, puts the winner in the model and
 * writes it back. The server's copy goes under the same key, where the next load finds it.
 */
#include "app/config/GameConfigManager.h"

#include "engine/core/Resources.h"
#include "engine/json/Json.h"

namespace pawlora {

using engine::Json;

namespace {

/// Null for a damaged text.
std::shared_ptr<GameConfig> Parse(std::string_view text) {
    try {
        const Json json = Json::Parse(text);
        return json.IsObject() ? std::make_shared<GameConfig>(json.As<GameConfig>()) : nullptr;
    } catch (const engine::JsonError&) {
        return nullptr;
    }
}

}  // namespace

void GameConfigManager::LoadLocalGameConfig() {
    const auto builtIn = Parse(engine::Resources::TryRead("Config/GameConfig.json").value_or(""));
    const auto stored =
        _store.HasNonEmptyKey(KEY_NAME) ? Parse(_store.GetString(KEY_NAME)) : std::make_shared<GameConfig>();
    // With a built-in version 5, a stored 4 or a damaged stored text loses and a stored 5 stays.
    // Without a built-in copy the stored one is taken, even if null.
    const auto chosen = builtIn && (!stored || stored->Version < builtIn->Version) ? builtIn : stored;
    _model.GameConfigProperty.Set(chosen);
    _store.SetString(KEY_NAME, (chosen ? chosen->ToJson() : Json()).Dump());
}

void GameConfigManager::SaveRemoteConfigToPrefs() {
    _store.SetString(KEY_NAME, _model.RemoteGameConfig.ToJson().Dump());
}

}  // namespace pawlora

#include "state/sync/GamestateManager.h"

#include <fmt/format.h>

#include "contracts/RewardSignals.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/json/Json.h"
#include "engine/scene/World.h"
#include "engine/storage/StoredSettings.h"
#include "net/rest/AccountModel.h"

namespace pawlora {
namespace {

/// Present from the loss of the local copy, or from a login's move to another account, until the server has answered
/// with its own copy, which may be some runs later.
constexpr const char* AwaitsServerCopyKey = "GamestateAwaitsServerCopy";

}  // namespace

GamestateManager::GamestateManager(GamestateModel& model, IConnection& connection, AccountModel& account,
                                   engine::SignalBus& signals, engine::SecureSettings& store)
    : _model(model), _connection(connection), _account(account), _signals(signals), _store(store) {
    LoadLocalGamestate();
    Gamestate().Subscribe(*this, &GamestateManager::OnChanged);
    engine::World::Current().Paused.Subscribe(*this, &GamestateManager::OnPaused);
    engine::World::Current().Quitting.Subscribe(*this, &GamestateManager::OnQuit);
    KeepUsageDatesUpToTheClock();
}

void GamestateManager::LoadLocalGamestate() {
    if (!_store.HasNonEmptyKey(KEY_NAME_GAMESTATE)) return SaveLocalGamestate();
    try {
        _model.DeserializeGamestate(_store.GetString(KEY_NAME_GAMESTATE));
    } catch (const engine::JsonError& error) {
        _store.SetAside(KEY_NAME_GAMESTATE, error.what());
        _store.SetBool(AwaitsServerCopyKey, true);
        Gamestate().Clear();
        SaveLocalGamestate();
    }
}

void GamestateManager::OnChanged() {
    SaveGamestateToBuffer();
    if (Gamestate().ShouldUpdateGamestate) SaveGamestate();
    SaveSoon();
}

void GamestateManager::OnQuit() {
    _signals.Fire<UpdatePendingRewardsIfDoubledSignal>();
    _signals.Fire<GrantPendingRewardsSignal>();
    if (_hasUnsavedChanges) SaveLocalGamestate();
}

// A paused game may be ended without a word, so it does not wait for the quiet.
void GamestateManager::OnPaused(bool paused) {
    if (paused && _hasUnsavedChanges) SaveLocalGamestate();
}

void GamestateManager::SaveSoon() {
    _hasUnsavedChanges = true;
    _quietTimer.Request([this] { SaveLocalGamestate(); });
}

// Always the live document: the buffer may have been emptied since the change.
void GamestateManager::SaveLocalGamestate() {
    _store.SetString(KEY_NAME_GAMESTATE, SerializedGamestate());
    _store.Save();
    _hasUnsavedChanges = false;
}

void GamestateManager::RemoveGamestateFiles() {
    _store.SetString(KEY_NAME_GAMESTATE, "");
    _store.Save();
}

void GamestateManager::ResetGamestate() {
    _store.DeleteKey(AwaitsServerCopyKey);
    Gamestate().Clear();
    SaveGamestateToBuffer();
    SaveLocalGamestate();
}

// Progress that names another account stays that account's until the copy that replaces it is in: a login by
// installation id, after a restart in the middle of a move, must not make the new account adopt it.
void GamestateManager::SetUserId(std::string userId) {
    if (Gamestate().UserID == userId) return;
    if (IsAwaitingServerCopy() && !Gamestate().UserID.empty()) return;
    Gamestate().UserID = std::move(userId);
    CatchUpWithSilentChanges();
}

void GamestateManager::SaveGamestate() {
    if (_buffer.empty() || !_connection.Ready() || IsAwaitingServerCopy()) return;
    _connection.SendMessage(LogicMessage::UpdateGamestate,
                            fmt::format(R"({{"RequestId":{},"Gamestate":{}}})", ++_lastRequestId, _buffer));
}

void GamestateManager::RequestGamestateFromServer() {
    if (!_connection.Ready()) return;
    _connection.SendMessage(LogicMessage::GetGamestate, fmt::format(R"({{"RequestId":{}}})", _lastRequestId));
}

void GamestateManager::CheckIfShouldRequestGamestateFromServer() {
    if (IsAwaitingServerCopy()) return RequestGamestateFromServer();
    if (Gamestate().UserID.empty()) return;
    if (!HoldsAnotherAccountsProgress()) return SaveGamestate();
    AwaitServerCopy();
    ClearBuffer();
    RequestGamestateFromServer();
}

bool GamestateManager::ShouldRequestGamestateFromServer() const {
    return IsAwaitingServerCopy() || HoldsAnotherAccountsProgress();
}

void GamestateManager::AwaitServerCopy() {
    if (IsAwaitingServerCopy()) return;
    _store.SetBool(AwaitsServerCopyKey, true);
    _store.Save();
}

bool GamestateManager::IsAwaitingServerCopy() const {
    return _store.HasKey(AwaitsServerCopyKey);
}

bool GamestateManager::HoldsAnotherAccountsProgress() const {
    const std::string& owner = Gamestate().UserID;
    return !owner.empty() && owner != _account.UserIdText();
}

void GamestateManager::MergeServerGamestate(const engine::Json& document) {
    const std::string before = SerializedGamestate();
    const bool isAnotherAccount = HoldsAnotherAccountsProgress();
    const bool wasAwaited = IsAwaitingServerCopy();
    const auto finish = [&] {
        Gamestate().ShouldUpdateGamestate = true;
        if (SerializedGamestate() != before) CatchUpWithSilentChanges();
    };
    Gamestate().ShouldUpdateGamestate = false;
    try {
        Gamestate().ReadJson(document, KeyedLists::Merge);
        // An upload's reply is the account's copy as much as an awaited one is.
        if (wasAwaited || !isAnotherAccount) TakeAsTheAccounts(document);
    } catch (...) {
        finish();
        throw;
    }
    finish();
    if (wasAwaited) _store.DeleteKey(AwaitsServerCopyKey);
    KeepUsageDatesUpToTheClock();
    if (!wasAwaited) return;
    SaveLocalGamestate();
    ServerCopyTakenIn.Invoke(isAnotherAccount);
}

// The copy was asked for in the account's name, and whatever it says of itself, it is the account's now: an id of
// another would have later uploads carry it, and every start ask for the copy again.
void GamestateManager::TakeAsTheAccounts(const engine::Json& copy) {
    const std::string account = _account.UserIdText();
    if (account.empty() || Gamestate().UserID == account) return;
    const engine::Json* named = copy.Find("UserID");
    engine::Log::Warning("[GamestateManager] The gamestate of account {} names {}; it is taken as the account's",
                         account, named ? "the user " + named->Dump() : "no user");
    Gamestate().UserID = account;
    Gamestate().React();
}

void GamestateManager::RefuseServerCopy() {
    ServerCopyRefused.Invoke();
}

// Once the handlers are there, so that the change is saved and uploaded as any other.
void GamestateManager::KeepUsageDatesUpToTheClock() {
    Gamestate().PlayerPets.KeepUsageDatesUpTo(engine::Time::UtcNow());
}

/// The user id and the power-ups' dates are plain members, whose changes publish nothing.
void GamestateManager::CatchUpWithSilentChanges() {
    if (!_buffer.empty()) SaveGamestateToBuffer();
    SaveSoon();
}

}  // namespace pawlora

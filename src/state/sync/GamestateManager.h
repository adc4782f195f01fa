#pragma once

#include <string>

#include "engine/core/RateLimit.h"
#include "engine/core/SignalBus.h"
#include "state/GamestateModel.h"

namespace engine {
class SecureSettings;
}

namespace pawlora {

class IConnection;
struct AccountModel;

/// Keeps the gamestate in step with its two copies. Every change goes to the game server at once, if it is there, and
/// into the encrypted settings once things have been quiet for five seconds, or when the game pauses or quits.
class GamestateManager final : public engine::Object {
public:
    static constexpr const char* KEY_NAME_GAMESTATE = "Gamestate";
    /// The seconds of game time that the state must stand unchanged before it is stored.
    static constexpr float LocalSaveQuiet = 5;

    /// Loads the local copy. One that cannot be read is set aside, and the player starts afresh; nothing is
    /// uploaded then until the server's copy has been fetched.
    GamestateManager(GamestateModel& model, IConnection& connection, AccountModel& account, engine::SignalBus& signals,
                     engine::SecureSettings& store);

    pawlora::Gamestate& Gamestate() const { return _model.Gamestate; }
    std::string SerializedGamestate() const { return _model.SerializedGamestate(); }
    /// The id of the latest upload. A reply with a lower one is out of date.
    int LastRequestId() const { return _lastRequestId; }

    /// The buffer is what the next connection uploads; it is empty until the first change of a run.
    void SaveGamestateToBuffer() { _buffer = SerializedGamestate(); }
    void ClearBuffer() { _buffer.clear(); }

    void SaveLocalGamestate();
    void RemoveGamestateFiles();
    /// Makes the player a fresh one, here and on the device.
    void ResetGamestate();

    /// The account adopts the progress made so far, unless that progress is another account's whose copy is awaited.
    void SetUserId(std::string userId);
    void RequestGamestateFromServer();
    /// For a connection that has become ready: uploads our copy if it is this account's, else asks for the server's.
    void CheckIfShouldRequestGamestateFromServer();
    /// What that check will do: our copy is another player's, or lost, and the server's is to replace it.
    bool ShouldRequestGamestateFromServer() const;
    /// Our copy names an account other than the one logged in.
    bool HoldsAnotherAccountsProgress() const;

    /// The account is going over to another one, or our copy is lost: nothing is uploaded from now on, through
    /// restarts, until the server's copy has been taken in.
    void AwaitServerCopy();
    bool IsAwaitingServerCopy() const;
    /// Merges the server's copy into ours without sending it back. A JsonError leaves what was read before it.
    void MergeServerGamestate(const engine::Json& document);
    /// The server answered for an awaited copy with something other than a copy that can be read.
    void RefuseServerCopy();

    /// The awaited copy has been taken in; true when it is another account's than the one our copy named.
    engine::Event<bool> ServerCopyTakenIn;
    /// The server did not give the awaited copy. Nothing was uploaded, and the next connection asks again.
    engine::Event<> ServerCopyRefused;

private:
    void LoadLocalGamestate();
    void OnChanged();
    void OnQuit();
    void OnPaused(bool paused);
    void SaveGamestate();
    /// The awaited copy, or the reply to an upload of the account's progress, has been read in: it is the logged-in
    /// account's.
    void TakeAsTheAccounts(const engine::Json& copy);
    void SaveSoon();
    void CatchUpWithSilentChanges();
    void KeepUsageDatesUpToTheClock();

    GamestateModel& _model;
    IConnection& _connection;
    AccountModel& _account;
    engine::SignalBus& _signals;
    engine::SecureSettings& _store;
    std::string _buffer;
    int _lastRequestId = 0;
    bool _hasUnsavedChanges = false;
    engine::Debounce _quietTimer{engine::RealSeconds(LocalSaveQuiet)};
};

}  // namespace pawlora

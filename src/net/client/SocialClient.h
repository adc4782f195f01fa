#pragma once

#include <memory>
#include <string_view>

#include "net/client/layers/NetEvents.h"
#include "net/client/support/EventDispatcher.h"
#include "net/client/support/InactivityDetector.h"

namespace pawlora::gameserver {

class ILogger;
class LogicBase;
class MainFrameConnection;

/// The front of the game-server client. Its operations return at once; what comes of them is raised on Dispatcher as
/// "connection_status" and "game_logic_message", mostly from the network thread.
class SocialClient {
public:
    static constexpr std::string_view Version = "1.1";

    SocialClient(ILogger& logger, NetLoop::Clock clock);
    ~SocialClient();

    /// Starts a connection to a target that is named by `TargetId` or by `TargetLocationId`. Nothing more is heard of
    /// the previous one.
    void Init(const ConnectionData& data);
    void Disconnect();
    void SendLogicMessage(std::string_view name, std::string_view body);

    /// Listeners are added before the first Init.
    EventDispatcher Dispatcher;

protected:
    /// Closes the connection, unheard, and joins the network thread. A derived listener calls it before its own end.
    void Shutdown();
    void ActivityTick() { _inactivityDetector.ActivityTick(); }

private:
    void AbandonConnection();
    void OnMessageNotify(const NetMsgEvent& event);
    void OnConnectionStatus(const UIEvent& event);
    void SetSuspended(bool isSuspended);

    ILogger& _logger;
    NetLoop _loop;
    InactivityDetector _inactivityDetector;
    std::unique_ptr<LogicBase> _logic;
    std::unique_ptr<MainFrameConnection> _connectionService;
    SPlayerInfo _ourInfo;
    std::uint16_t _lastConnectedPort = 0;
};

}  // namespace pawlora::gameserver

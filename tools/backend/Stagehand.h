#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace pawlora::backend {

struct Faults {
    /// Requests whose path contains the text get this status and nothing else.
    std::map<std::string, int> Statuses;
    /// The first port in a login reply is one that nobody listens on.
    bool DeadFirstPort = false;
    /// A login reply names no other port than that one.
    bool DeadPortsOnly = false;
    bool CompressFrames = false;
    /// Frames leave in two pieces, some time apart.
    bool SplitFrames = false;
    bool UpdateRequired = false;
    /// A request for a player's gamestate gets no answer.
    bool WithholdGamestates = false;
    /// A request for a player's gamestate waits for the game listener's `AnswerHeldGamestates`.
    bool HoldGamestates = false;
    /// Requests whose path contains the text wait while this fault stands, and are then answered as the faults are.
    std::string HeldRequests;
};

/// Lets a test make the backend misbehave and see what it was asked. Any thread may call.
class Stagehand {
public:
    void SetFaults(Faults faults);
    Faults CurrentFaults() const;
    /// Returns once no fault holds a request for this path.
    void WaitWhileHeld(const std::string& path) const;

    void Note(std::string line);
    /// The latest requests ("POST /accounts"), logins ("login 1") and logic messages (their names), oldest first.
    std::vector<std::string> History() const;

private:
    mutable std::mutex _mutex;
    mutable std::condition_variable _faultsChanged;
    Faults _faults;
    std::deque<std::string> _history;
};

}  // namespace pawlora::backend

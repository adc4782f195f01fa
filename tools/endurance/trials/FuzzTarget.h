#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pawlora::endurance {

/// Something that reads bytes from outside the game. There is one at a time, because it may hold a world.
class FuzzTarget {
public:
    /// "frames", "level", "session", "gamestate", "config" or "text".
    static std::unique_ptr<FuzzTarget> Named(std::string_view name);
    virtual ~FuzzTarget() = default;

    /// Sound inputs to start from.
    virtual std::vector<std::string> Examples() = 0;
    /// False if the input was refused in the proper way. Whatever this throws is a finding.
    virtual bool Accepts(const std::string& input) = 0;
};

}  // namespace pawlora::endurance

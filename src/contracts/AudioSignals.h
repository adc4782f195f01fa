#pragma once

#include <string>

namespace pawlora {

struct PlayClipSignal {
    std::string Clip{};  ///< The sound's full name, such as "UI/ButtonClick_1".
};

}  // namespace pawlora

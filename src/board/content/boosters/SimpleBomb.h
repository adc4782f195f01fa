#pragma once

#include "board/content/boosters/Booster.h"

namespace pawlora {

/// Hits its own slot and the eight around it.
class SimpleBomb : public Booster {
public:
    Routine Destroying() override;
};

}  // namespace pawlora

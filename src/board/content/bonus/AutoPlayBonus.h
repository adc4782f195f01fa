#pragma once

#include "board/content/bonus/CompleteBonus.h"

namespace pawlora {

class LevelRule;

/// Plays the remaining moves by itself, very fast.
class AutoPlayBonus : public CompleteBonus {
public:
    Routine Logic() override;
    bool IsComplete() const override;
    bool IsCompatibleWith(const LevelRule& rule) const;

private:
    Routine BurnOut();
};

}  // namespace pawlora

#pragma once

#include "contracts/Engine.h"

namespace pawlora {

/// Shrinks its node on a screen that is narrower than 9:16.
class WindowScaler : public Component {
public:
    void OnCreate() override;
};

}  // namespace pawlora

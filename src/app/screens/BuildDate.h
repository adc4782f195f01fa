#pragma once

#include "contracts/Engine.h"

namespace pawlora {

/// Writes the version and the date of the build into the label on its node.
class BuildDate : public Component {
public:
    void Start() override;
};

}  // namespace pawlora

#pragma once

#include "contracts/Engine.h"

namespace pawlora {

/// Tells its scene whenever a touch ends, wherever that is. It binds itself for its node and all below.
class ClickEventHandler : public Installer {
public:
    void InstallBindings(Scope& scope) override { scope.BindInstance(*this); }
    void Update() override;

    Event<> OnClickEnded;
};

}  // namespace pawlora

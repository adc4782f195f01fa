#pragma once

#include "contracts/Engine.h"

namespace pawlora {

class PlayerPets;
class UIPetManager;

/// Shows the selected pet on the middle page of the home screen.
class LobbyController final : public Component {
public:
    void Describe(Fields& fields) override { fields("petSpawn", _petSpawnTransform); }
    void Construct(PlayerPets& pets, SignalBus& signals);
    void Start() override;

private:
    void UpdateView();

    Ref<Node> _petSpawnTransform;
    Ref<UIPetManager> _pet;
    std::optional<int> _petId;
};

}  // namespace pawlora

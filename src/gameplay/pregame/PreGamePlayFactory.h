#pragma once

#include "contracts/Engine.h"
#include "gameplay/powerups/PowerUpsPanel.h"

namespace pawlora {

class ClickEventHandler;
class PlayerPets;

struct PreGameplaySettings {
    TemplateRef AvailableTopDescriptionTemplate;
    Ref<Node> TopBarSpawnPoint;
    TemplateRef UnavailableBottomDescriptionTemplate;
    Ref<Node> BottomBarSpawnPoint;
    TemplateRef AvailablePetTemplate;

    void Describe(Fields& fields);
};

/// Makes one of the things that the window shows of a pet, which look different while the player does not own it.
class PreGamePlayFactory {
public:
    PreGamePlayFactory(PlayerPets& playerPets, PreGameplaySettings& settings)
        : _settings(settings), _playerPets(playerPets) {}
    virtual ~PreGamePlayFactory() = default;

    /// Destroying the node disposes of it.
    Node& Create(int petId, Node& parent) const;

protected:
    virtual Node& CreateAvailableVariant(int petId, Node& parent) const = 0;
    virtual Node& CreateUnavailableVariant(int petId, Node& parent) const = 0;

    const PreGameplaySettings& _settings;

private:
    const PlayerPets& _playerPets;
};

/// The pet's figure, or a still and tinted one.
class PetTransformFactory final : public PreGamePlayFactory {
public:
    using PreGamePlayFactory::PreGamePlayFactory;

private:
    Node& CreateAvailableVariant(int petId, Node& parent) const override;
    Node& CreateUnavailableVariant(int petId, Node& parent) const override;
};

/// The pet's names and progress, or nothing.
class TopDescriptionFactory final : public PreGamePlayFactory {
public:
    using PreGamePlayFactory::PreGamePlayFactory;

private:
    Node& CreateAvailableVariant(int petId, Node& parent) const override;
    Node& CreateUnavailableVariant(int petId, Node& parent) const override;
};

/// The pet's power-ups, or where to find the pet.
class BottomDescriptionFactory final : public PreGamePlayFactory {
public:
    BottomDescriptionFactory(PlayerPets& playerPets, PreGameplaySettings& settings, PowerUpsPanel::Factory& panels,
                             ClickEventHandler& clicks)
        : PreGamePlayFactory(playerPets, settings), _panels(panels), _clicks(clicks) {}

private:
    Node& CreateAvailableVariant(int petId, Node& parent) const override;
    Node& CreateUnavailableVariant(int petId, Node& parent) const override;

    const PowerUpsPanel::Factory& _panels;
    ClickEventHandler& _clicks;
};

}  // namespace pawlora

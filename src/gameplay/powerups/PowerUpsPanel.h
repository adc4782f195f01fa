#pragma once

#include "gameplay/powerups/PowerUpsController.h"

namespace pawlora {

/// A pet's three power-up buttons, as every screen shows them. The screen decides what a tap on one does.
class PowerUpsPanel : public Component, public IDisposable {
public:
    enum class Type { Gameplay, PreGameplay, Evolution, Collection };

    class Factory {
    public:
        explicit Factory(PowerUpInstaller::Settings& settings) : _settings(settings) {}
        /// At the parent's origin. The pet must be owned.
        Ref<PowerUpsPanel> Create(Type type, int petId, Node& parent) const;
        const TemplateRef& Template() const { return _settings.PowerUpsPanelTemplate; }

    private:
        const PowerUpInstaller::Settings& _settings;
    };

    void Construct(Scope& scope) { _scope = &scope; }
    void Update() override;
    void Dispose() override { GetNode().Destroy(); }

    PowerUpsController& Controller() const { return *_controller; }
    template <class Variant>
    Variant& ControllerAs() const {
        return dynamic_cast<Variant&>(Controller());
    }

private:
    void OnSpawned(Type type, int petId);
    PowerUpsController& ResolveController(Type type) const;

    Scope* _scope = nullptr;
    Ref<PowerUpsController> _controller;
};

class PowerUpsPanelInstaller : public Installer {
public:
    void InstallBindings(Scope& scope) override;
};

}  // namespace pawlora

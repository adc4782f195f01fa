#include "engine/scene/Component.h"

#include "engine/core/Strings.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

std::map<std::string, ComponentType, std::less<>>& RegisteredTypes() {
    static std::map<std::string, ComponentType, std::less<>> types;
    return types;
}

}  // namespace

void ComponentType::Register(std::string_view name, ComponentType type) {
    if (!RegisteredTypes().emplace(name, type).second) {
        throw std::logic_error("Two components are registered as " + std::string(name));
    }
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = RegisteredTypes().find(name);
    return found == RegisteredTypes().end() ? nullptr : &found->second;
}

std::string Component::Path() const {
    return (_node ? _node->Path() : "") + " (" + Object::Path() + ")";
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    RefreshRunning();
}

void Component::Destroy() {
    if (_finished || IsDestroyed()) return;
    Finish();
    MarkDestroyed();
    auto& siblings = _node->_components;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
    World::Current().Bury(std::move(*place));
    siblings.erase(place);
}

void Component::Create() {
    _created = true;
    World::Current().Enlist(*this);
    Guarded(this, [this] { OnCreate(); });
}

void Component::Inject() {
    if (!_hooks.Inject || IsDestroyed()) return;
    try {
        _hooks.Inject(*this, _node->GetScope());
    } catch (...) {
        // Without its collaborators it must neither run nor be reached.
        ReportException(this);
        _finished = true;
        MarkDestroyed();
    }
}

void Component::Awaken() {
    _awake = true;
    RefreshRunning();
}

void Component::RefreshRunning() {
    const bool running = _awake && _enabled && !_finished && _node->IsActive();
    if (std::exchange(_running, running) == running) return;
    if (running && !_started) World::Current().AwaitStart(*this);
    Guarded(this, [&] { running ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
    if (std::exchange(_finished, true)) return;
    RefreshRunning();
    if (_created) Guarded(this, [this] { OnDestroy(); });
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/PerRun.h"
#include "engine/core/Scope.h"
#include "engine/scene/Node.h"

namespace engine {

class Scenes;

/// The stages of a frame in which something other than components and routines can work, in their order. Starts,
/// updates and routines come after Network; `Animate` and late updates after Tweens; destruction and scene changes
/// before Layout. Drawing is the host's, after the frame.
enum class Stage { Input, Network, Tweens, Layout };

struct WorldSetup {
    /// A later folder is laid over the earlier ones.
    std::vector<std::filesystem::path> ResourceFolders;
    uint64_t Seed = 1;
};

/// One run of the game: the tree of nodes, the project-wide scope and the frame. There is one at a time, and all
/// per-run state ends with it.
class World final : public Object {
public:
    static constexpr Vec2 ReferenceSize{1080, 1920};

    explicit World(const WorldSetup& setup = {});
    ~World() override;
    static World& Current();

    /// As large as the screen. What is put directly under it outlives all scenes.
    Node& Root() { return *_root; }
    /// Binds `SignalBus` and `Scenes`; the host adds the platform's ports and the game its own services.
    Scope& ProjectScope() { return *_scope; }
    Scenes& GetScenes() { return *_scenes; }

    /// The visible area in logical units: the reference size, grown on one axis to the window's shape.
    Vec2 ScreenSize() const { return _root->Size(); }
    void FitToWindow(Vec2 pixels);

    /// Throws the ResourceError that nobody caught, if there has been one.
    void RunFrame(float realSeconds);
    Event<>& On(Stage stage) { return _stages[static_cast<int>(stage)]; }

    /// The host ends the run after this frame, raising `Quitting` first.
    void RequestQuit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }

    /// True when the game goes to the background, false when it comes back. Raised by the host, as is `Quitting`.
    Event<bool> Paused;
    Event<> Quitting;

private:
    friend class Component;
    friend class Node;

    void Enlist(Component& component);
    void AwaitStart(Component& component) { _unstarted.emplace_back(component); }
    void Bury(std::unique_ptr<Object> object) { _graveyard.push_back(std::move(object)); }
    void RunStarts();
    static void RunHook(std::vector<Ref<Component>>& components, void (Component::*hook)());
    void FreeTheDead();

    std::unique_ptr<Scope> _scope;
    std::unique_ptr<Scenes> _scenes;
    std::unique_ptr<Node> _root;
    Event<> _stages[4];
    std::vector<Ref<Component>> _unstarted;
    std::vector<Ref<Component>> _updating;
    std::vector<Ref<Component>> _animating;
    std::vector<Ref<Component>> _lateUpdating;
    std::vector<std::unique_ptr<Object>> _graveyard;
    bool _quitRequested = false;
};

/// A project-wide service, for the engine's own components and for the few classes that no scope makes.
template <class T>
T& Service() {
    return World::Current().ProjectScope().Resolve<T>();
}

}  // namespace engine

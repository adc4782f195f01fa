#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Node.h"

namespace engine {

class TemplateRef;

enum class LoadMode { Single, Additive };

/// What was made ready for a scene on its way. It is kept while the scene is open, and let go when the scene closes
/// or its load is given up.
class ScenePreparation {
public:
    virtual ~ScenePreparation() = default;
    /// The scene has opened under `root`.
    virtual void Opened(Node& root) = 0;
};

/// A scene on its way. It is read in the background of later frames, and then waits at 0.9 until it may be activated.
class SceneLoad {
public:
    static constexpr float ReadyProgress = 0.9f;

    float Progress() const;
    bool IsDone() const;
    /// The scene appears at the end of this frame, or as soon as it is ready and those asked for before it are in.
    void AllowActivation();

private:
    friend class Scenes;
    struct State;
    std::shared_ptr<State> _state;
};

/// The open scenes. A scene is resources/Scenes/<name>.xml: a template whose root fills the screen. A root with
/// `within="Other"` is made inside the scope of that scene, if it is open. All changes wait for the end of the frame,
/// and at most one scene appears a frame, so that a screen made of several does not make them all in one.
class Scenes {
public:
    Scenes();
    ~Scenes();

    /// A single scene replaces all open ones, and cancels the loads that were asked for before it.
    SceneLoad Load(std::string name, LoadMode mode = LoadMode::Single);
    /// The same, held back until `AllowActivation`.
    SceneLoad Preload(std::string name, LoadMode mode);
    /// Closes the scene at the end of the frame, and gives up the loads of it that were asked for before.
    void Unload(std::string name);

    /// Told of each scene that is read ahead of its opening, so that what it draws can be made ready meanwhile: its
    /// template, and the names of the sprites and templates that its code will choose by the player's state.
    using Preparation = std::function<std::shared_ptr<ScenePreparation>(const TemplateRef& scene,
                                                                        const std::vector<std::string>& chosen)>;
    void SetPreparation(Preparation prepare) { _prepare = std::move(prepare); }
    /// Says, for a scene, what its code will choose to draw; nothing for a scene that opens out of sight, such as a
    /// page beside the one a pager shows, which is then not made ready: its pages are read when it first shows.
    using Foresight = std::function<std::optional<std::vector<std::string>>(const std::string& scene)>;
    void SetForesight(Foresight foresee) { _foresee = std::move(foresee); }

    /// The template that a scene is made from.
    static std::string TemplateOf(std::string_view scene);

    std::vector<std::string> OpenNames() const;
    bool IsOpen(std::string_view name) const { return static_cast<bool>(RootOf(name)); }
    Ref<Node> RootOf(std::string_view name) const;
    /// The root of the oldest open scene, or of the one being opened: a parent for things that go with it.
    /// With no scene open, the root of the world.
    Node& ActiveRoot() const;

    /// For the world, at the end of a frame and of the run.
    void ApplyChanges();
    void CloseAll();

private:
    void Open(const std::string& name, std::shared_ptr<ScenePreparation> prepared);
    void Close(const std::string& name);
    void ReadAhead();

    struct OpenScene {
        std::string Name;
        Ref<Node> Root;
        std::shared_ptr<ScenePreparation> Prepared;
    };
    std::vector<OpenScene> _open;
    std::vector<std::shared_ptr<SceneLoad::State>> _loads;
    std::vector<std::string> _unloads;
    Preparation _prepare;
    Foresight _foresee;
};

}  // namespace engine

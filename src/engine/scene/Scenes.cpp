#include "engine/scene/Scenes.h"

#include "engine/scene/Template.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/World.h"

namespace engine {

struct SceneLoad::State {
    std::string Name;
    LoadMode Mode;
    bool MayActivate = false;
    bool IsRead = false;
    bool IsDone = false;
    std::shared_ptr<ScenePreparation> Prepared;

    void Finish() {
        IsDone = true;
        Prepared.reset();
    }
};

float SceneLoad::Progress() const {
    if (IsDone()) return 1;
    return _state->IsRead ? ReadyProgress : 0;
}

bool SceneLoad::IsDone() const {
    return !_state || _state->IsDone;
}

void SceneLoad::AllowActivation() {
    if (_state) _state->MayActivate = true;
}

Scenes::Scenes() = default;

Scenes::~Scenes() = default;

SceneLoad Scenes::Load(std::string name, LoadMode mode) {
    SceneLoad load = Preload(std::move(name), mode);
    load._state->IsRead = true;
    load.AllowActivation();
    return load;
}

SceneLoad Scenes::Preload(std::string name, LoadMode mode) {
    if (mode == LoadMode::Single) {
        for (const auto& earlier : _loads) earlier->Finish();
        _unloads.clear();
    }
    SceneLoad load;
    load._state = _loads.emplace_back(std::make_shared<SceneLoad::State>(SceneLoad::State{std::move(name), mode}));
    return load;
}

std::string Scenes::TemplateOf(std::string_view scene) {
    return "/Scenes/" + std::string(scene);
}

void Scenes::Unload(std::string name) {
    // A scene let in with others may still be waiting for its frame: it is given up, so that it does not come after.
    for (const auto& load : _loads) {
        if (load->Name == name) load->Finish();
    }
    _unloads.push_back(std::move(name));
}

std::vector<std::string> Scenes::OpenNames() const {
    std::vector<std::string> names;
    for (const OpenScene& scene : _open) names.push_back(scene.Name);
    return names;
}

Ref<Node> Scenes::RootOf(std::string_view name) const {
    const auto found = std::ranges::find(_open, name, &OpenScene::Name);
    return found == _open.end() ? nullptr : found->Root;
}

Node& Scenes::ActiveRoot() const {
    return _open.empty() ? World::Current().Root() : *_open.front().Root;
}

void Scenes::ApplyChanges() {
    for (const std::string& name : std::exchange(_unloads, {})) Close(name);
    ReadAhead();

    // Scenes appear in the order in which they were asked for, one a frame, so that no frame makes a whole screen
    // of them at once: whoever asks for several covers them until the last is in.
    const auto next = std::ranges::find_if(_loads, [](const auto& load) { return !load->IsDone; });
    if (next != _loads.end() && (*next)->IsRead && (*next)->MayActivate) {
        const auto load = *next;
        load->IsDone = true;
        if (load->Mode == LoadMode::Single) CloseAll();
        Guarded(&World::Current(), [&] { Open(load->Name, std::move(load->Prepared)); });
        load->Prepared.reset();
    }
    std::erase_if(_loads, [](const auto& load) { return load->IsDone; });
}

void Scenes::CloseAll() {
    while (!_open.empty()) Close(std::string(_open.back().Name));
}

// One scene a frame, so that a loading screen keeps moving.
void Scenes::ReadAhead() {
    const auto unread = std::ranges::find_if(_loads, [](const auto& load) { return !load->IsRead && !load->IsDone; });
    if (unread == _loads.end()) return;
    SceneLoad::State& load = **unread;
    load.IsRead = true;
    Guarded(&World::Current(), [&] {
        if (!_prepare) return;
        const std::optional<std::vector<std::string>> foreseen =
            _foresee ? _foresee(load.Name) : std::vector<std::string>();
        if (foreseen) load.Prepared = _prepare(TemplateRef(TemplateOf(load.Name)), *foreseen);
    });
}

void Scenes::Open(const std::string& name, std::shared_ptr<ScenePreparation> prepared) {
    const Ref<Node> enclosing = RootOf(PerRun<TemplateLibrary>().Get(TemplateOf(name)).Get("within"));
    Node& world = World::Current().Root();
    // Bindings come before any hook: by then the scene must count as open, and have its size.
    const auto announce = [&](Scope&) {
        Node& root = *world.Children().back();
        root.Stretch();
        if (prepared) prepared->Opened(root);
        _open.push_back({name, root, std::move(prepared)});
    };
    TemplateRef(TemplateOf(name))
        .Instantiate(world, {.Within = enclosing ? &enclosing->GetScope() : nullptr, .Bindings = announce});
}

void Scenes::Close(const std::string& name) {
    const auto scene = std::ranges::find(_open, name, &OpenScene::Name);
    if (scene == _open.end()) return;
    const Ref<Node> root = scene->Root;
    _open.erase(scene);
    if (root) root->Destroy();
}

}  // namespace engine

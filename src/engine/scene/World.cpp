/*
 * Sets up a run, steps its frames in a fixed order and takes it down again. Components reach the
 * frame through lists of references that turn null when their component is gone: one list for
 * those awaiting Start, and one for each hook. Dead objects gather in a graveyard, which a frame
 * empties after its hooks and scene changes.
 */
#include "engine/scene/World.h"

#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scheduler.h"
#include "engine/core/SignalBus.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"

namespace engine {

namespace {

World* current = nullptr;

}  // namespace

World::World(const WorldSetup& setup) {
    if (current) throw std::logic_error("There is a world already");
    current = this;
    EndRun();
    for (const auto& folder : setup.ResourceFolders) Resources::AddFolder(folder);
    Random::Game() = Random(setup.Seed);
    // The inverted seed always differs from the seed itself, so the two generators do not start
    // alike.
    Random::Cosmetic() = Random(~setup.Seed);

    _scenes = std::make_unique<Scenes>();
    _scope = std::make_unique<Scope>();
    _scope->Bind<SignalBus>();
    _scope->BindInstance(*_scenes);
    _scope->BindInstance(*this);

    _root.reset(new Node("World"));
    _root->_active = true;
    _root->_scope = *_scope;
    _root->SetSizeDelta(ReferenceSize);
}

// Everything is told first and freed afterwards, so that farewells find their collaborators in place.
World::~World() {
    _scenes->CloseAll();
    _scope->Dispose();
    _root->Destroy();
    MarkDestroyed();
    FreeTheDead();
    _root.reset();
    _scope.reset();
    FreeTheDead();
    EndRun();
    current = nullptr;
}

World& World::Current() {
    if (!current) throw std::logic_error("There is no world");
    return *current;
}

void World::FitToWindow(Vec2 pixels) {
    if (pixels.x <= 0 || pixels.y <= 0) return;
    const Vec2 unitsPerPixel = ReferenceSize / pixels;
    // The larger ratio keeps the root at least the reference size on both axes: a window of 540 x
    // 1200 gives ratios 2 and 1.6, so the root becomes 1080 x 2400.
    _root->SetSizeDelta(pixels * std::max(unitsPerPixel.x, unitsPerPixel.y));
}

void World::RunFrame(float realSeconds) {
    Time::BeginFrame(realSeconds);
    On(Stage::Input).Invoke();
    On(Stage::Network).Invoke();
    RunStarts();
    RunHook(_updating, &Component::Update);
    PerRun<Scheduler>().Step();
    On(Stage::Tweens).Invoke();
    RunHook(_animating, &Component::Animate);
    RunHook(_lateUpdating, &Component::LateUpdate);
    _scenes->ApplyChanges();
    // What was made during the frame starts now, so that it is never drawn before its Start.
    RunStarts();
    FreeTheDead();
    On(Stage::Layout).Invoke();
    if (const auto& failure = Resources::Failure()) throw *failure;
}

void World::Enlist(Component& component) {
    if (component._hooks.Updates) _updating.emplace_back(component);
    if (component._hooks.Animates) _animating.emplace_back(component);
    if (component._hooks.LateUpdates) _lateUpdating.emplace_back(component);
}

void World::RunStarts() {
    // Start may add components and so move the list, hence the index; those added are started in
    // this same pass.
    for (size_t i = 0; i < _unstarted.size(); ++i) {
        Component* component = _unstarted[i].Get();
        // A component that is not running leaves the list unstarted, until AwaitStart lists it
        // again.
        if (!component || !component->_running || std::exchange(component->_started, true)) continue;
        Guarded(component, [&] { component->Start(); });
    }
    _unstarted.clear();
}

void World::RunHook(std::vector<Ref<Component>>& components, void (Component::*hook)()) {
    bool anyGone = false;
    // The count is taken once, so a component that a hook enlists here waits for the hook's next
    // run.
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        Component* component = components[i].Get();
        anyGone = anyGone || !component;
        if (!component || !component->_running || !component->_started) continue;
        try {
            (component->*hook)();
        } catch (...) {
            ReportException(component);
        }
    }
    if (anyGone) std::erase_if(components, [](const Ref<Component>& component) { return !component; });
}

// A destructor may bury more objects, so the graveyard is swapped for an empty one before
// clearing, until none are left.
void World::FreeTheDead() {
    PerRun<Scheduler>().Sweep();
    while (!_graveyard.empty()) std::exchange(_graveyard, {}).clear();
}

}  // namespace engine

/*
 * Tests who outlives whom in the engine: nodes and components, event listeners, routines, and
 * scenes with the services bound in them. Components, routines and services all write to one
 * diary, and the tests compare its text, so the order of calls is checked along with their number.
 * Several tests destroy something while it is in use, such as a listener's event or a routine's
 * owner. World changes such as scene loads take effect as frames run, which is why frames are
 * stepped between the checks.
 */
#include <gmock/gmock.h>

#include "engine/core/Observable.h"
#include "engine/core/SignalBus.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "support/WorldTest.h"

namespace {

using namespace engine;

struct Diary {
    std::string Text;

    void Note(std::string_view entry) { Text += (Text.empty() ? "" : " ") + std::string(entry); }
    // Reading also empties the diary, so each check covers only what happened since the one
    // before.
    std::string Take() { return std::exchange(Text, ""); }
};

// Components, routines and services have no access to the fixture, so they reach the diary through
// here.
Diary& TheDiary() {
    return PerRun<Diary>();
}

struct Witness : Component {
    void Note(const char* hook) { TheDiary().Note(GetNode().Name() + "." + hook); }
    void OnCreate() override { Note("create"); }
    // Asking for a service makes injection visible as a step of its own between create and enable.
    void Construct(SignalBus&) { Note("inject"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};
const RegisterComponent<Witness> registerWitness{"Witness"};

struct Lifetimes : WorldTest {
    Node& node = world.Root().CreateChild("Owner");
    Diary& diary = TheDiary();
};

TEST_F(Lifetimes, HooksRunInOrderAndStartWaitsForActivation) {
    Node& a = Make(R"(<Node name="a"><Witness/><Node name="b" active="false"><Witness/></Node></Node>)");
    // Each step covers the whole tree before the next begins. The inactive b is created and
    // injected, but not enabled.
    EXPECT_EQ(diary.Take(), "a.create b.create a.inject b.inject a.enable");
    RunFrames();
    EXPECT_EQ(diary.Take(), "a.start a.update a.late");
    a.Child(0).SetActive(true);
    RunFrames();
    // The newly active b starts before anything updates in that frame, so it joins the same round
    // of updates as a.
    EXPECT_EQ(diary.Take(), "b.enable b.start a.update b.update a.late b.late");
    a.Destroy();
    RunFrames();
    EXPECT_EQ(diary.Take(), "a.disable b.disable a.destroy b.destroy");
}

TEST_F(Lifetimes, ReferencesAreAbsentFromTheMomentOfDestroy) {
    const Ref<Node> child = node.CreateChild("Child");
    const Ref<Component> component = child->Add<Witness>();
    node.Destroy();
    // References turn empty at the call to Destroy, and for children too, although the objects
    // themselves stay in memory until the frame ends.
    EXPECT_FALSE(child);
    EXPECT_FALSE(component.As<Witness>());
    EXPECT_THROW(child->Name(), std::logic_error);
    EXPECT_EQ(node.Name(), "Owner") << "the memory lasts to the end of the frame";
    EXPECT_EQ(world.Root().ChildCount(), 0);
}

TEST_F(Lifetimes, ListenersMayComeGoAndFailDuringADispatch) {
    const ExpectedErrors expected{"Owner: broken"};
    Event<int> event;
    Node& doomed = node.CreateChild("Doomed");
    event.Subscribe(node, [&](int depth) {
        diary.Note("first" + std::to_string(depth));
        if (depth > 0) return;
        doomed.Destroy();
        event.Subscribe(node, [&] { diary.Note("late"); });
        event.Invoke(1);
        throw std::runtime_error("broken");
    });
    event.Subscribe(doomed, [&] { diary.Note("doomed"); });
    event.Subscribe(node, [&](int depth) { diary.Note("last" + std::to_string(depth)); });
    // The outer call notes first0, destroys doomed and adds a listener. The nested call reaches
    // that new one: first1, last1, late. The outer call goes on after the exception with last0,
    // but skips both the destroyed listener and the one added after it began.
    event.Invoke(0);
    EXPECT_EQ(diary.Take(), "first0 first1 last1 late last0");
}

TEST_F(Lifetimes, AListenerMayDestroyItsEvent) {
    auto event = std::make_unique<Event<>>();
    event->Subscribe(node, [&] { event.reset(); });
    event->Subscribe(node, [&] { diary.Note("unreachable"); });
    // The dispatch must notice that its event is gone after the first listener and touch neither
    // the event nor the second listener.
    event->Invoke();
    EXPECT_EQ(diary.Take(), "");
}

TEST_F(Lifetimes, AnObservableHandsOverItsValueThenRealChangesUntilTheOwnerEnds) {
    Observable<int> coins{5};
    Lifetime watching;
    coins.Subscribe(watching, [&](int value) { diary.Note(std::to_string(value)); });
    // Setting the value it already has tells nobody; the "5" in the diary comes from subscribing.
    coins.Set(5);
    coins.Set(6);
    watching.End();
    coins.Set(7);
    EXPECT_EQ(diary.Take(), "5 6");
}

Routine Inner() {
    TheDiary().Note("inner");
    co_yield Seconds(0.5f);
}

Routine Outer(Ref<Node> victim) {
    // Too long to be stored inside the string object, so its memory has to survive the routine's
    // owner: it is read after the owner is destroyed, up to the next yield.
    const std::string farewell = "a text long enough to live on the heap";
    co_yield Inner();
    victim->Destroy();
    TheDiary().Note(farewell.substr(2, 4));
    co_yield NextFrame;
    TheDiary().Note("unreachable");
}

TEST_F(Lifetimes, ARoutineStartsAtOnceWaitsInGameTimeAndMayKillItsOwner) {
    Time::SetScale(2);
    const RoutineHandle running = node.StartRoutine(Outer(node));
    EXPECT_EQ(diary.Take(), "inner");
    // At double speed half a second of game time takes a quarter of a second, or 15 frames at 60 a
    // second: after 14 it is still waiting.
    RunFrames(14);
    EXPECT_FALSE(running.IsDone());
    RunFrames();
    EXPECT_TRUE(running.IsDone());
    RunFrames(2);
    EXPECT_EQ(diary.Take(), "text");
}

enum class Mode { First, Second };

Routine Phases() {
    co_yield Mode::Second;
    co_yield Seconds(0.1f);
    throw std::runtime_error("broken phase");
}

// Runs Phases by hand: a Mode is dealt with on the spot, and anything else is yielded onward so
// that the engine does the waiting. An exception in Phases comes out of MoveNext and ends this
// routine too.
Routine Driver() {
    Routine phases = Phases();
    while (phases.MoveNext()) {
        if (const Mode* mode = phases.Current().As<Mode>()) {
            TheDiary().Note(*mode == Mode::Second ? "second" : "first");
        } else {
            co_yield phases.TakeCurrent();
        }
    }
}

TEST_F(Lifetimes, ARoutineCanStepAnotherByHandAndAFailureEndsOnlyItself) {
    const ExpectedErrors expected{"Owner: broken phase"};
    node.StartRoutine(Driver());
    // The timer belongs to the same node as the failing routine and is due after the failure, so
    // it shows that the node carries on.
    node.After(0.2f, [&] { diary.Note("timer"); });
    RunSeconds(0.3f);
    EXPECT_EQ(diary.Take(), "second timer");
}

struct Engine : Object, IInitializable, IDisposable {
    explicit Engine(SignalBus& signals) {
        // The subscription is tied to this object, so the signal fired after the scene is replaced
        // is not heard.
        signals.Subscribe<int>(*this, [] { TheDiary().Note("heard"); });
    }
    void Initialize() override { TheDiary().Note("engine.init"); }
    void Dispose() override { TheDiary().Note("engine.dispose"); }
};

struct Car : IInitializable, IDisposable {
    Car(int, Engine&) {}
    void Initialize() override { TheDiary().Note("car.init"); }
    void Dispose() override { TheDiary().Note("car.dispose"); }
};

struct GarageInstaller : Installer {
    void InstallBindings(Scope& scope) override {
        // Car is bound first although it needs an Engine, so the scope has to find the Engine by
        // itself; the 4 fills the int. Initialize and Dispose are both called in the order of
        // binding.
        scope.Bind<Car>(4);
        scope.Bind<Engine>();
    }
};
const RegisterComponent<GarageInstaller> registerGarageInstaller{"GarageInstaller"};

TEST_F(Lifetimes, AScenesScopeStartsWithItAndEndsWhatItMadeWhenASingleSceneReplacesIt) {
    resources.Write("Scenes/Garage.xml", "<Node><GarageInstaller/></Node>");
    resources.Write("Scenes/Road.xml", "<Node/>");
    Scenes& scenes = world.GetScenes();
    scenes.Load("Garage");
    // Load only asks for the scene; it opens when the next frame runs.
    EXPECT_FALSE(scenes.IsOpen("Garage"));
    RunFrames();
    Service<SignalBus>().Fire(1);
    EXPECT_EQ(diary.Take(), "car.init engine.init heard");

    SceneLoad road = scenes.Preload("Road", LoadMode::Single);
    RunFrames(5);
    // A preloaded scene waits at this mark until it is let in, and until then the old scene stays
    // open.
    EXPECT_EQ(road.Progress(), SceneLoad::ReadyProgress);
    EXPECT_TRUE(scenes.IsOpen("Garage"));
    road.AllowActivation();
    RunFrames();
    Service<SignalBus>().Fire(1);
    EXPECT_EQ(scenes.OpenNames(), std::vector<std::string>{"Road"});
    EXPECT_EQ(diary.Take(), "car.dispose engine.dispose");
}

struct Passenger : Component {
    // Car is bound only by the garage's installer, so this can be built only if the scene finds
    // its services in the garage's scope.
    void Construct(Car&) { TheDiary().Note(GetNode().Name() + ".aboard"); }
};
const RegisterComponent<Passenger> registerPassenger{"Passenger"};

TEST_F(Lifetimes, ScenesLetInTogetherOpenOneAFrameInTheOrderAskedForEachInTheScopeOfItsEnclosingScene) {
    resources.Write("Scenes/Garage.xml", "<Node><GarageInstaller/></Node>");
    for (const char* scene : {"Bay", "Pit"}) {
        resources.Write(fmt::format("Scenes/{}.xml", scene),
                        fmt::format(R"(<Node name="{}" within="Garage"><Passenger/></Node>)", scene));
    }
    Scenes& scenes = world.GetScenes();
    std::vector<SceneLoad> loads;
    for (const char* scene : {"Garage", "Bay", "Pit"}) loads.push_back(scenes.Preload(scene, LoadMode::Additive));
    RunFrames(3);
    EXPECT_TRUE(scenes.OpenNames().empty());

    // All three are let in before a frame runs, yet they open one by one: the garage has to be in
    // before the scenes inside it can use its scope.
    for (SceneLoad& load : loads) load.AllowActivation();
    std::vector<std::vector<std::string>> opened;
    for (int frame = 0; frame < 4; ++frame) {
        RunFrames();
        opened.push_back(scenes.OpenNames());
    }
    using Names = std::vector<std::string>;
    EXPECT_THAT(opened, testing::ElementsAre(Names{"Garage"}, Names{"Garage", "Bay"}, Names{"Garage", "Bay", "Pit"},
                                             Names{"Garage", "Bay", "Pit"}));
    EXPECT_EQ(diary.Take(), "car.init engine.init Bay.aboard Pit.aboard");
    EXPECT_TRUE(std::ranges::all_of(loads, &SceneLoad::IsDone));
}

TEST_F(Lifetimes, AnUnloadGivesUpASceneLetInWithOthersThatIsNotInYet) {
    resources.Write("Scenes/Garage.xml", "<Node/>");
    resources.Write("Scenes/Bay.xml", R"(<Node name="Bay" within="Garage"/>)");
    Scenes& scenes = world.GetScenes();
    std::vector<SceneLoad> loads;
    for (const char* scene : {"Garage", "Bay"}) loads.push_back(scenes.Preload(scene, LoadMode::Additive));
    RunFrames(2);
    for (SceneLoad& load : loads) load.AllowActivation();
    RunFrames();
    ASSERT_EQ(scenes.OpenNames(), std::vector<std::string>{"Garage"});

    // Bay has been let in but is still waiting its turn behind Garage. Unloading it now must
    // cancel that turn and also mark its load as done.
    scenes.Unload("Bay");
    RunFrames(3);
    EXPECT_EQ(scenes.OpenNames(), std::vector<std::string>{"Garage"});
    EXPECT_TRUE(loads[1].IsDone()) << "whoever waits for it is not kept waiting";
}

}  // namespace

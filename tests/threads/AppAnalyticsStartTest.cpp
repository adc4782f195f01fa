/*
 * Tests that callbacks handed to a FirebaseInitializer wait for the SDK's dependency check, then
 * run from a world's frame on the main thread. Two fake SDKs give the answer: one when the test
 * calls for it, the other from its own thread while the main thread goes on submitting callbacks
 * and sending events. What the callbacks append shows both how often and in what order they ran.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "analytics/pipeline/QuorvaneAnalyticsEvent.h"
#include "analytics/pipeline/Trackers.h"
#include "analytics/services/Initializers.h"
#include "engine/json/Json.h"
#include "engine/scene/World.h"
#include "support/ExpectedErrors.h"

// These also run under TSan (`./check`).
namespace pawlora {
namespace {

using engine::Json;

struct SlowSdk : AppAnalyticsSdk {
    // Only keeps the function, so that the test itself chooses between which two frames the answer
    // falls.
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onResult) override { Answer = onResult; }
    void SetAnalyticsCollectionEnabled(bool) override {}
    void LogEvent(const std::string&, const Json&) override {}

    std::function<void(DependencyStatus)> Answer;
};

constexpr float FrameSeconds = 1.0f / 60;

TEST(AppAnalyticsStart, CallbacksRunOnceInOrderInTheFrameAfterTheAnswerAndOnlyIfTheCheckSucceeds) {
    const ExpectedErrors expected{"UnavailableOther"};
    for (const DependencyStatus status : {DependencyStatus::Available, DependencyStatus::UnavailableOther}) {
        engine::World world;
        SlowSdk sdk;
        FirebaseInitializer initializer(sdk);
        std::string ran;
        initializer.SubmitFirebaseReadyState([&] { ran += 'a'; });
        initializer.SubmitFirebaseReadyState([&] {
            ran += 'b';
            // Submitted while the waiting callbacks run: it must be neither lost nor run ahead of
            // c, which was submitted before this frame.
            initializer.SubmitFirebaseReadyState([&] { ran += 'd'; });
        });
        world.RunFrame(FrameSeconds);
        sdk.Answer(status);
        initializer.SubmitFirebaseReadyState([&] { ran += 'c'; });
        // The answer alone runs nothing, even on the main thread; the next frame does.
        EXPECT_EQ(ran, "");
        world.RunFrame(FrameSeconds);
        // No frame follows this one, so after a good check e must run within the call itself.
        initializer.SubmitFirebaseReadyState([&] { ran += 'e'; });
        EXPECT_EQ(ran, status == DependencyStatus::Available ? "abcde" : "");
    }
}

/// Answers from a thread of its own once the main thread is well under way, as the real service may.
struct ThreadedSdk : AppAnalyticsSdk {
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onResult) override {
        Check = std::jthread([this, onResult] {
            while (Submitted.load() < AnswerAfter) std::this_thread::yield();
            // Written before the answer and read only after Check is joined, so it needs no lock.
            AnsweredOn = std::this_thread::get_id();
            onResult(DependencyStatus::Available);
        });
    }
    void SetAnalyticsCollectionEnabled(bool) override { Note("on"); }
    void LogEvent(const std::string& name, const Json&) override { Note(name); }

    void Note(const std::string& call) {
        const std::scoped_lock lock(Mutex);
        Calls.push_back(call);
    }

    static constexpr int AnswerAfter = 50;
    std::atomic<int> Submitted = 0;
    std::thread::id AnsweredOn;
    std::mutex Mutex;
    std::vector<std::string> Calls;
    // Declared last and so destroyed first: its destructor joins the thread while the members that
    // the thread uses still exist.
    std::jthread Check;
};

TEST(AppAnalyticsStart, AnAnswerFromAnotherThreadRunsEachCallbackOnceInOrderOnTheMainThreadWhileEventsGoOn) {
    static constexpr int Count = 400;
    engine::World world;
    ThreadedSdk sdk;
    FirebaseInitializer initializer(sdk);
    FirebaseTracker tracker(sdk, initializer);
    // Not locked: the callbacks must run on this thread only.
    std::vector<int> ran;
    std::vector<std::thread::id> ranOn;
    for (int i = 0; i < Count; ++i) {
        initializer.SubmitFirebaseReadyState([&ran, &ranOn, i] {
            ran.push_back(i);
            ranOn.push_back(std::this_thread::get_id());
        });
        tracker.Send(QuorvaneAnalyticsEvent(std::to_string(i), {{"n", i}}));
        ++sdk.Submitted;
        world.RunFrame(FrameSeconds);
    }
    // Once joined, the answer has surely been given, so the next frame runs whatever still waits.
    sdk.Check.join();
    world.RunFrame(FrameSeconds);
    initializer.SubmitFirebaseReadyState([&ran] { ran.push_back(Count); });
    tracker.Send(QuorvaneAnalyticsEvent(std::to_string(Count), {{"n", Count}}));

    EXPECT_NE(sdk.AnsweredOn, std::this_thread::get_id());
    EXPECT_THAT(ranOn, testing::Each(std::this_thread::get_id()));
    ASSERT_EQ(ran.size(), Count + 1u);
    for (int i = 0; i <= Count; ++i) ASSERT_EQ(ran[i], i);

    // Collection is turned on before the first event goes out; events from before that are lost, the rest keep order.
    const std::vector<std::string>& calls = sdk.Calls;
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls.front(), "on");
    // Event i is sent before Submitted rises to i + 1, so events 0 to 49 have gone before the
    // count can reach 50 and the answer can come.
    const int first = std::stoi(calls[1]);
    EXPECT_GE(first, ThreadedSdk::AnswerAfter);
    // With no gaps: if the first event is 57, calls[3] must be "59".
    for (size_t i = 1; i < calls.size(); ++i) EXPECT_EQ(calls[i], std::to_string(first + static_cast<int>(i) - 1));
    EXPECT_EQ(calls.back(), std::to_string(Count));
}

}  // namespace
}  // namespace pawlora

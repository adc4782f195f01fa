/*
 * Keeps the group drawn for an A/B test in the secure store. Initialize reads the stored list,
 * draws a group for the tutorial test if it has no entry yet, and writes the whole list back, so
 * the next start finds the same group. Lookups search that list by test name.
 */
#include "app/config/ABTestManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/json/Json.h"

namespace pawlora {

using engine::Json;

namespace {

ABTest Parse(std::string_view text) {
    ABTest tests;
    if (text.empty()) return tests;
    try {
        const Json json = Json::Parse(text);
        for (const Json& entry : json["ABTestList"].Items()) {
            tests.ABTestList.push_back({entry.Get<std::string>("ABTestGroup"), entry.Get<std::string>("ABTestName")});
        }
        return tests;
    } catch (const engine::JsonError& error) {
        // Entries read before the faulty one are dropped as well, because a fresh list is
        // returned.
        engine::Log::Warning("The stored A/B test groups are damaged and will be drawn again: {}", error.what());
        return {};
    }
}

std::string Write(const ABTest& tests) {
    Json list = Json::Array();
    for (const Test& test : tests.ABTestList) {
        list.Push(Json::Object({{"ABTestGroup", test.ABTestGroup}, {"ABTestName", test.ABTestName}}));
    }
    return Json::Object({{"ABTestList", list}}).Dump();
}

}  // namespace

void ABTestManager::Initialize() {
    using namespace AvailableTests;
    _abTest = Parse(_store.GetString(KEY_ABTEST_GROUPS));
    RunABTestingLottery(TEST_TUTORIAL, {TEST_TUTORIAL_GROUP_1, TEST_TUTORIAL_GROUP_2});
    _store.SetString(KEY_ABTEST_GROUPS, Write(_abTest));
    _store.Save();
    _isLoaded = true;
}

bool ABTestManager::IsInGroup(std::string_view testName, std::string_view groupName) const {
    const Test* test = Find(testName);
    return test && test->ABTestGroup == groupName;
}

// The pointer leads into the list itself, so adding an entry or parsing anew can leave it
// dangling.
const Test* ABTestManager::Find(std::string_view testName) const {
    const auto found = std::ranges::find(TestsList(), testName, &Test::ABTestName);
    return found == TestsList().end() ? nullptr : &*found;
}

void ABTestManager::RunABTestingLottery(std::string testName, const std::vector<std::string>& groups) {
    if (IsInTest(testName)) return;
    // Drawn only at the first start, so it must not shift the numbers that deal the levels.
    const int drawn = engine::Random::Cosmetic().Range(0, static_cast<int>(groups.size()));
    // Both fields are strings, so the compiler would not notice a swap: the group goes first, then
    // the test's name.
    _abTest.ABTestList.push_back({groups[drawn], std::move(testName)});
}

}  // namespace pawlora

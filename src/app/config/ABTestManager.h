/*
 * Answers from a list in memory which group of an A/B test this installation is in. Initialize has
 * to run first: until then the list is empty and every membership question gets false.
 */
#pragma once

#include <string_view>

#include "contracts/ABTest.h"
#include "engine/core/Scope.h"
#include "engine/storage/StoredSettings.h"

namespace pawlora {

namespace AvailableTests {
inline constexpr const char* TEST_TUTORIAL = "tutorial";
inline constexpr const char* TEST_TUTORIAL_GROUP_1 = "group_1";
inline constexpr const char* TEST_TUTORIAL_GROUP_2 = "group_2";
}  // namespace AvailableTests

/// Draws this installation's group in each A/B test, once, and remembers it.
class ABTestManager : public engine::IInitializable {
public:
    static constexpr const char* KEY_ABTEST_GROUPS = "ABTestGroups";

    explicit ABTestManager(engine::SecureSettings& store) : _store(store) {}

    void Initialize() override;

    /// Empty until initialised.
    const std::vector<Test>& TestsList() const { return _abTest.ABTestList; }
    bool IsLoaded() const { return _isLoaded; }
    bool IsInTest(std::string_view testName) const { return Find(testName) != nullptr; }
    // False for another group, and also for a test that has no entry.
    bool IsInGroup(std::string_view testName, std::string_view groupName) const;

private:
    // Null without an entry. The pointer is good only until the list changes.
    const Test* Find(std::string_view testName) const;
    void RunABTestingLottery(std::string testName, const std::vector<std::string>& groups);

    // Held by reference, so the store must outlive the manager.
    engine::SecureSettings& _store;
    ABTest _abTest;
    bool _isLoaded = false;
};

}  // namespace pawlora

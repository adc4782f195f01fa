#pragma once

#include <string>
#include <vector>

namespace pawlora {

/// The group that this installation drew in one A/B test.
struct Test {
    std::string ABTestGroup;
    std::string ABTestName;

    bool operator==(const Test&) const = default;
};

struct ABTest {
    std::vector<Test> ABTestList;
};

}  // namespace pawlora

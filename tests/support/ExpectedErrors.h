#pragma once

#include <string>
#include <vector>

/// A test fails on any error line, and on any warning of a fault in the game's data (`Log::WarningKind`), except those
/// that an object of this class expects while it lives. Each of its fragments must turn up in at least one such line by
/// the time it ends.
///
///     const ExpectedErrors expected{"no such field"};
class ExpectedErrors {
public:
    ExpectedErrors(std::initializer_list<std::string> fragments);
    ExpectedErrors(const ExpectedErrors&) = delete;
    ~ExpectedErrors();

    /// Fails the running test unless the line is expected.
    static void Check(std::string_view errorLine);

private:
    struct Fragment {
        std::string Text;
        bool Seen = false;
    };
    std::vector<Fragment> _fragments;
};

/*
 * Keeps a list of the living ExpectedErrors objects and compares error lines with the fragments of
 * all of them, under one lock.
 */
#include "support/ExpectedErrors.h"

#include <gtest/gtest.h>

#include <mutex>

namespace {

std::mutex guard;
std::vector<ExpectedErrors*> expectations;

}  // namespace

ExpectedErrors::ExpectedErrors(std::initializer_list<std::string> fragments) {
    for (const std::string& text : fragments) _fragments.push_back({text});
    const std::scoped_lock lock(guard);
    expectations.push_back(this);
}

ExpectedErrors::~ExpectedErrors() {
    const std::scoped_lock lock(guard);
    std::erase(expectations, this);
    // Still under the lock, so no check on another thread can be setting Seen meanwhile.
    for (const Fragment& fragment : _fragments) EXPECT_TRUE(fragment.Seen) << "No error line held: " << fragment.Text;
}

void ExpectedErrors::Check(std::string_view errorLine) {
    const std::scoped_lock lock(guard);
    bool expected = false;
    for (ExpectedErrors* expectation : expectations) {
        for (Fragment& fragment : expectation->_fragments) {
            // The search goes on after a match, because one line may satisfy several fragments,
            // even of different objects.
            if (errorLine.find(fragment.Text) != errorLine.npos) expected = fragment.Seen = true;
        }
    }
    EXPECT_TRUE(expected) << "Unexpected error line: " << errorLine;
}

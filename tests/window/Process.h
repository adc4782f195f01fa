#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Asks again and again until the condition holds. Throws after so long that no load on the machine explains it.
void Await(std::string_view what, const std::function<bool()>& condition);

/// A program that is killed with this object, or with the test's process.
class Process {
public:
    /// The command goes to `env`, so it may begin with variables. All that it prints goes to the file.
    Process(std::vector<std::string> command, std::filesystem::path outputFile);
    Process(const Process&) = delete;
    ~Process();

    void Send(int signal) const;
    bool HasEnded();
    /// The exit code, or 128 and the signal that ended it.
    int AwaitEnd();
    std::string Output() const;

private:
    std::filesystem::path _outputFile;
    pid_t _id;
    std::optional<int> _exitCode;
};

/*
 * Starts a program as a child process, collects its output in a file and polls for its end. The
 * exit code is recorded once, when HasEnded first finds the child gone; Send and the destructor
 * rely on that record to leave the process id alone afterwards.
 */
#include "window/Process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

using namespace std::chrono_literals;

void Await(std::string_view what, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 10min;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error(fmt::format("waited in vain for {}", what));
        std::this_thread::sleep_for(20ms);
    }
}

Process::Process(std::vector<std::string> command, std::filesystem::path outputFile)
    : _outputFile(std::move(outputFile)) {
    command.insert(command.begin(), "env");
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    // execvp expects a null after the last word. The pointers lead into command, so it must not
    // change from here on.
    arguments.push_back(nullptr);

    const int output = open(_outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    _id = fork();
    if (_id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execvp(arguments[0], arguments.data());
        // Reached only when execvp fails. _exit ends the child without running the exit handlers
        // copied from the test's process.
        _exit(127);
    }
    close(output);
    if (_id < 0) throw std::runtime_error("cannot start a process");
}

Process::~Process() {
    if (HasEnded()) return;
    Send(SIGKILL);
    waitpid(_id, nullptr, 0);
}

void Process::Send(int signal) const {
    if (!_exitCode) kill(_id, signal);
}

bool Process::HasEnded() {
    if (int status = 0; !_exitCode && waitpid(_id, &status, WNOHANG) == _id) {
        // An ended child can be waited for only once, so the result is kept: exit code 1 stays 1,
        // and SIGKILL gives 128 + 9 = 137.
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return _exitCode.has_value();
}

int Process::AwaitEnd() {
    Await("the program to end", [this] { return HasEnded(); });
    return *_exitCode;
}

std::string Process::Output() const {
    std::ifstream file(_outputFile);
    return {std::istreambuf_iterator<char>(file), {}};
}

/*
 * Helpers for files, child programs and text that report failure by throwing. LoadXml and Run both
 * get their text through ReadFile, and Numbers takes its words from Split, so they share its
 * handling of blanks.
 */
#include "Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

namespace bake {

std::string ReadFile(const Path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const Path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Flushed before the check, so that a full disk shows up here; the stream's destructor would
    // drop the error.
    out << bytes << std::flush;
    if (!out) throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
}

void LoadXml(const Path& file, pugi::xml_document& document) {
    const std::string text = ReadFile(file);
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (result) return;
    const auto line = 1 + std::ranges::count(std::string_view(text).substr(0, result.offset), '\n');
    throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, result.description()));
}

std::string Run(std::vector<std::string> command, const Path& log) {
    std::vector<char*> arguments;
    // posix_spawnp wants pointers to writable characters, which is why `command` is a copy. They
    // point into its strings, so it must not change before the call.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // With a file instead of a pipe, the child cannot stall on a full pipe while the parent sits
    // in waitpid. Standard error then duplicates the same descriptor, so both streams share one
    // position and do not overwrite each other.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure) throw std::runtime_error(fmt::format("{} could not be started; is it installed?", command[0]));

    int status = 0;
    waitpid(child, &status, 0);
    std::string output = ReadFile(log);
    // This is the raw wait status, so a death by signal counts as failure just as a non-zero exit
    // code does.
    if (status != 0) throw std::runtime_error(fmt::format("{} failed: {}", command[0], output));
    return output;
}

std::vector<Path> FilesBelow(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (!std::filesystem::exists(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // The extension includes its dot, as in ".svg".
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no fixed order; sorting gives the same list on every run.
    std::ranges::sort(files);
    return files;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    constexpr std::string_view Blanks = " \t\n";
    std::vector<std::string> pieces;
    for (size_t from = 0; from <= text.size();) {
        // Without a further separator, find returns npos and min turns that into the end of the
        // text. Splitting " a ,, b" at commas gives "a" and "b": the blank middle piece is
        // dropped.
        const size_t to = std::min(text.find(separator, from), text.size());
        const std::string_view piece = text.substr(from, to - from);
        if (const size_t first = piece.find_first_not_of(Blanks); first != piece.npos) {
            pieces.emplace_back(piece.substr(first, piece.find_last_not_of(Blanks) - first + 1));
        }
        from = to + 1;
    }
    return pieces;
}

std::vector<float> Numbers(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string& word : Split(text)) {
        const char* end = word.data() + word.size();
        // The whole word must be used up: "12px" stops at the p and is refused.
        if (std::from_chars(word.data(), end, numbers.emplace_back()).ptr != end) {
            throw std::runtime_error(fmt::format("\"{}\" is not a number", word));
        }
    }
    return numbers;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so `to` may contain `from`: replacing "a" with
    // "aa" in "aba" gives "aabaa". `from` must not be empty.
    for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace bake

#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
}

namespace bake {

using Path = std::filesystem::path;

// All of these throw std::runtime_error with a message that names the file or program.
std::string ReadFile(const Path& file);
void WriteFile(const Path& file, std::string_view bytes);
void LoadXml(const Path& file, pugi::xml_document& document);

/// Runs a program, without a shell, and waits for it. Returns what it printed, which is also kept in `log`.
std::string Run(std::vector<std::string> command, const Path& log);

/// The files below `folder` in sorted order; an empty extension takes all.
std::vector<Path> FilesBelow(const Path& folder, std::string_view extension = {});

/// The trimmed, non-empty pieces of `text`.
std::vector<std::string> Split(std::string_view text, char separator = ' ');
std::vector<float> Numbers(std::string_view text);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

}  // namespace bake

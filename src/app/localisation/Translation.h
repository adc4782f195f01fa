#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace pawlora {

/// The texts of one language.
class Translation {
public:
    /// Replaces the texts with the `KEY=text` lines of the block. The first line of a key wins, and nothing is trimmed.
    void Parse(std::string_view block);

    /// The text as it was written, or null.
    const std::string* Find(std::string_view key) const;
    bool IsEmpty() const { return _mapping.empty(); }

private:
    std::map<std::string, std::string, std::less<>> _mapping;
};

/// Puts the parameters in place of {0}, {1} and so on; a doubled brace stands for a single one. Braces that make no
/// placeholder, or name a parameter that is not there, stay as they are.
std::string FormatText(std::string_view format, std::span<const std::string> parameters);

}  // namespace pawlora

/*
 * Turns a goal's amounts into one comma-separated attribute and back into numbered entry
 * parameters, identified by position alone.
 */
#include "board/content/goals/SavedCounts.h"

#include <fmt/format.h>

namespace pawlora {

void WriteCounts(XmlElement element, const char* attribute, const std::vector<int>& counts) {
    Xml::Set(element, attribute, fmt::format("{}", fmt::join(counts, ",")));
}

int ReadCounts(XmlElement element, const char* attribute, LevelGoalInfo& entry, std::string_view prefix) {
    const std::string_view text = Xml::Text(element, attribute);
    // Empty text answers 0 and leaves the entry's amounts untouched.
    if (text.empty()) return 0;
    int index = 0;
    for (std::string_view count : Xml::Split(text, ','))
        entry[fmt::format("{}{}", prefix, index++)].SetInt(Xml::ParseInt(count));
    return index;
}

}  // namespace pawlora

#pragma once

#include <vector>

#include "board/design/LevelGoalInfo.h"

namespace pawlora {

/// Goals with several counts save them as one attribute: "5,0,2".
void WriteCounts(XmlElement element, const char* attribute, const std::vector<int>& counts);
/// Into the entry's parameters `prefix`0, `prefix`1 and so on. Answers how many there were.
int ReadCounts(XmlElement element, const char* attribute, LevelGoalInfo& entry, std::string_view prefix);

}  // namespace pawlora

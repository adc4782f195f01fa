#pragma once

#include <functional>
#include <ranges>
#include <set>
#include <vector>

namespace pawlora::ListUtils {

/// The first element of each key, in the order of `source`.
template <std::ranges::input_range Range, class KeySelector>
auto DistinctBy(Range&& source, KeySelector keySelector) {
    using Element = std::ranges::range_value_t<Range>;
    std::set<std::decay_t<std::invoke_result_t<KeySelector, const Element&>>> seen;
    std::vector<Element> distinct;
    for (const Element& element : source) {
        if (seen.insert(std::invoke(keySelector, element)).second) distinct.push_back(element);
    }
    return distinct;
}

}  // namespace pawlora::ListUtils

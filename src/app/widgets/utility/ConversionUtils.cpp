/*
 * Groups digits in threes from the right, so an inserted blank does not shift the gaps still to
 * come.
 */
#include "app/widgets/utility/ConversionUtils.h"

namespace pawlora::ConversionUtils {

std::string ConvertIntToCorrectStringFormat(int number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // For -123 the gap is 1, not past the sign, so no blank follows the minus.
    for (int gap = static_cast<int>(text.size()) - 3; gap > firstDigit; gap -= 3) text.insert(gap, 1, ' ');
    return text;
}

}  // namespace pawlora::ConversionUtils

#pragma once

#include <string>

namespace pawlora::ConversionUtils {

/// An amount as the player reads it, with blanks between the thousands: "1 234 567".
std::string ConvertIntToCorrectStringFormat(int number);

}  // namespace pawlora::ConversionUtils

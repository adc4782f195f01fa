#pragma once

#include <functional>
#include <istream>
#include <limits>

#include "engine/platform/Bitmap.h"

namespace engine {

/// Takes a picture a few rows at a time, from the top. `top` is the number of the strip's first row.
using StripSink = std::function<void(int top, const Bitmap& strip)>;

/// Decodes a picture in the QOI format without ever holding all of it: touching megabytes of fresh memory costs more
/// than the decoding does. Throws `std::invalid_argument` unless the stream holds a whole picture of that size.
/// With `rows`, it stops once the sink has had that many rows from the top, and reads no further.
void DecodeQoi(std::istream& stream, PixelSize size, const StripSink& sink, int rows = std::numeric_limits<int>::max());

}  // namespace engine

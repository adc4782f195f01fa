#pragma once

#include <functional>
#include <istream>

#include "engine/platform/Bitmap.h"

namespace engine {

/// Takes a picture a few rows at a time, from the top. `top` is the number of the strip's first row.
using StripSink = std::function<void(int top, const Bitmap& strip)>;

/// Decodes a picture in the QOI format without ever holding all of it: touching megabytes of fresh memory costs more
/// than the decoding does. Throws `std::invalid_argument` unless the stream holds a whole picture of that size.
void DecodeQoi(std::istream& stream, PixelSize size, const StripSink& sink);

}  // namespace engine

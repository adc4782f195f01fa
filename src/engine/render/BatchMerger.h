#pragma once

#include <span>
#include <vector>

#include "engine/platform/Video.h"

namespace engine {

/// Saves draw calls without changing the picture: a batch joins an earlier one of its kind if nothing that it would
/// pass on the way overlaps it. A row of buttons with captions then takes two calls, not two for each button.
class BatchMerger {
public:
    /// `bounds` holds what each batch of the frame covers, in the frame's pixels, as its maker knows it already.
    void Merge(Frame& frame, std::span<const Rect> bounds);

private:
    size_t CallFor(const Frame::Batch& batch, std::span<const Rect> bounds);

    // Kept between frames for their memory. Which of the merged batches draws each batch of the frame.
    std::vector<size_t> _calls;
    Frame _merged;
};

}  // namespace engine

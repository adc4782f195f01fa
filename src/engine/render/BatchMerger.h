#pragma once

#include <vector>

#include "engine/platform/Video.h"

namespace engine {

/// Saves draw calls without changing the picture: a batch joins an earlier one of its kind if nothing that it would
/// pass on the way overlaps it. A row of buttons with captions then takes two calls, not two for each button.
class BatchMerger {
public:
    void Merge(Frame& frame);

private:
    struct Placed {
        Rect Bounds;
        size_t Call;  ///< Which of the merged batches draws it.
    };

    size_t CallFor(const Frame::Batch& batch, const Rect& bounds);

    // Kept between frames for their memory.
    std::vector<Placed> _placed;
    Frame _merged;
};

}  // namespace engine

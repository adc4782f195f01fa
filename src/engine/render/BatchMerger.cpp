#include "engine/render/BatchMerger.h"

namespace engine {

namespace {

std::span<const Frame::Vertex> VerticesOf(const Frame& frame, const Frame::Batch& batch) {
    return std::span(frame.Vertices).subspan(batch.FirstVertex, batch.VertexCount);
}

Rect BoundsOf(std::span<const Frame::Vertex> vertices) {
    Rect bounds{vertices.front().Position, vertices.front().Position};
    for (const Frame::Vertex& vertex : vertices) {
        bounds = {glm::min(bounds.Min, vertex.Position), glm::max(bounds.Max, vertex.Position)};
    }
    return bounds;
}

}  // namespace

void BatchMerger::Merge(Frame& frame) {
    _placed.clear();
    _merged.Batches.clear();
    for (const Frame::Batch& batch : frame.Batches) {
        const Rect bounds = BoundsOf(VerticesOf(frame, batch));
        _placed.push_back({bounds, CallFor(batch, bounds)});
    }
    if (_merged.Batches.size() == frame.Batches.size()) return;

    _merged.Vertices.clear();
    _merged.Vertices.reserve(frame.Vertices.capacity());
    for (size_t call = 0; call < _merged.Batches.size(); ++call) {
        Frame::Batch& merged = _merged.Batches[call];
        merged.FirstVertex = _merged.Vertices.size();
        for (size_t index = call; index < _placed.size(); ++index) {
            if (_placed[index].Call != call) continue;
            const auto vertices = VerticesOf(frame, frame.Batches[index]);
            _merged.Vertices.insert(_merged.Vertices.end(), vertices.begin(), vertices.end());
        }
        merged.VertexCount = _merged.Vertices.size() - merged.FirstVertex;
    }
    frame.Vertices.swap(_merged.Vertices);
    frame.Batches = _merged.Batches;
}

/// The first call of the batch's kind that comes no sooner than all that lies under it; a new one if there is none.
size_t BatchMerger::CallFor(const Frame::Batch& batch, const Rect& bounds) {
    size_t call = 0;
    for (const Placed& under : _placed) {
        if (under.Call > call && !under.Bounds.Intersection(bounds).IsEmpty()) call = under.Call;
    }
    std::vector<Frame::Batch>& calls = _merged.Batches;
    while (call < calls.size() && (calls[call].Source != batch.Source || calls[call].Blend != batch.Blend)) ++call;
    if (call == calls.size()) calls.push_back({batch.Source, batch.Blend});
    return call;
}

}  // namespace engine

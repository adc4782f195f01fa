#include "engine/render/BatchMerger.h"

namespace engine {

namespace {

std::span<const Frame::Vertex> VerticesOf(const Frame& frame, const Frame::Batch& batch) {
    return std::span(frame.Vertices).subspan(batch.FirstVertex, batch.VertexCount);
}

}  // namespace

void BatchMerger::Merge(Frame& frame, std::span<const Rect> bounds) {
    _calls.clear();
    _merged.Batches.clear();
    for (const Frame::Batch& batch : frame.Batches) _calls.push_back(CallFor(batch, bounds));
    if (_merged.Batches.size() == frame.Batches.size()) return;

    _merged.Vertices.clear();
    _merged.Vertices.reserve(frame.Vertices.capacity());
    for (size_t call = 0; call < _merged.Batches.size(); ++call) {
        Frame::Batch& merged = _merged.Batches[call];
        merged.FirstVertex = _merged.Vertices.size();
        for (size_t index = call; index < _calls.size(); ++index) {
            if (_calls[index] != call) continue;
            const auto vertices = VerticesOf(frame, frame.Batches[index]);
            _merged.Vertices.insert(_merged.Vertices.end(), vertices.begin(), vertices.end());
        }
        merged.VertexCount = _merged.Vertices.size() - merged.FirstVertex;
    }
    frame.Vertices.swap(_merged.Vertices);
    frame.Batches = _merged.Batches;
}

/// The first call of the batch's kind that comes no sooner than all that lies under it; a new one if there is none.
/// The batches placed so far are those under it.
size_t BatchMerger::CallFor(const Frame::Batch& batch, std::span<const Rect> bounds) {
    const Rect& own = bounds[_calls.size()];
    size_t call = 0;
    for (size_t under = 0; under < _calls.size(); ++under) {
        if (_calls[under] > call && !bounds[under].Intersection(own).IsEmpty()) call = _calls[under];
    }
    std::vector<Frame::Batch>& calls = _merged.Batches;
    while (call < calls.size() && (calls[call].Source != batch.Source || calls[call].Blend != batch.Blend)) ++call;
    if (call == calls.size()) calls.push_back({batch.Source, batch.Blend});
    return call;
}

}  // namespace engine

#pragma once

#include "engine/ui/Carousel.h"

namespace engine {

/// A row of pages, each as large as the pager, that the player swipes through. `ItemSelected` is the page change.
/// A page that `GoToPage` will show, on the way or at its end, has its atlas pages put on the video before the row
/// begins to move, so that no frame of the slide reads one; the page on show goes on meanwhile.
class Pager final : public Carousel {
public:
    /// Takes the node in as the page with that index, whatever order the pages come in.
    void AddPage(Node& page, int index);
    void GoToPage(int index) { ScrollTo(index, SnapSeconds()); }
    void JumpToPage(int index) { ScrollTo(index); }

    void OnCreate() override;
    void LateUpdate() override;

private:
    std::function<bool()> PrepareSlide(float from, int to) override;
    void PlacePages();

    Ref<Node> _row;
    /// Each page's frame, by its index.
    std::vector<Ref<Node>> _frames;
};

}  // namespace engine

#pragma once

#include <vector>

#include "engine/ui/Carousel.h"

namespace engine {

class TexturePage;

/// A row of pages, each as large as the pager, that the player swipes through. `ItemSelected` is the page change.
/// A page that `GoToPage` will show, on the way or at its end, has its atlas pages put on the video before the row
/// begins to move, so that no frame of the slide reads one; the page on show goes on meanwhile. What the row
/// passed or left on its way goes soon after it comes to rest, unless something else draws or holds it.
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
    void CameToRest(int index) override;
    void PlacePages();

    Ref<Node> _row;
    /// Each page's frame, by its index.
    std::vector<Ref<Node>> _frames;
    /// What the row has been made ready to show since it last came to rest: but for the page that it comes to rest
    /// on, it only passes it, or leaves it.
    std::vector<TexturePage*> _passing;
};

}  // namespace engine

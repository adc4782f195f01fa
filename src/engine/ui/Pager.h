#pragma once

#include "engine/ui/Carousel.h"

namespace engine {

/// A row of pages, each as large as the pager, that the player swipes through. `ItemSelected` is the page change.
class Pager final : public Carousel {
public:
    /// Takes the node in as the page with that index, whatever order the pages come in.
    void AddPage(Node& page, int index);
    void GoToPage(int index) { ScrollTo(index, SnapSeconds()); }
    void JumpToPage(int index) { ScrollTo(index); }

    void OnCreate() override;
    void LateUpdate() override;

private:
    void PlacePages();

    Ref<Node> _row;
};

}  // namespace engine

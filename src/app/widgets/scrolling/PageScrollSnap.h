#pragma once

#include <array>
#include <vector>

#include "contracts/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollView.h"

namespace pawlora {

/// A scroll view that always comes to rest on a page. Its content needs a layout that lines the pages up.
class PageScrollSnap : public ScrollView {
public:
    /// Adds a page as large as the viewport, holding the item.
    void AddItem(Node& item);
    /// The indices are clamped. Without pages nothing happens.
    void GoToPage(int pageX, int pageY, bool instantly = false);
    glm::ivec2 CurrentPage() const { return _currentPage; }

    void OnBeginDrag(const Gesture& gesture) override;
    void OnEndDrag(const Gesture& gesture) override;

    /// Each time the view has come to rest, on whichever page.
    Event<glm::ivec2> OnPageChanged;

private:
    void RecalculatePageValues();
    glm::ivec2 NearestPage(Vec2 position) const;
    float SwipeTarget(int axis) const;
    void MoveTo(glm::ivec2 page, float seconds);
    void OnPageChangeEnd();

    /// For each axis, the normalised position of every page.
    std::array<std::vector<float>, 2> _pageValues;
    glm::ivec2 _currentPage{0};
    Tween _move;
};

}  // namespace pawlora

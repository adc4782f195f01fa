/*
 * Shows a long list with only as many views as fit, plus one. Each scroll event sizes the content
 * for all elements, works out the first index to show, and then rebuilds the views, moves them to
 * new indices or leaves them. The active views stay in index order, which Reuse depends on.
 */
#include "app/widgets/scrolling/PooledScrollRect.h"

namespace pawlora {

void PooledScrollRectBase::Describe(Fields& fields) {
    fields("elementSize", ElementSize);
    fields("template", Template);
}

void PooledScrollRectBase::OnEnable() {
    // An empty list does not subscribe, so the elements must be there before enabling.
    if (TotalNumElements() == 0) return;
    ScrollRect().Scrolled.Subscribe(_listening, [this] { ScrollMoved(); });
    ScrollMoved();
}

void PooledScrollRectBase::ScrollMoved() {
    const int axis = ScrollRect().IsVertical() ? 1 : 0;
    Vec2 contentSize = ScrollRect().Content().Size();
    contentSize[axis] = ElementSize * static_cast<float>(TotalNumElements());
    ScrollRect().Content().SetSize(contentSize);

    // The extra view covers elements cut off at both ends: a height of 500 with elements of 120
    // gives 5 visible, so 6 views.
    const int visible = static_cast<int>(std::ceil(GetNode().Size()[axis] / ElementSize));
    const int first = ItemsAbove(visible);
    const int needed = std::min(visible + 1, TotalNumElements());
    if (needed != std::ssize(_activeViews)) {
        Rebuild(first, needed);
    } else if (first != _lastCulledAbove) {
        Reuse(first);
    }
    // Set last, as Reuse compares with the old value.
    _lastCulledAbove = first;
}

int PooledScrollRectBase::ItemsAbove(int visible) const {
    const Vec2 position = ScrollRect().NormalizedPosition();
    const float travelled = Clamp01(ScrollRect().IsVertical() ? 1 - position.y : position.x);
    const int hidden = TotalNumElements() - visible;
    const int above = static_cast<int>(std::floor(travelled * static_cast<float>(hidden)));
    // With 20 elements and 5 visible, the first index stops at 14, so that six views end at
    // element 19.
    return std::clamp(above, 0, std::max(hidden - 1, 0));
}

void PooledScrollRectBase::Rebuild(int first, int count) {
    for (const Ref<Node>& view : std::exchange(_activeViews, {})) view->Destroy();
    for (int index = first; index < first + count; ++index) {
        Bind(*_activeViews.emplace_back(Template.Instantiate(ScrollRect().Content())), index);
    }
}

void PooledScrollRectBase::Reuse(int first) {
    const int count = static_cast<int>(_activeViews.size());
    if (first == _lastCulledAbove + 1) {
        // Going from 7 to 8 with six views, the view of element 7 is bound to 13 and the others
        // stay untouched.
        std::ranges::rotate(_activeViews, _activeViews.begin() + 1);
        _activeViews.back()->SetAsLastSibling();
        Bind(*_activeViews.back(), first + count - 1);
    } else if (first == _lastCulledAbove - 1) {
        // Read before the rotation, while the front is still the old first view.
        const int front = _activeViews.front()->SiblingIndex();
        std::ranges::rotate(_activeViews, _activeViews.end() - 1);
        _activeViews.front()->SetSiblingIndex(front);
        Bind(*_activeViews.front(), first);
    } else {
        for (int i = 0; i < count; ++i) Bind(*_activeViews[i], first + i);
    }
}

void PooledScrollRectBase::Bind(Node& view, int index) {
    // The distance is to the element's centre, to match the centred pivot: index 2 at size 100
    // lies at 250.
    const float distance = (static_cast<float>(index) + 0.5f) * ElementSize;
    const bool vertical = ScrollRect().IsVertical();
    const Vec2 start = vertical ? Vec2(0.5f, 1) : Vec2(0, 0.5f);
    const Vec2 size = view.Size();
    view.SetAnchors(start, start);
    view.SetPivot(Vec2(0.5f));
    view.SetSize(size);
    view.SetAnchoredPosition(vertical ? Vec2(0, -distance) : Vec2(distance, 0));
    // Setup also runs on reused views, so it must overwrite what the previous element left there.
    Setup(view, index);
}

}  // namespace pawlora

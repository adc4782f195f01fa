#include "engine/ui/Pager.h"

#include "engine/render/Graphic.h"

namespace engine {

static const RegisterComponent<Pager> registerPager{"Pager"};

void Pager::OnCreate() {
    _row = GetNode().CreateChild("Pages");
    _row->Stretch();
    Moved.Subscribe(*this, &Pager::PlacePages);
}

void Pager::AddPage(Node& page, int index) {
    Node& frame = _row->CreateChild("Page");
    frame.SetAnchors(Vec2(index, 0), Vec2(index + 1, 1));
    frame.Add<Mask>();
    page.SetParent(frame);
    page.Stretch();
    SetCount(std::max(Count(), index + 1));
}

void Pager::LateUpdate() {
    SetItemWidth(GetNode().Size().x);
}

// By anchors, so that the pages stay in place when the window changes its shape.
void Pager::PlacePages() {
    _row->SetAnchors({-Position(), 0}, {1 - Position(), 1});
}

}  // namespace engine

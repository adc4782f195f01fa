#include "engine/ui/Pager.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/PerRun.h"
#include "engine/render/Atlas.h"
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
    if (index >= std::ssize(_frames)) _frames.resize(index + 1);
    _frames[index] = frame;
    SetCount(std::max(Count(), index + 1));
}

void Pager::LateUpdate() {
    SetItemWidth(GetNode().Size().x);
}

namespace {

/// The pages that the page in the frame draws from when it is in view, by the rules of the draw list: not what is
/// hidden, faded out or switched off, nor what its masks cut away, such as the far end of a long list.
void AddPagesInView(const Node& frame, std::vector<TexturePage*>& pages) {
    const auto touches = [](const Rect& area, const Rect& clip) {
        return area.Max.x >= clip.Min.x && area.Min.x <= clip.Max.x && area.Max.y >= clip.Min.y &&
               area.Min.y <= clip.Max.y;
    };
    const std::function<void(const Node&, float, Rect)> walk = [&](const Node& node, float alpha, Rect clip) {
        alpha *= node.Alpha();
        if (alpha <= 0 || node.Scale().x == 0 || node.Scale().y == 0) return;
        for (const auto& component : node.Components()) {
            if (component->IsRunning() && dynamic_cast<const Mask*>(component.get()))
                clip = clip.Intersection(node.WorldRect());
        }
        if (clip.IsEmpty()) return;
        for (const auto& component : node.Components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (graphic && graphic->IsRunning() && touches(node.WorldMatrix().Bounds(graphic->Bounds()), clip))
                graphic->AddPages(pages);
        }
        for (const auto& child : node.Children()) {
            if (child->IsActiveSelf()) walk(*child, alpha, clip);
        }
    };
    walk(frame, 1, frame.WorldRect());
}

}  // namespace

std::function<bool()> Pager::PrepareSlide(float from, int to) {
    std::vector<TexturePage*> shown, pages;
    const int first = static_cast<int>(std::floor(std::min<float>(from, to)));
    const int last = static_cast<int>(std::ceil(std::max<float>(from, to)));
    for (int index = std::max(first, 0); index <= last && index < std::ssize(_frames); ++index) {
        if (_frames[index]) AddPagesInView(*_frames[index], shown);
    }
    for (TexturePage* page : shown) {
        if (std::ranges::find(pages, page) == pages.end()) pages.push_back(page);
    }
    for (TexturePage* page : shown) {
        if (std::ranges::find(_passing, page) == _passing.end()) _passing.push_back(page);
    }
    if (pages.empty()) return {};
    // Those already on the video are held too: one put there for a turn that this one replaced has not been drawn
    // yet, and would go as soon as that turn let it go. The rest are read on the workers and put on the video one
    // a frame. A page that cannot be read so, as one made in the run, is made when it is first drawn, as before: it
    // is not waited for.
    std::shared_ptr<PageHolding> holding = PerRun<Atlas>().Prepare(pages);
    return [holding = std::move(holding), pages = std::move(pages)] {
        return std::ranges::none_of(pages, &TexturePage::IsBeingRead);
    };
}

void Pager::CameToRest(int index) {
    std::vector<TexturePage*> shown;
    if (index < std::ssize(_frames) && _frames[index]) AddPagesInView(*_frames[index], shown);
    std::erase_if(_passing, [&](TexturePage* page) { return std::ranges::find(shown, page) != shown.end(); });
    // Were the player to turn back, the slide would make them ready again: they need not wait out their idle time.
    if (!_passing.empty()) PerRun<Atlas>().LetGoSoon(_passing);
    _passing.clear();
}

// By anchors, so that the pages stay in place when the window changes its shape.
void Pager::PlacePages() {
    _row->SetAnchors({-Position(), 0}, {1 - Position(), 1});
}

}  // namespace engine

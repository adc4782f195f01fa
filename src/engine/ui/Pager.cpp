#include "engine/ui/Pager.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

#include "engine/core/PerRun.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawOrder.h"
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

/// What the page in the frame draws when it is in view, as the frame would draw it: not what is hidden, faded out or
/// switched off, nor what its masks cut away, such as the far end of a long list.
std::vector<TexturePage*> PagesInView(Node& frame) {
    return DrawOrder::PagesDrawnIn(frame, frame.WorldRect());
}

}  // namespace

std::function<bool()> Pager::PrepareSlide(float from, int to) {
    std::vector<TexturePage*> shown, pages;
    const int first = static_cast<int>(std::floor(std::min<float>(from, to)));
    const int last = static_cast<int>(std::ceil(std::max<float>(from, to)));
    for (int index = std::max(first, 0); index <= last && index < std::ssize(_frames); ++index) {
        if (_frames[index]) std::ranges::copy(PagesInView(*_frames[index]), std::back_inserter(shown));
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
    if (index < std::ssize(_frames) && _frames[index]) shown = PagesInView(*_frames[index]);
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

/*
 * Sizes nodes to their content and arranges children in rows, columns and grids. Enabled layouts
 * refresh in the world's layout stage, and Rebuild runs the same refreshes at once. A group first
 * refreshes its children's layouts, then collects the children that take part and, if something
 * differs from the last time, hands them to Arrange. Arrange fits the group's own size before it
 * aligns anything, because the inner rectangle follows from that size.
 */
#include "engine/ui/Layout.h"

#include "engine/render/Graphic.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

namespace engine {

static const RegisterComponent<LayoutElement> registerLayoutElement{"LayoutElement"};
static const RegisterComponent<SizeFitter> registerSizeFitter{"SizeFitter"};
static const RegisterComponent<HorizontalLayout> registerHorizontalLayout{"HorizontalLayout"};
static const RegisterComponent<VerticalLayout> registerVerticalLayout{"VerticalLayout"};
static const RegisterComponent<GridLayout> registerGridLayout{"GridLayout"};

void ParseField(std::string_view text, Padding& padding) {
    std::vector<float> sides;
    for (std::string_view word : Words(text)) ParseField(word, sides.emplace_back());
    // The braces copy the number, so that assign is not given a reference into the vector it
    // overwrites.
    if (sides.size() == 1) sides.assign(4, float{sides.front()});
    if (sides.size() != 4) throw std::invalid_argument("expected one number, or left, top, right and bottom");
    padding = {sides[0], sides[1], sides[2], sides[3]};
}

void LayoutElement::Describe(Fields& fields) {
    fields("minSize", MinSize);
    fields("ignore", Ignore);
}

void Layout::Rebuild(Node& node) {
    // Children go first, since a parent places them by the sizes they end up with.
    for (const auto& child : node.Children()) Rebuild(*child);
    RefreshLayoutsOf(node);
}

void Layout::RefreshLayoutsOf(Node& node) {
    const Ref<Layout> layout = node.Get<Layout>();
    if (layout && layout->IsEnabled()) layout->Refresh();
}

void Layout::OnEnable() {
    World::Current().On(Stage::Layout).Subscribe(_running, [this] { Refresh(); });
}

void SizeFitter::Describe(Fields& fields) {
    fields("horizontal", _horizontal);
    fields("vertical", _vertical);
}

void SizeFitter::Refresh() {
    const Vec2 size = GetNode().Size();
    // A width that is to stay is passed on as the limit for the preferred size; a width that is to
    // be fitted passes 0. The node needs a Graphic to ask.
    const float widthLimit = _horizontal ? 0 : size.x;
    const Vec2 preferred = GetNode().Get<Graphic>()->PreferredSize(widthLimit);
    const Vec2 fitted(_horizontal ? preferred.x : size.x, _vertical ? preferred.y : size.y);
    if (fitted != size) GetNode().SetSize(fitted);
}

void LayoutGroup::Describe(Fields& fields) {
    fields("padding", _padding);
    fields("align", _align);
    fields("fit", _fit);
}

void LayoutGroup::Refresh() {
    for (const auto& child : GetNode().Children()) RefreshLayoutsOf(*child);
    const std::vector<Item> items = CollectItems();
    // A new order or minimum size counts as a change too. `_arrangedRect` is empty until the first
    // arrangement, so that one is not skipped.
    if (items == _arranged && GetNode().LocalRect() == _arrangedRect) return;
    Arrange(items);
    // Collected again because Arrange may resize the children and this node; the earlier sizes
    // would look like a change in the next frame.
    _arranged = CollectItems();
    _arrangedRect = GetNode().LocalRect();
}

std::vector<LayoutGroup::Item> LayoutGroup::CollectItems() const {
    std::vector<Item> items;
    for (const auto& child : GetNode().Children()) {
        const Ref<LayoutElement> element = child->Get<LayoutElement>();
        if (child->IsDestroyed() || !child->IsActiveSelf() || (element && element->Ignore)) continue;
        items.push_back({*child, child->Size(), element ? element->MinSize : Vec2(0)});
    }
    return items;
}

Rect LayoutGroup::InnerRect() const {
    const Rect outer = GetNode().LocalRect();
    return {outer.Min + Vec2(_padding.Left, _padding.Bottom), outer.Max - Vec2(_padding.Right, _padding.Top)};
}

Rect LayoutGroup::Aligned(Vec2 size, const Rect& area) const {
    const int place = static_cast<int>(_align);
    // Relies on the order of the enum, three to a row from the top: TopRight is 2 and gives (1,
    // 1), Left is 3 and gives (0, 0.5). Y points up, so a share of 1 is the top.
    const Vec2 share(place % 3 * 0.5f, 1 - place / 3 * 0.5f);
    const Vec2 min = area.Min + (area.Size() - size) * share;
    return {min, min + size};
}

void LayoutGroup::FitTo(int axis, float length) {
    if (!_fit) return;
    Vec2 size = GetNode().Size();
    size[axis] = length + _padding.Total()[axis];
    GetNode().SetSize(size);
}

void LayoutGroup::Put(Node& child, Vec2 centre) {
    // Takes off the offset from the node's origin to the middle of its rectangle, so that the
    // middle lands on `centre` wherever the origin lies.
    child.SetLocalPosition(centre - child.LocalRect().Center());
}

void LinearLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("spacing", _spacing);
    fields("expand", _expand);
}

void LinearLayout::Arrange(const std::vector<Item>& items) {
    const auto lengthOf = [this](const Item& item) { return (_expand ? item.MinSize : item.Room())[_axis]; };
    // Starts one spacing short, as there is one gap fewer than items: three of 100 with a spacing
    // of 10 make -10 + 330 = 320.
    float total = items.empty() ? 0 : -_spacing;
    for (const Item& item : items) total += lengthOf(item) + _spacing;
    FitTo(_axis, total);

    Vec2 lineSize = InnerRect().Size();
    // If those three expand into a line of 380, they share 60 and become 120 long each.
    const float surplus = _expand ? lineSize[_axis] - total : 0;
    lineSize[_axis] = total + surplus;
    const Rect line = Aligned(lineSize, InnerRect());

    float offset = 0;
    for (const Item& item : items) {
        Vec2 size = item.Size;
        const float length = lengthOf(item) + surplus / items.size();
        if (_expand) {
            size[_axis] = length;
            item.Child->SetSize(size);
        }
        // The item's slot, as wide across as the whole line. Without `expand`, a child smaller
        // than its minimum keeps its size and is aligned inside the larger slot.
        Rect place = line;
        place.Min[_axis] = _axis == 0 ? line.Min.x + offset : line.Max.y - offset - length;
        place.Max[_axis] = place.Min[_axis] + length;
        Put(*item.Child, Aligned(size, place).Center());
        offset += length + _spacing;
    }
}

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("cell", _cell);
    fields("spacing", _spacing);
    fields("columns", _columns);
    if (_columns < 1) fields.Reject("columns", "a grid needs a column");
    // Arrange divides by the columns, so the value is raised to 1 even when it was rejected.
    _columns = std::max(_columns, 1);
}

void GridLayout::Arrange(const std::vector<Item>& items) {
    const Vec2 pitch = _cell + _spacing;
    // Takes off the gap after the last cell; the maximum keeps a grid without rows from getting a
    // negative height.
    const auto blockOf = [&](int columns, int rows) { return glm::max(Vec2(columns, rows) * pitch - _spacing, 0.0f); };
    const int count = static_cast<int>(items.size());
    // Rounds the rows up: 7 items in 3 columns make (7 + 2) / 3 = 3.
    const Vec2 size = blockOf(_columns, (count + _columns - 1) / _columns);
    FitTo(1, size.y);

    const Rect block = Aligned(size, InnerRect());
    for (int index = 0; index < count; ++index) {
        const int row = index / _columns;
        // With cells of 100 and a spacing of 10, the seventh item is a row 100 wide in a block of
        // 320; centred, it starts 110 in.
        const float left = Aligned(blockOf(std::min(_columns, count - row * _columns), 1), block).Min.x;
        const Vec2 corner(left + index % _columns * pitch.x, block.Max.y - row * pitch.y);
        items[index].Child->SetSize(_cell);
        Put(*items[index].Child, corner + Vec2(_cell.x, -_cell.y) * 0.5f);
    }
}

}  // namespace engine

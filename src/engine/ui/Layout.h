#pragma once

#include "engine/scene/Node.h"

namespace engine {

enum class LayoutAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// "left top right bottom", or one number for all four.
struct Padding {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;

    Vec2 Total() const { return {Left + Right, Top + Bottom}; }
};

void ParseField(std::string_view text, Padding& padding);

/// Tells the parent's layout how to treat this node.
class LayoutElement final : public Component {
public:
    /// The node is given at least this much room.
    Vec2 MinSize{0};
    bool Ignore = false;

    void Describe(Fields& fields) override;
};

/// Sizes its node or places its children, in the layout stage of every frame in which it is running.
class Layout : public Component {
public:
    /// Lays out all that is at and below the node now, without waiting for the end of the frame.
    static void Rebuild(Node& node);

    void OnEnable() override;
    void OnDisable() override { _running.End(); }

protected:
    virtual void Refresh() = 0;
    static void RefreshLayoutsOf(Node& node);

private:
    Lifetime _running;
};

/// Gives its node the size that the node's label or image would like, on the chosen axes.
class SizeFitter final : public Layout {
public:
    void Describe(Fields& fields) override;

private:
    void Refresh() override;

    bool _horizontal = true;
    bool _vertical = false;
};

/// Places the active children in order. Their scales are ignored, and they are placed anew only when their number or
/// their sizes change, so a child may be animated in its place.
class LayoutGroup : public Layout {
public:
    void Describe(Fields& fields) override;

protected:
    struct Item {
        Ref<Node> Child;
        Vec2 Size;
        Vec2 MinSize;

        Vec2 Room() const { return glm::max(Size, MinSize); }
        bool operator==(const Item&) const = default;
    };

    virtual void Arrange(const std::vector<Item>& items) = 0;

    /// The node's rectangle without the padding.
    Rect InnerRect() const;
    /// Where a block of that size goes inside an area.
    Rect Aligned(Vec2 size, const Rect& area) const;
    /// With `fit`, makes the node as long on that axis as its content.
    void FitTo(int axis, float length);
    static void Put(Node& child, Vec2 centre);

private:
    void Refresh() override;
    std::vector<Item> CollectItems() const;

    Padding _padding;
    LayoutAlign _align = LayoutAlign::Center;
    bool _fit = false;

    std::vector<Item> _arranged;
    std::optional<Rect> _arrangedRect;
};

/// A row from left to right, or a column from the top down.
class LinearLayout : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

protected:
    explicit LinearLayout(int axis) : _axis(axis) {}

private:
    void Arrange(const std::vector<Item>& items) override;

    int _axis;
    float _spacing = 0;
    /// Sizes the children to fill the line: each gets its minimum size and an equal share of what is left.
    bool _expand = false;
};

class HorizontalLayout final : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(0) {}
};

class VerticalLayout final : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(1) {}
};

/// Equal cells in rows from the top down. A last row that is not full is aligned by itself.
class GridLayout final : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

private:
    void Arrange(const std::vector<Item>& items) override;

    Vec2 _cell{100};
    Vec2 _spacing{0};
    int _columns = 1;
};

}  // namespace engine

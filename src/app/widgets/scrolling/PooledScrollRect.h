#pragma once

#include <vector>

#include "contracts/Engine.h"
#include "engine/ui/ScrollView.h"

namespace pawlora {

/// Keeps only as many item views as fit in the scroll view on its node, and one more, and moves them along as the list
/// scrolls. The items run down from the top of the content, or rightwards from its left; the content needs no layout.
class PooledScrollRectBase : public Component {
public:
    void Describe(Fields& fields) override;
    /// The data must be there by now: after changing it, disable the component and enable it again.
    void OnEnable() override;
    void OnDisable() override { _listening.End(); }

    /// Shows the items of the present scroll position.
    virtual void ScrollMoved();

    ScrollView& ScrollRect() const { return *GetNode().Get<ScrollView>(); }

    float ElementSize = 100;
    TemplateRef Template;

protected:
    virtual int TotalNumElements() const = 0;
    virtual void Setup(Node& view, int index) = 0;

    const std::vector<Ref<Node>>& ActiveViews() const { return _activeViews; }

private:
    int ItemsAbove(int visible) const;
    void Rebuild(int first, int count);
    void Reuse(int first);
    void Bind(Node& view, int index);

    std::vector<Ref<Node>> _activeViews;
    int _lastCulledAbove = -1;
    Lifetime _listening;
};

template <class Data>
class PooledScrollRectElement : public Component {
public:
    virtual void Setup(int index, const std::vector<Data>& data) = 0;
};

template <class Data, std::derived_from<PooledScrollRectElement<Data>> Element>
class PooledScrollRect : public PooledScrollRectBase {
public:
    /// In the order in which they stand.
    std::vector<Ref<Element>> ActiveElements() const {
        std::vector<Ref<Element>> elements;
        for (const Ref<Node>& view : ActiveViews()) elements.push_back(view->Get<Element>());
        return elements;
    }

    std::vector<Data> ScrollListData;

protected:
    int TotalNumElements() const override { return static_cast<int>(ScrollListData.size()); }
    void Setup(Node& view, int index) override { view.Get<Element>()->Setup(index, ScrollListData); }
};

}  // namespace pawlora

#pragma once

#include "contracts/Engine.h"

namespace pawlora {

class PageScrollSnap;
class SwitcherGroup;

/// A row of pages made from templates, with a switch for each.
class MetaSwiper final : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

private:
    void AddSwitcher(const TemplateRef& source, int page);

    Ref<PageScrollSnap> _pager;
    Ref<SwitcherGroup> _switcherGroup;
    Ref<Node> _switcherContainer;
    int _startPage = 0;
    std::vector<TemplateRef> _pageTemplates;
    std::vector<TemplateRef> _switcherTemplates;
};

}  // namespace pawlora

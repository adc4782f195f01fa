#pragma once

#include "gameplay/pregame/PetScrollViewCell.h"

namespace engine {
class Carousel;
}

namespace pawlora {

class UiManager;

/// The row of pets: one cell for each, moved by the carousel control.
class ScrollViewPreGamePlay : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(ScrollViewContextPreGamePlay& context, UiManager& uiManager);

    void UpdateData(const std::vector<PetCellData>& data);
    /// The index is kept inside the list.
    void UpdateSelection(int index);
    void SelectNextCell() { UpdateSelection(SelectedIndex().Value() + 1); }
    void SelectPrevCell() { UpdateSelection(SelectedIndex().Value() - 1); }

    const Observable<int>& SelectedIndex() const { return _scrollContext->SelectedIndexProperty; }

private:
    void UpdateCells();

    Ref<Carousel> _scrollPositionController;
    TemplateRef _cellTemplate;
    /// From one cell to the next, as a share of the row, on a square screen.
    float _cellInterval = 0.5f;
    float _minCellInterval = 0;
    float _maxCellInterval = 1;
    float _singleScrollDuration = 0.4f;

    ScrollViewContextPreGamePlay* _scrollContext = nullptr;
    std::vector<Ref<PetScrollViewCell>> _cells;
};

}  // namespace pawlora

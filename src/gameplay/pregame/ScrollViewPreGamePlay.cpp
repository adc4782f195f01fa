/*
 * Lays the pets out in a row around the carousel's position. The carousel reports movement and
 * selection; movement places the cells again, and a selection is first written to the shared
 * context, where the controller listens. A pressed cell comes in through the same context and
 * starts a scroll to its index.
 */
#include "gameplay/pregame/ScrollViewPreGamePlay.h"

#include "app/windows/UiManager.h"
#include "engine/ui/Carousel.h"

namespace pawlora {

static const RegisterComponent<ScrollViewPreGamePlay> registerScrollViewPreGamePlay{"ScrollViewPreGamePlay"};

void ScrollViewPreGamePlay::Describe(Fields& fields) {
    fields("carousel", _scrollPositionController);
    fields("cell", _cellTemplate);
    fields("cellInterval", _cellInterval);
    fields("minCellInterval", _minCellInterval);
    fields("maxCellInterval", _maxCellInterval);
    fields("scrollDuration", _singleScrollDuration);
}

void ScrollViewPreGamePlay::Construct(ScrollViewContextPreGamePlay& context, UiManager& uiManager) {
    _scrollContext = &context;
    // With an interval of 0.5 and a scale factor of 0.6 the cells stand 0.3 apart, if the limits
    // allow it. The field is overwritten, so a second call would scale it again.
    _cellInterval = std::clamp(_cellInterval * uiManager.ScaleFactor(), _minCellInterval, _maxCellInterval);

    _scrollPositionController->Moved.Subscribe(*this, &ScrollViewPreGamePlay::UpdateCells);
    _scrollPositionController->ItemSelected.Subscribe(*this, [this](int index) {
        _scrollContext->SelectedIndexProperty.Set(index);
        UpdateCells();
    });
    context.PressedPetProperty.Subscribe(*this, [this](PetScrollViewCell& cell) { UpdateSelection(cell.DataIndex); });
}

void ScrollViewPreGamePlay::UpdateData(const std::vector<PetCellData>& data) {
    // Cells are reused: only the surplus is destroyed, and only what is lacking is created.
    for (; _cells.size() > data.size(); _cells.pop_back()) _cells.back()->GetNode().Destroy();
    while (_cells.size() < data.size()) _cells.push_back(_cellTemplate.Instantiate<PetScrollViewCell>(GetNode()));
    for (size_t index = 0; index < data.size(); ++index) {
        _cells[index]->DataIndex = static_cast<int>(index);
        _cells[index]->UpdateContent(data[index]);
    }
    _scrollPositionController->SetCount(static_cast<int>(data.size()));
    UpdateCells();
}

void ScrollViewPreGamePlay::UpdateSelection(int index) {
    // The selected index doesn't change here, but when the carousel reports ItemSelected.
    _scrollPositionController->ScrollTo(index, _singleScrollDuration);
}

void ScrollViewPreGamePlay::UpdateCells() {
    for (const Ref<PetScrollViewCell>& cell : _cells) {
        // The cell at the carousel's position stands at 0.5, the middle. With an interval of 0.3
        // and the carousel at 1, cell 2 stands at 0.8 and cell 3 at 1.1, which hides it.
        const float position = 0.5f + (cell->DataIndex - _scrollPositionController->Position()) * _cellInterval;
        cell->GetNode().SetActive(position >= 0 && position <= 1);
        cell->UpdatePosition(Clamp01(position));
    }
}

}  // namespace pawlora

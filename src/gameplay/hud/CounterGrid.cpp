/*
 * Picks the number of columns that allows the largest scale, scales its own node to it and sets
 * the cells in rows around the centre.
 */
#include "contracts/Engine.h"
#include "engine/ui/Layout.h"

namespace pawlora {

namespace {

/// Lays a level's goal counters out in centred rows, and scales itself to show them as large as its rectangle allows.
class CounterGrid final : public LayoutGroup {
public:
    void Describe(Fields& fields) override {
        LayoutGroup::Describe(fields);
        fields("cell", _cell);
        fields("largestScale", _largestScale);
    }

private:
    // Rounds up, so that a part row counts: 7 items in 3 columns take 3 rows.
    static int RowsOf(int count, int columns) { return (count + columns - 1) / columns; }

    float ScaleWith(int count, int columns) const {
        const Vec2 fit = GetNode().Size() / (_cell * Vec2(columns, RowsOf(count, columns)));
        return std::min({fit.x, fit.y, _largestScale});
    }

    void Arrange(const std::vector<Item>& items) override {
        const int count = std::ssize(items);
        if (count == 0) return;

        int columns = count;
        // Only a strictly larger scale wins, so a tie keeps the wider grid. For 5 items of 150 in
        // a 600 by 300 rectangle, 5 columns give 0.8, 4 give 1 and 3 give 1 again: 4 stay.
        for (int fewer = count - 1; fewer > 0; --fewer) {
            if (ScaleWith(count, fewer) > ScaleWith(count, columns)) columns = fewer;
        }
        GetNode().SetScale(ScaleWith(count, columns));

        for (int i = 0; i < count; ++i) {
            const int row = i / columns;
            // A short last row is centred by its own length: the fifth item in 4 columns lands at
            // x 0, half a cell below the middle.
            const int inRow = std::min(columns, count - row * columns);
            Put(*items[i].Child,
                _cell * Vec2(i % columns - (inRow - 1) / 2.0f, (RowsOf(count, columns) - 1) / 2.0f - row));
        }
    }

    Vec2 _cell{150};
    float _largestScale = 1;
};

const RegisterComponent<CounterGrid> registerCounterGrid{"CounterGrid"};

}  // namespace

}  // namespace pawlora

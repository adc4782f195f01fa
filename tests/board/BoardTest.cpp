/*
 * Turns a short grid and a settings string into a level sketch, bakes it and opens it on the
 * board, then writes the live slots back as text, so that a test can compare strings. Both ways of
 * opening share one routine, which also stores the size of the given grid. Reading the grid back
 * relies on that size, so a level has to be opened through them first. Swaps and double taps
 * settle the board before they return.
 */
#include "board/BoardTest.h"

#include "board/content/blocks/IBlock.h"
#include "board/session/SessionInfo.h"
#include "levels/sketch/LevelSketch.h"

namespace pawlora {
namespace {

constexpr int SpareRowWidth = 4;

std::string SymbolOf(const ISlotContent& content) {
    static const std::map<std::string, std::string> symbols{
        {"HorizontalBomb", "H"}, {"VerticalBomb", "V"},  {"SimpleBomb", "B"}, {"NodeBomb", "N"}, {"RocketChip", "R"},
        {"StoneChip", "S"},      {"Pearl", "P"},         {"Ingredient", "K"}, {"FleaChip", "F"}, {"FlowerChip", "W"},
        {"Crate", "C"},          {"UndeadBlocker", "X"}, {"LockBlock", "L"},  {"Ice", "I"},      {"Shell", "Q"},
        {"Glass", "G"},          {"Grass", "M"}};
    if (content.name() == "SimpleChip")
        return std::string(1, std::string_view("rgbypo").at(static_cast<int>(content.colored()->color)));
    const auto symbol = symbols.find(content.name());
    // Content without a symbol adds nothing to the cell, so most modifiers stay out of the text.
    if (symbol == symbols.end()) return "";
    const bool showsLayers = content.layered() && dynamic_cast<const IBlock*>(&content);
    return showsLayers ? symbol->second + std::to_string(content.layered()->layer) : symbol->second;
}

std::string CellText(const Slot* slot) {
    if (!slot) return "-";
    // "_" stands only for a slot with neither chip nor block, so glass on an otherwise empty slot
    // reads "_G".
    std::string text = slot->chip() ? SymbolOf(*slot->chip()) : slot->block() ? "" : "_";
    for (const ISlotContent* content : slot->Content()) {
        if (content != slot->chip()) text += SymbolOf(*content);
    }
    return text;
}

std::string Row(std::string_view cells, int width) {
    std::string row(cells);
    for (int x = Words(cells).size(); x < width; ++x) row += " -";
    return row + "\n";
}

}  // namespace

void BoardTest::Play(std::string_view grid, std::string_view settings) {
    Open(grid, settings, true);
}

void BoardTest::PlayAlone(std::string_view grid, std::string_view settings) {
    Open(grid, settings, false);
}

void BoardTest::Open(std::string_view grid, std::string_view settings, bool withSpareMove) {
    std::string sketch = "generators none\nbonus none\nphysic Straight\nstars 1000000 2000000 3000000\n";
    // Goal lines add up rather than replace one another, so the default goal is left out as soon
    // as the settings contain "goal".
    if (settings.find("goal") == settings.npos) sketch += "goal star\n";
    sketch += ReplaceAll(settings, ";", "\n") + "\nboard\n";

    const auto rows = Split(grid, '/');
    _size = {static_cast<int>(Words(rows[0]).size()), static_cast<int>(rows.size())};
    const int width = std::max(_size.x, withSpareMove ? SpareRowWidth : 0);
    // Swapping the last two chips would line up three reds. Rows count from the bottom, so these
    // two on top leave the grid's own coordinates as they are, and Grid() omits them.
    if (withSpareMove) sketch += Row("r r g r", width) + Row("", width);
    for (const std::string_view row : rows) sketch += Row(row, width);

    SessionInfo::RemoveSavedSession();
    board.Open(BakeLevel(sketch));
}

void BoardTest::Swap(int2 from, int2 to) {
    board.Swipe(from, to);
    board.Settle();
}

void BoardTest::DoubleTap(int2 cell) {
    board.Tap(cell);
    board.Tap(cell);
    board.Settle();
}

std::string BoardTest::Grid() const {
    std::string text;
    for (int y = _size.y - 1; y >= 0; --y) {
        for (int x = 0; x < _size.x; ++x) text += CellText(Slot::HasSlot(x, y)) + (x + 1 < _size.x ? " " : "");
        if (y > 0) text += " / ";
    }
    return text;
}

int BoardTest::Count(std::string_view templateName) {
    return ILiveContent::Count<ILiveContent>([&](const ILiveContent& each) { return each.name() == templateName; });
}

}  // namespace pawlora

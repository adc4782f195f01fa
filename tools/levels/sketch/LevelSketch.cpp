/*
 * Turns the text sketch of a level into its XML design. Baker reads the sketch line by line:
 * settings first, then grids of cells, where an overlay's text is appended to the board's cells in
 * _rows. After the last line it adds the default generators, unless they are turned off, and Write
 * makes the XML from the settings and cells. A cell is a run of one-letter symbols, some with a
 * digit or colour letters behind them, which WriteSymbol takes off the front one at a time. Errors
 * travel as exceptions, to which Explained adds the place.
 */
#include "levels/sketch/LevelSketch.h"

#include <fmt/format.h>

#include <charconv>
#include <pugixml.hpp>
#include <sstream>

#include "board/kit/int2.h"

namespace pawlora {
namespace {

using namespace Morvik::GameCore;
using Words = std::vector<std::string>;

// A letter's index here also picks its entry in ColorNames and is the number written to the mask,
// so both lists must keep the same order.
constexpr std::string_view ColorLetters = "rgbypo";
constexpr std::array ColorNames{"Red", "Green", "Blue", "Yellow", "Purple", "Orange"};
constexpr int UnknownColor = 100;
// Paired by index with ArrowSides: '>' is Right, '^' is Top, '<' is Left and 'v' is Bottom.
constexpr std::string_view Arrows = ">^<v";
constexpr std::array ArrowSides{"Right", "Top", "Left", "Bottom"};

// The numeric value goes into the design as the content's type: 0 for a chip, 1 for a block, 2 for
// a modifier. Reordering the names would change every baked level.
enum class Kind { Chip, Block, Modifier };

/// A symbol that stands for one content.
struct Symbol {
    char letter;
    const char* name;
    Kind kind;
    /// The layers that it has unless a digit follows; 0 for a content without layers.
    int layers = 0;
    /// The slot starts without a chip unless the cell names one.
    bool fillsSlot = false;
};

// "C3" is a crate with 3 layers and "C" one with 1. WriteSymbol looks for colour letters first,
// then here, then in its switch, so a new letter must not be in use in any of them, nor among the
// arrows.
constexpr std::array Symbols{
    Symbol{'H', "HorizontalBomb", Kind::Chip},       Symbol{'V', "VerticalBomb", Kind::Chip},
    Symbol{'B', "SimpleBomb", Kind::Chip},           Symbol{'N', "NodeBomb", Kind::Chip},
    Symbol{'R', "RocketChip", Kind::Chip},           Symbol{'S', "StoneChip", Kind::Chip},
    Symbol{'K', "Ingredient", Kind::Chip},           Symbol{'F', "FleaChip", Kind::Chip, 2},
    Symbol{'C', "Crate", Kind::Block, 1, true},      Symbol{'X', "UndeadBlocker", Kind::Block, 0, true},
    Symbol{'L', "LockBlock", Kind::Block, 1},        Symbol{'I', "Ice", Kind::Block},
    Symbol{'G', "Glass", Kind::Modifier, 1},         Symbol{'M', "Grass", Kind::Modifier},
    Symbol{'U', "IngredientHolder", Kind::Modifier},
};

// The whole text has to be a number that fits an int: "12a", an empty text and an overflowing
// value all throw.
int Number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
    return value;
}

// Everything from '#' on is a comment. A blank line or one that is all comment gives no words, and
// ReadLine skips it.
Words Split(const std::string& line) {
    std::istringstream stream(line.substr(0, line.find('#')));
    Words words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

std::string ToText(pugi::xml_node node) {
    std::ostringstream stream;
    node.print(stream, "  ");
    return stream.str();
}

// Returns the new node, so that callers can add attributes such as "color" or "coord"; the value
// then simply stays 0.
pugi::xml_node AddParameter(pugi::xml_node parent, const char* element, const std::string& name, int value = 0) {
    auto parameter = parent.append_child(element);
    parameter.append_attribute("name") = name.c_str();
    parameter.append_attribute("value") = value;
    return parameter;
}

pugi::xml_node AddContent(pugi::xml_node parent, const char* name, Kind kind) {
    auto content = parent.append_child("c");
    content.append_attribute("name") = name;
    content.append_attribute("type") = static_cast<int>(kind);
    return content;
}

/// Takes the digit at the front of `rest`, if there is one.
int TakeDigit(std::string_view& rest, int fallback) {
    // Takes one digit at most. In "C12" the crate gets 1 layer, and the 2 is then read as a symbol
    // of its own, which WriteSymbol refuses.
    if (rest.empty() || rest.front() < '0' || rest.front() > '9') return fallback;
    const int digit = rest.front() - '0';
    rest.remove_prefix(1);
    return digit;
}

// Good for one sketch only, as settings, rows and the document pile up in its fields.
class Baker {
public:
    std::string Bake(std::string_view sketch) {
        std::istringstream lines{std::string(sketch)};
        int lineNumber = 0;
        for (std::string line; std::getline(lines, line);) {
            ++lineNumber;
            Explained(fmt::format("line {}", lineNumber), [&] { ReadLine(Split(line)); });
        }
        if (_rows.empty()) throw std::runtime_error("the sketch has no board");
        // Must come before Write, which learns of these generators only from the '*' added to the
        // cells.
        PlaceDefaultGenerators();
        Write();
        return ToText(_document);
    }

private:
    static void Explained(const std::string& where, const std::function<void()>& step) {
        try {
            step();
        } catch (const std::out_of_range&) {
            throw std::runtime_error(where + ": a value is missing");
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(where + ": " + error.what());
        }
    }

    void ReadLine(const Words& words) {
        if (words.empty()) return;
        // A heading ends the settings for good, so they all have to stand above the first grid.
        // Each "over" starts again at the top row, which allows several overlays.
        if (words[0] == "board" || words[0] == "over") {
            _grid = words[0];
            _overRow = 0;
        } else if (_grid.empty()) {
            ReadSetting(words);
        } else {
            ReadRow(words);
        }
    }

    void ReadSetting(const Words& words) {
        const std::string& key = words[0];
        // Read before the key is looked at, so every setting needs at least one value. When a key
        // is repeated the last one counts, except that goals and drops add up.
        const std::string& value = words.at(1);
        if (key == "number")
            _number = Number(value);
        else if (key == "chapter")
            _chapter = Number(value);
        else if (key == "group")
            _group = Number(value);
        else if (key == "moves")
            _moves = Number(value);
        else if (key == "colors")
            ReadColors(value);
        else if (key == "stars")
            _stars = {Number(value), Number(words.at(2)), Number(words.at(3))};
        else if (key == "rewards")
            _rewards = {Number(value), Number(words.at(2)), Number(words.at(3))};
        else if (key == "physic")
            _physic = value;
        else if (key == "bonus")
            _bonus = value == "none" ? "" : value;
        else if (key == "generators")
            _defaultGenerators = value != "none";
        else if (key == "goal")
            _goals.push_back(words);
        else if (key == "drop")
            _drops.emplace_back(value, Number(words.at(2)));
        else
            throw std::runtime_error(fmt::format("\"{}\" is not a setting", key));
    }

    void ReadColors(const std::string& value) {
        // Letters alone name the colours themselves: "gby" fixes green, blue and yellow. Anything
        // else must be a number: "5" takes the first five letters, "rgbyp", and leaves the colours
        // unfixed.
        _fixedColors = value.find_first_not_of(ColorLetters) == value.npos;
        _colors = _fixedColors ? value : std::string(ColorLetters.substr(0, Number(value)));
    }

    void ReadRow(const Words& cells) {
        // The first row of the board sets the width for all later rows, those of overlays
        // included.
        if (!_rows.empty() && cells.size() != _rows[0].size()) throw std::runtime_error("the rows differ in length");
        if (_grid == "board") return _rows.push_back(cells);
        // An overlay may be shorter than the board. One that comes before any board row also ends
        // up here.
        if (_overRow == _rows.size()) throw std::runtime_error("the overlay is taller than the board");
        Words& row = _rows[_overRow++];
        for (size_t x = 0; x < cells.size(); ++x) {
            // Appends to what the cell has: "G2" laid over "r" gives "rG2". The marks "." and "-"
            // add nothing, and a hole in the board stays a hole.
            if (cells[x] != "." && cells[x] != "-" && row[x] != "-") row[x] += cells[x];
        }
    }

    int2 Size() const { return {static_cast<int>(_rows[0].size()), static_cast<int>(_rows.size())}; }

    // Positions count y from the bottom, while _rows has the top row first: on a board of 9 rows,
    // y = 0 is _rows[8]. The reference lets PlaceDefaultGenerators change the cell.
    std::string& Cell(int2 position) { return _rows[_rows.size() - 1 - position.y][position.x]; }

    /// The cells that have a slot, in the order that the design lists them.
    std::vector<int2> Slots() {
        std::vector<int2> slots;
        // Goes column by column, each from the bottom up: (0, 0), (0, 1) and so on. Only a cell
        // that is exactly "-" has no slot.
        for (int x = 0; x < Size().x; ++x) {
            for (int y = 0; y < Size().y; ++y) {
                if (Cell({x, y}) != "-") slots.push_back({x, y});
            }
        }
        return slots;
    }

    bool Has(int2 position, std::string_view symbols) {
        return Cell(position).find_first_of(symbols) != std::string::npos;
    }

    bool Uses(std::string_view symbols) {
        return std::ranges::any_of(Slots(), [&](int2 position) { return Has(position, symbols); });
    }

    void PlaceDefaultGenerators() {
        if (!_defaultGenerators) return;
        for (const int2 position : Slots()) {
            // A slot is a top if it lies in the highest row or under a hole, so a column split by
            // a hole gets two generators. The row is tested first, which keeps Cell from reaching
            // above the board.
            const bool isTop = position.y + 1 == Size().y || Cell(position + Side::Top) == "-";
            // Cells that already have a generator, a teleport exit or an UndeadBlocker get none.
            if (isTop && !Has(position, "*+EtX")) Cell(position) += '*';
        }
    }

    /// Designs name a colour by its place among the level's colours; the session maps that to the colour shown.
    int ColorKey(char letter) const {
        // With the colours "gby", 'b' has key 1 and 'r' throws.
        const size_t key = _colors.find(letter);
        if (key == _colors.npos) throw std::runtime_error(fmt::format("'{}' is not among the level's colours", letter));
        return static_cast<int>(key);
    }

    void AddColorList(pugi::xml_node parameter, std::string_view letters) const {
        for (size_t i = 0; i < letters.size(); ++i) {
            // The name also goes by the key and not by the letter: with the colours "gby", 'b' is
            // written as ColorNames[1], "Green". A '?' stands for a colour left open.
            parameter.append_attribute(fmt::format("color_{}", i).c_str()) =
                letters[i] == '?' ? "Unknown" : ColorNames[ColorKey(letters[i])];
        }
    }

    void Write() {
        auto level = _document.append_child("level");
        const std::string path = fmt::format("Chapters/{}.Chapter/{}.Group", _chapter, _group);
        WriteAttributes(level, path);
        level.append_child("parameters");
        // Each goal has at least a kind, goal[1], because ReadSetting has already asked for the
        // value behind the key.
        auto goals = level.append_child("goals");
        for (const Words& goal : _goals)
            Explained("goal " + goal[1], [&] { WriteGoal(goals.append_child("goal"), goal); });
        auto extensions = level.append_child("extensions");
        WriteWalls(extensions);
        WriteFlow(extensions);
        auto slots = level.append_child("slots");
        auto bigObjects = level.append_child("bigObjects");
        for (const int2 position : Slots()) {
            auto slot = slots.append_child("slot");
            slot.append_attribute("position") = position.ToString().c_str();
            Explained("cell " + position.ToString(), [&] { WriteContents(slot, Cell(position)); });
            // A shell is listed among the big objects and not in its slot, where 'Q' only keeps
            // the plain chip away.
            if (!Has(position, "Q")) continue;
            auto shell = bigObjects.append_child("bigObject");
            shell.append_attribute("position") = position.ToString().c_str();
            AddContent(shell, "Shell", Kind::Block);
        }
        level.append_child("editor").append_attribute("path") = path.c_str();
    }

    void WriteAttributes(pugi::xml_node level, const std::string& path) const {
        // Filled only when the sketch names its colours: "gby" gives "1,2,3". When it gives just a
        // number, the mask stays empty and r_colors is 1.
        std::vector<size_t> mask;
        if (_fixedColors) {
            for (const char letter : _colors) mask.push_back(ColorLetters.find(letter));
        }
        const auto set = [&](const char* name, const auto& value) {
            level.append_attribute(name) = fmt::format("{}", value).c_str();
        };
        set("type", "MatchThreeSwapRule");
        set("bonus", _bonus);
        set("number", _number);
        set("deep", 0);
        set("deepHeight", Size().y);
        set("color", _colors.size());
        set("r_colors", _fixedColors ? 0 : 1);
        set("size", Size().ToString());
        set("star1", _stars[0]);
        set("star2", _stars[1]);
        set("star3", _stars[2]);
        set("moves", _moves);
        set("path", path);
        set("physic", _physic);
        level.append_attribute("mask") = fmt::format("{}", fmt::join(mask, ",")).c_str();
        set("goalsCompletedExpReward", _rewards[0]);
        set("levelWonSoftCurrencyGain", _rewards[1]);
        set("movesLeftSoftCurrencyGain", _rewards[2]);
    }

    void WriteGoal(pugi::xml_node goal, const Words& words) const {
        const std::string& kind = words[1];
        // What follows the kind. ReadSetting guarantees the two words that are skipped here.
        const Words values(words.begin() + 2, words.end());
        auto type = goal.append_attribute("type");
        if (kind == "colors") {
            type = "ColorCollectionGoal";
            AddParameter(goal, "param", "count", values.size());
            // "goal colors 20 15" becomes count 2, count_0 20 and count_1 15.
            for (size_t i = 0; i < values.size(); ++i)
                AddParameter(goal, "param", fmt::format("count_{}", i), Number(values[i]));
        } else if (kind == "flowers") {
            type = "ColoredLayerCollectionGoal";
            // Values come in pairs of colour letters and a number: "goal flowers rg 3 b 2" makes
            // two targets, 3 flowers of r and g and 2 of b. With the last number left out, at()
            // throws and the error says that a value is missing.
            AddParameter(goal, "param", "target_collection_count", values.size() / 2);
            for (size_t i = 0; 2 * i < values.size(); ++i) {
                AddColorList(AddParameter(goal, "param", fmt::format("target_color_layers{}", i)), values[2 * i]);
                AddParameter(goal, "param", fmt::format("target_item_count{}", i), Number(values.at(2 * i + 1)));
            }
        } else if (kind == "ingredients") {
            type = "IngredientsGoal";
            AddParameter(goal, "param", "target", Number(values.at(0)));
            AddParameter(goal, "param", "active", Number(values.at(1)));
        } else {
            // Any other kind is written as the goal's type just as it stands, without a check, so
            // a goal class that needs no more than a count can be named directly in the sketch.
            type = kind == "star" ? "SingleStarGoal" : kind.c_str();
            if (!values.empty()) AddParameter(goal, "param", "count", Number(values[0]));
        }
    }

    static pugi::xml_node AddExtension(pugi::xml_node extensions, const char* type) {
        auto extension = extensions.append_child("exten");
        extension.append_attribute("type") = type;
        return extension;
    }

    static pugi::xml_node AddExtensionSlot(pugi::xml_node extension, int2 position) {
        auto slot = extension.append_child("slot");
        slot.append_attribute("coord") = position.ToString().c_str();
        return slot;
    }

    void WriteWalls(pugi::xml_node extensions) {
        // Without a wall in any cell the design gets no Wall extension at all; with one, only the
        // slots that have walls are listed.
        if (!Uses("|=")) return;
        auto walls = AddExtension(extensions, "Wall");
        for (const int2 position : Slots()) {
            if (!Has(position, "|=")) continue;
            auto slot = AddExtensionSlot(walls, position);
            AddParameter(slot, "param", "v", Has(position, "|"));
            AddParameter(slot, "param", "h", Has(position, "="));
        }
    }

    void WriteFlow(pugi::xml_node extensions) {
        if (!Uses(Arrows)) return;
        auto flow = AddExtension(extensions, "AntiGravitation");
        // Unlike the walls, one arrow anywhere makes every slot appear here.
        for (const int2 position : Slots()) {
            auto slot = AddExtensionSlot(flow, position);
            for (size_t i = 0; i < Arrows.size(); ++i) {
                // A slot without an arrow of its own flows down, as if it had a 'v'. A cell may
                // have several arrows, and then gets a pair of parameters for each.
                const bool byDefault = Arrows[i] == 'v' && !Has(position, Arrows);
                if (!byDefault && !Has(position, Arrows.substr(i, 1))) continue;
                AddParameter(slot, "param", ArrowSides[i], 1);
                AddParameter(slot, "param", fmt::format("draw_{}", ArrowSides[i]), 1);
            }
        }
    }

    void WriteContents(pugi::xml_node slot, std::string_view cell) {
        // Stays true until a symbol settles the chip. The & in the loop does not cut evaluation
        // short, so later symbols are still written after that.
        bool wantsChip = true;
        while (!cell.empty()) wantsChip &= !WriteSymbol(slot, cell);
        // "G2" gets a glass of 2 layers and this chip of no given colour. "rG2" has its chip
        // already, and "C" is left without one, but "Cr" is a crate together with a red chip.
        if (wantsChip) WritePlainChip(slot, UnknownColor);
    }

    static void WritePlainChip(pugi::xml_node slot, int color) {
        AddParameter(AddContent(slot, "SimpleChip", Kind::Chip), "p", "color").append_attribute("color") = color;
    }

    /// Takes one symbol off the front of `rest`. True when it settles which chip the slot starts with.
    bool WriteSymbol(pugi::xml_node slot, std::string_view& rest) {
        const char letter = rest.front();
        rest.remove_prefix(1);
        if (ColorLetters.find(letter) != ColorLetters.npos) {
            WritePlainChip(slot, ColorKey(letter));
            return true;
        }
        if (const auto symbol = std::ranges::find(Symbols, letter, &Symbol::letter); symbol != Symbols.end()) {
            auto content = AddContent(slot, symbol->name, symbol->kind);
            // Only contents with a default above 0 take a digit; behind any other, the digit is
            // refused as an unknown symbol.
            if (symbol->layers > 0) AddParameter(content, "p", "layer", TakeDigit(rest, symbol->layers));
            return symbol->kind == Kind::Chip || symbol->fillsSlot;
        }
        switch (letter) {
            case '_':
            // Settles that the slot starts without a chip, just as '_' does.
            case 'Q': return true;
            case 'W': WriteFlower(slot, rest); return true;
            case '*': AddContent(slot, "Generator", Kind::Modifier); break;
            case '+':
                AddParameter(AddContent(slot, "Generator", Kind::Modifier), "p", "condition_Ingredient", 1);
                break;
            case 'E': WriteExtendedGenerator(slot); break;
            case 'T': WriteTeleport(slot, TakeDigit(rest, 0)); break;
            // The exit writes nothing itself, as the entrance finds it by its text, but its digit
            // has to be taken off so that it is not read as a symbol.
            case 't': TakeDigit(rest, 0); break;
            case '.':
            case '|':
            case '=':
            case '<':
            case '>':
            case '^':
            // Walls and arrows are written by WriteWalls and WriteFlow; here they are only passed
            // over.
            case 'v': break;
            default: throw std::runtime_error(fmt::format("'{}' stands for nothing", letter));
        }
        return false;
    }

    void WriteFlower(pugi::xml_node slot, std::string_view& rest) const {
        // Takes all the colour letters that follow, so "Wrg" is one flower with two layers and
        // "Wrgb" throws. A plain chip's letter cannot stand directly behind a flower.
        const auto letters = rest.substr(0, rest.find_first_not_of("rgbypo?"));
        if (letters.empty() || letters.size() > 2) throw std::runtime_error("a flower has one or two colours");
        rest.remove_prefix(letters.size());
        auto flower = AddContent(slot, "FlowerChip", Kind::Chip);
        AddParameter(flower, "p", "layer", letters.size());
        AddColorList(AddParameter(flower, "p", "coloredLayer"), letters);
    }

    void WriteTeleport(pugi::xml_node slot, int pair) {
        for (const int2 exit : Slots()) {
            // "T3" leads to the first slot, in the order of Slots, whose cell contains "t3".
            if (Cell(exit).find(fmt::format("t{}", pair)) == std::string::npos) continue;
            AddParameter(AddContent(slot, "Teleport", Kind::Modifier), "p", "target").append_attribute("coord") =
                exit.ToString().c_str();
            return;
        }
        throw std::runtime_error(fmt::format("teleport {} has no exit", pair));
    }

    void WriteExtendedGenerator(pugi::xml_node slot) {
        // Reached only when some cell has an 'E', so a sketch without one needs no drops.
        if (_drops.empty()) throw std::runtime_error("the generator has nothing to drop");
        auto generator = AddContent(slot, "GeneratorExtended", Kind::Modifier);
        for (size_t i = 0; i < _drops.size(); ++i) {
            pugi::xml_document scratch;
            // A drop is written like a cell of its own, into a document that lives just for this
            // round. Only the first content is used; it is renamed to "case" and given its weight.
            WriteContents(scratch, _drops[i].first);
            auto record = scratch.first_child();
            record.set_name("case");
            AddParameter(record, "p", "_weight", _drops[i].second);
            // The case is stored as XML text inside the parameter and not as child nodes. Names
            // count from case1.
            AddParameter(generator, "p", fmt::format("case{}", i + 1)).text() = ToText(record).c_str();
        }
    }

    // The values here stand for any setting that the sketch leaves out.
    int _number = 1;
    int _chapter = 1;
    int _group = 1;
    int _moves = 20;
    // The level's colours as letters, always a part of ColorLetters. Their order decides the keys
    // that ColorKey gives.
    std::string _colors{ColorLetters};
    bool _fixedColors = true;
    std::array<int, 3> _stars{1000, 2000, 3000};
    std::array<int, 3> _rewards{1, 150, 5};
    std::string _physic = "Realistic";
    std::string _bonus = "BombsBonus";
    bool _defaultGenerators = true;
    std::vector<Words> _goals;
    // The cell text of each drop and its weight, in the order of the sketch.
    std::vector<std::pair<std::string, int>> _drops;

    /// The heading of the grid being read; empty among the settings.
    std::string _grid;
    // The row of _rows, counted from the top, that the next overlay line is laid on.
    size_t _overRow = 0;
    /// The top row first.
    std::vector<Words> _rows;
    pugi::xml_document _document;
};

}  // namespace

std::string BakeLevel(std::string_view sketch) {
    // A new Baker for each call, so no setting or row is carried over from another sketch.
    return Baker().Bake(sketch);
}

}  // namespace pawlora

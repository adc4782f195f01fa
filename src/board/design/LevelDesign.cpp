/*
 * Turns a level's XML into a design and back, and refuses a design that breaks the rules for play.
 * Parse calls Read, which fills the design, and then Validate; a design that comes from Read alone
 * has not been checked. The checks throw plain errors that say what is wrong, and Read and Check
 * turn them into a LevelDesignError that also says in which file or level. Names of elements and
 * attributes are shared by the reading and the writing half, so they must change together.
 */
#include "board/design/LevelDesign.h"

#include <fmt/format.h>

#include <span>

#include "board/content/blocks/IBigObject.h"
#include "board/content/bonus/CompleteBonus.h"
#include "board/content/goals/ILevelGoal.h"
#include "board/content/modifiers/SlotGeneratorExtended.h"
#include "board/kit/Content.h"
#include "board/rule/LevelRule.h"
#include "engine/core/PerRun.h"

namespace pawlora {
namespace {

/// Far beyond any board that fits on a screen, and small enough for grids of that size to be harmless.
constexpr int SizeLimit = 256;

// Gives the selected design a type of its own, by which PerRun finds it.
struct Selection {
    std::shared_ptr<LevelDesign> Design;
};

/// A generator's cases are XML inside XML, which would otherwise be read only when the level starts.
void CheckNestedRecords(const SlotContent& record) {
    const bool hasText =
        std::ranges::any_of(record.parameters, [](const LevelParameter& parameter) { return !parameter.Text.empty(); });
    // The cases are read only for the exception that a malformed one throws, and the result is
    // dropped.
    if (hasText && Content::GetTemplate<SlotGeneratorExtended>(record.name)) SlotGeneratorExtended::ReadCases(record);
}

/// Two entries of one colour would paint two colours of the board alike. Entries drawn for each session may repeat,
/// and so may those past the colours in play, which nothing paints with.
void CheckMask(std::span<const ItemColor> mask) {
    for (auto color = mask.begin(); color != mask.end(); ++color) {
        // The search ends just before the current entry, so it returns that entry when no earlier
        // one is equal. In red, blue, red the third entry finds the first and is refused. Colours
        // that are not physical may repeat.
        if (IsPhysicalColor(*color) && std::find(mask.begin(), color, *color) != color)
            throw std::runtime_error(fmt::format("\"mask\" names {} twice", ColorName(*color)));
    }
}

/// A big object stands on slots of the board, each cell of its shape on one.
void CheckCells(const BigObjectSettings& record, const std::set<int2>& slots) {
    const auto* bigObject = dynamic_cast<const IBigObject*>(Content::GetTemplate<ISlotContent>(record.content.name));
    // A name that has no template, or whose template is no big object, passes without an error.
    if (!bigObject) return;
    for (const int2 offset : bigObject->Shape()) {
        // An object at (2, 3) whose shape has the offset (1, 0) needs a slot at (3, 3).
        if (const int2 cell = record.position + offset; !slots.contains(cell)) {
            throw std::runtime_error(fmt::format("\"bigObjects\" has a {} at {} that covers {}, where there is no slot",
                                                 record.content.name, record.position.ToString(), cell.ToString()));
        }
    }
}

/// An editor path reads "Root/3.Some chapter/2.Some group".
LevelData ParseEditorPath(std::string_view path, int number) {
    const auto parts = Xml::Split(path, '/');
    // Such a path is let through before its parts are counted, and the level gets empty data.
    if (parts[0] == "WIP") return {};
    if (parts.size() < 3)
        throw std::runtime_error(fmt::format("The editor path \"{}\" names no chapter and group", path));
    // Only what stands before the first dot is parsed, so "3.Some chapter" gives 3. A part without
    // a dot is parsed whole.
    const auto index = [](std::string_view part) { return Xml::ParseInt(part.substr(0, part.find('.'))); };
    // The path "Root/3.Some chapter/2.Some group" of level 7 gives 3, 2 and 7.
    return {index(parts[1]), index(parts[2]), number};
}

std::vector<ItemColor> ParseMask(std::string_view text) {
    std::vector<ItemColor> colors;
    // An empty mask is valid: CheckPlayable then allows as many colours as there are physical
    // ones.
    if (text.empty()) return colors;
    for (const std::string_view piece : Xml::Split(text, ',')) colors.push_back(ParseItemColor(piece));
    return colors;
}

}  // namespace

EditorData EditorData::Deserialize(XmlElement element) {
    const auto text = [&](const char* name) { return std::string(Xml::Text(element, name)); };
    return {text("key"), text("path"), text("title")};
}

// Returned by reference, so a caller can also replace the selected design through it.
std::shared_ptr<LevelDesign>& LevelDesign::selected() {
    return engine::PerRun<Selection>().Design;
}

std::shared_ptr<LevelDesign> LevelDesign::Parse(std::string_view xml, std::string_view fileName) {
    auto design = Read(xml, fileName);
    design->Validate();
    return design;
}

std::shared_ptr<LevelDesign> LevelDesign::Read(std::string_view xml, std::string_view fileName) {
    try {
        // XML elements are handles into this document, which is gone when the block ends, so a
        // design must not keep one.
        pugi::xml_document document;
        auto design = std::make_shared<LevelDesign>(Deserialize(Xml::Parse(document, xml)));
        // The name is kept for Check, which puts it before the errors that it reports later.
        design->file = fileName;
        return design;
    } catch (const std::exception& error) {
        throw LevelDesignError(fmt::format("{}: {}", fileName, error.what()));
    }
}

LevelDesign LevelDesign::Deserialize(XmlElement element) {
    const auto children = [&](const char* name) { return Xml::Elements(Xml::Child(element, name)); };
    LevelDesign design;
    design.ReadAttributes(element);
    // This must follow ReadAttributes, which reads the total that is copied here.
    design.SetMovesCountValue(design._totalMovesCount);
    for (const XmlElement child : children("parameters"))
        design.parameters.push_back(LevelParameter::Deserialize(child));
    for (const XmlElement child : children("goals")) design.goals.push_back(LevelGoalInfo::Deserialize(child));
    for (const XmlElement child : children("extensions")) {
        // An extension for which no info comes back is left out, and the level loads without it.
        if (auto info = LevelExtensionInfo::CteateAndDeserialize(child)) design.extensions.push_back(std::move(*info));
    }
    for (const XmlElement child : children("slots")) design.slots.push_back(SlotSettings::Deserialize(child));
    for (const XmlElement child : Xml::Elements(element.child("bigObjects")))
        design.bigObjects.push_back(BigObjectSettings::Deserialize(child));
    if (const auto path = Xml::Child(element, "editor").attribute("path"))
        design.LevelData = ParseEditorPath(path.value(), design.number);
    return design;
}

void LevelDesign::ReadAttributes(XmlElement element) {
    type = Content::GetTemplate<LevelRule>(Xml::Text(element, "type"));
    bonus = Content::GetTemplate<CompleteBonus>(Xml::Text(element, "bonus"));
    number = Xml::Int(element, "number");
    // Only the exact text "1" switches this on; "true" does not.
    deep = Xml::Text(element, "deep") == "1";
    deepHeight = Xml::Int(element, "deepHeight");
    colorCount = Xml::Int(element, "color");
    fieldSize = Xml::Coordinate(element, "size");
    firstStarScore = Xml::Int(element, "star1");
    secondStarScore = Xml::Int(element, "star2");
    thirdStarScore = Xml::Int(element, "star3");
    _totalMovesCount = Xml::Int(element, "moves");
    // The value that the field already has serves as the fallback here and in the next two lines,
    // so a level without the attribute keeps the default.
    AllGoalsCompletedCardReward = Xml::Int(element, "goalsCompletedExpReward", AllGoalsCompletedCardReward);
    LevelWonSoftCurrencyGain = Xml::Int(element, "levelWonSoftCurrencyGain", LevelWonSoftCurrencyGain);
    MovesLeftSoftCurrencyGain = Xml::Int(element, "movesLeftSoftCurrencyGain", MovesLeftSoftCurrencyGain);
    path = Xml::Text(element, "path");
    // pugixml gives an empty string for a missing attribute, so a level may omit both this one and
    // the mask.
    chipPhysic = element.attribute("physic").value();
    mask = ParseMask(element.attribute("mask").value());
    // A level without this attribute has its colours randomized, while any value other than "1"
    // turns that off.
    randomizeColors = std::string_view(element.attribute("r_colors").as_string("1")) == "1";
}

void LevelDesign::Serialize(XmlElement element) const {
    WriteAttributes(element);
    WriteParameters(element.append_child("parameters"), "param");
    XmlElement list = element.append_child("goals");
    for (const auto& goal : goals) goal.Serialize(list.append_child("goal"));
    list = element.append_child("extensions");
    for (const auto& extension : extensions) extension.SerializeWithType(list.append_child("exten"));
    list = element.append_child("slots");
    for (const auto& slot : slots) slot.Serialize(list.append_child("slot"));
    list = element.append_child("bigObjects");
    for (const auto& bigObject : bigObjects) bigObject.Serialize(list.append_child("bigObject"));
}

void LevelDesign::WriteAttributes(XmlElement element) const {
    std::vector<int> maskValues;
    // Colours are written as their numbers, so a mask of the values 0, 2 and 5 becomes "0,2,5".
    for (const ItemColor color : mask) maskValues.push_back(static_cast<int>(color));
    Xml::Set(element, "type", TemplateName(type));
    Xml::Set(element, "bonus", TemplateName(bonus));
    Xml::Set(element, "number", number);
    Xml::Set(element, "deep", deep ? 1 : 0);
    Xml::Set(element, "deepHeight", deepHeight);
    Xml::Set(element, "color", colorCount);
    Xml::Set(element, "r_colors", randomizeColors ? 1 : 0);
    Xml::Set(element, "size", fieldSize);
    Xml::Set(element, "star1", firstStarScore);
    Xml::Set(element, "star2", secondStarScore);
    Xml::Set(element, "star3", thirdStarScore);
    // What is written is the current count, not `_totalMovesCount`; whoever reads the level back
    // takes it as the total.
    Xml::Set(element, "moves", MovesCountValue());
    Xml::Set(element, "path", path);
    Xml::Set(element, "physic", chipPhysic);
    Xml::Set(element, "mask", fmt::format("{}", fmt::join(maskValues, ",")));
    Xml::Set(element, "goalsCompletedExpReward", AllGoalsCompletedCardReward);
    Xml::Set(element, "levelWonSoftCurrencyGain", LevelWonSoftCurrencyGain);
    Xml::Set(element, "movesLeftSoftCurrencyGain", MovesLeftSoftCurrencyGain);
}

void LevelDesign::Validate() const {
    Check(&LevelDesign::CheckPlayable);
    // The goals come second because each goal's check is given the whole design, which has passed
    // CheckPlayable by then.
    Check(&LevelDesign::CheckGoals);
}

void LevelDesign::ValidateResumed() const {
    Check(&LevelDesign::CheckPlayable);
}

// Runs one group of checks and puts the origin before its error. A design without a file name is
// called by its number, as in "Level 12: ...". All standard exceptions are caught, so those from
// nested records get the same prefix.
void LevelDesign::Check(void (LevelDesign::*part)() const) const {
    try {
        (this->*part)();
    } catch (const std::exception& error) {
        throw LevelDesignError(
            fmt::format("{}: {}", file.empty() ? fmt::format("Level {}", number) : file, error.what()));
    }
}

void LevelDesign::CheckPlayable() const {
    if (_totalMovesCount < 1)
        throw std::runtime_error(fmt::format("\"moves\" is {}, but a level needs a move", _totalMovesCount));
    if (_totalMovesCount > maxMoves) {
        throw std::runtime_error(
            fmt::format("\"moves\" is {}, but a level has at most {}", _totalMovesCount, maxMoves));
    }

    const size_t available = ItemColorUtils::physiscalColors.size();
    // A fixed mask limits the colours to its own length: with 6 physical colours, a mask of 4
    // allows 4. With random colours or no mask, all 6 are allowed.
    const int colorLimit = randomizeColors || mask.empty() ? available : std::min(available, mask.size());
    if (colorCount < 1 || colorCount > colorLimit)
        throw std::runtime_error(fmt::format("The level has {} colours, but may have 1 to {}", colorCount, colorLimit));

    // The height of the area is checked besides that of the board, because the slots are placed
    // within the area. A zero passes this loop, and the next check refuses it for the width and
    // height with a message about "size".
    for (const int length : {width(), height(), area().height()}) {
        if (length < 0 || length > SizeLimit)
            throw std::runtime_error(fmt::format("A board cannot be {} cells across", length));
    }
    if (width() < 1 || height() < 1)
        throw std::runtime_error(fmt::format("\"size\" is {}, which leaves nothing to play on", fieldSize.ToString()));
    // Equal heights are allowed: with 9 rows, a "deepHeight" of 9 passes and 8 does not.
    if (deep && deepHeight < height()) {
        throw std::runtime_error(
            fmt::format("\"deepHeight\" is {}, but a deep level is at least its {} rows tall", deepHeight, height()));
    }
    // Only the entries in play are compared, 3 of a mask of 5 when the level has 3 colours. The
    // smaller number is taken because a span must not be cut longer than it is, which also covers
    // an empty mask. The count is known to be positive from the check above, so its conversion to
    // an unsigned type does no harm.
    if (!randomizeColors) CheckMask(std::span(mask).first(std::min<size_t>(colorCount, mask.size())));

    std::set<int2> positions;
    for (const SlotSettings& slot : slots) {
        if (!area().IsItInclude(slot.position)) {
            throw std::runtime_error(fmt::format("The slot at {} lies outside \"size\" {}{}", slot.position.ToString(),
                                                 fieldSize.ToString(),
                                                 deep ? fmt::format(" and \"deepHeight\" {}", deepHeight) : ""));
        }
        // The insertion fails for a position that is already in the set, which reveals the
        // duplicate.
        if (!positions.insert(slot.position).second)
            throw std::runtime_error(fmt::format("There are two slots at {}", slot.position.ToString()));
        for (const SlotContent& record : slot.content) CheckNestedRecords(record);
    }
    // Big objects may cover any slot of the level, so they are checked only when all positions
    // have been collected.
    for (const BigObjectSettings& bigObject : bigObjects) CheckCells(bigObject, positions);
}

void LevelDesign::CheckGoals() const {
    if (goals.empty()) throw std::runtime_error("\"goals\" is empty, so the level would be won before its first move");
    for (const LevelGoalInfo& goal : goals) {
        // This must precede the call of CheckEntry below, which goes through the template pointer.
        if (!goal.goalTemplate)
            throw std::runtime_error(
                fmt::format("\"goals\" has a goal \"{}\", which the game does not know", goal.type));
        // Adds the goal's name to the error, before Check adds the file or level. Only runtime
        // errors are renamed here; other exceptions reach Check as they are.
        try {
            goal.goalTemplate->CheckEntry(goal, *this);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(
                fmt::format("\"goals\" has a {}: {}", TemplateName(goal.goalTemplate), error.what()));
        }
    }
}

LevelDesign LevelDesign::Clone() const {
    LevelDesign copy = *this;
    // The member-wise copy alone is not relied on for slots: each is replaced by its own Clone.
    // The other members stay as the copy made them.
    for (SlotSettings& slot : copy.slots) slot = slot.Clone();
    return copy;
}

// Resets both move counts to the total and returns this same design, not a copy. Whoever needs the
// present counts afterwards must call Clone first.
LevelDesign& LevelDesign::GetPreparedLevelDesign() {
    SetMovesCountValue(_totalMovesCount);
    MoveLast = _totalMovesCount;
    return *this;
}

}  // namespace pawlora

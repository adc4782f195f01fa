// How a SessionInfo outlives the process. The save holds what changes in play; the rest comes from the level's design.

#include "board/content/blocks/IBigObject.h"
#include "board/content/goals/ILevelGoal.h"
#include "board/content/reactions/Reaction.h"
#include "board/extensions/ILevelExtension.h"
#include "board/field/FieldAssistant.h"
#include "board/field/Slot.h"
#include "board/rule/LevelRule.h"
#include "board/session/LevelAssistant.h"
#include "board/session/SessionAssistant.h"
#include "board/session/SessionInfo.h"
#include "engine/scene/World.h"
#include "engine/storage/StoredSettings.h"
#include "engine/text/Unicode.h"

namespace pawlora {
namespace {

bool SavesSessions() {
    return SessionAssistant::main() && SessionAssistant::main()->save_sessions;
}

// The element's name is the only record of the object's class, and the readers below look up the
// template by it. A changed name therefore cuts older saves off from their content.
XmlElement AppendNamedAfter(XmlElement parent, const ILiveContent& object) {
    return parent.append_child(object.name().c_str());
}

std::string MaskToText(const ColorMask& mask) {
    std::vector<std::string> pairs;
    for (const auto& [key, shown] : mask)
        pairs.push_back(fmt::format("{}:{}", static_cast<int>(key), static_cast<int>(shown)));
    return fmt::format("{}", fmt::join(pairs, ","));
}

ColorMask ParseMask(std::string_view text) {
    ColorMask mask;
    for (const std::string_view pair : Split(text, ',')) {
        const auto halves = Split(pair, ':');
        const ItemColor key = ParseItemColor(halves.front());
        const ItemColor shown = ParseItemColor(halves.back());
        // Exactly two halves are needed, since front and back alone would take "1:3:5" for 1 to 5.
        // A repeated key, as in "1:3,1:4", is refused too, because a colour can be shown in one
        // way only.
        if (halves.size() != 2 || !IsPhysicalColor(key) || !IsPhysicalColor(shown) || mask.ContainsKey(key)) {
            throw std::runtime_error(fmt::format("\"{}\" is not a colour mask", text));
        }
        mask.Set(key, shown);
    }
    return mask;
}

bool ParseFlag(std::string_view text) {
    if (!EqualsIgnoringCase(text, "True") && !EqualsIgnoringCase(text, "False"))
        throw std::runtime_error(fmt::format("\"{}\" is neither True nor False", text));
    return EqualsIgnoringCase(text, "True");
}

void WriteBoard(const LevelDesign& design, XmlElement slots, XmlElement bigObjects) {
    for (const SlotSettings& record : design.slots) {
        const Slot* slot = Slot::HasSlot(record.position);
        // A record of the design may have no slot on the field; its position is left out of the
        // save and so out of the resumed design.
        if (!slot) continue;
        slot->Serialize(slots.append_child("slot"));
        for (const ISlotContent* content : slot->Content()) {
            // A slot can list an object whose own slot is another one. The test on content->slot
            // keeps a big object from being written again for every slot that lists it.
            if (!dynamic_cast<const IBigObject*>(content) || content->slot != slot) continue;
            const XmlElement element = AppendNamedAfter(bigObjects, *content);
            Xml::Set(element, "position", slot->position);
            content->Serialize(element);
        }
    }
}

// Answers nullopt for a name without a template and leaves the decision to ReadBoard, which skips
// such an element inside a slot but throws for a big object.
std::optional<SlotContent> ReadContent(XmlElement element) {
    ISlotContent* contentTemplate = Content::GetTemplate<ISlotContent>(element.name());
    if (!contentTemplate) return std::nullopt;
    SlotContent record(contentTemplate->name(), SlotContent::GetContentType(*contentTemplate));
    contentTemplate->Deserialize(element, record);
    return record;
}

void ReadBoard(XmlElement root, LevelDesign& design) {
    // The design is a clone of the level and still has the level's first board in it, so each list
    // is emptied before its saved entries go in.
    design.slots.clear();
    for (const XmlElement element : Xml::Elements(Xml::Child(root, "slots"))) {
        SlotSettings& slot = design.slots.emplace_back(Xml::Coordinate(element, "position"));
        for (const XmlElement child : Xml::Elements(element)) {
            if (auto record = ReadContent(child)) slot.content.push_back(std::move(*record));
        }
    }
    design.bigObjects.clear();
    for (const XmlElement element : Xml::Elements(root.child("bigObjects"))) {
        auto record = ReadContent(element);
        if (!record) throw std::runtime_error(fmt::format("There is no big object <{}>", element.name()));
        design.bigObjects.push_back({Xml::Coordinate(element, "position"), std::move(*record)});
    }
}

/// A goal saves only its progress, which is laid over the design's entry for it.
void ReadGoals(XmlElement root, LevelDesign& design) {
    // The designed entries are set aside and the list is rebuilt in the order of the save, so a
    // designed goal that the save lacks is dropped.
    std::vector<LevelGoalInfo> designed = std::exchange(design.goals, {});
    for (const XmlElement element : Xml::Elements(Xml::Child(root, "goals"))) {
        ILevelGoal* goalTemplate = Content::GetTemplate<ILevelGoal>(element.name());
        if (!goalTemplate) continue;
        LevelGoalInfo& entry = design.goals.emplace_back(goalTemplate);
        if (const auto own = std::ranges::find(designed, goalTemplate, &LevelGoalInfo::goalTemplate);
            own != designed.end()) {
            entry = std::move(*own);
            // A designed entry serves once. With two designed goals of one template, the first
            // saved goal takes the first entry and the second takes the other; a third would start
            // with just its template.
            designed.erase(own);
        }
        goalTemplate->Deserialize(element, entry);
    }
}

void ReadExtensions(XmlElement root, LevelDesign& design) {
    design.extensions.clear();
    for (const XmlElement element : Xml::Elements(Xml::Child(root, "extensions"))) {
        if (ILevelExtension* extension = Content::GetTemplate<ILevelExtension>(element.name()))
            extension->Deserialize(element, design.extensions.emplace_back(extension));
    }
}

/// An unreadable text counts as any level's, so that its fault gets reported.
bool IsOfAnotherLevel(const std::string& text, int levelNumber) {
    pugi::xml_document document;
    document.load_string(text.c_str());
    // When the attribute is missing, as_int answers its argument, which makes the two sides equal
    // and the result false. FromXml then parses the text and logs the error.
    return document.document_element().attribute("level_number").as_int(levelNumber) != levelNumber;
}

}  // namespace

// Weighs each unit by its place and by the unit before it, so swapped characters show: "ab" (97,
// 98) gives 1*1*98 + 98*2*99 = 19502, and "ba" gives 99 + 99*2*98 = 19503. A change to the
// arithmetic or the number format makes existing saves fail the comparison in Load.
std::string CheckSumText(std::string_view text) {
    double sum = 0;
    uint32_t previous = 0;
    uint32_t place = 0;
    const auto add = [&](uint32_t unit) {
        // The product wraps in 32 unsigned bits and is then read as signed, so a large one can
        // count as negative: units 255 and 255 at place 32768 give 256*32768*256 = 2^31, which
        // adds -2147483648.
        sum += static_cast<int32_t>((previous + 1) * ++place * (unit + 1));
        previous = unit;
    };
    // The sum runs over UTF-16 code units.
    for (const char32_t code : DecodeUtf8(text)) {
        if (code < 0x10000) {
            add(code);
        } else {
            // A code point above 0xFFFF adds two units and advances the place twice: 0x1F600
            // becomes 0xD83D and 0xDE00.
            add(0xD800 + ((code - 0x10000) >> 10));
            add(0xDC00 + (code & 0x3FF));
        }
    }
    return fmt::format("{:.15G}", sum);
}

void SessionInfo::Save(bool force) const {
    // The force flag overrides only the session's own allowsToSave; with save_sessions off nothing
    // is written.
    if (!SavesSessions() || (!settings.allowsToSave && !force)) return;
    std::string text = ToXml();
    auto& store = Service<StoredSettings>();
    // Must come before the next line, which moves the text away.
    store.SetString(sessionCheckSumKey, CheckSumText(text));
    store.SetString(sessionSaveKey, std::move(text));
    store.Save();
}

std::shared_ptr<SessionInfo> SessionInfo::Load(int levelNumber) {
    if (!SavesSessions()) return nullptr;
    const auto& store = Service<StoredSettings>();
    const std::string text = store.GetString(sessionSaveKey);
    if (text.empty() || store.GetString(sessionCheckSumKey) != CheckSumText(text) ||
        IsOfAnotherLevel(text, levelNumber))
        return nullptr;
    std::shared_ptr<SessionInfo> session = FromXml(text);
    // Shares the pointer instead of copying the design: SessionAssistant::StartSession recognises
    // a resumed design by comparing the two pointers.
    if (session) LevelDesign::selected() = session->design;
    return session;
}

void SessionInfo::RemoveSavedSession() {
    auto& store = Service<StoredSettings>();
    store.DeleteKey(sessionSaveKey);
    store.DeleteKey(sessionCheckSumKey);
    store.Save();
}

std::string SessionInfo::ToXml() const {
    pugi::xml_document document;
    XmlElement root = document.append_child("session");
    Xml::Set(root, "level_number", level());
    Xml::Set(root, "Score", GetScore());
    Xml::Set(root, "moves_count", GetMovesCount());
    Xml::Set(root, "color_mask", MaskToText(colorMask));
    Xml::Set(root, "boosterSelected", _boosterSelected ? "True" : "False");
    Xml::Set(root, "deepIndex", deepIndex);

    rule->Serialize(root.append_child("rule"));
    const XmlElement slots = root.append_child("slots");
    WriteBoard(*design, slots, root.append_child("bigObjects"));
    XmlElement list = root.append_child("goals");
    for (const auto& goal : _goals) goal->Serialize(AppendNamedAfter(list, *goal));
    list = root.append_child("reactions");
    for (const auto& provider : _reactions)
        provider->Serialize(list.append_child(TypeName(typeid(*provider.get())).c_str()));
    list = root.append_child("extensions");
    for (const auto& extension : ILiveContent::GetAll<ILevelExtension>())
        extension->Serialize(AppendNamedAfter(list, *extension));
    return Xml::ToText(root);
}

std::shared_ptr<SessionInfo> SessionInfo::FromXml(std::string_view text) {
    try {
        pugi::xml_document document;
        return Restore(Xml::Parse(document, text));
    } catch (const std::exception& error) {
        Log::Error("The saved session cannot be resumed: {}", error.what());
        // An exception can come after Bake has emitted the rule and the goals, so the field is
        // removed before null is answered.
        FieldAssistant::main()->RemoveField();
        return nullptr;
    }
}

std::shared_ptr<SessionInfo> SessionInfo::Restore(XmlElement root) {
    const int number = Xml::Int(root, "level_number");
    const auto level = LevelAssistant::main()->GetDesign(number);
    if (!level) throw std::runtime_error(fmt::format("There is no level {}", number));
    LevelDesign design = level->Clone();
    design.SetMovesCountValue(Xml::Int(root, "moves_count"));
    ReadBoard(root, design);
    ReadGoals(root, design);
    ReadExtensions(root, design);
    design.ValidateResumed();

    auto session = std::make_shared<SessionInfo>();
    session->_resumed = true;
    // Design and mask go in first, because Bake reads the design and afterwards both setters do
    // nothing.
    session->SetDesign(std::move(design));
    session->SetMask(ParseMask(Xml::Text(root, "color_mask")));
    // Generates no colours, since the saved board already has those that were drawn.
    session->Bake(false);
    session->Score.Set(Xml::Int(root, "Score"));
    // Bake puts a deep level's window at its start and emits the rule, so the saved index and the
    // rule's saved state can only be applied after it.
    session->deepIndex = Xml::Int(root, "deepIndex");
    session->_boosterSelected = ParseFlag(Xml::Text(root, "boosterSelected"));
    // The element must be there, but the game has no class of reaction provider that could be made from it.
    Xml::Child(root, "reactions");
    session->rule->Deserialize(root.child("rule"));
    return session;
}

}  // namespace pawlora

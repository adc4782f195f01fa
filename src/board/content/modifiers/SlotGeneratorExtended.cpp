#include "board/content/modifiers/SlotGeneratorExtended.h"

#include "board/content/modifiers/SlotGenerator.h"
#include "board/field/Slot.h"
#include "board/kit/Utils.h"
#include "board/session/SessionInfo.h"

namespace pawlora {

static const RegisterComponent<SlotGeneratorExtended> registerSlotGeneratorExtended{"SlotGeneratorExtended"};

namespace {

float WeightOf(const SlotContent& record) {
    return record["_weight"].Float;
}

/// The colour shown for one of the design; a random one when it is not in play.
ItemColor ShownColor(ItemColor designed) {
    const ColorMask& mask = SessionInfo::current()->colorMask;
    return mask.ContainsKey(designed) ? mask.Get(designed) : Utils::GetRandom(mask.Values());
}

}  // namespace

void SlotGeneratorExtended::Describe(Fields& fields) {
    ISlotModifier::Describe(fields);
    fields("delay", _delay);
}

std::vector<SlotContent> SlotGeneratorExtended::ReadCases(const SlotContent& info) {
    std::vector<SlotContent> cases;
    for (const LevelParameter& parameter : info.parameters) {
        // Looking a parameter up adds it, so a record may hold some that are no cases.
        if (parameter.Text.empty()) continue;
        pugi::xml_document document;
        SlotContent record = SlotContent::Deserialize(Xml::Parse(document, parameter.Text));
        if (WeightOf(record) > 0 && Content::GetTemplate<ISlotContent>(record.name)) cases.push_back(std::move(record));
    }
    return cases;
}

void SlotGeneratorExtended::OnSetupByContentInfo(Slot& home, SlotContent& info) {
    _cases = ReadCases(info);
    // The board waits for a generator to fill its slot, so one that has nothing to give must not stay.
    if (_cases.empty()) {
        home.DetachContent(this);
        Kill();
        return;
    }
    Every(_delay, [this] {
        if (!RequestGeneration(*slot)) return;
        if (const SlotContent* chosen = PickCase()) Generate(*chosen);
    });
}

void SlotGeneratorExtended::Serialize(XmlElement element) const {
    for (const SlotContent& record : _cases) record.Serialize(element.append_child("case"));
}

void SlotGeneratorExtended::Deserialize(XmlElement element, SlotContent& record) {
    int number = 0;
    for (XmlElement saved : element.children("case")) {
        // Reading it here refuses a damaged save before any board is built from it.
        SlotContent::Deserialize(saved);
        record[fmt::format("case{}", ++number)].Text = Xml::ToText(saved);
    }
}

const SlotContent* SlotGeneratorExtended::PickCase() const {
    float total = 0;
    for (const SlotContent& record : _cases) total += WeightOf(record);
    float roll = Random::Game().Range(0.0f, total);
    for (const SlotContent& record : _cases) {
        roll -= WeightOf(record);
        if (roll <= 0) return &record;
    }
    return nullptr;
}

void SlotGeneratorExtended::Generate(SlotContent record) {
    const Ref<ISlotContent> content = Content::Emit<ISlotContent>(record.name, &slot->GetNode());
    if (const IColored* colored = content->colored();
        colored && (IsColored(colored->color) || record.HasParameter("color"))) {
        record["color"].ItemColor = ShownColor(record["color"].ItemColor);
    }
    content->Setup(*slot);
    if (const auto setup = content.As<INeedToBeSetup>()) setup->OnSetupByContentInfo(*slot, record);
}

}  // namespace pawlora

/*
 * Refills a slot with chips while the board lets it. LateUpdate asks RequestGeneration whether a
 * chip may come now, and Generate then takes it from the first source that has one: the charge,
 * the special chips, or a plain chip of a drawn colour. Each special chip has a controller whose
 * Key names its value in the level record and in a save alike, so a changed key loses saved
 * values. Nothing is made before OnSetupByContentInfo has run.
 */
#include "board/content/modifiers/SlotGenerator.h"

#include "board/content/chips/SimpleChip.h"
#include "board/field/FieldAssistant.h"
#include "board/field/Slot.h"
#include "board/kit/Utils.h"
#include "board/rule/LevelRule.h"
#include "board/session/SessionAssistant.h"
#include "board/session/SessionInfo.h"

namespace pawlora {

static const RegisterComponent<SlotGenerator> registerSlotGenerator{"SlotGenerator"};

// Chips with a condition come first, then those that come by chance alone. A chip with both
// interfaces is placed among the first but gets a null condition, so it is judged by its
// probability. The order matters, because Generate takes the first controller that passes.
std::vector<GeneratedChipController> GeneratedChipController::ForAllTemplates() {
    std::vector<GeneratedChipController> controllers;
    const std::vector<IChip*> chips = Content::GetTemplateList<IChip>();
    const auto comesByChance = [](IChip* chip) { return dynamic_cast<IGeneratedWithProbability*>(chip) != nullptr; };
    for (IChip* chip : chips) {
        const auto* condition = dynamic_cast<IGeneratedWithCondition*>(chip);
        if (condition) controllers.push_back({*chip, comesByChance(chip) ? nullptr : condition});
    }
    for (IChip* chip : chips) {
        if (comesByChance(chip) && !dynamic_cast<IGeneratedWithCondition*>(chip))
            controllers.push_back({*chip, nullptr});
    }
    return controllers;
}

std::string GeneratedChipController::Key() const {
    return (_condition ? "condition_" : "probability_") + _chip->name();
}

void GeneratedChipController::Read(const SlotContent& record) {
    const LevelParameter& parameter = record[Key()];
    // A condition is held as exactly 0 or 1, which CanItBeGenerated relies on when it compares
    // with 1. A probability of 1.4 becomes 1.
    _value = _condition ? parameter.Bool() : Clamp01(parameter.Float);
}

void GeneratedChipController::Serialize(XmlElement generator) const {
    // A condition is written without decimals and a probability with two, so 0.256 is saved as
    // 0.26.
    Xml::Set(generator.append_child(Key().c_str()), "value", fmt::format("{:.{}f}", _value, _condition ? 0 : 2));
}

bool GeneratedChipController::CanItBeGenerated() const {
    // A chance is drawn anew on each call, so asking twice may give two answers.
    return _condition ? _value == 1 && _condition->GenerationCondition() : Random::Game().Value() < _value;
}

bool RequestGeneration(const Slot& slot) {
    if (slot.GetCurrentContent() || slot.IsLockedForFalling || !ISlotContent::gravityLockers().empty()) return false;
    if (!SessionAssistant::main() || !SessionAssistant::main()->IsEnabled()) return false;

    LevelRule& rule = *SessionInfo::current()->rule;
    // This comes after the checks above, so a refused request leaves a waiting board waiting. The
    // mode is read again below, and any mode but Gravity refuses.
    if (rule.GetMode() == PlayingMode::Wait) rule.SetMode(PlayingMode::Gravity);
    return rule.GetMode() == PlayingMode::Gravity;
}

bool SlotGenerator::CanBeSetInNewSlot(const LevelDesign& design, const SlotSettings& record) const {
    return record.position.y == design.area().up();
}

void SlotGenerator::OnSetupByContentInfo(Slot&, SlotContent& info) {
    _generatedChips = GeneratedChipController::ForAllTemplates();
    for (GeneratedChipController& controller : _generatedChips) controller.Read(info);
    // Read through a const view, because looking a parameter up in a mutable record adds it.
    const std::vector<ItemColor>& charge = std::as_const(info)["charge"].Colors;
    _charge.assign(charge.begin(), charge.end());
    _working = true;
}

void SlotGenerator::Serialize(XmlElement element) const {
    for (const GeneratedChipController& controller : _generatedChips) controller.Serialize(element);
    // Generate takes colours off the front, so only what is left of the queue is saved, and an
    // empty queue writes no element.
    if (_charge.empty()) return;
    std::vector<int> numbers;
    for (ItemColor color : _charge) numbers.push_back(static_cast<int>(color));
    element.append_child("charge").text() = fmt::format("{}", fmt::join(numbers, ";")).c_str();
}

void SlotGenerator::Deserialize(XmlElement element, SlotContent& record) {
    for (const GeneratedChipController& controller : GeneratedChipController::ForAllTemplates()) {
        const std::string key = controller.Key();
        if (const XmlElement saved = element.child(key.c_str())) record[key].Float = Xml::Float(saved, "value");
    }
    if (const XmlElement charge = element.child("charge")) {
        for (std::string_view color : Split(charge.text().get(), ';'))
            record["charge"].Colors.push_back(ParseItemColor(color));
    }
}

void SlotGenerator::LateUpdate() {
    if (_working && RequestGeneration(*slot)) Generate();
}

void SlotGenerator::Generate() {
    const auto create = [this](const IChip* chip, ItemColor color) {
        FieldAssistant::main()->CreateNewContent(chip, slot.Get(), Vec2(0), color);
    };
    const IChip* plain = Content::GetTemplate<SimpleChip>();

    // Special chips are asked only once the charge is used up, and the first that passes wins.
    // With two chances of 0.2 and 0.5, the second chip comes in 0.8 * 0.5 = 0.4 of the cases and a
    // plain chip in the other 0.4.
    if (!_charge.empty()) {
        create(plain, _charge.front());
        _charge.pop_front();
    } else if (const auto special = std::ranges::find_if(_generatedChips, &GeneratedChipController::CanItBeGenerated);
               special != _generatedChips.end()) {
        create(&special->Chip(), ItemColor::Unknown);
    } else {
        create(plain, DrawColor());
    }
}

ItemColor SlotGenerator::DrawColor() {
    std::vector<ItemColor> colors = SessionInfo::current()->colorMask.Values();
    const auto [beforeLast, last] = _generatedColors;
    // After red and red, red is struck from red, blue and green. If red is all there is, its count
    // equals the size and it stays, so the list is not emptied.
    if (beforeLast == last && std::ranges::count(colors, last) < std::ssize(colors)) std::erase(colors, last);
    // Only colours drawn here enter this history; charged colours and special chips do not.
    _generatedColors = {last, Utils::GetRandom(colors)};
    return _generatedColors.back();
}

}  // namespace pawlora

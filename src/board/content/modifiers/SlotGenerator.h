#pragma once

#include <array>
#include <deque>
#include <vector>

#include "board/content/modifiers/ISlotModifier.h"

namespace pawlora {

/// What one generator knows of one kind of special chip.
class GeneratedChipController {
public:
    /// One for each special chip of the registry, in the order that they are asked in.
    static std::vector<GeneratedChipController> ForAllTemplates();

    IChip& Chip() const { return *_chip; }
    /// The name of its parameter in a generator's record: "probability_" or "condition_", then the chip's name.
    std::string Key() const;

    void Read(const SlotContent& record);
    void Serialize(XmlElement generator) const;
    bool CanItBeGenerated() const;

private:
    GeneratedChipController(IChip& chip, const IGeneratedWithCondition* condition)
        : _chip(&chip), _condition(condition) {}

    IChip* _chip;
    /// Null for a chip that comes by chance.
    const IGeneratedWithCondition* _condition;
    /// The probability, or 1 for a condition that is switched on.
    float _value = 0;
};

/// Whether a generator in this slot should make something now. A waiting board is set falling for it.
bool RequestGeneration(const Slot& slot);

/// Fills its slot whenever that is empty: with a queued colour, else a special chip, else a plain chip at random.
class SlotGenerator : public ISlotModifier, public IDefaultSlotContent, public INeedToBeSetup {
public:
    bool CanBeSetInNewSlot(const LevelDesign& design, const SlotSettings& slot) const override;
    void OnSetupByContentInfo(Slot& slot, SlotContent& info) override;
    void Serialize(XmlElement element) const override;
    void Deserialize(XmlElement element, SlotContent& record) override;

    void LateUpdate() override;

private:
    void Generate();
    /// Never the same three times in a row, unless there is only one.
    ItemColor DrawColor();

    /// A generator that is added during play stays idle.
    bool _working = false;
    std::vector<GeneratedChipController> _generatedChips;
    std::deque<ItemColor> _charge;
    std::array<ItemColor, 2> _generatedColors{ItemColor::Unknown, ItemColor::Unknown};
};

}  // namespace pawlora

#pragma once

#include <optional>

#include "board/design/LevelParameter.h"

namespace pawlora {

class ISlotContent;

/// The record of one content of a slot. Its colour is the parameter "color".
class SlotContent : public Parameterized {
public:
    enum class Type { Chip, Block, Modifier, Unknown };

    SlotContent() = default;
    SlotContent(std::string name, Type type) : name(std::move(name)), type(type) {}

    static Type GetContentType(const ISlotContent& content);

    void Serialize(XmlElement element) const;
    static SlotContent Deserialize(XmlElement element);

    /// Of the content's template.
    std::string name;
    Type type = Type::Unknown;
};

/// The record of one slot of the board.
class SlotSettings {
public:
    explicit SlotSettings(int2 position = {}) : position(position) {}

    SlotContent* chip() { return Find(SlotContent::Type::Chip); }
    const SlotContent* chip() const { return const_cast<SlotSettings*>(this)->chip(); }
    SlotContent* block() { return Find(SlotContent::Type::Block); }
    const SlotContent* block() const { return const_cast<SlotSettings*>(this)->block(); }
    /// The block, else the chip.
    const SlotContent* current() const { return block() ? block() : chip(); }

    /// Removes every chip record and appends this one.
    void SetChip(std::optional<SlotContent> record) { Replace(SlotContent::Type::Chip, std::move(record)); }
    void SetBlock(std::optional<SlotContent> record) { Replace(SlotContent::Type::Block, std::move(record)); }

    bool HasContent(std::string_view name) const;
    SlotContent* GetSlotContent(std::string_view name);

    /// A copy in the order that a slot is built in: the modifiers, the one chip, the one block.
    SlotSettings Clone() const;

    void Serialize(XmlElement element) const;
    static SlotSettings Deserialize(XmlElement element);

    int2 position;
    std::vector<SlotContent> content;

private:
    SlotContent* Find(SlotContent::Type type);
    void Replace(SlotContent::Type type, std::optional<SlotContent> record);
};

/// The record of a content that covers several slots.
struct BigObjectSettings {
    /// Of the slot that anchors it.
    int2 position;
    SlotContent content;

    void Serialize(XmlElement element) const;
    static BigObjectSettings Deserialize(XmlElement element);
};

}  // namespace pawlora

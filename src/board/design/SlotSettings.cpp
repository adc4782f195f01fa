#include "board/design/SlotSettings.h"

#include "board/content/blocks/IBlock.h"
#include "board/content/chips/IChip.h"
#include "board/content/modifiers/ISlotModifier.h"

namespace pawlora {

SlotContent::Type SlotContent::GetContentType(const ISlotContent& content) {
    if (dynamic_cast<const IChip*>(&content)) return Type::Chip;
    if (dynamic_cast<const IBlock*>(&content)) return Type::Block;
    return dynamic_cast<const ISlotModifier*>(&content) ? Type::Modifier : Type::Unknown;
}

void SlotContent::Serialize(XmlElement element) const {
    Xml::Set(element, "name", name);
    Xml::Set(element, "type", static_cast<int>(type));
    WriteParameters(element, "p");
}

SlotContent SlotContent::Deserialize(XmlElement element) {
    SlotContent record(std::string(Xml::Text(element, "name")), static_cast<Type>(Xml::Int(element, "type")));
    record.ReadParameters(element, "p");
    return record;
}

bool SlotSettings::HasContent(std::string_view name) const {
    return std::ranges::find(content, name, &SlotContent::name) != content.end();
}

SlotContent* SlotSettings::GetSlotContent(std::string_view name) {
    const auto found = std::ranges::find(content, name, &SlotContent::name);
    return found != content.end() ? &*found : nullptr;
}

SlotSettings SlotSettings::Clone() const {
    SlotSettings copy = *this;
    if (chip()) copy.SetChip(*chip());
    if (block()) copy.SetBlock(*block());
    return copy;
}

void SlotSettings::Serialize(XmlElement element) const {
    Xml::Set(element, "position", position);
    for (const SlotContent& record : content) record.Serialize(element.append_child("c"));
}

SlotSettings SlotSettings::Deserialize(XmlElement element) {
    SlotSettings slot(Xml::Coordinate(element, "position"));
    for (const XmlElement child : element.children("c")) slot.content.push_back(SlotContent::Deserialize(child));
    return slot;
}

SlotContent* SlotSettings::Find(SlotContent::Type type) {
    const auto found = std::ranges::find(content, type, &SlotContent::type);
    return found != content.end() ? &*found : nullptr;
}

void SlotSettings::Replace(SlotContent::Type type, std::optional<SlotContent> record) {
    std::erase_if(content, [type](const SlotContent& old) { return old.type == type; });
    if (record) content.emplace_back(std::move(*record)).type = type;
}

void BigObjectSettings::Serialize(XmlElement element) const {
    Xml::Set(element, "position", position);
    content.Serialize(element.append_child("c"));
}

BigObjectSettings BigObjectSettings::Deserialize(XmlElement element) {
    return {Xml::Coordinate(element, "position"), SlotContent::Deserialize(Xml::Child(element, "c"))};
}

}  // namespace pawlora

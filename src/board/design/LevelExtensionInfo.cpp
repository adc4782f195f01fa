#include "board/design/LevelExtensionInfo.h"

#include "board/extensions/ILevelExtension.h"
#include "board/kit/Content.h"

namespace pawlora {

void SlotExtension::Serialize(XmlElement element) const {
    Xml::Set(element, "coord", coord);
    WriteParameters(element, "param");
}

SlotExtension SlotExtension::Deserialize(XmlElement element) {
    SlotExtension record(Xml::Coordinate(element, "coord"));
    record.ReadParameters(element, "param");
    return record;
}

SlotExtension* LevelExtensionInfo::At(int2 coord, bool create) {
    std::set<int2> seen;
    std::erase_if(slotParameters, [&](const SlotExtension& record) { return !seen.insert(record.coord).second; });
    const auto found = std::ranges::find(slotParameters, coord, &SlotExtension::coord);
    if (found != slotParameters.end()) return &*found;
    return create ? &slotParameters.emplace_back(coord) : nullptr;
}

const SlotExtension* LevelExtensionInfo::GetSlot(int2 coord) const {
    const auto found = std::ranges::find(slotParameters, coord, &SlotExtension::coord);
    return found != slotParameters.end() ? &*found : nullptr;
}

void LevelExtensionInfo::SerializeWithType(XmlElement element) const {
    if (!extensionTemplate) return;
    Xml::Set(element, "type", TemplateName(extensionTemplate));
    Write(element);
}

std::optional<LevelExtensionInfo> LevelExtensionInfo::CteateAndDeserialize(XmlElement element) {
    if (!element.attribute("type")) return std::nullopt;
    LevelExtensionInfo info(Content::GetTemplate<ILevelExtension>(Xml::Text(element, "type")));
    info.Read(element);
    return info;
}

void LevelExtensionInfo::Serialize(XmlElement parent) const {
    Write(parent.append_child("info"));
}

void LevelExtensionInfo::Deserialize(XmlElement parent) {
    Read(Xml::Child(parent, "info"));
}

void LevelExtensionInfo::Write(XmlElement element) const {
    for (const SlotExtension& record : slotParameters) record.Serialize(element.append_child("slot"));
    for (const LevelParameter& parameter : levelParameters) parameter.Serialize(element.append_child("level"));
}

void LevelExtensionInfo::Read(XmlElement element) {
    for (const XmlElement child : element.children("slot")) slotParameters.push_back(SlotExtension::Deserialize(child));
    for (const XmlElement child : element.children("level"))
        levelParameters.push_back(LevelParameter::Deserialize(child));
}

}  // namespace pawlora

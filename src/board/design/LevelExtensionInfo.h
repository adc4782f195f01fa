#pragma once

#include <optional>

#include "board/design/LevelParameter.h"

namespace pawlora {

class ILevelExtension;

/// What one level extension says about one slot.
class SlotExtension : public Parameterized {
public:
    explicit SlotExtension(int2 coord) : coord(coord) {}

    void Serialize(XmlElement element) const;
    static SlotExtension Deserialize(XmlElement element);

    int2 coord;
};

/// The record of a level extension.
class LevelExtensionInfo {
public:
    explicit LevelExtensionInfo(ILevelExtension* extensionTemplate = nullptr) : extensionTemplate(extensionTemplate) {}

    /// The slot's record, made on request. Records that repeat an earlier coordinate are dropped.
    SlotExtension* At(int2 coord, bool create);
    /// The first record of that coordinate, or null.
    const SlotExtension* GetSlot(int2 coord) const;

    /// The form of a level design, which names the template. An element that names none gives no record.
    void SerializeWithType(XmlElement element) const;
    static std::optional<LevelExtensionInfo> CteateAndDeserialize(XmlElement element);

    /// The form of a saved session, where the parent element is named after the template.
    void Serialize(XmlElement parent) const;
    void Deserialize(XmlElement parent);

    /// Null when the registry has no extension of the name that the design gives.
    ILevelExtension* extensionTemplate;
    std::vector<LevelParameter> levelParameters;
    std::vector<SlotExtension> slotParameters;

private:
    void Write(XmlElement element) const;
    void Read(XmlElement element);
};

}  // namespace pawlora

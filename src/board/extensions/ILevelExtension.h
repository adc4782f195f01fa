#pragma once

#include "board/design/LevelExtensionInfo.h"
#include "board/kit/ILiveContent.h"

namespace pawlora {

/// A rule for the whole board that belongs to no single slot.
class ILevelExtension : public ILiveContent {
public:
    /// Applies the extension. All slots exist by then, with their contents and their neighbours.
    virtual void Setup(LevelExtensionInfo& record) = 0;

    virtual void Serialize(XmlElement element) const { info.Serialize(element); }
    /// Runs on the template.
    virtual void Deserialize(XmlElement element, LevelExtensionInfo& record) { record.Deserialize(element); }

    LevelExtensionInfo info;
};

}  // namespace pawlora

#include "board/design/LevelGoalInfo.h"

#include "board/content/goals/ILevelGoal.h"
#include "board/kit/Content.h"

namespace pawlora {

void LevelGoalInfo::Serialize(XmlElement element) const {
    Xml::Set(element, "type", TemplateName(goalTemplate));
    WriteParameters(element, "param");
}

LevelGoalInfo LevelGoalInfo::Deserialize(XmlElement element) {
    const std::string_view type = Xml::Text(element, "type");
    LevelGoalInfo info(Content::GetTemplate<ILevelGoal>(type));
    info.type = type;
    info.ReadParameters(element, "param");
    return info;
}

}  // namespace pawlora

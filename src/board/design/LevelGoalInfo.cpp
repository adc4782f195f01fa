#include "board/design/LevelGoalInfo.h"

#include "board/content/goals/ILevelGoal.h"
#include "board/kit/Content.h"

namespace pawlora {

void LevelGoalInfo::Serialize(XmlElement element) const {
    Xml::Set(element, "type", TemplateName(goalTemplate));
    WriteParameters(element, "param");
}

LevelGoalInfo LevelGoalInfo::Deserialize(XmlElement element) {
    LevelGoalInfo info(Content::GetTemplate<ILevelGoal>(Xml::Text(element, "type")));
    info.ReadParameters(element, "param");
    return info;
}

}  // namespace pawlora

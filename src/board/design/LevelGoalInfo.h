#pragma once

#include "board/design/LevelParameter.h"

namespace pawlora {

class ILevelGoal;

/// A goal of a level design.
class LevelGoalInfo : public Parameterized {
public:
    explicit LevelGoalInfo(ILevelGoal* goalTemplate = nullptr) : goalTemplate(goalTemplate) {}

    void Serialize(XmlElement element) const;
    static LevelGoalInfo Deserialize(XmlElement element);

    /// Null when the registry has no goal of the name that the design gives.
    ILevelGoal* goalTemplate;
    /// The name that the design gives, for its errors.
    std::string type;
};

}  // namespace pawlora

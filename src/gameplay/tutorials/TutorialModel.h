#pragma once

#include <map>

#include "gameplay/tutorials/TutorialData.h"

namespace pawlora {

/// Every tutorial of the game: those that open a level, and those that a screen asks for by an id.
class TutorialModel {
public:
    static constexpr std::string_view LEVELS_PATH = "Tutorials/Levels/";
    static constexpr std::string_view CONTEXTUAL_PATH = "Tutorials/Contextual/";

    void LoadDefaultTutorialsFromResources() { LoadFiles("Default"); }
    /// A file that cannot be read is logged and left out.
    void LoadFiles(std::string_view suffix);
    /// Of two with one level or id the later wins. One with the other list's trigger, or an empty id, is ignored.
    void SetTutorialData(const std::vector<TutorialData>& levels, const std::vector<TutorialData>& contextual);

    /// Null when there is none.
    TutorialData* GetLevelTutorialDataForCurrentLevel();
    TutorialData* GetContextualTutorialDataById(const std::string& id);

    std::map<int, TutorialData> LevelTutorials;
    std::map<std::string, TutorialData> ContextualTutorials;
};

}  // namespace pawlora

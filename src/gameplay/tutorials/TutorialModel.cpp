/*
 * Loads tutorials from two folders and keeps them in two maps, one keyed by level and one by id.
 * Loading goes through SetTutorialData, which drops entries that do not fit their map, and both
 * getters look up with Find.
 */
#include "gameplay/tutorials/TutorialModel.h"

#include "board/session/SessionInfo.h"
#include "engine/core/Resources.h"

namespace pawlora {

namespace {

std::vector<TutorialData> LoadFolder(std::string_view path, std::string_view suffix) {
    std::vector<TutorialData> tutorials;
    for (const std::string& file : Resources::List(fmt::format("{}{}", path, suffix), ".xml")) {
        // Guarded file by file, so one that fails does not cost the rest of the folder.
        Guarded(nullptr, [&] { tutorials.push_back(LoadData<TutorialData>(file)); });
    }
    return tutorials;
}

// The pointer leads into the map: later insertions leave it valid, but assigning the same key
// again changes the tutorial behind it.
template <class Key>
TutorialData* Find(std::map<Key, TutorialData>& tutorials, const Key& key) {
    const auto found = tutorials.find(key);
    return found == tutorials.end() ? nullptr : &found->second;
}

}  // namespace

void TutorialModel::LoadFiles(std::string_view suffix) {
    SetTutorialData(LoadFolder(LEVELS_PATH, suffix), LoadFolder(CONTEXTUAL_PATH, suffix));
}

// Neither map is cleared, so a second load merges with the first: a new entry for level 5 replaces
// the old one, while level 6 stays.
void TutorialModel::SetTutorialData(const std::vector<TutorialData>& levels,
                                    const std::vector<TutorialData>& contextual) {
    for (const TutorialData& tutorial : levels) {
        if (tutorial.TriggerType == TriggerType::LevelStart) LevelTutorials[tutorial.ShowOnLevel] = tutorial;
    }
    for (const TutorialData& tutorial : contextual) {
        if (tutorial.TriggerType != TriggerType::ManuallyWithId || tutorial.Id.empty()) continue;
        ContextualTutorials[tutorial.Id] = tutorial;
    }
}

TutorialData* TutorialModel::GetLevelTutorialDataForCurrentLevel() {
    const SessionInfo* session = SessionInfo::current();
    return session ? Find(LevelTutorials, session->level()) : nullptr;
}

TutorialData* TutorialModel::GetContextualTutorialDataById(const std::string& id) {
    return Find(ContextualTutorials, id);
}

}  // namespace pawlora

/*
 * Translates between global and local level numbers, hands out level designs and moves the
 * player's progress on. The chapters are loaded on first use and kept, while the designs cover
 * only the rest of one group and are read again when a level outside them is asked for.
 * Replacements take precedence over both the files and their errors. A win is worked out by
 * `ProgressAfterWinning`, which looks at the level that follows, then stored by
 * `StoreChapterProgress`, and only then does `NextLevelNumber` move.
 */
#include "meta/rules/levels/PawloraLevelDataUtility.h"

#include <algorithm>
#include <ranges>
#include <tuple>

#include "app/config/BuildTypeHelper.h"
#include "board/design/LevelDesign.h"
#include "contracts/AnalyticsEventName.h"
#include "contracts/AnalyticsSignal.h"
#include "engine/core/Resources.h"
#include "meta/rules/Earn.h"
#include "state/PlayerProgress.h"
#include "state/PlayerResources.h"

namespace pawlora {

namespace {

constexpr int DifficultyGroupsPerChapter = 3;

// Gives a reference into the chapter, so the chapter must outlive it. Throws instead of returning
// nothing, because the callers use the group at once.
const DifficultyGroup& GroupOf(const ChapterData& chapter, int globalLevel) {
    for (const DifficultyGroup& group : chapter.DifficultyGroups) {
        if (group.Contains(globalLevel)) return group;
    }
    throw std::out_of_range(fmt::format("no group of chapter {} holds level {}", chapter.Index, globalLevel));
}

std::shared_ptr<LevelDesign> FindDesign(const std::vector<std::shared_ptr<LevelDesign>>& designs, int number) {
    const auto found = std::ranges::find(designs, number, &LevelDesign::number);
    return found == designs.end() ? nullptr : *found;
}

}  // namespace

PawloraLevelDataUtility::PawloraLevelDataUtility(pawlora::MapData& map, PlayerProgress& progress,
                                                 PlayerResources& resources, SignalBus& signals)
    : MapData(map), _progress(progress), _resources(resources), _signals(signals) {}

const std::vector<ChapterData>& PawloraLevelDataUtility::ChaptersData() const {
    if (!_chapters) _chapters = LoadChapters();
    return *_chapters;
}

const ChapterData* PawloraLevelDataUtility::ChapterOf(int globalLevel) const {
    for (const ChapterData& chapter : ChaptersData()) {
        if (chapter.Contains(globalLevel)) return &chapter;
    }
    return nullptr;
}

void PawloraLevelDataUtility::LoadDesigns(int globalLevel) {
    // Comes before the early return so that `_designs` holds a list, if an empty one, after each
    // call; `GetLevelDesign` dereferences it without a check. What a caller still holds from
    // `Designs()` is emptied here too.
    _designs.emplace();
    _unreadable.clear();
    const ChapterData* chapter = ChapterOf(globalLevel);
    if (!chapter || (chapter->Index == ChapterData::WorkInProgress && BuildTypeHelper::IsProduction())) return;

    const DifficultyGroup& group = GroupOf(*chapter, globalLevel);
    int number = globalLevel;
    // In a group of levels 11 to 20, asking for 14 gives the local number 4, so three names are
    // dropped and the first file read is that of 14.
    for (const std::string& name : group.LevelNames | std::views::drop(group.LocalLevelNumber(globalLevel) - 1)) {
        const std::string file = fmt::format("Levels/{}.xml", name);
        // Whether a level can be played is asked when it starts, so that a faulty one spoils no other.
        try {
            _designs->push_back(LevelDesign::Read(Resources::Read(file), file));
        } catch (const LevelDesignError& error) {
            _unreadable.emplace(number, error.what());
        } catch (const ResourceError& error) {
            // A file that is missing is refused like one that cannot be read.
            _unreadable.emplace(number, error.what());
        }
        // Stands outside the `try` so that a file that failed is counted too; otherwise later
        // errors would be kept under the wrong level.
        ++number;
    }
}

const std::vector<std::shared_ptr<LevelDesign>>& PawloraLevelDataUtility::Designs() {
    if (!_designs) LoadDesigns(_progress.NextLevelNumber.Value());
    return *_designs;
}

// Looks first for an unreadable replacement, then for a replacement design, then among the loaded
// designs. Null means that no such level exists, whereas a level whose file failed throws with the
// kept reason.
std::shared_ptr<LevelDesign> PawloraLevelDataUtility::GetLevelDesign(int levelNumber) {
    if (const auto unreadable = _unreadableReplacements.find(levelNumber); unreadable != _unreadableReplacements.end())
        throw LevelDesignError(unreadable->second);
    std::shared_ptr<LevelDesign> design = FindDesign(_replacements, levelNumber);
    if (!design) {
        // The loaded list may start after the wanted level: if it begins at 14 and 13 is asked
        // for, the group is read again from 13. A level that failed before is not in the list
        // either, so its file gets another try.
        if (!FindDesign(Designs(), levelNumber)) LoadDesigns(levelNumber);
        design = FindDesign(*_designs, levelNumber);
        if (const auto unreadable = _unreadable.find(levelNumber); !design && unreadable != _unreadable.end())
            throw LevelDesignError(unreadable->second);
    }
    // Done for the level asked for and not in `LoadDesigns`, which leaves the rest of the group
    // unprepared.
    if (design) design->GetPreparedLevelDesign();
    return design;
}

void PawloraLevelDataUtility::ReplaceDesign(std::shared_ptr<LevelDesign> design) {
    _unreadableReplacements.erase(design->number);
    std::erase(_replacements, FindDesign(_replacements, design->number));
    _replacements.push_back(std::move(design));
}

void PawloraLevelDataUtility::ReplaceWithUnreadable(int levelNumber, std::string reason) {
    std::erase(_replacements, FindDesign(_replacements, levelNumber));
    _unreadableReplacements.insert_or_assign(levelNumber, std::move(reason));
}

std::shared_ptr<LevelDesign> PawloraLevelDataUtility::GetDesign(int levelNumber) {
    RecentlyPlayedLevel = levelNumber;
    return GetLevelDesign(levelNumber);
}

// If the last level is 120, then 0 and -3 read as level 1, and 500 reads as 120. With no chapters
// at all there is nothing to fall back on, and it throws.
LevelData PawloraLevelDataUtility::ConvertGlobalToLocal(int globalLevel) const {
    globalLevel = std::max(globalLevel, 1);
    if (!ChapterOf(globalLevel) && !ChaptersData().empty()) globalLevel = ChaptersData().back().LastLevelNumber;

    const ChapterData* chapter = ChapterOf(globalLevel);
    if (!chapter) throw std::out_of_range(fmt::format("no chapter holds level {}", globalLevel));
    const DifficultyGroup& group = GroupOf(*chapter, globalLevel);
    return {chapter->Index, group.Index, group.LocalLevelNumber(globalLevel)};
}

LevelData& PawloraLevelDataUtility::ConvertLocalToGlobal(LevelData& level) {
    level.LevelNumber = GetGlobalLevelNumber(level);
    return level;
}

int PawloraLevelDataUtility::GetGlobalLevelNumber(const LevelData& level) {
    // The first level of a group has the local number 1, hence the `- 1`: in a group that starts
    // at 21, local number 3 is 21 - 1 + 3 = 23.
    return GetDifficultyGroupDataFor(level).FirstLevelNumber - 1 + level.LevelNumber;
}

const DifficultyGroup& PawloraLevelDataUtility::GetDifficultyGroupDataFor(const LevelData& level) const {
    const auto chapter = std::ranges::find(ChaptersData(), level.Chapter, &ChapterData::Index);
    if (chapter == ChaptersData().end() || chapter->DifficultyGroups.empty()) {
        throw std::out_of_range(fmt::format("chapter {} has no levels", level.Chapter));
    }
    const std::vector<DifficultyGroup>& groups = chapter->DifficultyGroups;
    // A locked chapter's entry has group 0, which is raised to 1. A finished chapter's entry has a
    // group one past its last, such as 4 of 3, which is not found and falls back to the first.
    const auto group = std::ranges::find(groups, std::max(level.DifficultyGroup, 1), &DifficultyGroup::Index);
    return group == groups.end() ? groups.front() : *group;
}

const std::string& PawloraLevelDataUtility::GetLevelBackground(int globalLevel) const {
    // Chapters beyond the map's entries start over from the first scenery: with 5 entries, chapter
    // 6 gives 5 % 5 = 0. The inner `max` avoids a division by zero on an empty map, where `at`
    // then throws.
    const size_t entry = std::max(ConvertGlobalToLocal(globalLevel).Chapter, 1) - 1;
    return MapData.Chapters.at(entry % std::max<size_t>(MapData.Chapters.size(), 1)).Background;
}

const std::string& PawloraLevelDataUtility::BoardBackground() const {
    return GetLevelBackground(_progress.NextLevelNumber.Value());
}

int PawloraLevelDataUtility::LastTutorialLevel() const {
    return ChaptersData().at(ChapterData::Tutorial).DifficultyGroups.at(0).LastLevelNumber;
}

std::string PawloraLevelDataUtility::GetCurrentLevelDescription() const {
    return ConvertGlobalToLocal(_progress.NextLevelNumber.Value()).ToString();
}

void PawloraLevelDataUtility::UpdatePlayerProgressAndIncrementNextLevelNumber() {
    const int won = _progress.NextLevelNumber.Value();
    const LevelData entry = ProgressAfterWinning(won);
    // Finishing a chapter counts here as well, since its entry also moves to a higher group
    // number.
    if (entry.DifficultyGroup != ConvertGlobalToLocal(won).DifficultyGroup) CompleteDifficultyGroup();
    StoreChapterProgress(entry);
    _progress.NextLevelNumber.Set(won + 1);
}

void PawloraLevelDataUtility::StoreChapterProgress(const LevelData& entry) {
    // Goes upwards because `OpenChapter` appends at the end of the list, where position must stay
    // chapter - 1. After the loop the entry's own place is sure to exist.
    for (int chapter = 1; chapter <= entry.Chapter; ++chapter) OpenChapter(chapter);
    if (entry.DifficultyGroup > 1) OpenChapter(entry.Chapter + 1);
    if (entry.Chapter != ChapterData::WorkInProgress) _progress.LevelDataList.At(entry.Chapter - 1) = entry;
    _progress.React();
}

void PawloraLevelDataUtility::ReachLevel(const LevelData& level) {
    for (int chapter = ChapterData::Tutorial; chapter < level.Chapter; ++chapter) {
        const LevelData finished = ProgressAfterWinning(ChaptersData().at(chapter).LastLevelNumber);
        const auto& reached = _progress.LevelDataList;
        if (chapter <= std::ssize(reached)) {
            const LevelData& entry = reached[chapter - 1];
            // Compares the group first and the level second. If the finished entry is (4, 10), an
            // entry at (3, 12) is behind it and gets overwritten, while one at (4, 10) is left
            // alone.
            if (std::tie(entry.DifficultyGroup, entry.LevelNumber) >=
                std::tie(finished.DifficultyGroup, finished.LevelNumber))
                continue;
        }
        StoreChapterProgress(finished);
    }
    StoreChapterProgress(level);
}

LevelData PawloraLevelDataUtility::ProgressAfterWinning(int globalLevel) {
    const LevelData won = ConvertGlobalToLocal(globalLevel);
    const int nextLevel = GetGlobalLevelNumber(won) + 1;
    std::optional<LevelData> next;
    try {
        if (const auto nextDesign = GetLevelDesign(nextLevel)) next = nextDesign->LevelData.value_or(LevelData{});
    } catch (const LevelDesignError&) {
        // The win counts all the same: the chapters tell where the next level lies, and its start refuses it.
        next = ConvertGlobalToLocal(nextLevel);
    }

    // With 10 levels in each of three groups, winning level 4 of group 1 gives (1, 5), and winning
    // level 10 of it gives (2, 1). Winning the chapter's last level gives (4, 10): a group that
    // does not exist marks the chapter as finished. A missing next design counts as the end of the
    // chapter too.
    if (!next || won.Chapter < next->Chapter) return {won.Chapter, won.DifficultyGroup + 1, won.LevelNumber};
    if (won.DifficultyGroup < next->DifficultyGroup) return {won.Chapter, next->DifficultyGroup, 1};
    return {won.Chapter, won.DifficultyGroup, won.LevelNumber + 1};
}

void PawloraLevelDataUtility::CompleteDifficultyGroup() {
    IsDifficultyGroupComplete = true;
    Earn(_resources.Keys, AMOUNT_OF_KEYS_RECEIVED_FOR_COMPLETING_DIFFICULTY_GROUP);
}

// Appends an open entry if the chapter is just past the end of the list, and turns a locked entry,
// one with group and level both 0, into its first level. A chapter with progress is left
// untouched, so opening it again on every win does no harm.
void PawloraLevelDataUtility::OpenChapter(int chapter) {
    if (chapter > std::ssize(_progress.LevelDataList)) {
        _progress.LevelDataList.Add({chapter, 1, 1});
        return;
    }
    LevelData& entry = _progress.LevelDataList.At(chapter - 1);
    if (entry.DifficultyGroup != 0 || entry.LevelNumber != 0) return;

    entry.DifficultyGroup = entry.LevelNumber = 1;
    _signals.Fire(AnalyticsSignal{AnalyticsEventName::ISLAND_UNLOCKED, AnalyticsEventCategory::Game}.AddParam(
        "Board_id", entry.ToString()));
}

// Looks through the chapters in order for group 1, then for group 2, then for group 3. If the
// entries stand at groups 2, 4, 2 and 1, the fourth chapter is offered; if the last were at 3, it
// would be the third. Finished chapters stand at a higher group and are passed over.
std::optional<LevelData> PawloraLevelDataUtility::GetNextAvailableLevelToCompleteOnLowestDifficulty() const {
    for (int group = 1; group <= DifficultyGroupsPerChapter; ++group) {
        // The tutorial has one group, so a higher number there means that it is finished.
        const auto candidates = _progress.LevelDataList.Items() | std::views::drop(group == 1 ? 0 : 1);
        const auto entry = std::ranges::find(candidates, group, &LevelData::DifficultyGroup);
        // `StoreChapterProgress` opens the chapter after the entry's without asking whether the
        // map has it, so an entry beyond the map can be found here and must not be offered.
        if (entry != candidates.end() && entry->Chapter <= std::ssize(MapData.Chapters)) return *entry;
    }
    return std::nullopt;
}

}  // namespace pawlora

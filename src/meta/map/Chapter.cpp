/*
 * Dresses a pooled map element for one chapter and builds the sequences that open it. Setup clears
 * what the last chapter left, then shows the chapter as coming soon, unlocked or locked. Chapters
 * alternate sides by the parity of their id, and that side's clouds and path are the ones the
 * animations use.
 */
#include "meta/map/Chapter.h"

#include "app/audio/AudioAssistant.h"
#include "engine/render/Image.h"
#include "engine/tween/Tweens.h"

namespace pawlora {

static const RegisterComponent<ChapterPath> registerChapterPath{"ChapterPath"};
static const RegisterComponent<Chapter> registerChapter{"Chapter"};

Sequence ChapterPath::AnimatePath(float duration) {
    const std::vector<Ref<Image>> stones = GetNode().GetAllInChildren<Image>();
    Sequence drawing(*this);
    // The stones are emptied when the sequence plays, not when it is built, so a path waiting in a
    // longer sequence is left as it is until its turn.
    drawing.AppendCallback([this, stones] {
        for (const Ref<Image>& stone : stones) stone->SetFill(0);
        SetActive(true);
    });
    // The stones share the duration evenly and fill one by one: 10 stones in 2 seconds take 0.2
    // each.
    for (const Ref<Image>& stone : stones) drawing.Append(FillTo(*stone, 1, duration / stones.size()));
    return drawing;
}

void Chapter::ChapterSide::Describe(Fields& fields) {
    fields("clouds", Clouds);
    fields("path", Path);
}

void Chapter::Describe(Fields& fields) {
    fields("island", _island);
    fields("panel", _panel);
    fields("left", _leftSide);
    fields("right", _rightSide);
    fields("comingSoonPanel", _comingSoonPanel);
    fields("pathSound", _pathSound);
}

// Keeps the positions the nodes were laid out with. PlaceIsland works from these and not from the
// current ones, or mirroring would add up each time the element is reused.
void Chapter::OnCreate() {
    _islandStart = _island->GetNode().AnchoredPosition();
    _panelStart = _panel->GetNode().AnchoredPosition();
}

void Chapter::Setup(int placement, const std::vector<ChapterMapData>& allData) {
    _data = allData.at(placement);
    const bool comingSoon = ChapterId() == ChapterMapData::ComingSoon;
    _comingSoonPanel->SetActive(comingSoon);
    _island->GetNode().SetActive(!comingSoon);
    // Runs before the early return, so a coming soon element does not keep the panel of its former
    // chapter.
    _panel->Reset();
    HideCloudsAndPaths();
    if (comingSoon) return;

    PlaceIsland();
    _data.LevelsInChapter > 0 ? SetupUnlockedChapter() : SetupLockedChapter();
}

void Chapter::PlaceIsland() {
    // The panel's body stands as far from its node as the node does from the middle, so this mirrors the body.
    constexpr float PanelMirror = -3;
    _island->SetSprite(_data.Definition.Active);
    _island->GetNode().SetAnchoredPosition(_islandStart * Vec2(IsOnLeftSide() ? 1 : -1, 1));
    // On the right side a panel laid out at x = 100 goes to -300, while an island at 100 goes to
    // -100.
    _panel->GetNode().SetAnchoredPosition(_panelStart * Vec2(IsOnLeftSide() ? 1 : PanelMirror, 1));
}

void Chapter::SetupUnlockedChapter() {
    _panel->InitPanel(_data.Definition.Name, *_data.ChapterProgress, _data.LevelsInChapter);
    _panel->SetPanelVisible(true);
    Side().Path->SetActive(ChapterId() > 0);
}

void Chapter::SetupLockedChapter() {
    // This method can also be called from outside, without Setup, so it clears both sides itself.
    HideCloudsAndPaths();
    Side().Clouds->SetActive(true);
    _panel->SetPanelVisible(false);
}

void Chapter::HideCloudsAndPaths() {
    for (const ChapterSide* side : {&_leftSide, &_rightSide}) {
        side->Clouds->SetActive(false);
        side->Path->SetActive(false);
    }
}

bool Chapter::IsNextDifficultyGroupAvailableForUnlock() const {
    constexpr int ExpertGroup = 3;
    // The progress may be absent, as for a locked chapter, and is tested before it is read.
    return _data.ChapterProgress && !IsTutorial() && _data.ChapterProgress->DifficultyGroup <= ExpertGroup;
}

void Chapter::UpdateTabPage() {
    if (!IsTutorial()) _panel->UpdateTabPage();
}

Sequence Chapter::AnimateClearingClouds(float duration) {
    constexpr float Drift = 1000;
    const Ref<Node> bank = Side().Clouds;
    // One slice more than there are clouds, because the first starts after one slice: 3 clouds in
    // 2 seconds start at 0.5, 1 and 1.5, and the last ends at 2.
    const float slice = duration / (bank->ChildCount() + 1);
    Sequence clearing(*this);
    for (int index = 0; index < bank->ChildCount(); ++index) {
        const Ref<Node> cloud = bank->Child(index);
        const Vec2 start = cloud->AnchoredPosition();
        // A cloud left of the centre drifts further left, the others drift right.
        clearing.Insert(slice * (index + 1), AnchoredMoveXTo(cloud, start.x + (start.x < 0 ? -Drift : Drift), slice));
        clearing.OnComplete([cloud, start] { cloud->SetAnchoredPosition(start); });
    }
    return clearing.AppendCallback([bank] { bank->SetActive(false); });
}

Sequence Chapter::AnimatePath(float duration) {
    return Sequence(*this)
        .AppendCallback([this] { AudioAssistant::Shot(_pathSound); })
        .Append(Side().Path->AnimatePath(duration));
}

Sequence Chapter::AnimateShowDifficulties(float duration) {
    return Sequence(*this)
        .AppendCallback([this] { _panel->SetPanelVisible(true); })
        .Append(_panel->AnimateShowDifficulties(duration));
}

}  // namespace pawlora

/*
 * Lands the stars won one after another in their places, then sends them to the star chest in the
 * top bar and shrinks the empty places. Construct supplies the chest, SetupSequence takes the star
 * count and resets the nodes, and AnimateStars then adds the whole course to the caller's
 * sequence, so they are needed in that order. The skip times it reports are moments on that same
 * sequence.
 */
#include "gameplay/result/StarsResultController.h"

#include "app/audio/AudioAssistant.h"
#include "app/windows/UiManager.h"
#include "board/session/SessionInfo.h"
#include "engine/tween/Tweens.h"
#include "meta/topbar/TopBarPanelController.h"

namespace pawlora {

static const RegisterComponent<StarsResultController> registerStarsResult{"StarsResultController"};

namespace {

constexpr float SPACING = 120;
constexpr float START_SCALE = 2;
constexpr float STAR_LANDING_TIME = 0.3f;
constexpr float STAR_GO_TO_CHEST_TIME = 0.5f;
constexpr float PAUSE_BETWEEN_LANDINGS = 0.1f;
constexpr float PAUSE_AFTER_LANDING = 0.2f;
constexpr float STAR_LANDING_SOUND_DELAY = 0.1f;
// One star's share of the landing phase: 0.3 to land and 0.1 of pause, 0.4 in all.
constexpr float TimePerStar = STAR_LANDING_TIME + PAUSE_BETWEEN_LANDINGS;
constexpr float TimeBetweenFlights = 0.3f;
constexpr float PlacesShrinkTime = 0.3f;

}  // namespace

void StarsResultController::Describe(Fields& fields) {
    fields("places", _emptyStarFields);
    fields("stars", _stars);
    fields("start", _starsStartTransform);
    fields("landSounds", _starLandSound);
    fields("chestSounds", _starToChestSound);
    fields("skipDivision", _sequenceElementTimeDivision);
}

void StarsResultController::Construct(UiManager& uiManager, TopBarPanelController& topBar) {
    _uiManager = uiManager;
    _chestPresenter = topBar.GetStarChestTopBarPresenter();
}

// Hides the empty places, not the stars. SetupSequence scales the places back to 1, so a call made
// before it has no lasting effect.
void StarsResultController::ScaleDownStarsIfLevelLost() {
    for (const Ref<Node>& place : _emptyStarFields) place->SetScale(0);
}

void StarsResultController::SetupSequence() {
    // Without a session the count keeps the value it already has.
    if (const SessionInfo* session = SessionInfo::current()) {
        _starCount = session->GetStarCount();
    } else {
        Log::Info("No session info. Setting star count to 3");
    }
    _uiManager->BlockImputImage().SetActive(false);

    for (size_t i = 0; i < _stars.size(); ++i) {
        Node& star = *_stars[i];
        _emptyStarFields.at(i)->SetScale(1);
        star.SetScale(START_SCALE);
        // The stars wait side by side, inactive and at double size: the third one starts 240 to
        // the right of the first.
        star.SetPosition(_starsStartTransform->Position() + Vec2(i * SPACING, 0));
        star.SetActive(false);
    }
}

// With three stars on an empty sequence, landings start at 0, 0.4 and 0.8, the landing phase ends
// at 1.2, and flights to the chest start at 1.4, 1.7 and 2.0.
void StarsResultController::AnimateStars(std::vector<float>& skipTimes, const Sequence& sequence) {
    StarChestTopBarPresenter& chest = *_chestPresenter;
    const float start = sequence.Duration();
    const float landed = start + _starCount * TimePerStar;

    for (int i = 0; i < _starCount; ++i) {
        InsertLanding(sequence, i, start + i * TimePerStar, landed);
        // No flight may start before the landing phase ends, since the callback at that moment
        // puts every star back in its place.
        sequence.Insert(landed + PAUSE_AFTER_LANDING + i * TimeBetweenFlights,
                        chest.MoveResourceToChest(*_stars.at(i), STAR_GO_TO_CHEST_TIME, _starToChestSound.at(i)));
    }

    // Must be read after all flights are inserted and before the shrinking places lengthen the
    // sequence.
    const float inChest = sequence.Duration();
    sequence.InsertCallback(inChest, [&chest] { chest.UpdateStatus(); });
    for (const Ref<Node>& place : _emptyStarFields) sequence.Insert(inChest, ScaleTo(place, 0, PlacesShrinkTime));

    // The second point lies part of the way through the flights: with landing done at 1.2, the
    // chest reached at 2.6 and a division of 2, it is 1.9. The division must not be zero.
    skipTimes.insert(skipTimes.end(), {landed, landed + (inChest - landed) / _sequenceElementTimeDivision, inChest,
                                       sequence.Duration()});
    sequence.AppendInterval(0.1f);
}

// A skip past the landing leaves each star exactly in its place.
void StarsResultController::InsertLanding(const Sequence& sequence, int index, float start, float landed) {
    const Ref<Node> star = _stars.at(index);
    const Ref<Node> place = _emptyStarFields.at(index);
    sequence
        .InsertCallback(std::max(start - STAR_LANDING_SOUND_DELAY, 0.0f),
                        [this, index] { AudioAssistant::Shot(_starLandSound.at(index)); })
        .InsertCallback(start, [star] { star->SetActive(true); })
        .Insert(start, ScaleTo(star, 1, STAR_LANDING_TIME).Ease(Ease::OutBack))
        .Insert(start, MoveTo(star, place->Position(), STAR_LANDING_TIME).Ease(Ease::OutCirc))
        .InsertCallback(landed, [star, place] {
            star->SetPosition(place->Position());
            star->SetActive(true);
            star->SetScale(1);
        });
}

}  // namespace pawlora

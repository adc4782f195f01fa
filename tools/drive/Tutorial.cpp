/*
 * Plays one step of a tutorial: waits until the game asks for something, does it with taps or a
 * drag, then waits for the signal that the step is over. The "follow" command exposes this, and
 * its answer tells whether a step was played.
 */
#include "drive/Tutorial.h"

#include "contracts/FadeSignals.h"
#include "drive/Command.h"
#include "gameplay/tutorials/TutorialController.h"
#include "gameplay/tutorials/views/TutorialPointer.h"
#include "gameplay/tutorials/views/TutorialPresenter.h"

namespace pawlora::drive {

namespace {

constexpr double Patience = 30;
constexpr double ReactionSeconds = 0.6;

// A swipe returns early; other motions start with a tap, and a double tap adds a second one.
void Imitate(Driver& driver, TutorialPointer::Hint hint) {
    if (hint.Kind == TutorialPointer::Motion::Swipe) return driver.Drag(hint.Begin, hint.End);
    driver.Tap(hint.Begin);
    if (hint.Kind == TutorialPointer::Motion::DoubleTap) driver.Tap(hint.Begin);
}

const Command follow{"follow", [](Driver& driver, Arguments&) {
                         return Json::Object({{"followed", FollowTutorial(driver)}});
                     }};

}  // namespace

bool FollowTutorial(Driver& driver) {
    const TutorialController& tutorial = Service<TutorialController>();
    const TutorialPresenter& presenter = *tutorial.GetNode().GetInChildren<TutorialPresenter>();
    const TutorialPointer& hand = *tutorial.GetNode().GetInChildren<TutorialPointer>();
    const auto asks = [&] { return hand.IsRunning() || presenter.IsInformationTextShown(); };

    if (!driver.WaitUntil([&] { return asks() || !tutorial.IsTutorialActive(); }, Patience)) {
        throw std::runtime_error("the tutorial asks for nothing and does not end");
    }
    // The wait also ends when the tutorial does, so which of the two happened is checked here.
    if (!tutorial.IsTutorialActive()) return false;

    bool stepEnded = false;
    Lifetime listening;
    // Subscribed before acting, since the signal may fire during the frames that the tap or drag
    // itself runs. The handler writes to `stepEnded`, which is declared before `listening` and so
    // destroyed after it.
    Service<SignalBus>().Subscribe<UnlockFadingSignal>(listening, [&] { stepEnded = true; });
    driver.Wait(ReactionSeconds);
    // The text comes first: while it is shown, a tap at the canvas origin answers it, even if the
    // hand is running too.
    if (presenter.IsInformationTextShown()) {
        driver.Tap(Vec2(0));
    } else {
        Imitate(driver, hand.CurrentHint());
    }
    if (!driver.WaitUntil([&] { return stepEnded; }, Patience)) throw std::runtime_error("the step did not end");
    return true;
}

}  // namespace pawlora::drive

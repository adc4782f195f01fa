/*
 * Keeps what a tutorial wants shown and intercepted apart from whether it is covered. The setters
 * change a flag and then call ShowWhatIsUncovered or ListenWhileUncovered, which work out the real
 * state anew, so a cover loses no request and may come before or after it. Gestures pass straight
 * on to the pointer.
 */
#include "gameplay/tutorials/views/TutorialPresenter.h"

#include "app/localisation/LocalizableText.h"
#include "app/windows/ClickInterceptor.h"
#include "gameplay/tutorials/views/TutorialPointer.h"

namespace pawlora {

static const RegisterComponent<TutorialPresenter> registerTutorialPresenter{"TutorialPresenter"};

void TutorialPresenter::Describe(Fields& fields) {
    fields("pointer", _pointer);
    fields("informationText", _informationText);
}

void TutorialPresenter::ShowPointer() {
    _isPointerShown = true;
    ShowWhatIsUncovered();
}

void TutorialPresenter::HidePointer() {
    _isPointerShown = false;
    ShowWhatIsUncovered();
}

// This sets the gesture without making the hand visible; that takes ShowPointer.
void TutorialPresenter::AnimateSingleTapOnClickableElement(const Node& target) {
    _pointer->AnimateSingleTap(target);
}

void TutorialPresenter::AnimateDoubleTapOnClickableElement(const Node& target) {
    _pointer->AnimateDoubleTap(target);
}

void TutorialPresenter::AnimatePointerOnSlots(const Node& begin, const Node& end) {
    _pointer->AnimateSwipe(begin, end);
}

void TutorialPresenter::ShowInformationTextByIDS(std::string_view key) {
    _isInformationTextShown = true;
    ShowWhatIsUncovered();
    _informationText->SetIDS(key);
}

void TutorialPresenter::HideInformationText() {
    _isInformationTextShown = false;
    ShowWhatIsUncovered();
}

bool TutorialPresenter::IsInformationTextShown() const {
    // Asks the component itself, not the flag, which stays true while the line is covered.
    return _informationText->IsRunning();
}

void TutorialPresenter::SetCovered(bool covered) {
    _isCovered = covered;
    ShowWhatIsUncovered();
    ListenWhileUncovered();
}

void TutorialPresenter::ShowWhatIsUncovered() {
    _pointer->GetNode().SetActive(_isPointerShown && !_isCovered);
    _informationText->GetNode().SetActive(_isInformationTextShown && !_isCovered);
}

void TutorialPresenter::StartInterceptingClicks() {
    _isIntercepting = true;
    ListenWhileUncovered();
}

void TutorialPresenter::StopInterceptingClicks() {
    _isIntercepting = false;
    ListenWhileUncovered();
}

void TutorialPresenter::ListenWhileUncovered() {
    // Removing first avoids a second listener for the presenter when Start or SetCovered is called
    // repeatedly.
    StopSwallowingClicksFor(*this);
    if (_isIntercepting && !_isCovered) {
        _clickInterceptor->AddClickListener(*this, [this] { OnInterceptedClick.Invoke(); });
    }
}

void TutorialPresenter::SwallowClicksFor(Object& owner) {
    // The empty handler takes the tap without raising OnInterceptedClick. It is registered under
    // the given owner, so covering the presenter leaves it in place.
    _clickInterceptor->AddClickListener(owner, [] {});
}

void TutorialPresenter::StopSwallowingClicksFor(const Object& owner) {
    _clickInterceptor->RemoveClickListener(owner);
}

}  // namespace pawlora

#pragma once

#include "contracts/Engine.h"

namespace pawlora {

class ClickInterceptor;
class LocalizableText;
class TutorialPointer;

/// What the player sees of a tutorial besides the speech bubble: the hand, and the line that asks for a tap.
class TutorialPresenter : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(ClickInterceptor& clickInterceptor) { _clickInterceptor = &clickInterceptor; }

    void ShowPointer();
    void HidePointer();
    void AnimateSingleTapOnClickableElement(const Node& target);
    void AnimateDoubleTapOnClickableElement(const Node& target);
    void AnimatePointerOnSlots(const Node& begin, const Node& end);

    void ShowInformationTextByIDS(std::string_view key);
    void HideInformationText();
    bool IsInformationTextShown() const;
    /// A covered hand and line are not drawn, and taps go past them to what covers them. All comes back as it was when
    /// the cover goes.
    void SetCovered(bool covered);

    /// In between, every tap raises `OnInterceptedClick` and reaches nothing else, unless the presenter is covered.
    /// Calls are not counted.
    void StartInterceptingClicks();
    void StopInterceptingClicks();
    /// Keeps the screen covered for someone else.
    void SwallowClicksFor(Object& owner);
    void StopSwallowingClicksFor(const Object& owner);

    Event<> OnInterceptedClick;

private:
    void ShowWhatIsUncovered();
    void ListenWhileUncovered();

    ClickInterceptor* _clickInterceptor = nullptr;
    Ref<TutorialPointer> _pointer;
    Ref<LocalizableText> _informationText;
    bool _isPointerShown = false;
    bool _isInformationTextShown = false;
    bool _isCovered = false;
    bool _isIntercepting = false;
};

}  // namespace pawlora

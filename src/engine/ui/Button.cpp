#include "engine/ui/Button.h"

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "engine/scene/Fields.h"
#include "engine/text/Label.h"

namespace engine {

static const RegisterComponent<Button> registerButton{"Button"};

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("view", _view);
    fields("pressScale", _pressScale);
    fields("greysOut", _greysOut);
}

void Button::OnCreate() {
    if (!IsInteractableSelf()) OnInteractableChanged();
}

void Button::OnDisable() {
    Rise();
    _greyLook.End();
    _greyPages.reset();
}

void Button::OnPointerDown(const Gesture&) {
    Rise();
    ReadGreyLookAhead();
    ShowPressedFace();
    _press.StartRoutine(Sink());
}

void Button::OnPointerUp(const Gesture&) {
    Rise();
    _greyLook.StartRoutine(KeepGreyLook());
}

void Button::OnPointerClick(const Gesture&) {
    Clicked.Invoke();
}

void Button::OnInteractableChanged() {
    if (!_greysOut) return;
    const Hsv look = IsInteractableSelf() ? Hsv{} : Hsv::Grey();
    for (const Ref<Image>& image : View().GetAllInChildren<Image>()) image->SetHsv(look);

    for (const auto& [label, outline] : std::exchange(_outlines, {})) {
        if (label) label->SetOutlineColor(outline);
    }
    if (IsInteractableSelf()) return;
    for (const Ref<Label>& label : View().GetAllInChildren<Label>()) {
        const Color outline = _outlines.emplace_back(label, label->OutlineColor()).second;
        const float grey = (outline.r + outline.g + outline.b) / 3;
        label->SetOutlineColor({grey, grey, grey, outline.a});
    }
}

void Button::ShowPressedFace() {
    const Ref<Image> face = View().Get<Image>();
    if (!face || !face->GetSprite()) return;
    _restingFace = face->GetSprite();
    _pressedFace = Sprite::Find(fmt::format("{}_pressed", _restingFace.Name()));
    if (_pressedFace) face->SetSprite(_pressedFace);
}

// A click often makes its own button unavailable, as one that spends what the player then no longer has. Its grey look
// is a page of its own, so that is made on a worker while the finger is down, and not in the frame that greys it.
void Button::ReadGreyLookAhead() {
    _greyLook.End();
    if (!_greysOut || !IsInteractableSelf()) return;
    std::vector<TexturePage*> pages;
    for (const Ref<Image>& image : View().GetAllInChildren<Image>()) {
        if (const Sprite grey = image->GetSprite().Recoloured(Hsv::Grey())) pages.push_back(grey.Entry().Page);
    }
    _greyPages = PerRun<Atlas>().Prepare(pages);
}

Routine Button::KeepGreyLook() {
    // Long enough for what the click does to show; a page that it has drawn stays as any other.
    co_yield RealSeconds(PageTimes::FirstLook);
    _greyPages.reset();
}

// Screens tween their buttons' scales too. The press gives way as soon as it finds a scale that it did not set, and is
// undone before the click is raised, so that no animation starts from the pressed size.
Routine Button::Sink() {
    constexpr float SinkSeconds = 0.06f;
    _pressedScale = _restingScale = View().Scale();
    for (float elapsed = 0; elapsed < SinkSeconds;) {
        co_yield NextFrame;
        if (View().Scale() != _pressedScale) co_return;
        elapsed += Time::UnscaledDelta();
        _pressedScale = _restingScale * Lerp(1.0f, _pressScale, Clamp01(elapsed / SinkSeconds));
        View().SetScale(*_pressedScale);
    }
}

void Button::Rise() {
    _press.End();
    if (const Sprite pressed = std::exchange(_pressedFace, {})) {
        const Ref<Image> face = View().Get<Image>();
        if (face && face->GetSprite() == pressed) face->SetSprite(_restingFace);
    }
    if (View().Scale() == std::exchange(_pressedScale, std::nullopt)) View().SetScale(_restingScale);
}

}  // namespace engine

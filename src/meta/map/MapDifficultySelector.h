#pragma once

#include "app/localisation/LocalizableText.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace pawlora {

/// The tab of one difficulty group: locked, active with the key that it pays, or completed with a tick.
class MapDifficultySelector final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnDestroy() override;

    // Each of the three also undoes whatever the animations have left on the tab.
    void Lock() { ShowOnly(*_locked); }
    void Activate() { ShowOnly(*_active); }
    void Complete() { ShowOnly(*_completed); }
    void Hide() { GetNode().SetActive(false); }
    void Show();

    /// The key of the difficulty's name.
    const std::string& Ids() const { return _difficultyText->IDS(); }
    Button& TabButton() const { return *_button; }
    Node& KeyTransform() const { return *_key; }
    Node& ActiveSelector() const { return *_active; }
    /// How far the key moves as it grows, before it flies to the chest.
    Vec2 ScaledKeyOffset() const { return _scaledKeyOffset; }

    void Bounce();
    Tween AnimateScalingUp(float duration);
    Sequence AnimateUnlocking(float duration);
    Sequence AnimateCompletingDifficultyGroup();

private:
    void ShowOnly(Node& state);

    Ref<Node> _locked;
    Ref<Node> _active;
    Ref<Node> _completed;
    Ref<Image> _lock;
    Ref<Node> _key;
    Ref<Node> _tick;
    Ref<LocalizableText> _difficultyText;
    Ref<Button> _button;
    Vec2 _scaledKeyOffset{0};

    Tween _bounce;
};

}  // namespace pawlora

#pragma once

#include <array>
#include <vector>

#include "contracts/Engine.h"
#include "engine/tween/Tween.h"

namespace pawlora {

class ProgressBar;

/// One of the three stars along the score bar.
class StarPresenter : public Component {
public:
    void Describe(Fields& fields) override { fields("litStar", _starImage); }

    /// Unlit, that far from the start of the bar.
    void Setup(float offset);
    void SetStarToFilled();
    void HideStar() { _starImage->SetActive(false); }
    bool IsFilled() const { return _isFilled; }

private:
    Ref<Node> _starImage;
    bool _isFilled = false;
};

/// Shows the score on a bar that ends at the third star, and follows each new level of the scene.
class ScoreBarController : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct() { ListenToSignals(); }

    /// The highest star that the shown score has reached, or -1.
    int GetFilledStarIndex() const;

private:
    void ListenToSignals();
    void ResetScorePanel();
    void UpdateScoreBar(int score);

    Ref<ProgressBar> _progressBar;
    std::vector<Ref<StarPresenter>> _stars;
    std::array<int, 3> _starScore{};
    int _currentShownScore = 0;
    Subscription _score;
};

enum class StarType { None, First, Second, Third };

/// A mark on the bar at one star's score.
class ScoreBarNotch : public Component {
public:
    void Describe(Fields& fields) override { fields("star", star); }
    void OnEnable() override;

    StarType star = StarType::None;
};

/// Something that travels along the bar.
class ScoreBarPointer : public Component {
public:
    static constexpr float MOVE_TIME = 0.8f;

    void Describe(Fields& fields) override { fields("bar", indicatorsWidthTransform); }
    float Width() const { return indicatorsWidthTransform->Size().x; }

    virtual void ResetPointerToDefaultPosition() = 0;
    /// 0 is the start of the bar and 1 its end.
    virtual Tween MovePointerToPosition(float positionFactor, float time) = 0;

    Ref<Node> indicatorsWidthTransform;
};

class SatisfactionPointer final : public ScoreBarPointer {
public:
    void ResetPointerToDefaultPosition() override;
    Tween MovePointerToPosition(float positionFactor, float time) override;
    Tween MovePointerToCounterPosition(const Node& counter);
};

/// The score as a number, which takes one limited step towards it with each change.
class ScoreCounter : public Component {
public:
    void OnEnable() override;
    void OnDisable() override { _score.Cancel(); }
    void SetScore(int score);

private:
    float _current = 0;
    Subscription _score;
};

}  // namespace pawlora

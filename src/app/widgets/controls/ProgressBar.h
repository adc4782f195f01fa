/*
 * Splits a progress bar into a base that holds the value, the settings and the counter, and two
 * subclasses that draw it, one by filling an image and one by moving a slider. Callers set the
 * limits and then the progress through the base, which calls the protected pair once the new value
 * is stored.
 */
#pragma once

#include <optional>
#include <string>

#include "contracts/Engine.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Label;
class Slider;
}  // namespace engine

namespace pawlora {

/// A bar with a counter such as "3/10".
class ProgressBar : public Component {
public:
    void Describe(Fields& fields) override;

    void SetCurrentProgress(float value);
    // Stores the limit without redrawing, so the counter and the image fill take it up at the next
    // SetCurrentProgress.
    virtual void SetMaxValue(float max) { _maxValue = max; }
    virtual void SetWholeNumbers(bool isWholeNumbers) { _wholeNumbers = isWholeNumbers; }
    virtual void SetFillActive(bool isActive) = 0;

    /// How many decimals the counter shows; without a setting, as many as the value has.
    void SetTextFormat(std::optional<int> decimals) { _decimals = decimals; }
    /// What stands between the counter's thousands.
    void SetStatusTextFormat(std::string groupSeparator) { _groupSeparator = std::move(groupSeparator); }

    float CurrentValue() const { return _currentValue; }
    float MaxValue() const { return _maxValue; }

protected:
    // The base keeps the returned tween and kills it when the next value arrives, so an override
    // must return the one it starts.
    virtual Tween UpdateProgressBarWithAnimation() = 0;
    virtual void UpdateProgressBar() = 0;

    float _currentValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    float _animationDuration = 0.3f;

private:
    std::string CounterText() const;

    Ref<Label> _counter;
    bool _showTargetStatus = false;
    bool _withAnimation = false;
    // Empty leaves 2.5 as 2.5, while a setting of 2 makes it 2.50.
    std::optional<int> _decimals;
    std::string _groupSeparator;
    Tween _animation;
};

class ProgressBarImageWithCounter : public ProgressBar {
public:
    void Describe(Fields& fields) override;
    void SetFillActive(bool isActive) override;

private:
    Tween UpdateProgressBarWithAnimation() override;
    void UpdateProgressBar() override;
    // Passed on without clamping: 12 of 10 gives 1.2.
    float Share() const;

    Ref<Image> _progressFill;
};

class ProgressBarSliderWithCounter : public ProgressBar {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void SetMaxValue(float max) override;
    void SetWholeNumbers(bool isWholeNumbers) override;
    void SetFillActive(bool isActive) override;

private:
    Tween UpdateProgressBarWithAnimation() override;
    void UpdateProgressBar() override;

    Ref<Slider> _progressBar;
};

}  // namespace pawlora

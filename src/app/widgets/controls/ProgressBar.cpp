/*
 * Keeps a progress value, writes it to an optional counter and has a subclass draw it, at once or
 * as a tween. SetCurrentProgress stores the value first, because the counter and both virtual
 * updates read it from _currentValue. The image bar turns it into a share of the maximum, while
 * the slider bar hands over the raw value.
 */
#include "app/widgets/controls/ProgressBar.h"

#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"

namespace pawlora {

static const RegisterComponent<ProgressBarImageWithCounter> registerImageBar{"ProgressBarImageWithCounter"};
static const RegisterComponent<ProgressBarSliderWithCounter> registerSliderBar{"ProgressBarSliderWithCounter"};

void ProgressBar::Describe(Fields& fields) {
    fields("counter", _counter);
    fields("showTargetStatus", _showTargetStatus);
    fields("withAnimation", _withAnimation);
    fields("animationDuration", _animationDuration);
    fields("maxValue", _maxValue);
    fields("wholeNumbers", _wholeNumbers);
    fields("decimals", _decimals);
}

void ProgressBar::SetCurrentProgress(float value) {
    _currentValue = value;
    if (_counter) _counter->SetText(CounterText());
    // A tween still running would go on drawing towards its older target.
    _animation.Kill();
    if (_withAnimation) {
        _animation = UpdateProgressBarWithAnimation();
    } else {
        UpdateProgressBar();
    }
}

std::string ProgressBar::CounterText() const {
    std::string text = _decimals ? fmt::format("{:.{}f}", _currentValue, *_decimals) : fmt::format("{}", _currentValue);
    const int firstDigit = text.starts_with('-') ? 1 : 0;
    // Without a decimal point find returns npos, and the minimum then gives the whole text.
    const int wholeLength = static_cast<int>(std::min(text.find('.'), text.size()));
    // Working from right to left keeps the remaining positions valid. With a comma, 1234567.5 has
    // a whole length of 7, so separators go in at 4 and then 1, giving 1,234,567.5. For -123 the
    // first gap is 1, no greater than firstDigit, so none follows the minus sign.
    for (int gap = wholeLength - 3; gap > firstDigit; gap -= 3) text.insert(gap, _groupSeparator);
    return _showTargetStatus ? fmt::format("{}/{}", text, _maxValue) : text;
}

void ProgressBarImageWithCounter::Describe(Fields& fields) {
    ProgressBar::Describe(fields);
    fields("fill", _progressFill);
}

void ProgressBarImageWithCounter::SetFillActive(bool isActive) {
    _progressFill->GetNode().SetActive(isActive);
}

Tween ProgressBarImageWithCounter::UpdateProgressBarWithAnimation() {
    return FillTo(*_progressFill, Share(), _animationDuration);
}

void ProgressBarImageWithCounter::UpdateProgressBar() {
    _progressFill->SetFill(Share());
}

float ProgressBarImageWithCounter::Share() const {
    // A maximum of zero or less gives an empty bar instead of a division by zero; 3 of 4 gives
    // 0.75.
    return _maxValue > 0 ? _currentValue / _maxValue : 0;
}

void ProgressBarSliderWithCounter::Describe(Fields& fields) {
    ProgressBar::Describe(fields);
    fields("slider", _progressBar);
}

void ProgressBarSliderWithCounter::Start() {
    _progressBar->SetInteractable(false);
}

void ProgressBarSliderWithCounter::SetMaxValue(float max) {
    ProgressBar::SetMaxValue(max);
    _progressBar->SetMaxValue(max);
}

void ProgressBarSliderWithCounter::SetWholeNumbers(bool isWholeNumbers) {
    ProgressBar::SetWholeNumbers(isWholeNumbers);
    _progressBar->SetWholeNumbers(isWholeNumbers);
}

void ProgressBarSliderWithCounter::SetFillActive(bool isActive) {
    _progressBar->Fill()->SetActive(isActive);
}

Tween ProgressBarSliderWithCounter::UpdateProgressBarWithAnimation() {
    Slider& slider = *_progressBar;
    // Starts from what the slider shows now, so a value that cuts a tween short carries on from
    // where the bar stands.
    return TweenValue(slider, slider.Value(), _currentValue, _animationDuration,
                      [&slider](float value) { slider.SetValue(value); });
}

void ProgressBarSliderWithCounter::UpdateProgressBar() {
    _progressBar->SetValue(_currentValue);
}

}  // namespace pawlora

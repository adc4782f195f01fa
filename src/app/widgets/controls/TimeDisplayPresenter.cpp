#include "app/widgets/controls/TimeDisplayPresenter.h"

#include "engine/text/Label.h"

namespace pawlora {

static const RegisterComponent<TimeDisplayPresenter> registerTimeDisplayPresenter{"TimeDisplayPresenter"};

void TimeDisplayPresenter::Describe(Fields& fields) {
    fields("text", _text);
}

void TimeDisplayPresenter::SetTime(TimeSpan time, Sign sign) {
    std::string text = fmt::format("{:02}<size=75%>m </size>", std::abs(time.Minutes()));
    if (time.Hours() == 0) {
        text += fmt::format("{:02}<size=75%>s </size>", std::abs(time.Seconds()));
    } else {
        text = fmt::format("{}<size=75%>h </size>", std::abs(time.Hours())) + text;
    }
    _text->SetText(sign == Sign::Negative ? "-" + text : text);
}

}  // namespace pawlora

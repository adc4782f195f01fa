/*
 * Formats a time span into a label, picking the pair of units by the first of days and hours that
 * is not zero. The minus sign comes from the caller's argument, since the span's own sign is
 * dropped.
 */
#include "app/widgets/controls/TimeDisplayPresenter.h"

#include "engine/text/Label.h"

namespace pawlora {

static const RegisterComponent<TimeDisplayPresenter> registerTimeDisplayPresenter{"TimeDisplayPresenter"};

void TimeDisplayPresenter::Describe(Fields& fields) {
    fields("text", _text);
}

void TimeDisplayPresenter::SetTime(TimeSpan time, Sign sign) {
    // The two largest units that the span has.
    std::string text;
    // 1 day, 2 hours and 30 minutes read 1d 02h, and 45 seconds read 00m 45s.
    if (time.Days() != 0) {
        text =
            fmt::format("{}<size=75%>d </size>{:02}<size=75%>h </size>", std::abs(time.Days()), std::abs(time.Hours()));
    } else if (time.Hours() != 0) {
        text = fmt::format("{}<size=75%>h </size>{:02}<size=75%>m </size>", std::abs(time.Hours()),
                           std::abs(time.Minutes()));
    } else {
        text = fmt::format("{:02}<size=75%>m </size>{:02}<size=75%>s </size>", std::abs(time.Minutes()),
                           std::abs(time.Seconds()));
    }
    _text->SetText(sign == Sign::Negative ? "-" + text : text);
}

}  // namespace pawlora

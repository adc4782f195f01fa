#pragma once

#include "contracts/Engine.h"

namespace engine {
class Label;
}  // namespace engine

namespace pawlora {

/// Shows a time as hours and minutes, or within the hour as minutes and seconds. Whole days are left out.
class TimeDisplayPresenter : public Component {
public:
    enum class Sign { Positive, Negative };

    void Describe(Fields& fields) override;
    void SetTime(TimeSpan time, Sign sign = Sign::Positive);

private:
    Ref<Label> _text;
};

}  // namespace pawlora

#pragma once

#include "app/windows/WindowView.h"

namespace pawlora {

/// The temporary window in which a chest is opened. Only claiming its contents closes it.
class ChestWindowView final : public WindowView {
public:
    void Describe(Fields& fields) override;
    Tween CustomHideAnimation() override;
    BackButtonHandlingType GetBackButtonActionType() override { return BackButtonHandlingType::Block; }

private:
    Ref<Node> _background;
};

}  // namespace pawlora

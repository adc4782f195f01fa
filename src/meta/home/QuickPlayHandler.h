#pragma once

#include "contracts/Engine.h"
#include "contracts/LevelData.h"

namespace engine {
class Button;
}

namespace pawlora {

class LevelInfoContentManager;
class LocalizableText;
class MetaHomeController;
class PawloraLevelDataUtility;

/// The button that leads straight to the easiest level that is still to be won.
class QuickPlayHandler final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(PawloraLevelDataUtility& levels, LevelInfoContentManager& labels, MetaHomeController& home,
                   SignalBus& signals);

private:
    Ref<Button> _button;
    Ref<LocalizableText> _label;
};

}  // namespace pawlora

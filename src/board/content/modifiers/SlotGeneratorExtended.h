#pragma once

#include <vector>

#include "board/content/modifiers/ISlotModifier.h"
#include "board/design/SlotSettings.h"

namespace pawlora {

/// Fills its slot, at fixed intervals, from a weighted list of contents. Each parameter of its record is one of them:
/// the parameter's text is a content record, whose "_weight" is its weight.
class SlotGeneratorExtended : public ISlotModifier, public INeedToBeSetup {
public:
    /// Throws for a case that is malformed.
    static std::vector<SlotContent> ReadCases(const SlotContent& info);

    void Describe(Fields& fields) override;
    void OnSetupByContentInfo(Slot& slot, SlotContent& info) override;
    void Serialize(XmlElement element) const override;
    void Deserialize(XmlElement element, SlotContent& record) override;

private:
    const SlotContent* PickCase() const;
    void Generate(SlotContent record);

    float _delay = 0.2f;
    std::vector<SlotContent> _cases;
};

}  // namespace pawlora

#pragma once

#include <vector>

#include "board/content/blocks/IBlock.h"
#include "board/content/modifiers/ISlotModifier.h"

namespace pawlora {

/// One content that covers several slots.
class IBigObject {
public:
    virtual ~IBigObject() = default;

    /// In the order of the shape.
    virtual const std::vector<Slot*>& GetSlots() const = 0;
    /// Anchors the object in that slot. Throws when its shape does not fit the board.
    virtual void BigSetup(Slot& slot) = 0;
    /// The covered cells, counted from the anchor.
    virtual std::vector<int2> Shape() const = 0;
    virtual Color GetEditorColor() const = 0;
};

namespace BigObjectHelper {

/// Two by two, anchored at the lower left.
std::vector<int2> DefaultShape();
/// Attaches a big object to every slot of its shape, and lists them in `slots`.
void Setup(const Slot& anchor, std::vector<Slot*>& slots, ISlotContent& object);

}  // namespace BigObjectHelper

template <std::derived_from<ISlotContent> Kind>
class BigContent : public Kind, public IBigObject {
public:
    void Describe(Fields& fields) override {
        Kind::Describe(fields);
        fields("editorColor", _editorColor);
    }

    const std::vector<Slot*>& GetSlots() const override { return _slots; }
    void BigSetup(Slot& anchor) override {
        ISlotContent::Setup(anchor);
        BigObjectHelper::Setup(anchor, _slots, *this);
    }
    std::vector<int2> Shape() const override { return BigObjectHelper::DefaultShape(); }
    Color GetEditorColor() const override { return _editorColor; }

private:
    std::vector<Slot*> _slots;
    Color _editorColor;
};

using IBigBlock = BigContent<IBlock>;
using IBigModifier = BigContent<ISlotModifier>;

}  // namespace pawlora

#pragma once

#include "board/field/ISlotContent.h"
#include "board/kit/ComponentAssistant.h"

namespace pawlora {

class LevelDesign;
class SlotRenderer;

/// Builds the board of the running session, removes it again, and puts new content into its slots.
class FieldAssistant : public ComponentAssistant<FieldAssistant> {
public:
    /// Of the chips in the active slots; among equals the one met last. `Unknown` when no chip has a colour.
    static ItemColor GetMostAbundantColor();

    void Describe(Fields& fields) override;
    void OnCreate() override;

    Routine CreateField();
    /// Kills every live object, the session's rule and goals among them.
    void RemoveField();
    /// Makes the board as large as fits into the anchor's rectangle.
    void ScaleAnchor();

    /// The board's background, which is the parent of the slots.
    SlotRenderer* GetFieldRenderer() const { return _fieldRenderer.Get(); }

    /// Puts a new content, made like `reference`, in place of the slot's chip or block, or beside its modifiers.
    /// Without a slot a fitting one is drawn. `Unknown` keeps the colour of what is replaced, and with
    /// `shouldDestroyCurrentSlot` goals and neighbours hear of the loss. Null when there is no slot to be had.
    ISlotContent* Add(const ISlotContent* reference, Slot* slot = nullptr, ItemColor color = ItemColor::Unknown,
                      bool shouldDestroyCurrentSlot = true);
    ISlotContent* Add(const ISlotContent* reference, int2 slotCoord, ItemColor color = ItemColor::Unknown);

    /// The same with the first template that is a T.
    template <class T>
    T* Add(Slot* slot, ItemColor color = ItemColor::Unknown, bool shouldDestroyCurrentSlot = true) {
        return static_cast<T*>(Add(Content::GetTemplate<T>(), slot, color, shouldDestroyCurrentSlot));
    }
    template <class T>
    T* Add(int2 slotCoord, ItemColor color = ItemColor::Unknown) {
        return static_cast<T*>(Add(Content::GetTemplate<T>(), slotCoord, color));
    }

    /// The content starts where the slot's chip is, or else at `positionOffset` from the slot.
    ISlotContent* CreateNewContent(const ISlotContent* reference, Slot* slot, Vec2 positionOffset, ItemColor color);

    /// All of the board hangs below this, and its origin is the board's centre.
    Ref<Node> sceneFolder;

private:
    Node& CreateBackground(const LevelDesign& design);

    TemplateRef _sceneFolderTemplate;
    Ref<Node> _boardAnchor;
    float _largestScale = 1;
    Ref<SlotRenderer> _fieldRenderer;
};

}  // namespace pawlora

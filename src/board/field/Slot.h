#pragma once

#include <array>
#include <map>
#include <typeinfo>
#include <vector>

#include "board/field/ISlotContent.h"

namespace pawlora {

class IBlock;
class ISlotModifier;
class UIGroupMember;

/// Slots by coordinate. It iterates over `Slot*` in the design's order, which decides ties all over the board.
class SlotTable {
public:
    auto begin() const { return _slots.begin(); }
    auto end() const { return _slots.end(); }
    size_t size() const { return _slots.size(); }
    bool empty() const { return _slots.empty(); }

    /// Null when there is no slot there.
    Slot* Find(int2 position) const;
    /// Throws when the place is taken.
    void Add(Slot& slot);
    void Remove(const Slot& slot);

private:
    std::vector<Slot*> _slots;
    std::map<int2, Slot*> _byPosition;
};

/// One cell of the board. It holds at most one chip, at most one block and any number of modifiers; a content that has
/// been killed counts as absent. All slots of a board die together, so they may point at each other plainly.
class Slot : public ILiveContent {
public:
    /// A way in which chips leave the slot, and the neighbour there, if any.
    struct FallingWay {
        Side side;
        Slot* target = nullptr;
    };

    static SlotTable& all();
    /// Those inside the session's active area.
    static SlotTable& allActive();
    static Slot* HasSlot(int2 position) { return all().Find(position); }
    static Slot* HasSlot(int x, int y) { return HasSlot({x, y}); }

    /// Runs as soon as all slots exist, so that contents and extensions are set up with their neighbours known.
    static void LinkNeighbours();
    /// Ends the building of a board.
    static void InitializeAll();
    static void CalculateActiveSlots();
    static void UnselectAllSlots();
    /// Exchanges the chips of two slots in the model alone, for trying out a move.
    static void ExchangeChipsInModel(Slot& a, Slot& b);

    void Describe(Fields& fields) override;
    void Initialize() override;
    void OnKill() override;

    int x() const { return position.x; }
    int y() const { return position.y; }
    /// The neighbour on that side: null at an edge, behind a wall and for `Side::Null`.
    Slot* operator[](Side side) const { return side == Side::Null ? nullptr : _nearSlot[static_cast<int>(side)]; }
    Slot* Near(Side side) const { return (*this)[side]; }
    /// For walls. Cuts this slot's link alone.
    void CutLink(Side side) { _nearSlot.at(static_cast<int>(side)) = nullptr; }
    /// Points each falling way at the neighbour on its side.
    void CulculateFallingSlot();
    void SetupModifiers();

    IChip* chip() const { return _chip.Get(); }
    /// The chip leaves its old slot and keeps its place on the screen, from where it falls in. The chip that was
    /// here loses its slot.
    void SetChip(IChip* chip);
    IBlock* block() const { return _block.Get(); }
    void SetBlock(IBlock* block);
    /// In the order of attachment.
    const std::vector<Ref<ISlotModifier>>& modifiers() const { return _modifiers; }
    /// The first modifier that is a T, or null.
    template <class T>
    T* GetModifier() const {
        for (const auto& modifier : _modifiers) {
            if (T* found = dynamic_cast<T*>(modifier.Get())) return found;
        }
        return nullptr;
    }
    /// Whether a modifier meets the condition, which takes an `ISlotModifier&`.
    template <class Condition>
    bool CheckModifier(Condition condition) const {
        return std::ranges::any_of(_modifiers, [&](const auto& modifier) { return modifier && condition(*modifier); });
    }
    bool HasGenerator() const;

    /// The block, else the chip, else null.
    ISlotContent* GetCurrentContent() const;
    const std::type_info* GetCurrentType() const;
    /// The block, the chip and the modifiers.
    std::vector<ISlotContent*> Content() const;
    /// Of the current content; `Unknown` when that has none.
    ItemColor color() const;
    void Repaint(ItemColor color);

    /// These change the slot alone: neither the content's link to it nor the content's parent.
    void AttachContent(ISlotContent* content);
    void DetachContent(ISlotContent* content);

    /// A block takes the hit alone; otherwise the modifiers take it, then the chip. Returns the sum of their rewards.
    int Hit(const HitContextPtr& context = {});
    int HitAndScore(const HitContextPtr& context = {}) { return Hit(context); }
    int HitAndScoreWithHighlight(const HitContextPtr& context);

    /// Hands the chip on to the slot that it falls into. False when it stays.
    bool GravityReaction();

    void OnPress();
    void OnUnpress();
    void StopHint();

    bool IsSelected() const { return _isSelected; }
    void SelectSlot();
    void UnselectSlot();
    Routine PowerUpSelectSlot();
    void PowerUpUnselectSlot();
    void Highlight();
    void ResetSelectedAnimationUiPosition();
    void ResetChipScale();
    void ResetSelectedCornersPosition();

    /// Tutorials switch single slots with these.
    void Activate() { SetActivity(true, true); }
    void ActivateWithoutInput() { SetActivity(true, false); }
    void Deactivate() { SetActivity(false, true); }
    void UpdateSlotActivity();
    void DisableDoubleClick();
    void EnableDoubleClick();

    bool IsPrioritySet() const { return GeneratorPriority > 0; }

    void Serialize(XmlElement element) const;
    std::vector<std::string> GetAnimationNames() const;

    int2 position;
    std::vector<FallingWay> falling{{Side::Bottom}};
    /// Off while a lock holds the chip.
    bool gravity = true;
    /// How far the slot lies off the straight way down from a generator.
    int GeneratorPriority = 0;
    /// On while the slot takes part in a swap.
    bool IsLockedForFalling = false;
    /// On while a flea jumps from or to the slot.
    bool IsLockedForTargetSelection = false;

    /// An inactive slot takes no hits.
    bool isActiveSlot = false;
    bool isPressed = false;
    bool DoubleClikActive = true;
    bool SwapActive = true;
    bool ClickActive = true;

    Ref<Node> selection;
    Ref<UIGroupMember> uiGroupMember;

private:
    void SetActivity(bool active, bool inputEnabled);
    bool CanHandChipOn() const;
    bool CanBeSelected() const { return !_isSelected && _chip && isActiveSlot; }
    Routine ShowSelectionWhenStill();

    Ref<IChip> _chip;
    Ref<IBlock> _block;
    std::vector<Ref<ISlotModifier>> _modifiers;
    std::array<Slot*, allSides.size()> _nearSlot{};

    Ref<ContentAnimator> _animator;
    std::vector<Ref<Node>> _selectionCorners;
    float _positionSelectedCorner = 40;
    bool _isSelected = false;
    bool _isInputEnabled = false;
    bool _wasDoubleClickActive = false;
};

}  // namespace pawlora

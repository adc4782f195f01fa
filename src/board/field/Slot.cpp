/*
 * Keeps the grid of the board and the state of its cells. Two tables index the slots by position:
 * one holds all of them, the other those inside the active area. A slot refers to one chip, one
 * block and a list of modifiers, and passes hits on to them in a fixed order. Under gravity it
 * hands its chip to the slot that the chip physics names, and SetChip() keeps both sides of the
 * link in step. Press, selection and highlight state drive the slot's animator and the content's
 * own reactions.
 */
#include "board/field/Slot.h"

#include "app/widgets/fading/UIGroupMember.h"
#include "board/Project.h"
#include "board/content/Capabilities.h"
#include "board/content/blocks/IBigObject.h"
#include "board/content/blocks/IBlock.h"
#include "board/content/chips/IChip.h"
#include "board/content/hooks/ContentAnimator.h"
#include "board/content/modifiers/SlotGenerator.h"
#include "board/content/modifiers/SlotGeneratorExtended.h"
#include "board/content/physics/IChipPhysic.h"
#include "board/rule/LevelRule.h"
#include "board/session/SessionInfo.h"
#include "engine/input/Collider.h"

namespace pawlora {
namespace {

const RegisterComponent<Slot> registerSlot{"Slot"};

struct Tables {
    SlotTable All;
    SlotTable Active;
};

}  // namespace

Slot* SlotTable::Find(int2 position) const {
    const auto found = _byPosition.find(position);
    return found != _byPosition.end() ? found->second : nullptr;
}

void SlotTable::Add(Slot& slot) {
    // The map refuses a taken position before the list is touched, so the two stay in agreement
    // when this throws.
    if (!_byPosition.emplace(slot.position, &slot).second)
        throw std::invalid_argument("There are two slots at " + slot.position.ToString());
    _slots.push_back(&slot);
}

void SlotTable::Remove(const Slot& slot) {
    // The position is erased only if this very slot was listed, so removing a slot that was never
    // active is harmless. The position serves as the key and must not change while the slot is in
    // a table.
    if (std::erase(_slots, &slot) > 0) _byPosition.erase(slot.position);
}

SlotTable& Slot::all() {
    return PerRun<Tables>().All;
}

SlotTable& Slot::allActive() {
    return PerRun<Tables>().Active;
}

void Slot::LinkNeighbours() {
    for (Slot* slot : all()) {
        for (const Side side : allSides) slot->_nearSlot[static_cast<int>(side)] = HasSlot(slot->position + side);
    }
}

// Falling targets come from the neighbour links, so LinkNeighbours() must have run. The chip
// physics and the modifiers start last, with targets and active slots already settled.
void Slot::InitializeAll() {
    for (Slot* slot : all()) slot->CulculateFallingSlot();
    CalculateActiveSlots();
    SessionInfo::current()->chipPhysic->Initialize();
    for (Slot* slot : all()) slot->SetupModifiers();
}

void Slot::CalculateActiveSlots() {
    // Emptied first, because Add() throws on a position that the table already holds.
    allActive() = {};
    for (Slot* slot : all()) {
        slot->isActiveSlot = SessionInfo::current()->activeArea.IsItInclude(slot->position);
        if (slot->isActiveSlot) allActive().Add(*slot);
    }
}

void Slot::UnselectAllSlots() {
    for (Slot* slot : all()) slot->UnselectSlot();
}

// Swaps the links only: the nodes keep their parents and places, and moving them is left to the
// caller. Either slot may be empty, in which case the chip simply changes sides.
void Slot::ExchangeChipsInModel(Slot& a, Slot& b) {
    std::swap(a._chip, b._chip);
    if (a._chip) a._chip->slot = a;
    if (b._chip) b._chip->slot = b;
}

void Slot::Describe(Fields& fields) {
    fields("gravity", gravity);
    fields("selection", selection);
    fields("selectionCorners", _selectionCorners);
    fields("positionSelectedCorner", _positionSelectedCorner);
}

void Slot::Initialize() {
    GetNode().Get<Collider>()->Size = Vec2(Project::main()->slot_offset);
    _animator = GetNode().Get<ContentAnimator>();
    uiGroupMember = GetNode().Get<UIGroupMember>();
}

void Slot::OnKill() {
    all().Remove(*this);
    allActive().Remove(*this);
}

void Slot::CulculateFallingSlot() {
    // The target is null where the way leads off the board or into a gap.
    for (FallingWay& way : falling) way.target = Near(way.side);
}

void Slot::SetupModifiers() {
    // Walks a copy, since a modifier's setup may change the list.
    for (const auto& modifier : std::vector(_modifiers)) {
        if (modifier) modifier->Setup();
    }
}

void Slot::SetChip(IChip* chip) {
    if (chip == _chip.Get()) return;
    if (_chip) _chip->slot = nullptr;
    _chip = chip;
    if (!chip) return;

    // Empties the slot that the chip comes from, so no chip is held by two slots.
    if (chip->slot) chip->slot->DetachContent(chip);
    chip->slot = *this;
    Node& node = chip->GetNode();
    const Vec2 place = node.Position();
    node.SetParent(GetNode());
    // Restoring the world position keeps the chip where the player sees it. Passed down one cell,
    // it stands at (0, slot_offset) from its new slot and still has that way to travel.
    node.SetPosition(place);
}

void Slot::SetBlock(IBlock* block) {
    _block = block;
}

bool Slot::HasGenerator() const {
    return GetModifier<SlotGenerator>() || GetModifier<SlotGeneratorExtended>();
}

// A block hides the chip beneath it, so type, colour and press reactions are those of the block.
ISlotContent* Slot::GetCurrentContent() const {
    if (_block) return block();
    return chip();
}

const std::type_info* Slot::GetCurrentType() const {
    const ISlotContent* content = GetCurrentContent();
    return content ? &typeid(*content) : nullptr;
}

std::vector<ISlotContent*> Slot::Content() const {
    std::vector<ISlotContent*> contents;
    if (_block) contents.push_back(block());
    if (_chip) contents.push_back(chip());
    for (const auto& modifier : _modifiers) {
        if (modifier) contents.push_back(modifier.Get());
    }
    return contents;
}

ItemColor Slot::color() const {
    const ISlotContent* content = GetCurrentContent();
    return content && content->colored() ? content->colored()->color : ItemColor::Unknown;
}

void Slot::Repaint(ItemColor color) {
    if (!IsColored(color)) return;
    if (_chip && _chip->colored()) {
        ISlotContent::Repaint(*_chip, color);
    } else if (_block) {
        ISlotContent::Repaint(*_block, color);
    }
}

// Only records the content. Its node and its own `slot` are the caller's business, and a modifier
// already present is not listed twice.
void Slot::AttachContent(ISlotContent* content) {
    if (auto* asChip = dynamic_cast<IChip*>(content)) {
        _chip = asChip;
    } else if (auto* asBlock = dynamic_cast<IBlock*>(content)) {
        _block = asBlock;
    } else if (auto* modifier = dynamic_cast<ISlotModifier*>(content)) {
        if (std::ranges::count(_modifiers, modifier, &Ref<ISlotModifier>::Get) == 0) _modifiers.emplace_back(modifier);
    }
}

void Slot::DetachContent(ISlotContent* content) {
    if (!content) return;
    if (content == chip()) {
        _chip = nullptr;
    } else if (content == block()) {
        _block = nullptr;
        // Without its block the slot may take part in falling again, so the paths are worked out
        // anew.
        SessionInfo::current()->chipPhysic->GenerateFallingPath();
    } else {
        std::erase_if(_modifiers, [content](const auto& modifier) { return modifier.Get() == content; });
    }
}

// A block takes the hit alone and shields all else in the slot. A chip that scores before
// modifiers also takes it alone. Otherwise the modifiers are hit first and the chip last, with
// rewards added up: modifiers worth 1 and 2 and a chip worth 3 return 6.
int Slot::Hit(const HitContextPtr& context) {
    if (!isActiveSlot) return 0;
    OnUnpress();
    if (_block) return _block->Hit(context);
    if (_chip && _chip->ScoreBeforeModifiers()) return _chip->Hit(context);

    int reward = 0;
    for (const auto& modifier : std::vector(_modifiers)) {
        if (modifier) reward += modifier->Hit(context);
    }
    return _chip ? reward + _chip->Hit(context) : reward;
}

int Slot::HitAndScoreWithHighlight(const HitContextPtr& context) {
    Highlight();
    return Hit(context);
}

bool Slot::GravityReaction() {
    if (!CanHandChipOn()) return false;
    Slot* target = SessionInfo::current()->chipPhysic->GetFallingSlot(*this);
    if (!target) return false;
    _chip->toLand = true;
    target->SetChip(chip());
    return true;
}

bool Slot::CanHandChipOn() const {
    const SessionInfo& session = *SessionInfo::current();
    if (!gravity || !session.isPlaying || session.rule->GetMode() != PlayingMode::Gravity) return false;
    if (!_chip || _block || falling.empty() || !ISlotContent::gravityLockers().empty()) return false;
    const Vec2 distance = glm::abs(_chip->GetNode().LocalPosition());
    // Lets a chip move on while it is still arriving, so a long fall does not halt at every slot.
    // The larger axis counts: an offset of one cell both sideways and up still passes, while one
    // and a half cells up must wait.
    return std::max(distance.x, distance.y) <= Project::main()->slot_offset;
}

void Slot::OnPress() {
    if (std::exchange(isPressed, true)) return;
    if (ISlotContent* content = GetCurrentContent()) content->OnPress();
}

void Slot::OnUnpress() {
    if (!std::exchange(isPressed, false)) return;
    if (ISlotContent* content = GetCurrentContent()) content->OnUnpress();
}

void Slot::StopHint() {
    if (_chip) _chip->StopHint();
}

void Slot::SelectSlot() {
    if (!CanBeSelected() || !_chip->CanBeMoved()) return;
    _isSelected = true;
    StartRoutine(ShowSelectionWhenStill());
}

// Lets any other clip finish first. The flag is checked again afterwards, since the slot may have
// been unselected during the wait.
Routine Slot::ShowSelectionWhenStill() {
    while (_isSelected && _animator->IsPlaying() && !_animator->IsPlaying("Select")) co_yield NextFrame;
    if (_isSelected) _animator->Play("Select");
}

void Slot::UnselectSlot() {
    if (!std::exchange(_isSelected, false)) return;
    _animator->Stop("Select");
    selection->SetActive(false);
}

Routine Slot::PowerUpSelectSlot() {
    if (!CanBeSelected() || _animator->IsPlaying("PowerUpSelect") || _animator->IsPlaying("PowerUpUnselect")) co_return;
    _animator->Play("PowerUpSelect");
    _chip->OnPowerUpSelect();
    // The slot may die while the clip plays, and its members must not be touched after that.
    const Ref<Slot> self = this;
    while (self && _animator->IsPlaying()) co_yield NextFrame;
    if (!self) co_return;

    _isSelected = true;
    if (_chip) _chip->OnSelect();
    _animator->Play("Select");
}

void Slot::PowerUpUnselectSlot() {
    if (!std::exchange(_isSelected, false)) return;
    _animator->Stop("Select");
    if (_chip) _chip->OnPowerUpUnSelect();
    // A running highlight is not cut short by the unselect clip.
    if (!_animator->IsPlaying("Highlight")) _animator->Play("PowerUpUnselect");
}

void Slot::Highlight() {
    // These clips may be cut off halfway, so scale and corners are put back before the highlight
    // starts.
    if (_animator->IsPlaying("Select") || _animator->IsPlaying("PowerUpUnselect")) ResetSelectedAnimationUiPosition();
    _animator->Play("Highlight");
}

void Slot::ResetSelectedAnimationUiPosition() {
    GetNode().SetScale(1);
    ResetChipScale();
    ResetSelectedCornersPosition();
    selection->SetActive(false);
}

void Slot::ResetChipScale() {
    if (_chip) _chip->GetNode().SetScale(1);
}

// Each corner keeps its quadrant and only the distance is restored: with a corner position of 40,
// a marker at (-35, 52) returns to (-40, 40).
void Slot::ResetSelectedCornersPosition() {
    const auto corner = [this](float coordinate) {
        return coordinate < 0 ? -_positionSelectedCorner : _positionSelectedCorner;
    };
    for (const auto& marker : _selectionCorners) {
        const Vec2 place = marker->LocalPosition();
        marker->SetLocalPosition({corner(place.x), corner(place.y)});
    }
}

void Slot::SetActivity(bool active, bool inputEnabled) {
    isActiveSlot = active;
    _isInputEnabled = inputEnabled;
    UpdateSlotActivity();
}

void Slot::UpdateSlotActivity() {
    // Overrides whatever DisableDoubleClick() had set.
    DoubleClikActive = SwapActive = ClickActive = _isInputEnabled;
    GetNode().Get<Collider>()->SetEnabled(_isInputEnabled);
    if (!_isInputEnabled) UnselectSlot();
}

void Slot::DisableDoubleClick() {
    // Remembers the earlier state, so that enabling does not switch double clicks on in a slot
    // that had them off. Calls must alternate, as a second one here would remember false.
    _wasDoubleClickActive = std::exchange(DoubleClikActive, false);
}

void Slot::EnableDoubleClick() {
    if (_wasDoubleClickActive) DoubleClikActive = true;
}

void Slot::Serialize(XmlElement element) const {
    Xml::Set(element, "position", position);
    // The element's name alone records that a content is present, even if its Serialize() writes
    // nothing. Big objects are left out, as the design lists them apart from the slots.
    for (const ISlotContent* content : Content()) {
        if (!dynamic_cast<const IBigObject*>(content))
            content->Serialize(element.append_child(content->name().c_str()));
    }
}

std::vector<std::string> Slot::GetAnimationNames() const {
    return {"Highlight", "Unlight", "Select", "Unselect", "PowerUpSelect", "PowerUpUnselect"};
}

}  // namespace pawlora

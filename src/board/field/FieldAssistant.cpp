/*
 * Turns a level design into a live board, and later replaces content in single slots. Building is
 * a routine that hands the frame back when its time slice is spent. It creates slots with their
 * contents, links neighbours, places big objects, sets contents up from their records, applies
 * extensions, and finally initializes the slots and fits the scale. Each stage relies on the ones
 * before it. Later changes go through `Add`, which clears away what is replaced and lets
 * `CreateNewContent` attach the newcomer.
 */
#include "board/field/FieldAssistant.h"

#include "board/Project.h"
#include "board/content/Capabilities.h"
#include "board/content/blocks/IBigObject.h"
#include "board/content/blocks/IBlock.h"
#include "board/content/chips/IChip.h"
#include "board/content/modifiers/ISlotModifier.h"
#include "board/extensions/ILevelExtension.h"
#include "board/field/Slot.h"
#include "board/field/SlotRenderer.h"
#include "board/kit/Waits.h"
#include "board/rule/LevelRule.h"
#include "board/session/SessionInfo.h"

namespace pawlora {
namespace {

const RegisterComponent<FieldAssistant> registerFieldAssistant{"FieldAssistant"};

/// The longest that building a board may hold up a frame.
constexpr float BuildSliceSeconds = 0.05f;

/// A content of the design that waits to be set up from its record.
struct Placement {
    Ref<ISlotContent> Content;
    // Points into the level design, whose records must stay where they are until the build routine
    // has ended.
    SlotContent* Record;
};

Slot& CreateSlot(int2 position, Node& parent) {
    const Slot* slotTemplate = Content::GetTemplate<Slot>();
    if (!slotTemplate) throw std::runtime_error("Slot prefab is missing");
    Slot& slot = *Content::Emit<Slot>(slotTemplate, &parent);
    slot.GetNode().SetName(fmt::format("Slot_{}x{}", position.x, position.y));
    // The half puts the slot in the middle of its cell: with an offset of 2, position 3x0 lands at
    // (7, 1).
    slot.GetNode().SetLocalPosition((Vec2(position.x, position.y) + 0.5f) * Project::main()->slot_offset);
    slot.position = position;
    Slot::all().Add(slot);
    return slot;
}

/// Records that name no template are passed over.
void PlaceContent(SlotContent& record, Slot& slot, std::vector<Placement>& placed) {
    const ISlotContent* contentTemplate = Content::GetTemplate<ISlotContent>(record.name);
    if (!contentTemplate) return;
    const Ref<ISlotContent> content = Content::Emit(contentTemplate, &slot.GetNode());
    content->Setup(slot);
    placed.push_back({content, &record});
}

// A record whose template is missing or is no big object is passed over, but one that points at an
// empty place ends the build with an exception. The anchor slot must therefore exist already.
void PlaceBigObject(BigObjectSettings& record, std::vector<Placement>& placed) {
    const ISlotContent* contentTemplate = Content::GetTemplate<ISlotContent>(record.content.name);
    if (!dynamic_cast<const IBigObject*>(contentTemplate)) return;
    Slot* anchor = Slot::HasSlot(record.position);
    if (!anchor) throw std::runtime_error("The big object is located in the place without slot");
    const Ref<ISlotContent> content = Content::Emit(contentTemplate, &anchor->GetNode());
    content.As<IBigObject>()->BigSetup(*anchor);
    placed.push_back({content, &record.content});
}

// Handles the contents of one template per call, so setup follows the order of the template list
// and not that of the slots. A content that has died since it was placed is skipped.
void SetUpByRecord(const ISlotContent* contentTemplate, const std::vector<Placement>& placed) {
    for (const auto& [content, record] : placed) {
        if (!content || content->original != contentTemplate) continue;
        if (const auto needy = content.As<INeedToBeSetup>()) needy->OnSetupByContentInfo(*content->slot, *record);
    }
}

void CreateExtension(LevelExtensionInfo& record) {
    if (!record.extensionTemplate) return;
    const Ref<ILevelExtension> extension = Content::Emit(record.extensionTemplate);
    extension->info = record;
    // The extension works on its own info from here on, not on the record in the design.
    extension->Setup(extension->info);
}

// A modifier may go to any active slot that has none of exactly its type. Anything else needs a
// slot without a block, whose chip is an `IDefaultSlotContent`; an empty slot fails that test.
Slot* DrawSlotFor(const ISlotContent& reference) {
    const bool isModifier = dynamic_cast<const ISlotModifier*>(&reference) != nullptr;
    const auto isAlike = [&](const ISlotModifier& modifier) { return typeid(modifier) == typeid(reference); };
    std::vector<Slot*> candidates;
    for (Slot* slot : Slot::allActive()) {
        const bool fits = isModifier ? !slot->CheckModifier(isAlike)
                                     : !slot->block() && dynamic_cast<IDefaultSlotContent*>(slot->chip());
        if (fits) candidates.push_back(slot);
    }
    return Utils::GetRandom(candidates);
}

// Chips replace chips and blocks replace blocks. A modifier replaces nothing, so null is a normal
// answer here.
ISlotContent* ReplacedBy(const ISlotContent& reference, const Slot& slot) {
    if (reference.AsChip()) return slot.chip();
    return dynamic_cast<const IBlock*>(&reference) ? slot.block() : nullptr;
}

}  // namespace

ItemColor FieldAssistant::GetMostAbundantColor() {
    OrderedMap<ItemColor, int> counts;
    for (const Slot* slot : Slot::allActive()) {
        if (slot->chip() && slot->chip()->colored()) ++counts[slot->chip()->colored()->color];
    }
    std::pair most{ItemColor::Unknown, 0};
    for (const auto& entry : counts) {
        // Counts of 3, 5 and 5 end with the third entry, because an equal count also takes over.
        if (entry.second >= most.second) most = entry;
    }
    return most.first;
}

void FieldAssistant::Describe(Fields& fields) {
    fields("sceneFolderTemplate", _sceneFolderTemplate);
    fields("boardAnchor", _boardAnchor);
    fields("largestScale", _largestScale);
}

void FieldAssistant::OnCreate() {
    ComponentAssistant::OnCreate();
    Content::SetStage(*_boardAnchor);
}

Routine FieldAssistant::CreateField() {
    DelayedAccess slice(BuildSliceSeconds);
    LevelDesign& design = *SessionInfo::current()->design;
    sceneFolder = _sceneFolderTemplate.Instantiate(*_boardAnchor);
    // The anchor outlives the board and may still carry the scale that ScaleAnchor() gave it for
    // the last one.
    _boardAnchor->SetScale(1);
    Node& slotParent = CreateBackground(design);

    std::vector<Placement> placed;
    for (SlotSettings& record : design.slots) {
        if (slice.GetAccess()) co_yield NextFrame;
        Slot& slot = CreateSlot(record.position, slotParent);
        for (SlotContent& content : record.content) PlaceContent(content, slot, placed);
    }
    // Needs every slot to exist, and must come before InitializeAll(), which looks up the falling
    // targets among these links.
    Slot::LinkNeighbours();
    for (BigObjectSettings& record : design.bigObjects) PlaceBigObject(record, placed);

    for (const ISlotContent* contentTemplate : Content::GetTemplateList<ISlotContent>()) {
        if (slice.GetAccess()) co_yield NextFrame;
        SetUpByRecord(contentTemplate, placed);
    }
    for (LevelExtensionInfo& record : design.extensions) {
        if (slice.GetAccess()) co_yield NextFrame;
        CreateExtension(record);
    }
    // Comes after the extensions, so that the falling ways as they stand by then are the ones
    // resolved to target slots.
    Slot::InitializeAll();
    ScaleAnchor();
}

Node& FieldAssistant::CreateBackground(const LevelDesign& design) {
    _fieldRenderer = SessionInfo::current()->rule->slotRenderer.Emit(sceneFolder.Get());
    if (!_fieldRenderer) return *sceneFolder;
    std::vector<int2> cells;
    for (const SlotSettings& record : design.slots) cells.push_back(record.position);
    _fieldRenderer->Rebuild(std::move(cells));
    Node& node = _fieldRenderer->GetNode();
    // Brings the centre of the board to the folder's origin. A centre of (4, 6) at scale 0.5 gives
    // a position of (-2, -3).
    node.SetLocalPosition(-_fieldRenderer->Bounds().Center() * node.Scale().x);
    return node;
}

void FieldAssistant::RemoveField() {
    ILiveContent::KillEverything();
    if (sceneFolder) sceneFolder->Destroy();
}

// The canvas itself shrinks on a narrow screen, so only the size of the board is left to allow for.
void FieldAssistant::ScaleAnchor() {
    // Empty bounds would make the division below one by zero.
    if (!_fieldRenderer || _fieldRenderer->Bounds().IsEmpty()) return;
    const Vec2 room = _boardAnchor->Size() / _fieldRenderer->Bounds().Size();
    // The tighter side decides: an anchor of 600x900 and a board of 800x900 give 0.75 and 1, so
    // the scale is 0.75, unless the largest scale is smaller still.
    _boardAnchor->SetScale(std::min({room.x, room.y, _largestScale}));
}

ISlotContent* FieldAssistant::Add(const ISlotContent* reference, Slot* slot, ItemColor color,
                                  bool shouldDestroyCurrentSlot) {
    if (reference && !slot) slot = DrawSlotFor(*reference);
    if (!reference || !slot) return nullptr;

    // Read before the old chip is hidden, so that a new chip can start from the same spot.
    const Vec2 chipPlace = slot->chip() ? slot->chip()->GetNode().LocalPosition() : Vec2(0);
    if (ISlotContent* replaced = ReplacedBy(*reference, *slot)) {
        if (IsUnknown(color) && replaced->colored()) color = replaced->colored()->color;
        // Has to precede Hide(), which kills the content without raising any event.
        if (shouldDestroyCurrentSlot) replaced->AnnounceDestruction();
        replaced->Hide();
    }
    return CreateNewContent(reference, slot, chipPlace, color);
}

ISlotContent* FieldAssistant::Add(const ISlotContent* reference, int2 slotCoord, ItemColor color) {
    Slot* slot = Slot::HasSlot(slotCoord);
    // A coordinate without a slot gives null here. Passing the null slot on would make the other
    // overload draw one at random.
    return slot ? Add(reference, slot, color) : nullptr;
}

ISlotContent* FieldAssistant::CreateNewContent(const ISlotContent* reference, Slot* slot, Vec2 positionOffset,
                                               ItemColor color) {
    if (!slot) return nullptr;
    const Ref<ISlotContent> content = Content::Emit(reference, &slot->GetNode());
    ISlotContent::Repaint(*content, color);
    // Only a chip finds its own way into the slot.
    if (content->AsChip() && slot->chip()) positionOffset = slot->chip()->GetNode().LocalPosition();
    content->GetNode().SetLocalPosition(content->AsChip() ? positionOffset : Vec2(0));
    slot->AttachContent(content.Get());
    content->slot = slot;
    // Last, when the content is already coloured, attached and linked to its slot.
    if (const auto needy = content.As<INeedToBeSetup>()) needy->OnSetup(*slot);
    return content.Get();
}

}  // namespace pawlora

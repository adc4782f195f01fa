/*
 * Keeps the layer nodes in step with the number of layers left. Setup destroys the surplus nodes
 * silently, while later layer changes destroy them with their effects, a sound and a clip. The
 * destroy event that Initialize subscribes to becomes a hit on the crate's own slot when a matched
 * chip lies beside it.
 */
#include "board/content/blocks/Crate.h"

#include "board/Project.h"
#include "board/content/effects/IEffect.h"
#include "board/content/hooks/ContentAnimator.h"
#include "board/content/reactions/NeighbourMatch.h"
#include "board/design/SlotSettings.h"
#include "board/field/Slot.h"

namespace pawlora {

static const RegisterComponent<Crate> registerCrate{"Crate"};

void Crate::Describe(Fields& fields) {
    IBlock::Describe(fields);
    fields("layerObjects", _layerObjects);
}

void Crate::Initialize() {
    IBlock::Initialize();
    Project::events().onSlotContentPrepareToDestroy.Subscribe(*this, &Crate::OnContentDestroyed);
}

void Crate::OnSetupByContentInfo(Slot&, SlotContent& info) {
    // A record below the minimum is raised, so 0 gives one layer.
    layer = std::max(info["layer"].Int(), GetMinLayerCount());
    DestroyLayerObjects(layer, false);
}

void Crate::Serialize(XmlElement element) const {
    Xml::Set(element, "layer", layer);
}

void Crate::Deserialize(XmlElement element, SlotContent& record) {
    record["layer"].SetInt(Xml::Int(element, "layer"));
}

void Crate::OnChangeLayer(int layersLeft) {
    DestroyLayerObjects(layersLeft, true);
    PlaySound("LayerDown");
    PlayClip("LayerDown");
}

Routine Crate::Destroying() {
    // Breaks what is left and starts the very clip that the next line waits for.
    OnChangeLayer(0);
    return animator->WaitWhilePlaying("LayerDown");
}

void Crate::OnContentDestroyed(const ISlotContent& content) {
    if (IsMatchedBeside(content, *this) && content.AsChip()) slot->Hit();
}

void Crate::DestroyLayerObjects(int layersLeft, bool withEffects) {
    // With three nodes and one layer left, indices 2 and 1 go and 0 stays.
    for (int i = GetMaxLayerCount() - 1; i >= layersLeft; --i) {
        const Ref<Node> object = _layerObjects[i];
        if (!object) continue;
        if (const Ref<IEffect> effect = withEffects ? object->GetInChildren<IEffect>() : nullptr) {
            // The effect hangs under the node destroyed below, so it moves to the board first.
            PlaceOnBoard(effect->GetNode(), effect->GetNode().Position());
            effect->Play();
        }
        object->Destroy();
    }
}

}  // namespace pawlora

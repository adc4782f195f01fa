/*
 * A layered pane whose pictures follow its layer number, at setup and again at each layer change.
 * Its destruction lasts as long as the animator's clip.
 */
#include "board/content/modifiers/Glass.h"

#include "board/content/goals/CollectionGoal.h"
#include "board/content/hooks/ContentAnimator.h"
#include "board/design/SlotSettings.h"
#include "engine/render/Image.h"

namespace pawlora {

static const RegisterComponent<Glass> registerGlass{"Glass"};

void Glass::Describe(Fields& fields) {
    ISlotModifier::Describe(fields);
    fields("glass", _glass);
    fields("renderer", _renderer);
    fields("glasses", _glasses);
    fields("sprites", _sprites);
}

void Glass::OnSetupByContentInfo(Slot&, SlotContent& info) {
    layer = info["layer"].Int();
    ShowLayer();
}

void Glass::Serialize(XmlElement element) const {
    Xml::Set(element, "layer", layer);
}

void Glass::Deserialize(XmlElement element, SlotContent& record) {
    record["layer"].SetInt(Xml::Int(element, "layer"));
}

void Glass::OnChangeLayer(int) {
    PlayClip("LayerDown");
    PlaySound("LayerDown");
    ShowLayer();
}

Routine Glass::Destroying() {
    PlaySound("Destroying");
    // This is no coroutine: the sound starts as soon as Destroying is called, and the caller waits
    // on the clip's own routine.
    return animator->PlayAndWait("Destroying");
}

bool Glass::IsCompatibleWithGoal(const ILevelGoal& goal) const {
    const auto* collection = dynamic_cast<const CollectionGoal*>(&goal);
    return collection && EqualContent(collection->target.Get());
}

void Glass::ShowLayer() {
    const auto show = [this](const Ref<Image>& image, const std::vector<Sprite>& sprites) {
        // Layers count from 1: with 3 sprites, layer 2 takes index 1, layer 5 stays at the last
        // and layer 0 at the first. An empty list is skipped, since clamp needs an upper bound of
        // at least 1.
        if (image && !sprites.empty()) image->SetSprite(sprites[std::clamp<int>(layer, 1, sprites.size()) - 1]);
    };
    show(_renderer, _sprites);
    show(_glass, _glasses);
}

}  // namespace pawlora

/*
 * Rebuilds a node tree as plain nodes and images, taking over transform, alpha and sprite but none
 * of the other components.
 */
#include "board/content/drawing/Snapshot.h"

#include "engine/render/Image.h"

namespace pawlora {

// Leaves the position to the caller: the loop below places the parts, while the root of a snapshot
// stays where its parent puts a new child.
static void CopyLook(const Node& source, Node& copy) {
    copy.SetSize(source.Size());
    copy.SetPivot(source.Pivot());
    copy.SetRotation(source.Rotation());
    copy.SetScale(source.Scale());
    copy.SetAlpha(source.Alpha());
    if (const Ref<Image> image = source.Get<Image>(); image && image->IsEnabled()) {
        Image& picture = copy.Add<Image>();
        picture.SetSprite(image->GetSprite());
        picture.SetColor(image->GetColor());
        picture.SetAdditive(image->IsAdditive());
    }
    for (const auto& child : source.Children()) {
        // An inactive child is left out together with everything below it.
        if (!child->IsActiveSelf()) continue;
        Node& part = copy.CreateChild(child->Name());
        CopyLook(*child, part);
        part.SetLocalPosition(child->LocalPosition());
    }
}

Node& CreateSnapshot(const Node& source, Node& parent) {
    Node& copy = parent.CreateChild("Snapshot");
    CopyLook(source, copy);
    return copy;
}

}  // namespace pawlora

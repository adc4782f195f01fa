/*
 * Builds a pet's figure from its definition: bones, skin, tint and a shadow that follows the pose.
 * The factory instantiates a template about a pet id, and the figure's Construct then looks up
 * that pet and fills itself in. LookOfPet decides what a figure consists of, both for Construct
 * and for the list of names in PetFigure.
 */
#include "pets/views/PetSkeleton.h"

#include "engine/render/Image.h"
#include "pets/rules/PetCollectionUtility.h"
#include "pets/views/ShownPet.h"

namespace pawlora {

static const RegisterComponent<PetShadow> registerPetShadow{"PetShadow"};
static const RegisterComponent<BasePetSkeleton> registerBasePetSkeleton{"BasePetSkeleton"};
static const RegisterComponent<UnavailablePet> registerUnavailablePet{"UnavailablePet"};

void PetShadow::Describe(Fields& fields) {
    fields("fadeHeight", _fadeHeight);
}

void PetShadow::SetSprite(Sprite sprite) {
    GetNode().Get<Image>()->SetSprite(sprite);
}

void PetShadow::SetShadowedSkeleton(Skeleton& skeleton) {
    const Ref<Node> hips = skeleton.FindBone(HIPS_BONE_NAME);
    // Without that bone there is nothing to follow, and the shadow stays as it was placed.
    if (!hips) return;
    // `standing` is the hips' height at the moment of this call, and later heights are measured
    // against it. The skeleton should therefore be at rest when it is passed in.
    skeleton.Posed.Subscribe(*this, [this, hips, standing = hips->LocalPosition().y] {
        const Vec2 place = hips->LocalPosition();
        GetNode().SetLocalPosition({place.x, GetNode().LocalPosition().y});
        // With a fade height of 2, hips raised by 0.5 give an alpha of 0.75, and from 2 upwards
        // the shadow is gone. Hips below the standing height would give more than 1, hence the
        // clamp.
        GetNode().SetAlpha(Clamp01(1 - (place.y - standing) / _fadeHeight));
    });
}

void BasePetSkeleton::Describe(Fields& fields) {
    fields("skeleton", _skeleton);
    fields("shadow", _shadow);
    fields("animation", _animation);
    fields("tint", _tint);
}

void BasePetSkeleton::Construct(ShownPet& pet, PetCollectionUtility& petCollection) {
    const std::optional<PetLook> look = LookOfPet(petCollection, pet.Id);
    if (!look) return;
    // The data comes first, as the skin and the hips bone are looked up in it. The shadow is
    // attached before Play, so that it takes its standing height ahead of the animation.
    _skeleton->SetData(look->Skeleton);
    _skeleton->SetSkin(petCollection.GetPetSkinName(pet.Id));
    _skeleton->SetTint(_tint);
    _shadow->SetSprite(Sprite::Named(look->Shadow));
    _shadow->SetShadowedSkeleton(*_skeleton);
    if (!_animation.empty()) _skeleton->Play(_animation, true);
}

std::optional<PetLook> LookOfPet(const PetCollectionUtility& petCollection, int petId) {
    const PetDefinition* definition = petCollection.GetPetDefinition(petId);
    if (!definition || !definition->Skeleton) return std::nullopt;
    return PetLook{definition->Skeleton, petCollection.GetPetDefinitionGroup().ShadowSprite};
}

std::vector<std::string> PetFigure(const PetCollectionUtility& petCollection, int petId, const TemplateRef& view) {
    std::vector<std::string> names;
    // The view's name does not depend on the look, so a pet without one still yields this entry.
    if (view) names.push_back(view.Name());
    if (const std::optional<PetLook> look = LookOfPet(petCollection, petId)) {
        names.push_back(look->Skeleton.Bones().Name());
        names.push_back(look->Shadow);
    }
    return names;
}

Ref<BasePetSkeleton> PetSkeletonFactory::Create(Node& parent, int petId) const {
    return Kind.Instantiate<BasePetSkeleton>(parent, About(petId));
}

Ref<UnavailablePet> UnavailablePet::Create(Node& parent, int petId) {
    return TemplateRef("Pets/UnavailablePet").Instantiate<UnavailablePet>(parent, About(petId));
}

void UnavailablePet::Describe(Fields& fields) {
    fields("skeletonSpawn", _skeletonSpawn);
    fields("skeleton", _skeletonFactory.Kind);
}

void UnavailablePet::Construct(ShownPet& pet) {
    // The figure becomes a child of the spawn node, and its look comes from the kind that this
    // template names.
    _skeletonFactory.Create(*_skeletonSpawn, pet.Id);
}

}  // namespace pawlora

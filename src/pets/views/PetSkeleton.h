#pragma once

#include <optional>

#include "contracts/Engine.h"
#include "engine/animation/Skeleton.h"

namespace pawlora {

class PetCollectionUtility;
struct ShownPet;

/// Follows the pet's hips sideways, and fades as they rise.
class PetShadow : public Component {
public:
    static constexpr const char* HIPS_BONE_NAME = "hips";

    void Describe(Fields& fields) override;
    void SetSprite(Sprite sprite);
    void SetShadowedSkeleton(Skeleton& skeleton);

private:
    float _fadeHeight = 1;
};

/// The bare figure of a pet in the skin of its stage, with its feet at the origin. It is drawn where it stands in the
/// tree, so one inside a window is above that window. The kinds are in Templates/Pets/Skeletons.xml.
class BasePetSkeleton : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(ShownPet& pet, PetCollectionUtility& petCollection);

    Skeleton& GetSkeleton() const { return *_skeleton; }

private:
    Ref<Skeleton> _skeleton;
    Ref<PetShadow> _shadow;
    std::string _animation;
    Color _tint;
};

/// What a pet's figure is made of, by its definition: the bones of its skeleton and the shadow under them. Nothing for
/// a pet without a definition, or a placeholder without a skeleton. `BasePetSkeleton` makes its figure of this.
struct PetLook {
    SkeletonData Skeleton;
    std::string Shadow;
};
std::optional<PetLook> LookOfPet(const PetCollectionUtility& petCollection, int petId);

/// What the figure of a pet draws, by name, for reading its pages ahead: the template of the view that it stands in, if
/// any, which names its kind of figure; and the bones and the shadow of its look.
std::vector<std::string> PetFigure(const PetCollectionUtility& petCollection, int petId, const TemplateRef& view = {});

/// Makes one kind of figure. For a pet without a definition the figure is empty.
struct PetSkeletonFactory {
    TemplateRef Kind;

    Ref<BasePetSkeleton> Create(Node& parent, int petId) const;
};

/// The silhouette of a pet that is still to be found.
class UnavailablePet : public Component {
public:
    static Ref<UnavailablePet> Create(Node& parent, int petId);

    void Describe(Fields& fields) override;
    void Construct(ShownPet& pet);

private:
    Ref<Node> _skeletonSpawn;
    PetSkeletonFactory _skeletonFactory;
};

}  // namespace pawlora

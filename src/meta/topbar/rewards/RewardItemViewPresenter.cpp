/*
 * Draws one reward and scripts its entrance. UpdateItem picks between the pet's photo and the icon
 * and remembers the type, which later decides the entrance's sound. AnimateGrantingReward hides
 * the parts at once, then appends fade, pop, pause and move to a sequence that it shares with its
 * caller. SetPostAnimationProperties sets the closing look directly, without any tween.
 */
#include "meta/topbar/rewards/RewardItemViewPresenter.h"

#include "app/audio/AudioAssistant.h"
#include "engine/animation/Particles.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "pets/views/PetPhoto.h"

namespace pawlora {
namespace {

constexpr float PhotoScale = 0.8f;
constexpr float RewardEndScale = 0.95f;
constexpr float IntermediateScaleForRewards = 1.3f;
constexpr float ShowElementDuration = 0.3f;
// 0.15 s, the length of most single steps of the entrance.
constexpr float Half = ShowElementDuration / 2;

const RegisterComponent<RewardItemViewPresenter> registerRewardItemViewPresenter{"RewardItemViewPresenter"};

}  // namespace

void RewardItemViewPresenter::Describe(Fields& fields) {
    fields("icon", _icon);
    fields("image", _itemImage);
    fields("imageNoShadow", _itemImageNoShadow);
    fields("petPhotoParent", _petPhotoParent);
    fields("amountCounter", _amountCounter);
    fields("amountText", _amountText);
    fields("particlesParent", _particlesParent);
    fields("rays", _rays);
    fields("description", _description);
}

void RewardItemViewPresenter::UpdateItem(ChestItemType type, int id) {
    _type = type;
    // Clears the last photo before the type is looked at, so an item that changes from a pet to a
    // resource does not keep it.
    _petPhotoParent->DestroyChildren();
    if (type == ChestItemType::PET) {
        _itemImage->GetNode().SetActive(false);
        _itemImageNoShadow->GetNode().SetActive(false);
        const Ref<PetPhoto> photo = PetPhoto::Create(*_petPhotoParent, id);
        photo->GetNode().SetScale(PhotoScale);
        photo->RotateFrameRandomAngle();
        return;
    }
    const auto* definition = _definitions->GetItem(type);
    // A type without a definition shows no icon. The shadowless image gets just its sprite here;
    // whoever wants it seen switches it on, as CreateFlyingCopy does.
    _itemImage->GetNode().SetActive(definition != nullptr);
    _itemImage->SetSprite(definition ? definition->Icon : "");
    _itemImageNoShadow->SetSprite(definition ? definition->IconNoShadow : "");
}

void RewardItemViewPresenter::UpdateCounter(int amount) {
    _amountText->SetText(fmt::format("{}{}", amount == 0 ? "" : "+", amount));
}

void RewardItemViewPresenter::AnimateGrantingReward(Node& target, Sequence sequence, std::vector<float>& skipTimes,
                                                    bool duplicate) {
    // The sequence is its caller's, and may outlive this item.
    const Ref<RewardItemViewPresenter> self = this;
    // These take effect during the call, not when the sequence gets here, so the item stays unseen
    // while earlier parts of the sequence play.
    _itemImage->SetAlpha(0);
    _description->GetNode().SetScale(0);
    _amountCounter->SetScale(0);

    sequence.Append(ColorAlphaTo(*_itemImage, 1, Half)).AppendCallback([self] {
        if (!self) return;
        self->StartParticles();
        const bool isPet = self->_type == ChestItemType::PET;
        // Every reward that is not a pet shares the soft currency's sound, whatever its own
        // definition names.
        AudioAssistant::Shot(self->SoundOf(isPet ? ChestItemType::PET : ChestItemType::SOFT_CURRENCY));
    });
    // The duration so far includes what the caller had appended before. In an empty sequence this
    // notes 0.15 s, the moment when the icon has faded in and its pop is about to start.
    skipTimes.push_back(sequence.Duration());

    const auto scaleIcon = [this](float scale) { _icon->SetScale(scale); };
    // The icon jumps to 2.0 and shrinks to 1.3 while the description grows; the counter follows,
    // and then all of it rests for 0.9 s.
    sequence.Append(TweenValue(*this, 2.0f, IntermediateScaleForRewards, Half, scaleIcon).Ease(Ease::OutBack))
        .Join(ScaleTo(_description, 1, Half).Ease(Ease::OutBack))
        .Append(ScaleTo(_amountCounter, 1, Half).Ease(Ease::OutBack))
        .AppendInterval(3 * ShowElementDuration)
        .AppendCallback([self] {
            if (self) self->StopParticles();
        });

    // The icon settles in half the time that the move takes, so a duplicate's punch starts while
    // the item is still on its way.
    const Tween settle = ScaleTo(_icon, RewardEndScale, Half).Ease(Ease::OutBack);
    if (duplicate) settle.OnComplete([this] { PunchScale(_itemImage, Vec2(0.2f), Half); });
    // The target is brought into the parent's space, and the item's own place is taken off, as the
    // move is relative: a target at (300, 500) and an item at (100, 200) give (200, 300). It is
    // worked out now, so a target that moves later is not followed.
    const Vec2 way = GetNode().Parent()->ToLocal(target.Position()) - GetNode().LocalPosition();
    sequence.Append(settle)
        .Join(LocalMoveTo(*this, way, ShowElementDuration).Relative().Ease(Ease::OutBack))
        .Join(ScaleTo(_description, 0, 0))
        .AppendCallback([self] {
            if (self) self->GetNode().SetActive(false);
        });
}

// Neither moves the item nor switches its node back on, which the end of the entrance has switched
// off.
void RewardItemViewPresenter::SetPostAnimationProperties(int amount) {
    _icon->SetScale(RewardEndScale);
    _itemImage->SetAlpha(1);
    _description->GetNode().SetScale(0);
    _amountCounter->SetScale(1);
    UpdateCounter(amount);
}

void RewardItemViewPresenter::StartParticles() {
    // The scale is set anew each time because StopParticles leaves it at 0.
    _particlesParent->SetScale(1.2f);
    _particlesParent->SetActive(true);
    _rays->Play();
}

void RewardItemViewPresenter::StopParticles() {
    // The node is switched off only after the shrinking, or the effect would vanish at once.
    ScaleTo(_particlesParent, 0, Half).OnComplete([this] { _particlesParent->SetActive(false); });
    _rays->Stop();
}

std::string RewardItemViewPresenter::SoundOf(ChestItemType type) const {
    const auto* definition = _definitions->GetItem(type);
    return definition ? definition->Sound : "";
}

}  // namespace pawlora

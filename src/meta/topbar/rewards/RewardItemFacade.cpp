/*
 * Makes a reward item from a template and keeps its model, its view and its counting animation in
 * step. Create fills the model through Show and only then makes the animation, which is chosen by
 * what the model holds. The other calls work on the view's nodes, and AnimateAmount also drives
 * the animation's punch where there is one.
 */
#include "meta/topbar/rewards/RewardItemFacade.h"

#include "engine/tween/Tweens.h"
#include "meta/topbar/TopBarPanelController.h"
#include "pets/rules/PetCollectionUtility.h"
#include "pets/views/PetProgressFacade.h"
#include "state/PlayerPets.h"

namespace pawlora {

static const RegisterComponent<RewardItemFacade> registerRewardItemFacade{"RewardItemFacade"};

Ref<RewardItemFacade> RewardItemFacade::Create(Node& parent, const RewardItemData& data, ChestItemType type) {
    Scope& scope = parent.GetScope();
    // With UseCurrentPetId set, data.Id is ignored; without it, the pet utility is not even looked
    // up.
    const int id = data.UseCurrentPetId ? scope.Resolve<PetCollectionUtility>().GetCurrentPetId() : data.Id;
    const auto item = TemplateRef("Rewards/RewardItem").Instantiate<RewardItemFacade>(parent);
    item->Show({type, id, data.Amount, data.Description, data.DescriptionValue});
    // Has to follow Show: CreateAnimation reads the type and id from _model, which holds its
    // defaults until then.
    item->_animation = item->CreateAnimation(scope);
    return item;
}

Ref<RewardItemFacade> RewardItemFacade::CreateFlyingCopy(Node& parent) const {
    // Only the id and type are handed over, so the copy's amount is 0 and its description empty;
    // the calls below hide both.
    const Ref<RewardItemFacade> copy = Create(parent, {.Id = _model.Id}, _model.Type);
    copy->GetNode().SetPosition(GetNode().Position());
    RewardItemViewPresenter& view = copy->View();
    view.SetPostAnimationProperties(0);
    view.HideAmountCounter();
    // The copy's plain image says whether there is an icon at all, so it is read before the next
    // line switches it off. For a pet UpdateItem has hidden it already, both images stay off and
    // the photo flies alone.
    view.ItemImageNoShadow().GetNode().SetActive(view.ItemImage().GetNode().IsActiveSelf());
    view.ItemImage().GetNode().SetActive(false);
    return copy;
}

std::unique_ptr<BaseRewardAnimation> RewardItemFacade::CreateAnimation(Scope& scope) const {
    if (_model.Type == ChestItemType::PET) {
        return std::make_unique<PetPhotoRewardAnimation>(*_view, _grantSound, _model.Id, scope.Resolve<PlayerPets>(),
                                                         scope.TryResolve<PetProgressFacade>());
    }
    // A type without a counter in the top bar gets no animation, which is why AnimateAmount tests
    // the pointer.
    ResourcePresenter* counter = scope.Resolve<TopBarPanelController>().GetResourcePresenter(_model.Type);
    return counter ? std::make_unique<ResourceRewardAnimation>(*_view, _grantSound, *counter) : nullptr;
}

void RewardItemFacade::Describe(Fields& fields) {
    fields("view", _view);
    fields("grantSound", _grantSound);
}

void RewardItemFacade::Show(RewardItemModel model) {
    _model = std::move(model);
    _view->RewardDescription().SetIDS(_model.Description);
    _view->RewardDescription().SetParameters({std::to_string(_model.DescriptionValue)});
    _view->UpdateItem(_model.Type, _model.Id);
    _view->UpdateCounter(_model.Amount);
}

void RewardItemFacade::SetParent(Node& parent) {
    GetNode().SetParent(parent);
    GetNode().SetLocalPosition(Vec2(0));
    GetNode().SetScale(1);
}

void RewardItemFacade::HideIcon() {
    ColorAlphaTo(_view->ItemImage(), 0, 0.2f);
}

Tween RewardItemFacade::AmountCounterDoScaleX(float scale, float duration) {
    return ScaleXTo(_view->AmountCounter(), scale, duration).Ease(Ease::OutElastic);
}

Tween RewardItemFacade::AnimateAmount(int current, int add, float duration) {
    const auto step = [this](int value) {
        _view->UpdateCounter(value);
        if (_animation) _animation->PlayPunchAnimation();
    };
    // Adds as RewardItemModel::AddAmount does, so the label can end on the model's own total: 100
    // and 50 count up to "+150".
    return TweenValue(*this, current, SaturatingAdd(current, add), duration, step).Ease(Ease::Linear);
}

}  // namespace pawlora

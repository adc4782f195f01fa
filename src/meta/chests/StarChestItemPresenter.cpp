/*
 * Shows a won resource and counts the player's total up to include it. OnSpawned writes the total
 * from before the grant, OnItemPlaced adds the count to the shared reveal, and
 * ActivateProgressPanel writes the final total, also when the count was skipped.
 */
#include "meta/chests/StarChestItemPresenter.h"

#include <limits>

#include "app/audio/AudioAssistant.h"
#include "app/widgets/utility/ConversionUtils.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"

namespace pawlora {

static const RegisterComponent<StarChestItemPresenter> registerStarChestItemPresenter{"StarChestItemPresenter"};

void StarChestItemPresenter::Describe(Fields& fields) {
    BaseChestItemPresenter::Describe(fields);
    fields("totalText", _totalAmountText);
    fields("totalBackground", _totalAmountBackground);
    fields("countingSound", _countingSound);
}

void StarChestItemPresenter::OnSpawned(const ChestGrant& grant, std::string_view nameIds) {
    Reinitialize(grant, nameIds);
    _totalAmountText->SetText(ConversionUtils::ConvertIntToCorrectStringFormat(grant.InitialAmount));
}

Sequence StarChestItemPresenter::OnItemPlaced() {
    constexpr float IncreaseDuration = 1;
    // The tween passes in how much has been added so far: with 100 owned and 50 won, the label
    // runs from 101 to 150.
    const auto count = [this](int added) { CountTo(TotalAfter(added)); };
    return BaseChestItemPresenter::OnItemPlaced().Append(
        TweenValue(*this, 1, _grant.Item.Amount, IncreaseDuration, count).Ease(Ease::Linear));
}

void StarChestItemPresenter::ActivateProgressPanel() {
    _totalAmountText->SetText(ConversionUtils::ConvertIntToCorrectStringFormat(TotalAfter(_grant.Item.Amount)));
}

void StarChestItemPresenter::SetDataWhenSkip() {
    ActivateProgressPanel();
    BaseChestItemPresenter::SetDataWhenSkip();
}

int StarChestItemPresenter::TotalAfter(int added) const {
    // Added in 64 bits and then capped, so a total near the limit stays at the largest int instead
    // of overflowing to a negative number.
    return std::min<int64_t>(int64_t{_grant.InitialAmount} + added, std::numeric_limits<int>::max());
}

void StarChestItemPresenter::CountTo(int total) {
    std::string text = ConversionUtils::ConvertIntToCorrectStringFormat(total);
    // The tween may report a total whose text is already shown; that must not set off another
    // punch or sound.
    if (text == _totalAmountText->Text()) return;
    _totalAmountText->SetText(std::move(text));
    // The text keeps changing during a punch, but a new punch and sound wait until the last one,
    // 0.2 seconds long, is over.
    if (_punch.IsPlaying()) return;
    _punch = PunchScale(_totalAmountBackground, {0.15f, 0}, 0.2f, 0, 0).Ease(Ease::Linear);
    AudioAssistant::Shot(_countingSound);
}

}  // namespace pawlora

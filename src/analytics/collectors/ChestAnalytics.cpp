/*
 * Watches two numbers in the gamestate for each kind of chest: the currency that opens it and the
 * count of chests opened. Enough currency sends a Complete action for the next chest, and a count
 * that grows by one sends a Claim for the chest just opened. Complete is remembered in the store,
 * while Claim relies on the count alone.
 */
#include "analytics/collectors/ChestAnalytics.h"

#include "engine/core/EnumNames.h"
#include "engine/storage/StoredSettings.h"
#include "state/Gamestate.h"

namespace pawlora {

void ChestAnalytics::Initialize() {
    // Taken before subscribing, so that the first change is compared with the count already in the
    // gamestate and not with 0.
    _openedChests = GetIdOfChestToOpen().Value();
    GetResourceToOpenChest().Subscribe(*this, &ChestAnalytics::OnResourceChanged);
    GetIdOfChestToOpen().Changed.Subscribe(*this, &ChestAnalytics::OnCounterChanged);
}

void ChestAnalytics::OnResourceChanged(int amount) {
    if (amount >= _price.GetChestCurrencyNeedToOpen()) SendChestAvailableToOpen(GetIdOfChestToOpen().Value());
}

// A reset, or the server's copy of the gamestate, moves the counter too.
void ChestAnalytics::OnCounterChanged(int openedChests) {
    // The new count is kept even when nothing is sent, so the next opening is measured from it.
    // Going from 4 to 5 in play claims chest 4; a reset from 5 to 0 claims nothing.
    const int before = std::exchange(_openedChests, openedChests);
    const bool isFromServer = !_gamestate.ShouldUpdateGamestate;
    // The long long keeps the addition from overflowing at the largest int.
    if (openedChests == before + 1LL && !isFromServer) SendChestClaimedEvent(before);
}

void ChestAnalytics::SendChestAvailableToOpen(int chestId) {
    // The type is part of the key because both kinds count their chests from 0 and would otherwise
    // share flags.
    const std::string key = fmt::format("{}_{}", EnumName(_type), chestId);
    // The currency can change many times while it is above the price, and this flag lets only the
    // first change through.
    if (_store.HasKey(key)) return;
    SendChestInteractionEvent(chestId, ChestAction::Complete);
    _store.SetInt(key, 1);
}

void ChestAnalytics::SendChestClaimedEvent(int chestId) {
    SendChestInteractionEvent(chestId, ChestAction::Claim);
}

void ChestAnalytics::SendChestInteractionEvent(int chestId, ChestAction action) {
    Fire(AnalyticsEventName::CHEST_INTERACTION, AnalyticsEventCategory::Lobby, chestId, action);
}

void ChestAnalytics::Fire(const char* eventName, AnalyticsEventCategory category, int chestId, ChestAction action) {
    _signals.Fire(AnalyticsSignal{
        eventName,
        category,
        {{"Action", std::string(EnumName(action))}, {"Chest_id", chestId}, {"Type", std::string(EnumName(_type))}}});
}

const Observable<int>& StarChestAnalytics::GetIdOfChestToOpen() const {
    return _gamestate.PlayerResources.Chests;
}

const Observable<int>& StarChestAnalytics::GetResourceToOpenChest() const {
    return _gamestate.PlayerResources.Stars;
}

const Observable<int>& AnimalChestAnalytics::GetIdOfChestToOpen() const {
    return _gamestate.PlayerResources.AnimalChests;
}

const Observable<int>& AnimalChestAnalytics::GetResourceToOpenChest() const {
    return _gamestate.PlayerResources.Keys;
}

void AnimalChestAnalytics::SendChestClaimedEvent(int chestId) {
    ChestAnalytics::SendChestClaimedEvent(chestId);
    // Id 0 means that no animal chest was opened before this one. The tutorial event is sent in
    // addition to the ordinary claim, and after it.
    if (chestId == 0) {
        Fire(AnalyticsEventName::COMPLETED_TUTORIAL_ISLAND, AnalyticsEventCategory::Tutorial, chestId,
             ChestAction::Claim);
    }
}

}  // namespace pawlora

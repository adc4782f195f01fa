/*
 * Gives the analytics events their names as compile-time C strings, with one definition shared by
 * all the sources that include it. A constant and its text often differ, so a reported name is
 * best searched for by its text. Comparing two of them with == compares pointers, not characters.
 */
#pragma once

/// The names under which events are reported.
namespace pawlora::AnalyticsEventName {

inline constexpr const char* UNDEFINED = "undefined";
inline constexpr const char* POWER_UP_USAGE = "power_up";
inline constexpr const char* GAME_START = "start_game";
inline constexpr const char* GAME_END = "end_game";
// A separate name from "end_game", though it begins with the same text, so a filter by prefix
// would catch both.
inline constexpr const char* GAME_END_2 = "end_game_2";
inline constexpr const char* PET_TAPPED = "pet_tap";
inline constexpr const char* HELP = "help";
inline constexpr const char* POWER_UP_UNLOCKED = "new_power_up";
// The text is "level_up", while "stage_up" and "pet_stage_up" belong to two other constants below.
inline constexpr const char* LEVEL_UNLOCKED = "level_up";
inline constexpr const char* OUT_OF_MOVES = "out_of_moves";
inline constexpr const char* RATE_US = "rate_us";
inline constexpr const char* PET_SELECTED = "pet_type";
inline constexpr const char* CHEST_INTERACTION = "chest";
inline constexpr const char* TUTORIAL_STEP_COMPLETED = "tutorial_step";
inline constexpr const char* STAGE_UP = "stage_up";
inline constexpr const char* LOBBY_TAP = "lobby_tap";
inline constexpr const char* SETTINGS = "settings";
inline constexpr const char* ISLAND_UNLOCKED = "island_unlocked";
inline constexpr const char* PET_STAGE_UP_APART_FROM_TUTORIAL = "pet_stage_up";
inline constexpr const char* COMPLETED_TUTORIAL_ISLAND = "completed_tutorial_island";
inline constexpr const char* D7 = "d7";
// The text carries no prefix, unlike those of the FB constants further down, which begin with
// "fb_".
inline constexpr const char* FB_SAVE_PROGRESS = "save_progress";
inline constexpr const char* PREGAME_START = "pregame_start";
inline constexpr const char* CLICK_ON_AD = "click_on_ad";
inline constexpr const char* AD_VIEW = "ad_view";
inline constexpr const char* PAUSE = "pause";
inline constexpr const char* PREGAME_EVENT_FB_MOBILE_COMPLETE_REGISTRATION = "fb_mobile_complete_registration";
inline constexpr const char* ADS_EVENT_FB_AD_CLICK = "fb_ad_click";
inline constexpr const char* ADS_EVENT_FB_AD_VIEW = "fb_ad_view";
inline constexpr const char* PREGAME_EVENT_AF_COMPLETE_REGISTRATION = "af_complete_registration";
inline constexpr const char* ADS_EVENT_AF_AD_CLICK = "af_ad_click";
inline constexpr const char* ADS_EVENT_AF_AD_VIEW = "af_ad_view";
// This name and the next two share the ending "_transaction" with MOVES_TRANSACTION, which stands
// apart after the shop names.
inline constexpr const char* MAIN_TRANSACTION = "main_transaction";
inline constexpr const char* POWER_UP_TRANSACTION = "power_up_transaction";
inline constexpr const char* COLLECTION_TRANSACTION = "collection_transaction";
inline constexpr const char* SHOP_OPEN = "shop_open";
inline constexpr const char* SHOP_CLOSE = "shop_close";
inline constexpr const char* MOVES_TRANSACTION = "moves_transaction";

}  // namespace pawlora::AnalyticsEventName

#pragma once

#include <string>
#include <vector>

namespace pawlora {

struct SceneData {
    const char* Name;
    int Index;  ///< The page on which the home screen's pager shows it.
};

namespace ProjectScene {
inline constexpr SceneData METAHOME{"MetaHome", -1};
inline constexpr SceneData SOCIAL{"Social", 0};
inline constexpr SceneData SHOP{"Shop", 1};
inline constexpr SceneData LOBBY{"Lobby", 2};
inline constexpr SceneData COLLECTION{"Collection", 3};
inline constexpr SceneData MAP{"Map", 4};
inline constexpr SceneData GAMEPLAY{"Gameplay", 5};
inline constexpr SceneData LOADING{"LoadingScreen", 6};
inline constexpr SceneData BACKEND{"Backend", 7};
inline constexpr SceneData FIRST_LOADING{"FirstLoadingScreen", 8};
}  // namespace ProjectScene

namespace SceneConfigurations {
/// The home screen and its pages, which are opened together.
inline const std::vector<std::string> METAHOME{ProjectScene::METAHOME.Name,   ProjectScene::SHOP.Name,
                                               ProjectScene::SOCIAL.Name,     ProjectScene::LOBBY.Name,
                                               ProjectScene::COLLECTION.Name, ProjectScene::MAP.Name};
}  // namespace SceneConfigurations

/// The scene that a scene signal asked for last. The home screen opens on its page.
struct RequestedScene {
    SceneData Scene = ProjectScene::LOBBY;

    int PageNumber() const { return Scene.Index; }
    /// The page that the home opens on. The first loading screen opens the home without asking for a page, so the
    /// scene asked for last may be the board; the home then opens where a fresh start would.
    int HomePage() const {
        const bool isHomePage = PageNumber() >= 0 && PageNumber() < std::ssize(SceneConfigurations::METAHOME) - 1;
        return isHomePage ? PageNumber() : RequestedScene{}.PageNumber();
    }
};

}  // namespace pawlora

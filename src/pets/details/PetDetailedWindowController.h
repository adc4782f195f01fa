#pragma once

#include "contracts/UIGroup.h"
#include "gameplay/powerups/PowerUpsPanel.h"
#include "pets/details/PetDetailedWindowPresenter.h"

namespace pawlora {

class AnimatedPetManager;
class ClickEventHandler;
class PetCollectionUtility;
class PetDetailedWindowModel;
class PetProgressFacade;
class TutorialController;

/// One pet of the album: its name, its progress, its power-ups and the button that stages it up or evolves it.
class PetDetailedWindowController : public Installer {
public:
    /// The window's data text is the JSON of this.
    struct CreationParameters {
        int PetId = 0;

        std::string ToJson() const;
        static CreationParameters FromJson(std::string_view text);
    };

    /// Throws, and makes nothing, unless the pet is owned and has a definition.
    static Ref<WindowView> Create(Node& parent, const std::string& data);

    void Describe(Fields& fields) override;
    void InstallBindings(Scope& scope) override;
    void Construct(PetDetailedWindowModel& model, SignalBus& signalBus, TutorialController& tutorials,
                   PowerUpsPanel::Factory& powerUpsFactory, ClickEventHandler& clicks);
    void Start() override;
    void OnDestroy() override;

private:
    void OnSpawned(const PetCollectionUtility& petCollection);
    void ShowPetDetailedView();
    void UpdateUi();
    void UpdatePetContent();
    void OpenSoftCurrencyShop();
    void OnCloseButtonClicked();
    void DoTheStageUp();
    void PlayStageUp();
    void SendAnalyticsAboutDoneStageUp();
    void DisableUserInput();
    void EnableUserInput();
    void FadeOutElements();
    void FadeInElements();
    UIGroup GetPowerUpToShow() const;

    Ref<PetDetailedWindowPresenter> _presenter;
    TemplateRef _petTemplate;
    Ref<Node> _petAreaTransform;
    Ref<Node> _petPowerUpsTransform;
    Ref<PetProgressFacade> _petProgress;

    PetDetailedWindowModel* _model = nullptr;
    SignalBus* _signalBus = nullptr;
    const TutorialController* _tutorials = nullptr;
    const PowerUpsPanel::Factory* _powerUpsFactory = nullptr;
    Ref<ClickEventHandler> _clicks;
    Ref<AnimatedPetManager> _pet;
    Ref<PowerUpsPanel> _powerUps;
    StageUpOffer _offer;
    bool _isStagingUp = false;
};

}  // namespace pawlora

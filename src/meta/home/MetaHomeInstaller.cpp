/*
 * Makes the home screen's pager, page controller and audio player available to the scene, using
 * the pager and sound names read from its fields.
 */
#include "app/audio/AudioAssistant.h"
#include "app/scenes/ProjectScene.h"
#include "app/windows/UiManager.h"
#include "engine/ui/Pager.h"
#include "meta/home/MetaHomeAudioPlayer.h"
#include "meta/topbar/home/MetaHomeController.h"

namespace pawlora {
namespace {

class MetaHomeInstaller final : public Installer {
public:
    void Describe(Fields& fields) override {
        fields("pager", _pager);
        fields("music", _audio.BackgroundMusic);
        fields("swipeSound", _audio.SwipeSound);
    }

    void InstallBindings(Scope& scope) override {
        scope.BindInstance(*_pager);
        scope.Bind<MetaHomeController>();
        // Only the sound settings are handed over here; the pager and the AudioAssistant its
        // constructor also needs must come from the scope.
        scope.Bind<MetaHomeAudioPlayer>(_audio);
    }

private:
    Ref<Pager> _pager;
    LobbyAudioSettings _audio;
};

const RegisterComponent<MetaHomeInstaller> registerMetaHomeInstaller{"MetaHomeInstaller"};

}  // namespace
}  // namespace pawlora

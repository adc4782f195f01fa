/*
 * Binds what the map needs into its scope: the animation settings, the scroller, the haze, the
 * model and the controller. The scroller and the mask are references filled in through Describe,
 * so they must be set before the bindings are installed.
 */
#include "app/config/PawloraAppDataUtility.h"
#include "app/windows/NativeButtonHandler.h"
#include "gameplay/tutorials/TutorialController.h"
#include "meta/map/MapAnimations.h"
#include "meta/map/MapController.h"
#include "meta/map/MapScroller.h"
#include "meta/rules/levels/PawloraLevelDataUtility.h"
#include "meta/rules/levels/PreGameplayHelper.h"
#include "meta/topbar/TopBarPanelController.h"
#include "meta/topbar/home/MetaHomeController.h"
#include "state/PlayerProgress.h"

namespace pawlora {
namespace {

class MapInstaller final : public Installer {
public:
    void Describe(Fields& fields) override {
        fields("scroller", _scroller);
        fields("greyedOutMask", _greyedOutMask);
    }

    void InstallBindings(Scope& scope) override {
        // The settings are read from the XML file at this point and bound as a value.
        scope.BindValue(LoadData<ChapterAnimationData>("Config/MapAnimations.xml"));
        scope.BindInstance(*_scroller);
        // The mask is handed on as the constructor argument of MapAnimations.
        scope.Bind<MapAnimations>(_greyedOutMask);
        scope.Bind<MapModel>();
        scope.Bind<MapController>();
    }

private:
    Ref<MapScroller> _scroller;
    Ref<Node> _greyedOutMask;
};

const RegisterComponent<MapInstaller> registerMapInstaller{"MapInstaller"};

}  // namespace
}  // namespace pawlora

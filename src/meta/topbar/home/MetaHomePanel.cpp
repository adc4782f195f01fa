#include "meta/topbar/home/MetaHomePanel.h"

#include "meta/topbar/home/MetaHomeController.h"

namespace pawlora {

static const RegisterComponent<MetaHomePanelInstaller> registerMetaHomePanelInstaller{"MetaHomePanelInstaller"};

void MetaHomePanel::Initialize() {
    _settings.Panel->SetScale(1);
    _home.AddPanelToSlider(_settings);
}

// The panel hangs in the home scene's tree, but must not outlive the objects of its own scene.
void MetaHomePanel::Dispose() {
    if (_settings.Panel) _settings.Panel->Destroy();
}

void MetaHomePanelInstaller::Describe(Fields& fields) {
    fields("index", _settings.Index);
    fields("panel", _settings.Panel);
    fields("focus", _settings.PanelFocusOperation);
    fields("name", _settings.Description.Name);
    fields("animalChest", _settings.Description.ShowTopBarAnimalChest);
    fields("starChest", _settings.Description.ShowTopBarStarChest);
}

void MetaHomePanelInstaller::InstallBindings(Scope& scope) {
    scope.Bind<MetaHomePanel>(_settings);
}

}  // namespace pawlora

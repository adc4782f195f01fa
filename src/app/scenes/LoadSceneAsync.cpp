/*
 * Loads a scene a set delay after the component starts, and tells which entry of a drop-down list
 * is selected. `MetaScenePicker` also sets the frame rate to aim for when it starts.
 */
#include "app/scenes/LoadSceneAsync.h"

#include "engine/platform/Device.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Dropdown.h"

namespace pawlora {

static const RegisterComponent<LoadSceneAsync> registerLoadSceneAsync{"LoadSceneAsync"};
static const RegisterComponent<CoreScenePicker> registerCoreScenePicker{"CoreScenePicker"};
static const RegisterComponent<MetaScenePicker> registerMetaScenePicker{"MetaScenePicker"};

void LoadSceneAsync::Describe(Fields& fields) {
    fields("scene", _sceneToLoad);
    fields("delay", _loadDelay);
}

void LoadSceneAsync::Start() {
    After(_loadDelay, [this] { Service<Scenes>().Load(_sceneToLoad); });
}

std::string CoreScenePicker::SelectedOption() const {
    // Read at each call, so the answer follows the list; the `Dropdown` is looked for on this
    // component's own node.
    return GetNode().Get<Dropdown>()->SelectedText();
}

void MetaScenePicker::Start() {
    Service<Device>().SetTargetFrameRate(60);
}

}  // namespace pawlora

/*
 * Binds a model, a controller and the view found through the installer's node; the controller then
 * fills the model and shows it.
 */
#include "app/widgets/utility/Preview.h"

namespace pawlora {

static const RegisterComponent<PreviewView> registerPreviewView{"PreviewView"};
static const RegisterComponent<PreviewInstaller> registerPreviewInstaller{"PreviewInstaller"};

void PreviewController::InitView() {
    _model.ModelName = "PreviewModel";
    _view.Show(_model);
}

void PreviewInstaller::InstallBindings(Scope& scope) {
    scope.Bind<PreviewModel>();
    // A view must be found, as the result is dereferenced at once.
    scope.BindInstance(*GetNode().GetInChildren<PreviewView>());
    scope.Bind<PreviewController>();
}

}  // namespace pawlora

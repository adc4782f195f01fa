#pragma once

#include <string>

#include "contracts/Engine.h"

namespace pawlora {

// The smallest screen that is split into a model, a view and a controller: a pattern to start a new one from.

struct PreviewModel {
    std::string ModelName;
};

class PreviewController;

class PreviewView : public Component {
public:
    void Construct(PreviewController& controller) { _controller = &controller; }
    void Start() override { Log::Info("{}", _controller ? "ok" : "null"); }

    void Show(const PreviewModel& model) const { Log::Info("model: {}", model.ModelName); }

private:
    PreviewController* _controller = nullptr;
};

class PreviewController {
public:
    PreviewController(PreviewModel& model, PreviewView& view) : _model(model), _view(view) {}

    void InitView();

private:
    PreviewModel& _model;
    PreviewView& _view;
};

class PreviewInstaller : public Installer {
public:
    void InstallBindings(Scope& scope) override;
};

}  // namespace pawlora

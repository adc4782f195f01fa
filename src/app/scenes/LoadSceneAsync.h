#pragma once

#include <string>

#include "contracts/Engine.h"

namespace pawlora {

/// Replaces the open scenes with another one, a moment after it starts.
class LoadSceneAsync : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

private:
    std::string _sceneToLoad;
    float _loadDelay = 0.5f;
};

/// Sits on a drop-down list of scene names.
class CoreScenePicker : public Component {
public:
    std::string SelectedOption() const;
};

class MetaScenePicker : public CoreScenePicker {
public:
    void Start() override;
};

}  // namespace pawlora

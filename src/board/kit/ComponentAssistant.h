#pragma once

#include "engine/core/PerRun.h"
#include "engine/scene/Component.h"

namespace Morvik::GameCore {

/// A component of which a scene has one. An override of `OnCreate` calls this one first.
template <class T>
class ComponentAssistant : public engine::Component {
public:
    /// The newest instance; absent before the first and once that one is destroyed.
    static const engine::Ref<T>& main() { return engine::PerRun<Registration>().Instance; }

    void OnCreate() override { engine::PerRun<Registration>().Instance = static_cast<T*>(this); }

private:
    struct Registration {
        engine::Ref<T> Instance;
    };
};

}  // namespace Morvik::GameCore

#pragma once

#include <vector>

#include "contracts/Engine.h"

namespace pawlora {

/// Adds copies of templates below its node when it starts, by when the scope that they are made in has started too.
class ContextTemplateInstantiator : public Component {
public:
    void Describe(Fields& fields) override { fields("templates", _templates); }
    void Start() override;

private:
    std::vector<TemplateRef> _templates;
};

/// Adds copies of templates below its node as soon as it is created.
class TemplateInstantiator : public Component {
public:
    void Describe(Fields& fields) override { fields("entry", _templates); }
    void OnCreate() override;

private:
    struct TemplateEntry {
        TemplateRef Template;
        bool WorldPositionStays = false;  ///< The template's position is one on the screen, not one from this node.

        void Describe(Fields& fields);
    };

    std::vector<TemplateEntry> _templates;
};

}  // namespace pawlora

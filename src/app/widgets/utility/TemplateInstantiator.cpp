/*
 * Copies the listed templates below the component's node, one component in Start and the other in
 * OnCreate. The second skips entries without a template.
 */
#include "app/widgets/utility/TemplateInstantiator.h"

namespace pawlora {

static const RegisterComponent<ContextTemplateInstantiator> registerContextTemplateInstantiator{
    "ContextTemplateInstantiator"};
static const RegisterComponent<TemplateInstantiator> registerTemplateInstantiator{"TemplateInstantiator"};

void ContextTemplateInstantiator::Start() {
    for (const TemplateRef& each : _templates) each.Instantiate(GetNode());
}

void TemplateInstantiator::TemplateEntry::Describe(Fields& fields) {
    fields("template", Template);
    fields("worldPositionStays", WorldPositionStays);
}

void TemplateInstantiator::OnCreate() {
    for (const TemplateEntry& entry : _templates) {
        if (!entry.Template) continue;
        Node& copy = entry.Template.Instantiate(GetNode());
        // The anchored position is read from the fresh copy and set as its position proper, so
        // (100, 50) no longer counts from this node.
        if (entry.WorldPositionStays) copy.SetPosition(copy.AnchoredPosition());
    }
}

}  // namespace pawlora

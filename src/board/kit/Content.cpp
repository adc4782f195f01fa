#include "board/kit/Content.h"

#include "engine/core/Resources.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace Morvik::GameCore {

using namespace engine;

namespace {

constexpr std::string_view ListResource = "Config/Content.xml";

struct CurrentStage {
    Ref<Node> Root;
};

}  // namespace

struct Content::Registry {
    Registry() {
        std::vector<TemplateRef> templates;
        ReadData(ListResource, [&](Fields& fields) { fields("item", templates); });
        for (const TemplateRef& each : templates) {
            const std::string name = each.Name().substr(each.Name().rfind('/') + 1);
            if (!IndexByName.emplace(name, Items.size()).second)
                throw ResourceError(ListResource, "two templates are named " + name);
            Items.push_back({each, &each.Prototype()});
            Items.back().Prototype->SetName(name);
        }
    }

    const Item* Find(std::string_view name) const {
        const auto found = IndexByName.find(name);
        return found != IndexByName.end() ? &Items[found->second] : nullptr;
    }

    std::vector<Item> Items;
    std::map<std::string, size_t, std::less<>> IndexByName;
};

void Content::SetStage(Node& stage) {
    PerRun<CurrentStage>().Root = stage;
}

void Content::Prepare() {
    PerRun<Registry>();
}

bool Content::IsPrepared() {
    return IsMadeThisRun<Registry>();
}

Node* Content::GetTemplate(std::string_view name) {
    const Item* item = PerRun<Registry>().Find(name);
    return item ? item->Prototype : nullptr;
}

Ref<Node> Content::GetItem(std::string_view name, Node* parent) {
    const Item* item = PerRun<Registry>().Find(name);
    return item ? &Copy(*item, parent) : nullptr;
}

Ref<Node> Content::GetItem(std::string_view name, Vec2 position, float rotation) {
    const Ref<Node> copy = GetItem(name);
    if (copy) {
        copy->SetPosition(position);
        copy->SetRotation(rotation);
    }
    return copy;
}

const std::vector<Content::Item>& Content::Items() {
    return PerRun<Registry>().Items;
}

Node& Content::Copy(const Item& item, Node* parent) {
    if (!parent) parent = PerRun<CurrentStage>().Root.Get();
    Node& copy = item.Template.Instantiate(parent ? *parent : World::Current().GetScenes().ActiveRoot());
    copy.SetName(item.Prototype->Name());
    return copy;
}

Ref<ILiveContent> Content::EmitCopy(const ILiveContent* reference, Node* parent) {
    if (reference && reference->original) reference = reference->original;
    const Item* item = reference ? PerRun<Registry>().Find(reference->name()) : nullptr;
    if (!item || item->Prototype != &reference->GetNode()) {
        throw std::invalid_argument(
            "This is a wrong reference. Use only original references from Content manager or instances which was "
            "created by original reference.");
    }
    const Ref<ILiveContent> copy = Copy(*item, parent).Get<ILiveContent>();
    copy->original = item->Prototype->Get<ILiveContent>().Get();
    copy->Register();
    return copy;
}

void Content::ThrowWrongName() {
    throw std::invalid_argument("This is a wrong name. Content manager dosn't contain anything like this.");
}

}  // namespace Morvik::GameCore

/*
 * Keeps the run's list of named templates and hands out copies of them. The list is read when the
 * registry is first needed; the prototypes follow a few a frame after `Prepare`, or all at once
 * when a lookup goes through `Ready`. Both ways advance the same count, so they can mix. A copy
 * goes under the given parent, else under the stage, else under the active scene's root.
 */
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

// A name without a slash stays whole, since `npos + 1` is 0.
std::string ShortName(const TemplateRef& each) {
    return each.Name().substr(each.Name().rfind('/') + 1);
}

// Making every prototype in one frame would take a launch frame well past its time: the list is read in one frame,
// and the prototypes are made this many a frame in the frames after it.
constexpr size_t PrototypesAFrame = 10;

}  // namespace

struct Content::Registry {
    Registry() {
        std::vector<TemplateRef> templates;
        ReadData(ListResource, [&](Fields& fields) { fields("item", templates); });
        for (const TemplateRef& each : templates) {
            // The short name is the only key for lookups, so `A/Stone` and `B/Stone` cannot both
            // be listed.
            if (!IndexByName.emplace(ShortName(each), Items.size()).second)
                throw ResourceError(ListResource, "two templates are named " + ShortName(each));
            Items.push_back({each, nullptr});
        }
    }

    /// Makes up to `count` more of the prototypes, in the list's order; whether all are made.
    bool MakeSome(size_t count) {
        // Items before `Made` have their prototype. The count moves on after an item is done, so
        // the next call takes up where this one ended.
        for (; Made < Items.size() && count > 0; ++Made, --count) {
            Item& item = Items[Made];
            item.Prototype = &item.Template.Prototype();
            item.Prototype->SetName(ShortName(item.Template));
        }
        return Made == Items.size();
    }

    // The pointer stays good for the registry's life, because `Items` does not grow after the
    // constructor.
    const Item* Find(std::string_view name) const {
        const auto found = IndexByName.find(name);
        return found != IndexByName.end() ? &Items[found->second] : nullptr;
    }

    std::vector<Item> Items;
    std::map<std::string, size_t, std::less<>> IndexByName;
    size_t Made = 0;
};

Content::Registry& Content::Ready() {
    Registry& registry = PerRun<Registry>();
    registry.MakeSome(registry.Items.size());
    return registry;
}

void Content::SetStage(Node& stage) {
    PerRun<CurrentStage>().Root = stage;
}

// The board may be read ahead again while they are being made: that starts no second round of them.
void Content::Prepare() {
    if (IsMadeThisRun<Registry>()) return;
    PerRun<Registry>();
    World::Current().OnNextFrame(&Content::MakeSomeEachFrame);
}

// Books itself again until all are made: 25 templates take three frames, with 10, 10 and 5. If
// `Ready` has made the rest in between, the next call finds nothing to do and the chain ends.
void Content::MakeSomeEachFrame() {
    if (!PerRun<Registry>().MakeSome(PrototypesAFrame)) World::Current().OnNextFrame(&Content::MakeSomeEachFrame);
}

bool Content::IsPrepared() {
    // The first test keeps a mere question from creating the registry and so reading the list.
    return IsMadeThisRun<Registry>() && PerRun<Registry>().Made == PerRun<Registry>().Items.size();
}

size_t Content::PrototypesMade() {
    return IsMadeThisRun<Registry>() ? PerRun<Registry>().Made : 0;
}

Node* Content::GetTemplate(std::string_view name) {
    const Item* item = Ready().Find(name);
    return item ? item->Prototype : nullptr;
}

Ref<Node> Content::GetItem(std::string_view name, Node* parent) {
    const Item* item = Ready().Find(name);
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
    return Ready().Items;
}

Node& Content::Copy(const Item& item, Node* parent) {
    if (!parent) parent = PerRun<CurrentStage>().Root.Get();
    Node& copy = item.Template.Instantiate(parent ? *parent : World::Current().GetScenes().ActiveRoot());
    copy.SetName(item.Prototype->Name());
    return copy;
}

Ref<ILiveContent> Content::EmitCopy(const ILiveContent* reference, Node* parent) {
    // A copy made here points straight at its prototype's content, so one step leads back to it.
    if (reference && reference->original) reference = reference->original;
    const Item* item = reference ? Ready().Find(reference->name()) : nullptr;
    // A matching name is not enough: the reference has to sit on the prototype's own node, so
    // another node of that name is refused, as is null.
    if (!item || item->Prototype != &reference->GetNode()) {
        throw std::invalid_argument(
            "This is a wrong reference. Use only original references from Content manager or instances which was "
            "created by original reference.");
    }
    const Ref<ILiveContent> copy = Copy(*item, parent).Get<ILiveContent>();
    // Set before `Register`, so that the copy is registered with its original known.
    copy->original = item->Prototype->Get<ILiveContent>().Get();
    copy->Register();
    return copy;
}

void Content::ThrowWrongName() {
    throw std::invalid_argument("This is a wrong name. Content manager dosn't contain anything like this.");
}

}  // namespace Morvik::GameCore

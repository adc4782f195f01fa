#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/kit/ILiveContent.h"
#include "engine/scene/Template.h"

namespace Morvik::GameCore {

/// The registry of the templates that boards are made of, listed in resources/Config/Content.xml. A template is known
/// by the last part of its path, and handed out as a component of its prototype, which lasts for the whole run.
///
/// Copies are made under `parent`, or else on the stage.
class Content {
public:
    /// Where copies go by default, and whose scope injects them. Without a stage it is the active scene.
    static void SetStage(engine::Node& stage);

    /// Makes the registry's prototypes, which takes milliseconds, over the frames from this one on: this frame reads
    /// the list, and each later one makes a few of them until all are made. The first of the calls below makes what is
    /// left at once, in the frame that needs them. Once the list is read, a call does nothing.
    static void Prepare();
    /// Whether every prototype is made.
    static bool IsPrepared();
    /// How many of the prototypes are made so far.
    static size_t PrototypesMade();

    /// Null when there is no such template.
    static engine::Node* GetTemplate(std::string_view name);
    template <class T>
    static T* GetTemplate(std::string_view name) {
        const engine::Node* prototype = GetTemplate(name);
        return prototype ? prototype->Get<T>().Get() : nullptr;
    }

    /// In the registry's order. The condition takes a `T&`.
    template <class T, class Condition = Anything>
    static std::vector<T*> GetTemplateList(Condition condition = {}) {
        std::vector<T*> found;
        for (const Item& item : Items()) {
            if (T* each = item.Prototype->Get<T>().Get(); each && condition(*each)) found.push_back(each);
        }
        return found;
    }
    /// The first of that list, or null.
    template <class T, std::predicate<T&> Condition = Anything>
    static T* GetTemplate(Condition condition = {}) {
        for (const Item& item : Items()) {
            if (T* each = item.Prototype->Get<T>().Get(); each && condition(*each)) return each;
        }
        return nullptr;
    }

    /// A copy that is not live content; absent when there is no such template.
    static engine::Ref<engine::Node> GetItem(std::string_view name, engine::Node* parent = nullptr);
    static engine::Ref<engine::Node> GetItem(std::string_view name, engine::Vec2 position, float rotation = 0);
    template <class T>
    static engine::Ref<T> GetItem(std::string_view name, engine::Node* parent = nullptr) {
        const engine::Ref<engine::Node> copy = GetItem(name, parent);
        return copy ? copy->Get<T>() : nullptr;
    }

    /// A new live object from a template, from the template of a live object, or with null from the first T.
    template <class T>
    requires std::is_class_v<T>
    static engine::Ref<T> Emit(const T* reference = nullptr, engine::Node* parent = nullptr) {
        return EmitCopy(reference ? reference : GetTemplate<T>(), parent).template As<T>();
    }
    /// Throws when no template of that name is a T.
    template <class T = ILiveContent>
    static engine::Ref<T> Emit(std::string_view name, engine::Node* parent = nullptr) {
        const T* reference = GetTemplate<T>(name);
        if (!reference) ThrowWrongName();
        return Emit<T>(reference, parent);
    }

private:
    struct Item {
        engine::TemplateRef Template;
        engine::Node* Prototype;
    };
    struct Registry;

    /// The registry with every prototype made.
    static Registry& Ready();
    /// A few more of the prototypes, and again the next frame until all are made.
    static void MakeSomeEachFrame();
    static const std::vector<Item>& Items();
    static engine::Node& Copy(const Item& item, engine::Node* parent);
    static engine::Ref<ILiveContent> EmitCopy(const ILiveContent* reference, engine::Node* parent);
    [[noreturn]] static void ThrowWrongName();
};

/// A field that names one of the registry's templates: `effect="Explosion"`.
template <class T>
class ContentTemplate {
public:
    explicit operator bool() const { return !_name.empty(); }
    const std::string& Name() const { return _name; }

    /// Null when the field is empty. Throws when it names no T.
    T* Get() const {
        T* found = Content::GetTemplate<T>(_name);
        if (!found && *this) throw std::runtime_error("The registry has no fitting template " + _name);
        return found;
    }
    T* operator->() const { return Get(); }

    /// Absent when the field is empty.
    engine::Ref<T> Emit(engine::Node* parent = nullptr) const {
        return *this ? Content::Emit<T>(Get(), parent) : nullptr;
    }

    friend void ParseField(std::string_view text, ContentTemplate& field) { field._name = text; }

private:
    std::string _name;
};

}  // namespace Morvik::GameCore

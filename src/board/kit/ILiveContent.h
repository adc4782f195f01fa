#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace Morvik::GameCore {

/// The condition that everything meets.
struct Anything {
    bool operator()(const auto&) const { return true; }
};

/// An object that `Content` made from a template. It is live until it is killed, on its own or with the board.
class ILiveContent : public engine::Component {
public:
    /// In the order of their making.
    static const std::vector<ILiveContent*>& all();
    static void KillEverything();

    /// The live objects that are a T (a class or an interface), meet the condition and, if `original` is given, were
    /// made from that template. The condition takes a `T&`.
    template <class T, class Condition = Anything>
    static std::vector<engine::Ref<T>> GetAll(Condition condition = {}, const ILiveContent* original = nullptr) {
        std::vector<engine::Ref<T>> found;
        for (ILiveContent* each : all()) {
            if (T* match = each->Passing<T>(condition, original)) found.emplace_back(match);
        }
        return found;
    }
    template <class T, class Condition = Anything>
    static int Count(Condition condition = {}, const ILiveContent* original = nullptr) {
        return std::ranges::count_if(
            all(), [&](ILiveContent* each) { return each->Passing<T>(condition, original) != nullptr; });
    }
    template <class T, class Condition = Anything>
    static bool Contains(Condition condition = {}, const ILiveContent* original = nullptr) {
        return std::ranges::any_of(
            all(), [&](ILiveContent* each) { return each->Passing<T>(condition, original) != nullptr; });
    }

    /// Runs when the object is made, after it is injected.
    virtual void Initialize() {}
    /// Runs once, also when the object goes with its parent.
    virtual void OnKill() {}

    void Kill();
    /// Whether both come from one template, or one is the other's template.
    bool EqualContent(const ILiveContent* other) const;

    /// Always the template's name, by which levels and saved sessions know the kind.
    const std::string& name() const { return GetNode().Name(); }

    /// An override calls this one.
    void OnDestroy() override;

    /// The template that this is a copy of; null on a template itself.
    ILiveContent* original = nullptr;

private:
    friend class Content;

    void Register();
    void Retire();

    template <class T, class Condition>
    T* Passing(Condition& condition, const ILiveContent* wantedOriginal) {
        if (wantedOriginal && original != wantedOriginal) return nullptr;
        T* self = dynamic_cast<T*>(this);
        return self && condition(*self) ? self : nullptr;
    }

    bool _live = false;
};

/// Empty for no template.
inline std::string_view TemplateName(const ILiveContent* content) {
    return content ? std::string_view(content->name()) : std::string_view();
}

}  // namespace Morvik::GameCore

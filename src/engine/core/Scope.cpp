/*
 * Keeps a table of bindings keyed by type and makes a bound object on first demand, by calling the
 * function stored in its entry. Lookup finds the entry here or in an enclosing scope, and
 * InstanceOf runs that function, which may come back into Lookup for constructor arguments; a
 * collaborator made on the way therefore lands in Made before the object that needs it. Start
 * makes the eager entries and then initialises, while Dispose and the destructor go through Made
 * backwards.
 */
#include "engine/core/Scope.h"

#include <deque>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Strings.h"

namespace engine {

struct Scope::Entry {
    const std::type_info& Type;
    std::function<void*()> Make;
    void* Instance = nullptr;
    bool IsEager = false;
    bool IsBeingMade = false;
    IInitializable* Uninitialized = nullptr;
};

struct Scope::State {
    struct Owned {
        std::shared_ptr<void> Memory;
        IInitializable* Initializable;
        IDisposable* Disposable;
        Object* AsObject;
    };

    /// Nearest first. A node that was moved out of its scene keeps the scopes that are left.
    std::vector<Ref<Scope>> Enclosing;
    // A deque, because ByType and the bindings hold pointers and references to entries, which
    // emplace_back on a deque leaves valid.
    std::deque<Entry> Entries;
    std::unordered_map<std::type_index, Entry*> ByType;
    std::vector<Owned> Made;
    bool IsDisposed = false;
};

Scope::Scope(Scope* parent) : _state(std::make_unique<State>()) {
    if (parent) {
        _state->Enclosing = parent->_state->Enclosing;
        _state->Enclosing.insert(_state->Enclosing.begin(), parent);
    }
    BindInstance(*this);
}

Scope::~Scope() {
    Dispose();
    while (!_state->Made.empty()) {
        // The record is popped before the object dies at the end of the loop body, so its
        // destructor runs with Made already consistent.
        const auto newest = std::move(_state->Made.back().Memory);
        _state->Made.pop_back();
    }
}

void Scope::Start() {
    std::deque<Entry>& entries = _state->Entries;
    // Indexed, with the size read anew each round: making an object may add bindings, which would
    // invalidate iterators.
    for (size_t i = 0; i < entries.size() && !_state->IsDisposed; ++i) {
        if (!std::exchange(entries[i].IsEager, false)) continue;
        Guarded(this, [&] { InstanceOf(entries[i]); });
    }
    for (size_t i = 0; i < entries.size() && !_state->IsDisposed; ++i) {
        IInitializable* object = std::exchange(entries[i].Uninitialized, nullptr);
        if (object) Guarded(dynamic_cast<Object*>(object), [&] { object->Initialize(); });
    }
}

void Scope::Dispose() {
    if (std::exchange(_state->IsDisposed, true)) return;
    for (size_t i = _state->Made.size(); i-- > 0;) {
        // A copy, since a Dispose that makes another object could grow Made and move its records.
        const State::Owned owned = _state->Made[i];
        if (owned.Disposable) Guarded(owned.AsObject, [&] { owned.Disposable->Dispose(); });
    }
    // A second pass, so that no object is marked destroyed while the Dispose of another may still
    // use it.
    for (const State::Owned& owned : _state->Made) {
        if (owned.AsObject) owned.AsObject->MarkDestroyed();
    }
    MarkDestroyed();
}

Scope::Entry& Scope::Add(const std::type_info& type, std::function<void*()> make) {
    if (_state->ByType.contains(type)) throw std::logic_error(TypeName(type) + " is bound twice in one scope");
    Entry& entry = _state->Entries.emplace_back(Entry{type, std::move(make)});
    _state->ByType[type] = &entry;
    return entry;
}

void Scope::MakeEager(Entry& entry) {
    entry.IsEager = true;
}

void Scope::Adopt(std::shared_ptr<void> made, IInitializable* initializable, IDisposable* disposable, Object* object) {
    _state->Made.push_back({std::move(made), initializable, disposable, object});
}

void* Scope::InstanceOf(Entry& entry) {
    if (entry.Instance) return entry.Instance;
    if (entry.IsBeingMade) throw std::logic_error(TypeName(entry.Type) + " is needed to make itself");
    entry.IsBeingMade = true;
    try {
        entry.Instance = entry.Make();
    } catch (const std::logic_error& error) {
        // Cleared so that a later lookup can try again. Each level adds its name: if A needs B and
        // B needs A, the text reads "A is needed to make itself, while making B, while making A".
        entry.IsBeingMade = false;
        throw std::logic_error(std::string(error.what()) + ", while making " + TypeName(entry.Type));
    } catch (...) {
        entry.IsBeingMade = false;
        throw;
    }
    entry.IsBeingMade = false;
    // What Make has just adopted is the newest in Made. An entry added by As may match too, but
    // the inner InstanceOf has already taken the pointer, so the object is initialised once.
    if (!_state->Made.empty() && _state->Made.back().Memory.get() == entry.Instance) {
        entry.Uninitialized = std::exchange(_state->Made.back().Initializable, nullptr);
    }
    return entry.Instance;
}

void* Scope::Lookup(const std::type_info& type, bool required) {
    const auto lookIn = [&type](Scope& scope) -> void* {
        const auto found = scope._state->ByType.find(type);
        return found == scope._state->ByType.end() ? nullptr : scope.InstanceOf(*found->second);
    };
    if (void* instance = lookIn(*this)) return instance;
    for (const Ref<Scope>& enclosing : _state->Enclosing) {
        // The scope that holds the binding makes and owns the instance, not the one that was
        // asked.
        if (void* instance = enclosing ? lookIn(*enclosing) : nullptr) return instance;
    }
    if (required) throw std::logic_error(TypeName(type) + " is not bound");
    return nullptr;
}

}  // namespace engine

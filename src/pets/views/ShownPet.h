#pragma once

#include "engine/scene/Template.h"

namespace pawlora {

/// The pet that a widget, and every widget inside it, is about.
struct ShownPet {
    int Id = -1;
};

/// `card.Instantiate(grid, About(petId))`
inline engine::Spawn About(int petId) {
    return {.Bindings = [petId](engine::Scope& scope) { scope.BindValue(ShownPet{petId}); }};
}

}  // namespace pawlora

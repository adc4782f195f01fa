#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Graphic.h"

namespace engine {

/// A look for text, named in Fonts/Fonts.xml. Its lengths are in ems, so that it suits every size.
struct TextStyle {
    std::string Name;
    std::optional<Color> Face;
    std::optional<Gradient> FaceGradient;
    float Outline = 0;
    Color OutlineColor = Color::Black();
    /// Drawn in the outline's colour.
    Vec2 Shadow{0};

    void Describe(Fields& fields);

    /// Null when there is none of that name.
    static const TextStyle* Find(std::string_view name);
};

}  // namespace engine

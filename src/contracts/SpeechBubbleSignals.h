#pragma once

#include <string>
#include <utility>

namespace pawlora {

enum class BubbleTonguePosition { BottomLeft, BottomRight, UpperLeft, UpperRight };

struct ShowSpeechBubbleSignal {
    static constexpr float DefaultBubblePositionPercent = 23;

    /// A bubble without an icon, at the default height if `percent` is 0.
    static ShowSpeechBubbleSignal At(std::string text, float percent) {
        return {.Text = std::move(text),
                .BubblePositionPercent = percent == 0 ? DefaultBubblePositionPercent : percent};
    }

    std::string Sprite{};    ///< The icon; none if empty.
    std::string Text{};      ///< A localisation key.
    std::string IconText{};  ///< Shown by the icon, and the text's first parameter.
    /// From the top of the screen; 0 leaves the bubble where its template has it.
    float BubblePositionPercent = DefaultBubblePositionPercent;
    pawlora::BubbleTonguePosition BubbleTonguePosition = pawlora::BubbleTonguePosition::UpperLeft;
};

struct HideSpeechBubbleSignal {};

/// A covered bubble is not drawn. It still follows the other two signals, so that it comes back as they leave it.
struct CoverSpeechBubbleSignal {
    bool Covered = true;
};

}  // namespace pawlora

#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Platform.h"
#include "engine/platform/Viewport.h"

namespace engine {

struct WindowOptions {
    std::string Title;
    /// Without one the window is as tall as suits the desktop.
    std::optional<PixelSize> Size;
    std::filesystem::path Icon;
};

/// The desktop: a window, the mouse or a touch screen, files and the network.
class SdlPlatform final : public Platform {
public:
    /// Throws, in words for the player, when there is no display or the data directory cannot be had.
    SdlPlatform(const WindowOptions& window, const std::filesystem::path& dataDirectory);
    ~SdlPlatform() override;

    void Provide(Scope& scope) override;
    float BeginFrame() override;

private:
    struct Ports;

    void TakeEvents();
    void SetMinimised(bool minimised);

    std::unique_ptr<Ports> _ports;
    FramePacer _pacer;
    bool _minimised = false;
};

}  // namespace engine

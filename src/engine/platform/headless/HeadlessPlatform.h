#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/headless/HeadlessDevice.h"
#include "engine/platform/headless/HeadlessVideo.h"
#include "engine/platform/headless/SilentAudio.h"
#include "engine/platform/http/HeadlessHttp.h"
#include "engine/platform/notifications/Notifier.h"
#include "engine/platform/storage/Storage.h"

namespace engine {

struct HeadlessOptions {
    PixelSize Size{540, 960};
    /// Without one the files are kept in memory.
    std::optional<std::filesystem::path> DataDirectory;
    /// In place of either: a disk of a test's own making.
    std::shared_ptr<Storage> Disk;
    /// Whether requests go out to the network, or to `Web`.
    bool Online = false;
    /// Frames and the clock follow real time. Otherwise every frame is a sixtieth of a second, and none waits.
    bool Realtime = false;
    /// Real ones in place of the headless screen and speaker, for measuring what they cost.
    Video* Window = nullptr;
    Audio* Loudspeaker = nullptr;
};

/// A platform without a window or a loudspeaker, whose ports are open to tests and tools.
class HeadlessPlatform final : public Platform {
public:
    static constexpr float FrameSeconds = 1.0f / 60;

    explicit HeadlessPlatform(const HeadlessOptions& options = {});

    void Provide(Scope& scope) override;
    float BeginFrame() override;

    HeadlessVideo Screen;
    Input Controls;
    HeadlessDevice Machine;
    HeadlessHttp Web;
    HeadlessNotifier Notifications;
    SilentAudio Speaker;
    const std::shared_ptr<Storage> Files;

private:
    Video& _video;
    Audio& _audio;
    std::unique_ptr<Http> _network;
    std::optional<FramePacer> _pacer;
};

}  // namespace engine

/*
 * Puts a platform together from headless parts or the real ones named in the options, and binds
 * them as ports. The choice is made once, in the constructor, and Provide hands out what was
 * chosen there. BeginFrame settles the frame's length first, then moves the clock by it and turns
 * posted input into current input.
 */
#include "engine/platform/headless/HeadlessPlatform.h"

#include "engine/platform/http/CurlHttp.h"
#include "engine/platform/storage/DiskStorage.h"
#include "engine/platform/storage/MemoryStorage.h"

namespace engine {

namespace {

std::shared_ptr<Storage> OpenStorage(const HeadlessOptions& options) {
    if (options.Disk) return options.Disk;
    if (options.DataDirectory) return std::make_shared<DiskStorage>(*options.DataDirectory);
    return std::make_shared<MemoryStorage>();
}

}  // namespace

HeadlessPlatform::HeadlessPlatform(const HeadlessOptions& options)
    : Screen(options.Size),
      Files(OpenStorage(options)),
      _video(options.Window ? *options.Window : Screen),
      _audio(options.Loudspeaker ? *options.Loudspeaker : Speaker) {
    if (options.Online) _network = std::make_unique<CurlHttp>();
    if (options.Realtime) {
        _pacer.emplace();
        // The system's time is read only here; from then on the clock adds up the lengths that the
        // pacer measures.
        Machine.Clock = SystemUtcNow();
    }
}

void HeadlessPlatform::Provide(Scope& scope) {
    scope.BindInstance<Video>(_video);
    scope.BindInstance<Input>(Controls);
    scope.BindInstance<Device>(Machine);
    scope.BindInstance<Storage>(*Files);
    scope.BindInstance<Http>(_network ? *_network : Web);
    scope.BindInstance<Notifier>(Notifications);
    scope.BindInstance<Audio>(_audio);
}

float HeadlessPlatform::BeginFrame() {
    const float seconds = _pacer ? _pacer->Wait(Machine.TargetFrameRate()) : FrameSeconds;
    Machine.Clock = Machine.Clock + TimeSpan::FromSeconds(seconds);
    Controls.BeginFrame();
    _audio.BeginFrame();
    return seconds;
}

}  // namespace engine

#include "engine/host/Application.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Device.h"
#include "engine/platform/storage/Storage.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/SaveWriter.h"
#include "engine/storage/StoredSettings.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {

namespace {

/// After a hitch the game goes on from where it was, and does not leap.
constexpr float LongestFrame = 0.1f;
constexpr float SaveInterval = 1;
/// A pause holds the main thread no longer than this for the saves: the system may stop a game that takes longer to
/// go to the background, and a quit waits for them all anyway.
constexpr std::chrono::milliseconds LongestWaitAtPause{1500};

}  // namespace

Application::Application(Platform& platform, const WorldSetup& setup)
    : _platform(platform), _world(std::make_unique<World>(setup)) {
#if defined(__GLIBC__)
    // Pages and pictures of a megabyte and more go back to the system when they are let go, whichever thread decoded
    // them. Otherwise the C library, once such a block has been freed, keeps the later ones in its heaps, one for
    // each thread, and the memory of the pages of every screen seen stays with the game.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    platform.Provide(_world->ProjectScope());
    platform.Paused.Subscribe(*this, &Application::SetPaused);
    platform.QuitRequested.Subscribe(*this, [this] { _world->RequestQuit(); });

    const Device& device = Service<Device>();
    Time::SetWallClock([&device] { return device.UtcNow(); }, device.UtcOffset());
    _drawList = std::make_unique<DrawList>(Service<Video>());
    // A scene on its way has its pages decoded meanwhile, so that the frame that opens it need not.
    _world->GetScenes().SetPreparation([](const TemplateRef& scene, const std::vector<std::string>& chosen) {
        return PerRun<Atlas>().Prepare(scene, chosen);
    });
    InputSystem::Get();
    FitToWindow();
}

Application::~Application() = default;

void Application::OpenStores(std::string_view password, std::string_view salt) {
    _writer = std::make_unique<SaveWriter>(Service<Storage>());
    _stored = std::make_unique<StoredSettings>(*_writer);
    _secure = std::make_unique<SecureSettings>(*_writer, password, salt);
    _world->ProjectScope().BindInstance(*_writer);
    _world->ProjectScope().BindInstance(*_stored);
    _world->ProjectScope().BindInstance(*_secure);
}

void Application::Run() {
    for (Step(); !_hasQuit; Step()) {
        if (!_paused) Present();
    }
}

void Application::Step() {
    if (_hasQuit) return;
    PerRun<Atlas>().EndLapsedHoldings();
    PerRun<GlyphAtlas>().TakeFinished();
    const float seconds = _platform.BeginFrame();
    FitToWindow();
    try {
        _world->RunFrame(_paused ? 0 : std::min(seconds, LongestFrame));
    } catch (const ResourceError&) {
        Quit();
        throw;
    }

    _secondsSinceSave += seconds;
    if (_secondsSinceSave >= SaveInterval) SaveStores();
    if (_writer) _writer->Update();
    if (_world->IsQuitRequested()) Quit();
    if (!_hasQuit && !_paused) Draw();
}

void Application::Draw() {
    Drawing.Invoke();
    _picture = &_drawList->Build(_world->Root());
}

void Application::Present() {
    _drawList->GetVideo().Present(Picture());
}

const Frame& Application::Picture() const {
    static const Frame nothing;
    return _picture ? *_picture : nothing;
}

void Application::Quit() {
    if (std::exchange(_hasQuit, true)) return;
    _world->Quitting.Invoke();
    SaveStores();
    FinishSaves();
}

void Application::SetPaused(bool paused) {
    if (_hasQuit || std::exchange(_paused, paused) == paused) return;
    Service<Audio>().SetPaused(paused);
    _world->Paused.Invoke(paused);
    SaveStores();
    if (paused && _writer && !_writer->Finish(LongestWaitAtPause)) {
        Log::Warning("The disk is slow: the saves are still being written {} ms after the pause, and go on meanwhile",
                     LongestWaitAtPause.count());
    }
}

void Application::FitToWindow() {
    const PixelSize window = _drawList->GetVideo().Size();
    if (window.Width > 0 && window.Height > 0) _world->FitToWindow({window.Width, window.Height});
}

void Application::SaveStores() {
    _secondsSinceSave = 0;
    if (_stored) _stored->Save();
    if (_secure) _secure->Save();
}

void Application::FinishSaves() {
    if (_writer) _writer->Finish();
}

}  // namespace engine

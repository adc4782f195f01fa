#pragma once

#include <memory>
#include <string_view>

#include "engine/platform/Platform.h"
#include "engine/scene/World.h"

namespace engine {

class DrawList;
class SaveWriter;
class SecureSettings;
class StoredSettings;
struct Frame;

/// A world running on a platform: it binds the ports, steps and draws the frames, and sees to pausing and quitting.
class Application final : public Object {
public:
    Application(Platform& platform, const WorldSetup& setup);
    ~Application() override;

    World& GetWorld() { return *_world; }

    /// Binds the plain and the encrypted settings, and the one SaveWriter, which takes the game's other files too.
    /// From here on their changes are saved within a second, away from the frame loop; a pause or a quit saves them at
    /// once and waits until everything handed to the writer is on the disk: a quit for as long as that takes, a pause
    /// for a second and a half at most.
    void OpenStores(std::string_view password, std::string_view salt);

    /// Runs frames and shows each until the game has quit.
    void Run();
    /// One frame of the game, all but showing it: the world's frame, the saves, and then, unless the game is in the
    /// background, its picture, whose drawing puts on the video what it shows and a page read ahead, and lets go of
    /// what it has not shown for a while. In the background game time stands still, only the network moves on, and
    /// nothing is drawn. A resource that cannot be read makes the game quit, and its ResourceError comes out here.
    void Step();
    /// Shows the picture of the last frame drawn, as the window does after each step.
    void Present();
    /// The picture of the last frame drawn, empty before the first; good until the next step.
    const Frame& Picture() const;

    /// In each step that draws, once the world has run its frame and before its picture is drawn.
    Event<> Drawing;

    /// Tells the game that this is the end, and saves. Later calls and steps do nothing.
    void Quit();
    bool HasQuit() const { return _hasQuit; }

private:
    void SetPaused(bool paused);
    void Draw();
    void FitToWindow();
    void SaveStores();
    void FinishSaves();

    Platform& _platform;
    // The game may still write to the stores while its world ends, and the stores to the writer while they end.
    std::unique_ptr<SaveWriter> _writer;
    std::unique_ptr<StoredSettings> _stored;
    std::unique_ptr<SecureSettings> _secure;
    std::unique_ptr<World> _world;
    std::unique_ptr<DrawList> _drawList;
    const Frame* _picture = nullptr;
    float _secondsSinceSave = 0;
    bool _paused = false;
    bool _hasQuit = false;
};

}  // namespace engine

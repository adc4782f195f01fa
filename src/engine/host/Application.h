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

    /// Steps and draws frames until the game has quit.
    void Run();
    /// One frame without its picture. In the background game time stands still, and only the network moves on.
    /// A resource that cannot be read makes the game quit, and its ResourceError comes out here.
    void Step();
    /// The picture of the world as it stands.
    const Frame& BuildFrame();
    void Draw();

    /// Tells the game that this is the end, and saves. Later calls and steps do nothing.
    void Quit();
    bool HasQuit() const { return _hasQuit; }

private:
    void SetPaused(bool paused);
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
    float _secondsSinceSave = 0;
    bool _paused = false;
    bool _hasQuit = false;
};

}  // namespace engine

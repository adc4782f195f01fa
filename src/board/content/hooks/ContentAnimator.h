#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/Engine.h"

namespace engine {
class ClipPlayer;
}

namespace pawlora {

/// Plays the clips of the ClipPlayer on its node by the names that board code knows them by. A clip answers to its own
/// name and to any that `<clips name="Landing" clip="Bounce"/>` gives it. Other names are ignored.
class ContentAnimator : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// Maps anew the names that `clips` give. A clip of the player also answers to its own name.
    void PutAnimations();

    void Play(std::string_view name);
    /// Plays at once. The routine lasts for as long as that clip plays.
    Routine PlayAndWait(std::string_view name);
    Routine WaitWhilePlaying(std::string name);
    void Stop(std::string_view name);
    /// Forgets the clip started last, and leaves it to run on.
    void StopCurrentAnimation() { _currentClip.clear(); }
    /// Lets a looping clip finish its round, and stops it there.
    void Complete(std::string_view name);
    /// Plays the clip as soon as no other plays.
    void CompleteAndPlay(std::string_view name);

    bool IsPlaying(std::string_view name) const;
    bool IsPlaying() const;
    /// The name started last; empty after a stop.
    const std::string& current_clip() const { return _currentClip; }

private:
    struct Clip {
        void Describe(Fields& fields);

        std::string name;
        std::string clip;
    };

    /// Empty when the name stands for no clip.
    std::string_view ClipOf(std::string_view name) const;
    Routine FinishRound(std::string name);
    Routine PlayWhenIdle(std::string clip);
    Routine RunWhilePaused();

    std::vector<Clip> clips;
    bool _ignoreTimeScale = false;
    std::string _currentClip;
    Ref<ClipPlayer> anim;
    /// From a name that board code uses to the clip of the player.
    std::map<std::string, std::string, std::less<>> _clips;
    RoutineHandle _completion;
};

}  // namespace pawlora

#pragma once

#include "board/ItemColor.h"
#include "board/Kit.h"
#include "board/kit/Content.h"
#include "contracts/Engine.h"

namespace pawlora {

/// Something brief to look at on the board. It plays once, by itself if nobody plays it, and is killed when complete.
class IEffect : public ILiveContent {
public:
    void Describe(Fields& fields) override;
    void Start() override { Play(); }

    /// Only the first call does anything.
    void Play();
    void Repaint(ItemColor color);
    virtual bool IsComplete() const = 0;

    /// The names that the effect's template may map to clips and sounds.
    virtual std::vector<std::string> GetAnimationNames() const { return {}; }
    virtual std::vector<std::string> GetSoundNames() const { return {}; }

protected:
    virtual void Launch() = 0;

    /// These do nothing on a template without the hook.
    void PlayClip(std::string_view name);
    void PlaySound(std::string_view name);
    bool IsPlayingClip() const;

private:
    Routine KillWhenComplete();

    bool _killAfterLifetime = true;
    bool _isStarted = false;
};

/// Moves the node into the board's folder, where it takes the board's scale, and to that place of the world.
void PlaceOnBoard(Node& node, Vec2 position);
/// One board unit in the world, at the scale that the board is shown in.
float WorldBoardUnit();

/// A new effect at that place of the world, not played yet. Absent when the field names none.
template <std::derived_from<IEffect> T>
Ref<T> EmitEffect(const ContentTemplate<T>& source, Vec2 position) {
    const Ref<T> effect = source.Emit();
    if (effect) PlaceOnBoard(effect->GetNode(), position);
    return effect;
}

/// Plays the clip "Effect".
class AnimationEffect : public IEffect {
public:
    bool IsComplete() const override { return !IsPlayingClip(); }
    std::vector<std::string> GetAnimationNames() const override { return {"Effect"}; }

protected:
    void Launch() override { PlayClip("Effect"); }
};

}  // namespace pawlora

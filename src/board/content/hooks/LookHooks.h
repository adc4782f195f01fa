#pragma once

#include "board/kit/Utils.h"
#include "contracts/Engine.h"

namespace pawlora {

/// Puts its node into a sorting layer when it starts.
class SetSortingLayer : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override { Refresh(); }
    void Refresh() { sorting.ApplyTo(GetNode()); }

    Morvik::GameCore::SortingLayerAndOrder sorting;
};

/// Turns and scales its node at random, so that no two copies look alike. An empty range changes nothing.
class RandomTransform : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    Morvik::GameCore::FloatRange _rotationZ;
    Morvik::GameCore::FloatRange _scaleX;
    Morvik::GameCore::FloatRange _scaleY;
    Morvik::GameCore::FloatRange _scale;
};

/// Sets the pace and the starting point of the clip that its node plays by itself.
class AnimationSpeed : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

private:
    float _speed = 1;
    /// A fraction of the clip's length.
    float _offset = 0;
    /// The clip runs on while the game is paused.
    bool _realTimeScale = false;
};

/// Acts on the events in its node's clips: "PlayAnimation" and "SoundShot" with a name as their text, and "DestroyIt".
class ChipAnimationEvent : public Component {
public:
    void OnCreate() override;

private:
    void Receive(std::string_view event, std::string_view text);
};

}  // namespace pawlora

#pragma once

#include <optional>

#include "contracts/Engine.h"
#include "engine/tween/Ease.h"

namespace pawlora {

/// The base of components that pose their node by how high on the screen it is.
class Parallax : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    /// 0 at the height `start` and 1 at `end`, and beyond those outside.
    float Progress() const;

private:
    Ref<Node> _pivot;  ///< Whose height counts, if not this node's.
    float _start = 0;  ///< The foot of the screen is 0 and its top 1.
    float _end = 1;
    Curve _curve;
};

/// Scrubs the default clip of the clip player on its node.
class ParallaxAnimator : public Parallax {
public:
    void Start() override;
    void Update() override;
};

/// Blends between two poses: `<position start="0 0" end="0 80"/>`, and likewise `rotation`, `scale` and `color`.
class ParallaxTweenAnimator : public Parallax {
public:
    void Describe(Fields& fields) override;
    void LateUpdate() override;

private:
    template <class T>
    struct Channel {
        T Start{};
        T End{};

        void Describe(Fields& fields) {
            fields("start", Start);
            fields("end", End);
        }
        T At(float progress) const { return Lerp(Start, End, progress); }
    };

    std::optional<Channel<Vec2>> _position;
    std::optional<Channel<float>> _rotation;
    std::optional<Channel<Vec2>> _scale;
    std::optional<Channel<Color>> _color;
    std::optional<float> _lastProgress;
};

}  // namespace pawlora

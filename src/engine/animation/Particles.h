#pragma once

#include <vector>

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"

namespace engine {

/// Throws out small sprites, tinted by the graphic's colour. Where a field is a range, it takes "min max" or one
/// number.
///
///     <Particles sprite="fx/star" burst="12" lifetime="0.4 0.7" speed="200 500" gravity="0 -900" size="20 36"
///                sizeOverLife="0: 1; 1: 0" spin="-360 360" colors="#ffd34d #ffffff" additive="true"/>
class Particles : public Graphic {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Animate() override;
    void Draw(DrawList& list) const override;

    /// Starts over; particles in the air stay there.
    void Play();
    /// No new particles; `Clear` removes those in the air.
    void Stop() { _emitting = false; }
    void Clear() { _particles.clear(); }
    void Emit(int count);
    /// Emitting, or with particles in the air.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }

    /// For an effect made of several emitters: all at and below a node.
    static void PlayAll(const Node& effect);
    static void StopAll(const Node& effect);
    static bool IsAnyPlaying(const Node& effect);

private:
    struct Particle {
        Vec2 Position;
        Vec2 Velocity;
        float Age, Lifetime, Size, Rotation, Spin;
        Color Tint;
    };

    void RunEmitter(float seconds);
    Particle Launch() const;

    Sprite _sprite;
    bool _autoPlay = true;  ///< Whenever it is enabled.
    float _delay = 0;
    int _burst = 0;   ///< At the start.
    float _rate = 0;  ///< A second, for `duration`.
    float _duration = 0;
    bool _loop = false;        ///< The rate goes on for ever, and the burst repeats every `duration`.
    bool _worldSpace = false;  ///< Particles stay behind when the node moves.
    Vec2 _area{0};             ///< They start within this rectangle,
    Vec2 _radius{0};           ///< and this far along their way.
    float _direction = 90;
    float _spread = 360;  ///< The whole angle round the direction.
    Vec2 _lifetime{1};
    Vec2 _speed{0};
    Vec2 _gravity{0};
    float _drag = 0;
    Vec2 _size{32};  ///< The width.
    Vec2 _rotation{0};
    Vec2 _spin{0};
    bool _align = false;  ///< The sprite's x axis follows the flight.
    std::vector<Color> _colors;
    Curve _sizeOverLife{{{0, 1}}};
    Curve _alphaOverLife{{{0.6f, 1}, {1, 0}}};

    std::vector<Particle> _particles;
    bool _emitting = false;
    bool _burstIsDue = false;
    float _time = 0;
    float _owed = 0;
};

}  // namespace engine

/*
 * Simulates short-lived sprites and draws them. Play arms the emitter, which decides each frame
 * how many particles are due; each gets its random starting values once, at launch. After that
 * Animate moves and ages them, while Draw works out size and opacity from the age. Stopping ends
 * the emission alone, so particles in the air live out their time.
 */
#include "engine/animation/Particles.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

namespace engine {

static const RegisterComponent<Particles> registerParticles{"Particles"};

void Particles::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", _sprite);
    fields("autoPlay", _autoPlay);
    fields("delay", _delay);
    fields("burst", _burst);
    fields("rate", _rate);
    fields("duration", _duration);
    fields("loop", _loop);
    fields("worldSpace", _worldSpace);
    fields("area", _area);
    fields("radius", _radius);
    fields("direction", _direction);
    fields("spread", _spread);
    fields("lifetime", _lifetime);
    fields("speed", _speed);
    fields("gravity", _gravity);
    fields("drag", _drag);
    fields("size", _size);
    fields("rotation", _rotation);
    fields("spin", _spin);
    fields("align", _align);
    fields("colors", _colors);
    fields("sizeOverLife", _sizeOverLife);
    fields("alphaOverLife", _alphaOverLife);
}

void Particles::OnEnable() {
    if (_autoPlay) Play();
}

void Particles::OnDisable() {
    Stop();
    // Without this, particles left from before would still be there when the component is enabled
    // again.
    Clear();
}

void Particles::Animate() {
    if (!IsPlaying()) return;
    const float seconds = Time::Delta();
    // Exponential, so that drag does not depend on the frame rate: a drag of 2 leaves e^-1, about
    // 0.37, of the speed after half a second, in one step or in ten.
    const float slowing = std::exp(-_drag * seconds);
    for (Particle& particle : _particles) {
        particle.Age += seconds;
        particle.Velocity = (particle.Velocity + _gravity * seconds) * slowing;
        particle.Position += particle.Velocity * seconds;
        particle.Rotation += particle.Spin * seconds;
    }
    // Removing the expired ones here keeps the life share in Draw below 1. The emitter runs
    // afterwards, so new particles are first drawn where they were launched.
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
    if (_emitting) RunEmitter(seconds);
}

void Particles::Draw(DrawList& list) const {
    // Launch has already turned these particles into world coordinates, so the node's transform
    // must not be applied again.
    if (_worldSpace) list.SetTransform({});
    const float spriteWidth = _sprite ? _sprite.Size().x : 1;
    for (const Particle& particle : _particles) {
        const float life = particle.Age / particle.Lifetime;
        const float angle = particle.Rotation + (_align ? AngleOf(particle.Velocity) : 0);
        // Size is a width in units, turned into a scale for both axes: a size of 32 with a sprite
        // 64 wide gives 0.5, and the height follows.
        const Vec2 scale(particle.Size * _sizeOverLife.Evaluate(life) / spriteWidth);
        Color tint = particle.Tint * GetColor();
        tint.a *= _alphaOverLife.Evaluate(life);
        list.AddSprite(_sprite, Affine::From(particle.Position, angle, scale), tint);
    }
}

void Particles::Play() {
    _emitting = _burstIsDue = true;
    // Time below zero is the delay; RunEmitter emits nothing until it is used up.
    _time = -_delay;
    _owed = 0;
}

void Particles::Emit(int count) {
    for (int i = 0; i < count; ++i) _particles.push_back(Launch());
}

void Particles::PlayAll(const Node& effect) {
    for (const Ref<Particles>& emitter : effect.GetAllInChildren<Particles>()) emitter->Play();
}

void Particles::StopAll(const Node& effect) {
    for (const Ref<Particles>& emitter : effect.GetAllInChildren<Particles>()) emitter->Stop();
}

bool Particles::IsAnyPlaying(const Node& effect) {
    const Ref<Particles> own = effect.Get<Particles>();
    return (own && own->IsPlaying()) ||
           std::ranges::any_of(effect.Children(), [](auto& child) { return IsAnyPlaying(*child); });
}

void Particles::RunEmitter(float seconds) {
    _time += seconds;
    if (_time < 0) return;
    if (std::exchange(_burstIsDue, false)) Emit(_burst);
    // Carries fractions over between frames: at a rate of 30 and steps of 0.05 s, 1.5 are owed and
    // one is emitted, then 0.5 + 1.5 = 2 are.
    _owed += _rate * seconds;
    Emit(static_cast<int>(_owed));
    _owed -= std::floor(_owed);

    if (_time < _duration) return;
    _emitting = _loop;
    // A looping emitter without a duration gets here every frame; without this check it would
    // repeat its burst each time.
    _burstIsDue = _duration > 0;
    // Back to zero rather than to the delay, which therefore holds just for the first round.
    _time = 0;
}

Particles::Particle Particles::Launch() const {
    Random& random = Random::Cosmetic();
    const auto within = [&random](Vec2 range) { return random.Range(range.x, range.y); };
    // The spread is centred on the direction: 90 with a spread of 60 gives angles from 60 to 120.
    const Vec2 way = Rotated({1, 0}, _direction + _spread * within({-0.5f, 0.5f}));
    const Vec2 spot{within({-0.5f, 0.5f}), within({-0.5f, 0.5f})};
    Particle particle{
        .Position = spot * _area + way * within(_radius),
        .Velocity = way * within(_speed),
        .Age = 0,
        .Lifetime = std::max(within(_lifetime), 0.01f),
        .Size = within(_size),
        .Rotation = within(_rotation),
        .Spin = within(_spin),
        .Tint = _colors.empty() ? Color::White() : _colors[random.Range(0, static_cast<int>(_colors.size()))]};
    if (_worldSpace) {
        const Affine& toWorld = GetNode().WorldMatrix();
        particle.Position = toWorld.Point(particle.Position);
        particle.Velocity = toWorld.Direction(particle.Velocity);
        // Draw leaves out the node's transform for these, so its scale has to go into the size
        // here.
        particle.Size *= glm::length(toWorld.X);
    }
    return particle;
}

}  // namespace engine

/*
 * Computes sound samples from a voice description and measures how strong they are. Synthesis runs
 * sample by sample: an oscillator feeds optional band filters, and tremolo, attack and decay shape
 * the sum. The same voice gives the same noise each time, because the generator is seeded from the
 * sample count.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace bake {
namespace {

constexpr float Tau = 2 * std::numbers::pi_v<float>;

float Glide(const std::vector<float>& frequencies, float progress) {
    if (frequencies.empty()) return 0;
    const float position = progress * float(frequencies.size() - 1);
    const size_t from = size_t(position), to = std::min(from + 1, frequencies.size() - 1);
    // Moves by equal ratios, as the ear hears pitch: over 200, 400 and 800, a progress of 0.25
    // lies halfway between the first two, at 283. The frequencies must not be 0.
    return frequencies[from] * std::pow(frequencies[to] / frequencies[from], position - float(from));
}

/// A state-variable filter, which stays stable while its centre moves.
class BandPass {
public:
    float Filter(float input, float centre, float resonance) {
        const float g = std::tan(Tau / 2 * centre / SampleRate);
        const float band = (_band + g * (input - _low)) / (1 + g * (g + 1 / resonance));
        _low += 2 * g * band;
        _band = 2 * band - _band;
        return band;
    }

private:
    float _band = 0, _low = 0;
};

float Oscillate(Voice::Wave wave, float phase, std::minstd_rand& noise) {
    switch (wave) {
        case Voice::Wave::Sine: return std::sin(Tau * phase);
        case Voice::Wave::Triangle: return 1 - 4 * std::abs(phase - 0.5f);
        case Voice::Wave::Saw: return 2 * phase - 1;
        case Voice::Wave::Noise: break;
    }
    return 2 * float(noise()) / float(noise.max()) - 1;
}

}  // namespace

Samples Synthesise(const Voice& voice) {
    Samples samples(size_t(voice.length * SampleRate));
    std::vector<BandPass> filters(voice.bands.size());
    std::minstd_rand noise(unsigned(samples.size()));
    float phase = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const float time = float(i) / SampleRate, progress = float(i) / float(samples.size());
        const float vibrato = 1 + voice.vibratoDepth * std::sin(Tau * voice.vibratoRate * time);
        // Adding up the phase keeps the wave unbroken while the pitch moves; the triangle and saw
        // rely on its range of 0 to 1.
        phase = std::fmod(phase + Glide(voice.pitch, progress) * vibrato / SampleRate, 1.0f);

        const float source = Oscillate(voice.wave, phase, noise);
        float value = filters.empty() ? source : 0;
        for (size_t band = 0; band < filters.size(); ++band) {
            value += filters[band].Filter(source, Glide(voice.bands[band], progress), voice.resonance);
        }
        // Starts at full volume and dips: a depth of 0.4 swings between 1 and 0.6.
        const float tremolo = 1 - voice.tremoloDepth * (1 - std::cos(Tau * voice.tremoloRate * time)) / 2;
        samples[i] = value * tremolo * std::min(1.0f, time / voice.attack) * std::pow(1 - progress, voice.decay);
    }
    return samples;
}

float Peak(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Loudness(const Samples& samples, float seconds) {
    constexpr float BassCutOff = 120;
    const size_t window = size_t(seconds * SampleRate);
    // Running sums of squares, so that a window costs one subtraction: with a window of 3, entry 5
    // less entry 2 covers the third to fifth samples.
    std::vector<double> energy{0};
    double loudest = 0;
    float bass = 0;
    for (const float sample : samples) {
        bass += (sample - bass) * Tau * BassCutOff / SampleRate;
        energy.push_back(energy.back() + (sample - bass) * (sample - bass));
        loudest = std::max(loudest, energy.back() - energy[energy.size() - 1 - std::min(window, energy.size() - 1)]);
    }
    // Divides by the full window even if the sound is shorter, so a brief sound measures quieter
    // than a long one of equal strength.
    return float(std::sqrt(loudest / double(window)));
}

}  // namespace bake

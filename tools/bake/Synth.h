#pragma once

#include <vector>

namespace bake {

constexpr int SampleRate = 44100;

/// One channel, at full scale between -1 and 1.
using Samples = std::vector<float>;

/// An oscillator or noise source with an envelope. Frequencies are lists that it glides through over its length.
struct Voice {
    enum class Wave { Sine, Triangle, Saw, Noise };

    Wave wave = Wave::Sine;
    float length = 0.2f;
    float attack = 0.004f;
    /// How steeply it dies away: 1 is a straight line, below that it holds, above that it is plucked.
    float decay = 2;
    std::vector<float> pitch;
    /// The centres of band-pass filters, heard side by side. Two or three of them make a vowel.
    std::vector<std::vector<float>> bands;
    float resonance = 2;
    float vibratoRate = 0, vibratoDepth = 0;
    float tremoloRate = 0, tremoloDepth = 0;
};

/// The same voice always gives the same samples.
Samples Synthesise(const Voice& voice);

float Peak(const Samples& samples);

/// The RMS level of the loudest stretch of `seconds`, with the bass that the ear hardly counts left out.
float Loudness(const Samples& samples, float seconds);

}  // namespace bake

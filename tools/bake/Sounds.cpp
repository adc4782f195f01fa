/*
 * Turns XML recipes into jobs that each write one Ogg file and its index line. Jobs are set up
 * while the XML is open, so they take copies of what they need and run later. An effect mixes its
 * layers, either synthesised voices or notes played by fluidsynth, trims the tail and is levelled
 * in mono. Music plays a whole score in stereo, folds its overhang into the loop and is levelled
 * too. External tools pass data through files in the job's scratch folder.
 */
#include "Sounds.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <pugixml.hpp>
#include <sstream>

#include "Synth.h"

namespace bake {
namespace {

constexpr const char* SoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
// In decibels below full scale. The ceiling leaves room for the encoder's overshoot and for sounds that overlap.
constexpr float EffectLoudness = -19, MusicLoudness = -26, Ceiling = -4, Inaudible = -50;

float Amplitude(float decibels) {
    // 20 decibels are a factor of ten: -20 gives 0.1 and -4 about 0.63.
    return std::pow(10.0f, decibels / 20);
}

void Scale(Samples& samples, float gain) {
    for (float& sample : samples) sample *= gain;
}

/// Interleaved stereo, with the sound font's own room.
Samples Perform(const std::string& abc, const Path& scratch) {
    const Path score = scratch / "score.abc", midi = scratch / "score.mid", raw = scratch / "score.raw";
    WriteFile(score, abc);
    const std::string remarks = Run({"abc2midi", score, "-o", midi}, scratch / "log");
    // The converter's faults are recognised by this word in its output, which then becomes the
    // message.
    if (remarks.find("Error") != remarks.npos) throw std::runtime_error(remarks);
    Run({"fluidsynth", "-niq", "-r", std::to_string(SampleRate), "-T", "raw", "-O", "float", "-F", raw, SoundFont,
         midi},
        scratch / "log");
    const std::string bytes = ReadFile(raw);
    Samples samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

Samples Mono(const Samples& stereo) {
    Samples mono(stereo.size() / 2);
    for (size_t i = 0; i < mono.size(); ++i) mono[i] = (stereo[2 * i] + stereo[2 * i + 1]) / 2;
    return mono;
}

/// A phrase of ABC on one General MIDI instrument; a plain letter lasts `step` seconds.
Samples PlayNotes(pugi::xml_node notes, const Path& scratch) {
    // A letter is a sixteenth, so four make a beat: a step of 0.1 gives 60 / 0.1 / 4 = 150 beats a
    // minute. The rest is then 150 / 15 + 1 = 11 sixteenths, or 1.1 seconds.
    const int perMinute = int(std::lround(60 / notes.attribute("step").as_float(0.1f) / 4));
    const int rest = perMinute / 15 + 1;  // A second for the last note to ring.
    const std::string abc =
        fmt::format("X:1\nM:none\nL:1/16\nQ:1/4={}\nK:C\n%%MIDI program {}\n%%MIDI nobeataccents\n{} z{}|\n", perMinute,
                    notes.attribute("instrument").as_int(), notes.text().get(), rest);
    return Mono(Perform(abc, scratch));
}

Voice ReadVoice(pugi::xml_node layer) {
    using enum Voice::Wave;
    static const std::map<std::string, Voice::Wave> Waves{
        {"Sine", Sine}, {"Triangle", Triangle}, {"Saw", Saw}, {"Noise", Noise}};
    if (!Waves.contains(layer.name())) throw std::runtime_error(fmt::format("unknown layer <{}>", layer.name()));

    Voice voice{.wave = Waves.at(layer.name()), .pitch = Numbers(layer.attribute("pitch").value())};
    const auto read = [&](const char* name, std::initializer_list<float*> values) {
        const std::vector<float> numbers = Numbers(layer.attribute(name).value());
        // Fields without a number keep the defaults of Voice, and surplus numbers are ignored.
        for (size_t i = 0; i < std::min(numbers.size(), values.size()); ++i) *values.begin()[i] = numbers[i];
    };
    read("length", {&voice.length});
    read("attack", {&voice.attack});
    read("decay", {&voice.decay});
    read("resonance", {&voice.resonance});
    read("vibrato", {&voice.vibratoRate, &voice.vibratoDepth});
    read("tremolo", {&voice.tremoloRate, &voice.tremoloDepth});
    // Commas part the bands, and the numbers in one band are a glide: 400 800,1200 is one sweep
    // and one fixed band.
    for (const std::string& band : Split(layer.attribute("bands").value(), ',')) voice.bands.push_back(Numbers(band));
    return voice;
}

/// Layers are brought to one peak first, so that `gain` compares them whatever made them.
void MixLayer(pugi::xml_node layer, Samples& mix, const Path& scratch) {
    const Samples samples =
        layer.name() == std::string_view("Notes") ? PlayNotes(layer, scratch) : Synthesise(ReadVoice(layer));
    // Guards the division below; a layer with no samples has a peak of 0 as well.
    if (!(Peak(samples) > 0)) throw std::runtime_error(fmt::format("a <{}> layer is silent", layer.name()));
    // A layer that peaks at 0.25 with gain 0.5 is multiplied by 2 and so peaks at 0.5.
    const float gain = layer.attribute("gain").as_float(1) / Peak(samples);
    for (const float time : Numbers(layer.attribute("at").as_string("0"))) {
        const size_t start = size_t(std::max(0.0f, time) * SampleRate);
        mix.resize(std::max(mix.size(), start + samples.size()));
        for (size_t i = 0; i < samples.size(); ++i) mix[start + i] += samples[i] * gain;
    }
}

void TrimTail(Samples& samples) {
    const float floor = Peak(samples) * Amplitude(Inaudible);
    while (!samples.empty() && std::abs(samples.back()) < floor) samples.pop_back();
    // The last tenth fades to 0: of 1000 samples the last is multiplied by 0, the hundredth from
    // the end by 0.99.
    const size_t fade = samples.size() / 10;
    for (size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= float(i) / float(fade);
}

void Level(Samples& samples, float loudness, float wantedDecibels) {
    if (!(loudness > 0)) throw std::runtime_error("it is silent");
    // The smaller gain wins, so a sound with high peaks ends up below the wanted loudness. With
    // loudness 0.05 and peak 0.4, an effect at -19 could take 2.24, but the ceiling allows 1.58.
    Scale(samples, std::min(Amplitude(wantedDecibels) / loudness, Amplitude(Ceiling) / Peak(samples)));
}

Samples MakeEffect(pugi::xml_node recipe, const Path& scratch) {
    Samples mix;
    for (const pugi::xml_node layer : recipe) MixLayer(layer, mix, scratch);
    TrimTail(mix);
    Level(mix, Loudness(mix, 0.15f), EffectLoudness + recipe.attribute("level").as_float());
    return mix;
}

/// What still rings after `seconds` is laid over the start, so that the loop has no seam.
Samples MakeMusic(const std::string& abc, float seconds, const Path& scratch) {
    const Samples performance = Perform(abc, scratch);
    // Two samples a frame keep the length even, so wrapping in the loop below never swaps left and
    // right. Twelve seconds played over a loop of ten add the last two to the first two.
    Samples loop(2 * size_t(std::lround(double(seconds) * SampleRate)));
    if (loop.empty()) throw std::runtime_error("it needs the length of its loop");
    for (size_t i = 0; i < performance.size(); ++i) loop[i % loop.size()] += performance[i];
    Level(loop, Loudness(Mono(loop), 3), MusicLoudness);
    return loop;
}

void Encode(const Samples& samples, int channels, const std::string& name, const Path& out, const Path& scratch) {
    const Path raw = scratch / "mix.f32", ogg = out / "Sound" / (name + ".ogg");
    WriteFile(raw, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
    std::filesystem::create_directories(ogg.parent_path());
    // -R fixes sox's random numbers from run to run. The raw file has no header: its extension
    // names the sample format, while rate and channels are given here.
    Run({"sox", "-R", "-r", std::to_string(SampleRate), "-c", std::to_string(channels), raw, "-C", "4", ogg},
        scratch / "log");
    WriteFile(out / "Sound/index.txt", name + "\n");
}

Job MusicJob(const std::string& name, pugi::xml_node recipe, const Path& folder) {
    // Read now, so that the score's text is among the ingredients and an edit gives a new digest.
    const std::string abc = ReadFile(folder / recipe.attribute("score").value());
    const float seconds = recipe.attribute("loop").as_float();
    return {"Sound/" + name, fmt::format("{} {}", seconds, abc), [=](const Path& out, const Path& scratch) {
                Encode(MakeMusic(abc, seconds, scratch), 2, name, out, scratch);
            }};
}

Job EffectJob(const std::string& name, pugi::xml_node recipe) {
    std::ostringstream markup;
    recipe.print(markup);
    // The node dies with the document in SoundJobs, before the job runs, so the text is kept and
    // parsed again.
    return {"Sound/" + name, markup.str(), [name, xml = markup.str()](const Path& out, const Path& scratch) {
                pugi::xml_document document;
                document.load_string(xml.c_str());
                Encode(MakeEffect(document.document_element(), scratch), 1, name, out, scratch);
            }};
}

}  // namespace

std::vector<Job> SoundJobs(const Path& folder) {
    std::vector<Job> jobs;
    for (const Path& file : FilesBelow(folder, ".xml")) {
        pugi::xml_document document;
        LoadXml(file, document);
        for (const pugi::xml_node recipe : document.document_element()) {
            // Recipe click in ui/menu.xml becomes ui/menu/click, which is also the path of its Ogg
            // file below Sound.
            const std::string name =
                file.lexically_relative(folder).replace_extension() / recipe.attribute("name").value();
            if (std::ranges::count(jobs, "Sound/" + name, &Job::name) > 0) {
                throw std::runtime_error(fmt::format("{}: {} is defined twice", file.string(), name));
            }
            const bool isMusic = recipe.name() == std::string_view("Music");
            jobs.push_back(isMusic ? MusicJob(name, recipe, file.parent_path()) : EffectJob(name, recipe));
        }
    }
    return jobs;
}

}  // namespace bake

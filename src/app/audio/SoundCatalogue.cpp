/*
 * Builds one list of sounds from the configuration and the recordings, sorted by name so that Find
 * can search it by halves, and checks the names in templates against it.
 */
#include "app/audio/SoundCatalogue.h"

#include "engine/audio/Sounds.h"

namespace pawlora {

void Sound::Describe(Fields& fields) {
    fields("name", fullName);
    fields("clips", clips);
    // Missing recordings are taken out before the report, so the clips that remain all exist.
    if (std::erase_if(clips, std::not_fn(Sounds::Exists)) > 0) fields.Reject("clips", "a recording is missing");
}

SoundCatalogue::SoundCatalogue() {
    ReadData("Config/Sounds.xml", [this](Fields& fields) { fields("sound", _sounds); });
    for (const std::string& name : Sounds::Names()) _sounds.push_back({name, {name}});
    // Stable, so that a configured sound stays ahead of a recording of the same name, and
    // lower_bound finds it first.
    std::ranges::stable_sort(_sounds, {}, &Sound::fullName);
}

const Sound* SoundCatalogue::Find(std::string_view fullName) const {
    const auto found = std::ranges::lower_bound(_sounds, fullName, std::less<>(), &Sound::fullName);
    return found != _sounds.end() && found->fullName == fullName ? &*found : nullptr;
}

void ParseField(std::string_view text, SoundName& value) {
    if (!text.empty() && !SoundCatalogue::Get().Find(text)) throw std::invalid_argument("no such sound");
    value.assign(text);
}

}  // namespace pawlora

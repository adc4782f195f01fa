#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "contracts/Engine.h"

namespace pawlora {

/// A sound as the game asks for it: one name for any number of recordings.
struct Sound {
    std::string fullName;
    std::vector<std::string> clips;

    void Describe(Fields& fields);
};

/// Every recording is a sound, or a track, of its own name. Config/Sounds.xml adds names that stand for others.
class SoundCatalogue {
public:
    SoundCatalogue();

    static const SoundCatalogue& Get() { return PerRun<SoundCatalogue>(); }

    /// Null for an unknown name.
    const Sound* Find(std::string_view fullName) const;

private:
    std::vector<Sound> _sounds;
};

/// A template's field that names a sound or a track, or is empty. An unknown name is reported on loading.
struct SoundName : std::string {
    using std::string::string;
};

void ParseField(std::string_view text, SoundName& value);

}  // namespace pawlora

#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/audio/SoundCatalogue.h"

namespace pawlora {

/// Plays sounds by the names that board code knows them by: `<clips name="Landing" clip="Board/ChipLand"/>`. Other
/// names are ignored.
class ContentSound : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void Play(std::string_view name) const;

private:
    struct Entry {
        void Describe(Fields& fields);

        std::string name;
        SoundName clip;
    };

    std::vector<Entry> clips;
    /// From a name that board code uses to the sound.
    std::map<std::string, SoundName, std::less<>> _clips;
    /// Keeps a board quiet while it is built and after its level has ended.
    bool _onlyDuringSession = true;
};

}  // namespace pawlora

/*
 * Finds recordings by their path below the sound folder, without the extension; the sorted index
 * of names serves both listing and binary search, while FileOf asks the resources directly.
 */
#include "engine/audio/Sounds.h"

#include "engine/core/PerRun.h"
#include "engine/core/Resources.h"

namespace engine::Sounds {

namespace {

constexpr std::string_view Folder = "Sound";
constexpr std::string_view Extension = ".ogg";

struct Index {
    Index() {
        for (const std::string& file : Resources::List(Folder, Extension)) {
            // "Sound/UI/Click.ogg" starts at 6 and keeps 18 - 6 - 4 = 8 characters: "UI/Click".
            const size_t start = Folder.size() + 1;
            Names.push_back(file.substr(start, file.size() - start - Extension.size()));
        }
        std::ranges::sort(Names);
    }

    std::vector<std::string> Names;
};

}  // namespace

const std::vector<std::string>& Names() {
    return PerRun<Index>().Names;
}

bool Exists(std::string_view name) {
    return std::ranges::binary_search(Names(), name, std::less<>());
}

std::filesystem::path FileOf(std::string_view name) {
    return Resources::Find(fmt::format("{}/{}{}", Folder, name, Extension)).value_or("");
}

}  // namespace engine::Sounds

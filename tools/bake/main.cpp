/*
 * Turns the command line into one of two runs. With no preview names it gathers the sprite and
 * sound jobs into one list and hands them to an oven that writes the baked folder; with names it
 * draws the matching sprites into a picture and bakes nothing. Both runs read the same resources
 * folder and report trouble by throwing, which ends in `main` as one line on stderr and a failing
 * exit code.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "Atlas.h"
#include "Picture.h"
#include "Sounds.h"

namespace bake {
namespace {

struct Options {
    Path resources = RESOURCES_DIR;
    Path baked = BAKED_DIR;
    Path cache;
    std::vector<std::string> preview;
    Path previewFile = "preview.png";
    float zoom = 1;
};

// An empty variable counts as unset, so `XDG_CACHE_HOME=""` falls through to `HOME`. With neither,
// a baked folder of "/a/baked" gives "/a/bake-cache".
Path DefaultCache() {
    if (const char* caches = std::getenv("XDG_CACHE_HOME"); caches && *caches) return Path(caches) / "pawlora-bake";
    if (const char* home = std::getenv("HOME"); home && *home) return Path(home) / ".cache/pawlora-bake";
    return Path(BAKED_DIR).parent_path() / "bake-cache";
}

void Preview(const Options& options) {
    const std::vector<Sprite> all = LoadSprites(options.resources / "Art");
    std::vector<Sprite> chosen;
    // The sprites follow the order of the names asked for, and one that matches both "ca" and
    // "cat" is in the list twice.
    for (const std::string& start : options.preview) {
        std::ranges::copy_if(all, std::back_inserter(chosen),
                             [&](const Sprite& sprite) { return sprite.name.starts_with(start); });
    }
    if (chosen.empty()) throw std::runtime_error("no sprite's name starts like that");
    WritePreview(chosen, options.zoom, options.previewFile);
}

void Bake(const Options& options) {
    std::vector<Job> jobs = AtlasJobs(LoadSprites(options.resources / "Art"));
    std::ranges::move(SoundJobs(options.resources / "Sound"), std::back_inserter(jobs));
    // The cache is swept of old entries, so it is a folder that only the baker writes to.
    Oven(options.cache / "results").Bake(jobs, options.baked);
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
    // The cache has to be filled in before the options are declared, because `capture_default_str`
    // copies the value of that moment into the help text.
    bake::Options options{.cache = bake::DefaultCache()};
    CLI::App app("Bakes Pawlora's SVG sheets into atlases, and its scores and sound recipes into Ogg files.");
    app.add_option("--resources", options.resources, "The folder that holds Art/ and Sound/")->capture_default_str();
    app.add_option("--out", options.baked, "The baked folder")->capture_default_str();
    app.add_option("--cache", options.cache, "Where finished work is kept")->capture_default_str();
    app.add_option("--preview", options.preview, "Bake nothing, but draw the sprites whose names start like this");
    app.add_option("--to", options.previewFile, "The preview's PNG file")->capture_default_str();
    app.add_option("--zoom", options.zoom, "The preview's pixels per unit")->check(CLI::Range(0.05, 8.0));
    // Returns from `main` by itself on a bad argument or on `--help`.
    CLI11_PARSE(app, argc, argv);

    try {
        options.preview.empty() ? bake::Bake(options) : bake::Preview(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "pawlora-bake: error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

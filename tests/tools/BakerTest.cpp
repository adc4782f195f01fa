/*
 * Runs the pawlora-bake program on small sources in a temporary folder, and checks the atlas
 * index, the colours of single pixels, which pages are written again, and the message for each
 * faulty source. Sources, output, cache and log share the fixture's folder, so a second Bake in a
 * test meets what the first one left. The last test bakes nothing: it decodes the sounds in the
 * build folder with sox and measures their levels.
 */
#include <SDL2/SDL_image.h>
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "support/Folders.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

// A file that cannot be opened gives an empty string, so a missing one shows as a failed match in
// the test that reads it.
std::string Read(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

/// The first channel of an Ogg file.
std::vector<float> Decode(const fs::path& ogg) {
    const TempFolder folder;
    // The ending makes sox write bare 32-bit floats without a header, so the bytes can be copied
    // into the samples as they are.
    const fs::path raw = folder.Path() / "sound.f32";
    EXPECT_EQ(std::system(fmt::format("sox '{}' '{}' remix 1", ogg.string(), raw.string()).c_str()), 0);
    const std::string bytes = Read(raw);
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::copy(bytes.begin(), bytes.end(), reinterpret_cast<char*>(samples.data()));
    return samples;
}

/// In decibels: the RMS level of the loudest of all stretches of `window` samples.
double Loudest(const std::vector<float>& samples, size_t window) {
    // `energy` is the sum of squares over a sliding window: each step adds the new sample and,
    // once the window is full, takes off the one that left it. The cost is one pass, whatever the
    // window.
    double energy = 0, most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    // Ten times the logarithm of the mean square equals twenty times that of the RMS: a steady 0.5
    // has a mean square of 0.25, about -6 dB. Samples shorter than the window are still divided by
    // all of it, so they count as quieter.
    return 10 * std::log10(most / double(window));
}

struct BakerTest : testing::Test {
    // Each test starts with pure red, and may call Palette again to change that one colour.
    BakerTest() { Palette("#FF0000"); }

    void Palette(std::string_view red) {
        folder.Write("Art/palette.xml", fmt::format(R"(<Palette>
            <Ramp name="red" light="#FFF" base="{}" dark="#000" line="#000"/>
            <Ramp name="blue" light="#FFF" base="#0000FF" dark="#000" line="#000"/></Palette>)",
                                                    red));
    }
    void Sheet(const std::string& name, const std::string& body) {
        folder.Write("Art/" + name, R"(<svg xmlns="http://www.w3.org/2000/svg">)" + body + "</svg>");
    }
    bool Bake() {
        // Each run starts the log afresh, so after a failed Bake it holds the messages of that run
        // alone.
        const std::string command =
            fmt::format("'{0}/pawlora-bake' --resources '{1}' --out '{1}/out' --cache '{1}/cache' 2>'{1}/log'",
                        BuildFolder().string(), folder.Path().string());
        return std::system(command.c_str()) == 0;
    }
    fs::path Baked(std::string_view name) const { return folder.Path() / "out" / name; }

    /// "#RRGGBBAA" at that many pixels from the sprite's top left, as the game's own decoder reads it.
    std::string Colour(const std::string& sprite, int dx, int dy) const {
        std::istringstream index(Read(Baked("Atlas/index.txt")));
        std::string page, kind, name, rest;
        for (int x, y; index >> kind >> name >> x >> y && std::getline(index, rest);) {
            // A page line holds for the sprites that follow it, so the last page seen is the one
            // the sprite lies on.
            if (kind == "page") page = name;
            if (name != sprite) continue;
            const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> image(
                IMG_Load(Baked("Atlas/" + page).c_str()), SDL_FreeSurface);
            // Answers with the reason in place of a colour, so that the failed comparison prints
            // it.
            if (!image) return IMG_GetError();
            // Rows lie `pitch` bytes apart and pixels four. Negative offsets reach the pixels
            // around the sprite, which the edge checks need.
            const auto* pixel = static_cast<uint8_t*>(image->pixels) + (y + dy) * image->pitch + (x + dx) * 4;
            // The format applies to each byte in turn: 192, 16, 32 and 255 give "#C01020FF".
            return fmt::format("#{:02X}", fmt::join(pixel, pixel + 4, ""));
        }
        return "no such sprite";
    }

    TempFolder folder;
};

// One symbol that becomes two sprites, dot_red and dot_blue. Its rect covers only the left 8 of 16
// units, so the right half stays clear.
const std::string Dots = R"(
    <defs><rect id="half" width="8" height="8"/></defs>
    <symbol id="dot_{tone}" data-for="tone: red blue" viewBox="0 0 16 8" data-slice="1 2 3 4">
        <use href="#half" fill="${tone}.base"/>
    </symbol>)";

TEST_F(BakerTest, BakesVariantsWithEdgesThatAreSafeToFilter) {
    Sheet("ui/dots.svg", Dots);
    // Its own #half must not be taken for the other sheet's.
    Sheet("map/pair.svg", R"(<defs><rect id="half" x="8" width="8" height="8" fill="#00FF00"/></defs>
        <symbol id="pair" viewBox="0 0 16 8"><use href="#ui/dot_blue"/><use href="#half"/></symbol>)");
    ASSERT_TRUE(Bake());

    EXPECT_THAT(Read(Baked("Atlas/index.txt")),
                testing::ContainsRegex("sprite ui/dot_red [0-9]+ [0-9]+ 12 6 16 8 1 2 3 4\n"));
    // The 16 units across take 12 pixels, so the filled half ends with pixel 5, and pixel 6 is the
    // first clear one.
    EXPECT_EQ(Colour("ui/dot_red", 5, 3), "#FF0000FF");
    EXPECT_EQ(Colour("ui/dot_red", -2, -2), "#FF0000FF") << "edges are repeated outwards";
    // Filtering mixes in the colour of clear neighbours too, so black there would darken the
    // sprite's edge.
    EXPECT_EQ(Colour("ui/dot_blue", 6, 3), "#0000FF00") << "clear pixels take their neighbour's colour";
    EXPECT_EQ(Colour("map/pair", 2, 3), "#0000FFFF");
    EXPECT_EQ(Colour("map/pair", 9, 3), "#00FF00FF");
}

TEST_F(BakerTest, RebakesJustWhatAChangeReaches) {
    Sheet("ui/dots.svg", Dots);
    // Uses the palette only by way of another sheet, so a change of red must reach it through that
    // reference.
    Sheet("map/copy.svg", R"(<symbol id="copy" viewBox="0 0 8 8"><use href="#ui/dot_red"/></symbol>)");
    Sheet("fx/plain.svg", R"(<symbol id="plain" viewBox="0 0 8 8"><rect width="8" height="8"/></symbol>)");
    Sheet("old/gone.svg", R"(<symbol id="gone" viewBox="0 0 8 8"/>)");
    ASSERT_TRUE(Bake());
    // Taken before the second bake: an equal time afterwards shows that the page was not written
    // again.
    const auto plainBaked = fs::last_write_time(Baked("Atlas/fx-0.qoi"));

    Palette("#C01020");
    fs::remove(folder.Path() / "Art/old/gone.svg");
    ASSERT_TRUE(Bake());

    EXPECT_EQ(Colour("map/copy", 2, 2), "#C01020FF");
    EXPECT_EQ(fs::last_write_time(Baked("Atlas/fx-0.qoi")), plainBaked);
    // The page of a source that is gone must go too, or it would linger in the output.
    EXPECT_FALSE(fs::exists(Baked("Atlas/old-0.qoi")));
}

TEST_F(BakerTest, AFaultySourceFailsWithItsNameAndReason) {
    // Each case gives a source and a part of the message it must cause. In the `data-for` case the
    // id does not contain {n}, so both values yield the same name.
    const struct {
        std::string file, text, message;
    } cases[] = {
        {"Art/ui/a.svg", "<svg>\n<symbol></svg>", "a.svg:2:"},
        {"Art/ui/a.svg", R"(<svg><symbol id="x"/></svg>)", "ui/x needs a viewBox"},
        {"Art/ui/a.svg", R"(<svg viewBox="0 0 8 8"><use href="#nothing"/></svg>)", "ui/a uses the unknown #nothing"},
        {"Art/ui/a.svg", R"(<svg viewBox="0 0 8 8"><g fill="$red.pale"/></svg>)", "a.svg: unknown colour $red.pale"},
        {"Art/ui/a.svg", R"(<svg viewBox="0 0 2000 8"/>)", "ui/a does not fit on a page"},
        {"Art/ui/a.svg", R"(<svg><symbol id="x" data-for="n: 1 2" viewBox="0 0 8 8"/></svg>)", "ui/x is defined twice"},
        {"Sound/UI.xml", R"(<Sounds><Effect name="Pop"><Drum/></Effect></Sounds>)", "UI/Pop: unknown layer <Drum>"},
        {"Sound/UI.xml", R"(<Sounds><Effect name="Pop"><Sine/></Effect></Sounds>)", "UI/Pop: a <Sine> layer is silent"},
    };
    for (const auto& [file, text, message] : cases) {
        const fs::path source = folder.Write(file, text);
        EXPECT_FALSE(Bake()) << text;
        EXPECT_THAT(Read(folder.Path() / "log"), HasSubstr(message));
        // A faulty picture left behind would make the bake fail in the sound cases too, whatever
        // their own source did.
        fs::remove(source);
    }
}

TEST(BakedSounds, AreEvenInLoudnessAndNeverClip) {
    const fs::path sounds = BuildFolder() / "baked/Sound";
    std::ifstream index(sounds / "index.txt");
    int count = 0;
    for (std::string name; index >> name; ++count) {
        const std::vector<float> samples = Decode(sounds / (name + ".ogg"));
        // A window of one sample gives the peak; -2 dB is about 0.79 of full scale.
        EXPECT_LT(Loudest(samples, 1), -2) << name << " comes close to clipping";
        EXPECT_THAT(Loudest(samples, 6615), testing::AllOf(testing::Gt(-34), testing::Lt(-13))) << name;
    }
    // With a missing or empty index the loop checks nothing, and the test would pass without this.
    EXPECT_GT(count, 0);
}

}  // namespace

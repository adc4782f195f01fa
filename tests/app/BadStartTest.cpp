/*
 * Starts the game with a damaged resource or settings file and checks that it ends with a message
 * naming the culprit. FailureOf launches the game, asks it to play and turns whatever ends it into
 * text, which the tests match against the file's name and, for resources, the line.
 */
#include "engine/core/Resources.h"
#include "game/GameTest.h"
#include "support/TempFolder.h"

namespace pawlora {
namespace {

using testing::AllOf;
using testing::HasSubstr;

/// What ends a game that is launched and asked to play. An error line beside it would fail the test.
std::string FailureOf(const drive::DriverOptions& options) {
    // A failure can surface in two ways: as an exception, or as an answer to a command that says
    // the game has quit. Both must be caught, as resources are not all read at the same moment.
    try {
        drive::Driver game(options);
        for (const char* command : {"await Play", "tap Play", "wait 1"}) {
            const Json answer = game.Execute(command);
            if (answer.Get<bool>("quit")) return answer.Get<std::string>("error");
        }
    } catch (const ResourceError& error) {
        return error.what();
    }
    return "nothing";
}

TEST(BadStart, AMalformedResourceEndsTheGameWithItsFileAndLine) {
    for (const std::string file : {"Scenes/FirstLoadingScreen.xml", "Scenes/Gameplay.xml", "Config/Sounds.xml",
                                   "Fonts/Fonts.xml", "Config/Settings.json", "Localization/Localization.json"}) {
        const TempFolder resources;
        resources.Write(file, "\n<a b");
        drive::DriverOptions options;
        options.Game.ResourceFolder = resources.Path();
        EXPECT_THAT(FailureOf(options),
                    testing::AnyOf(HasSubstr(file + ":2:"), AllOf(HasSubstr(file), HasSubstr("line 2"))));
    }
}

TEST(BadStart, SettingsThatDoNotFitAreRefusedByTheirFilesName) {
    const TempFolder folder;
    // In turn: broken JSON, a list for an object, a number for a section, a list for a link, and a
    // build type whose capital letter makes it unknown.
    for (const char* text :
         {"{", "[]", R"({"Rest": 5})", R"({"Links": {"Store": []}})", R"({"BuildType": "Production"})"}) {
        const drive::DriverOptions options{.Game = {.SettingsFile = folder.Write("mine.json", text)}};
        EXPECT_THAT(FailureOf(options), HasSubstr("mine.json: ")) << text;
    }
}

}  // namespace
}  // namespace pawlora

#include <chrono>
#include <fstream>
#include <map>
#include <thread>

#include "drive/Screen.h"
#include "engine/core/Strings.h"
#include "engine/render/Atlas.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Scenes.h"
#include "game/GameTest.h"
#include "support/Folders.h"
#include "support/ReadPages.h"

namespace pawlora {
namespace {

using Tours = std::map<std::string, std::vector<std::string>>;

/// The tours of tools/tours.txt, each with the commands of those it includes, and without its screenshots.
const Tours& ReadTours() {
    static const Tours tours = [] {
        Tours read;
        std::ifstream file(SourceFolder() / "tools/tours.txt");
        std::vector<std::string>* commands = nullptr;
        for (std::string line; std::getline(file, line);) {
            const std::string_view command = Trim(line);
            if (command.empty() || command.starts_with('#')) continue;
            if (command.starts_with('[')) {
                commands = &read[std::string(command.substr(1, command.size() - 2))];
            } else if (command.starts_with("include ")) {
                const std::vector<std::string>& included = read.at(std::string(command.substr(8)));
                commands->insert(commands->end(), included.begin(), included.end());
            } else if (command.starts_with("level ")) {
                commands->push_back(fmt::format("level {}", (SourceFolder() / command.substr(6)).string()));
            } else if (!command.starts_with("shot ")) {
                commands->emplace_back(command);
            }
        }
        return read;
    }();
    return tours;
}

/// Plays a tour, whose every frame is drawn as in the game, and notes each screen whose frame drew a page that was not
/// yet on the video, so that the frame read it there and then: whoever opens a screen is to have its pages read ahead.
class ToursTest : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        Options.Game.Seed = 1;
        Game().Drawing.Subscribe(_drawing, &GiveTheWorkersAFrame);
        Game().Stepped.Subscribe(_drawing, [this] { NoteReads(); });
    }

    std::vector<std::string> Play() {
        for (const std::string& command : ReadTours().at(GetParam())) {
            _command = command;
            Do(command);
        }
        return _reads;
    }

private:
    /// After each frame.
    void NoteReads() {
        const Atlas& atlas = PerRun<Atlas>();
        std::vector<std::string> screen = Service<Scenes>().OpenNames();
        // The first screen of a run has no frame before it in which to read its pages.
        if (screen == std::vector<std::string>{"FirstLoadingScreen"}) return;
        if (const std::optional<std::string> window = drive::TopWindowName()) screen.push_back(*window);
        for (const TexturePage* page : atlas.ReadAsDrawn()) {
            _reads.push_back(fmt::format("{} reads {} as it draws {}, at \"{}\"", fmt::join(screen, " + "),
                                         page->File.empty() ? "a page made in the run" : page->File, DrawnBy(*page),
                                         _command));
        }
    }

    /// The first node on the screen that draws the page.
    std::string DrawnBy(const TexturePage& page) {
        std::string found = "it";
        const std::function<bool(const Node&)> look = [&](const Node& node) {
            if (!node.IsActiveSelf()) return false;
            std::vector<TexturePage*> pages;
            for (const auto& component : node.Components()) {
                if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) graphic->AddPages(pages);
            }
            if (std::ranges::find(pages, &page) != pages.end()) {
                found = node.Path();
                return true;
            }
            return std::ranges::any_of(node.Children(), [&](const auto& child) { return look(*child); });
        };
        look(Game().GetWorld().Root());
        return found;
    }

    std::string _command;
    std::vector<std::string> _reads;
    Lifetime _drawing;
};

TEST_P(ToursTest, NoScreenReadsAPageAsItFirstDrawsIt) {
    EXPECT_THAT(Play(), testing::IsEmpty());
}

std::vector<std::string> TourNames() {
    std::vector<std::string> names;
    for (const auto& [name, commands] : ReadTours()) names.push_back(name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Tours, ToursTest, testing::ValuesIn(TourNames()), [](const auto& tour) {
    std::string name = tour.param;
    std::ranges::replace(name, '-', '_');
    return name;
});

}  // namespace
}  // namespace pawlora

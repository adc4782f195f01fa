#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "drive/Driver.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawOrder.h"
#include "engine/scene/Node.h"

namespace pawlora {

using namespace engine;

/// Shows every frame of the game, as a window does, so that the workers have the time between frames that showing
/// takes, and notes of each node named whether, when it was first found on the screen, the pages that it shows were
/// all on the video before its first frame was drawn.
class FirstFrames {
public:
    FirstFrames(drive::Driver& game, std::vector<std::string> names) : _names(std::move(names)) {
        game.Drawing.Subscribe(_watching, [this, &game] {
            for (const std::string& name : _names) {
                const Ref<Node> node = game.GetWorld().Root().Find(name);
                if (_foundReady.contains(name) || !node || !node->IsActive()) continue;
                _foundReady[name] = AreOnTheVideo(DrawOrder::PagesShownIn(*node));
            }
        });
        game.Stepped.Subscribe(_watching, [&game] { game.App().Present(); });
    }

    std::optional<bool> FoundReady(const std::string& name) const {
        const auto found = _foundReady.find(name);
        return found == _foundReady.end() ? std::nullopt : std::optional(found->second);
    }

    static bool AreOnTheVideo(const std::vector<TexturePage*>& pages) {
        return std::ranges::all_of(pages, &TexturePage::HasTexture);
    }
    /// Those that reading the template ahead puts there.
    static bool AreOnTheVideo(const std::string& templateName) {
        return AreOnTheVideo(PerRun<Atlas>().PagesNamedIn(TemplateRef(templateName)));
    }

private:
    std::vector<std::string> _names;
    std::map<std::string, bool> _foundReady;
    Lifetime _watching;
};

/// A journey in a small window, which notes how the named nodes first showed.
template <class Journey>
class FirstFramesTest : public Journey {
protected:
    explicit FirstFramesTest(std::vector<std::string> names) : _names(std::move(names)) {}

    void SetUp() override {
        this->Options.Platform.Size = {270, 480};
        frames.emplace(this->Game(), _names);
        Journey::SetUp();
    }

    std::optional<FirstFrames> frames;

private:
    std::vector<std::string> _names;
};

}  // namespace pawlora

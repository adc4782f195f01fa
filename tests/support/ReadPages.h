#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/PerRun.h"
#include "engine/render/Atlas.h"

/// The pages of some sprites, as the workers read them ahead. A test's frames take no time, and a loaded machine may
/// give the workers little of it: before a frame in which the test means them to have had the time, it waits for them.
class ReadPages {
public:
    ReadPages(std::initializer_list<std::string_view> sprites) {
        for (const std::string_view sprite : sprites) Add(engine::PerRun<engine::Atlas>().Find(sprite));
    }
    /// Such as a recoloured one.
    ReadPages(std::initializer_list<engine::Sprite> sprites) {
        for (const engine::Sprite& sprite : sprites) Add(sprite);
    }

    /// Waits, in real time and for some seconds at most, until `enough` of the pages that are on their way have been
    /// decoded, or all of them have. If they are not, the test fails, and it waits no more.
    void Await(int enough = 1) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!_hasGivenUp) {
            const auto onTheirWay = std::ranges::count_if(_pages, &engine::TexturePage::IsBeingRead);
            const auto read = std::ranges::count_if(_pages, &engine::TexturePage::IsRead);
            if (read >= std::min<decltype(read)>(enough, onTheirWay)) return;
            if (std::chrono::steady_clock::now() > giveUp) {
                ADD_FAILURE() << "the workers decoded " << read << " of the " << onTheirWay << " pages on their way";
                _hasGivenUp = true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

private:
    void Add(const engine::Sprite& sprite) {
        const engine::TexturePage* page = sprite.Entry().Page;
        if (std::ranges::find(_pages, page) == _pages.end()) _pages.push_back(page);
    }

    std::vector<const engine::TexturePage*> _pages;
    bool _hasGivenUp = false;
};

/// Before a frame is drawn, as a screen's frame gives them: waits, for some seconds at most, until the workers have
/// decoded what was asked for, or have finished the two pages that they hold until one is on the video. A test's frame
/// takes no time, and the machine may be loaded, so that its frames count the steps the game takes, not the workers'
/// speed.
inline void GiveTheWorkersAFrame() {
    const engine::Atlas& atlas = engine::PerRun<engine::Atlas>();
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (atlas.IsDecoding() && atlas.ReadAndWaiting() < 2 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

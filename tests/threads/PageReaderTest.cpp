#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/render/PageReader.h"

// These also run under TSan (`./check`).
namespace engine {
namespace {

using namespace std::chrono_literals;

/// A picture one pixel high, as wide as its number, so that each can be told from the others.
PageReader::Decode Numbered(int number, std::atomic<int>& started, std::chrono::milliseconds takes = 0ms) {
    return [number, &started, takes] {
        ++started;
        std::this_thread::sleep_for(takes);
        if (number < 0) throw std::invalid_argument("damaged");
        return Bitmap(number, 1, {static_cast<uint8_t>(number), 0, 0, 255});
    };
}

void AwaitDone(const PageReader::Reading& reading) {
    while (!reading.IsDone()) std::this_thread::sleep_for(1ms);
}

TEST(PageReader, EveryPictureComesBackToItsReadingWhateverTheOrderOfTakingAndLettingGo) {
    std::atomic<int> started = 0;
    PageReader reader;
    std::vector<std::optional<PageReader::Reading>> readings;
    for (int number = 1; number <= 23; ++number) readings.emplace_back(reader.Ask(Numbered(number, started, 1ms)));
    readings.emplace_back(reader.Ask(Numbered(-1, started)));

    // Let some go, whatever stage they are at, and take the rest from the last: those not begun are decoded here.
    for (size_t i = 0; i < readings.size(); i += 3) readings[i].reset();
    EXPECT_FALSE(readings.back()->Take()) << "a failed picture is none";
    for (size_t i = readings.size() - 1; i-- > 0;) {
        if (!readings[i]) continue;
        const std::optional<Bitmap> picture = readings[i]->Take();
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->Width, static_cast<int>(i) + 1);
        EXPECT_EQ(picture->At(0, 0).R, i + 1);
    }
}

TEST(PageReader, NoMoreThanTwoPicturesWaitToBeTaken) {
    std::atomic<int> started = 0;
    PageReader reader;
    std::vector<PageReader::Reading> readings;
    for (int number = 1; number <= 5; ++number) readings.push_back(reader.Ask(Numbered(number, started)));
    AwaitDone(readings[0]);
    AwaitDone(readings[1]);
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(started, 2);

    EXPECT_EQ(readings[0].Take()->Width, 1);
    AwaitDone(readings[2]);
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(started, 3);
    EXPECT_EQ(readings[4].Take()->Width, 5) << "taken ahead of its turn, so decoded by the one who takes it";
}

// What comes after the pictures is made while the pictures wait for the frame that takes them, and gives way to them.
TEST(PageReader, WhatComesAfterThePicturesIsMadeWhileTwoPicturesWaitAndStandsBehindThem) {
    std::atomic<int> started = 0;
    PageReader reader(1);
    std::vector<PageReader::Reading> pictures;
    for (int number = 1; number <= 2; ++number) pictures.push_back(reader.Ask(Numbered(number, started)));
    AwaitDone(pictures[0]);
    AwaitDone(pictures[1]);

    PageReader::Reading glyph = reader.Ask(Numbered(7, started), PageReader::Turn::AfterPictures);
    PageReader::Reading third = reader.Ask(Numbered(3, started));
    const auto giveUp = std::chrono::steady_clock::now() + 5s;
    while (!glyph.IsDone() && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(glyph.IsDone()) << "it waits for the pictures to be taken";
    EXPECT_FALSE(third.IsDone()) << "a third picture waits while two do";
    EXPECT_EQ(glyph.Take()->Width, 7);
    EXPECT_EQ(pictures[0].Take()->Width, 1);
    AwaitDone(third);
    EXPECT_EQ(third.Take()->Width, 3);
}

// A reading that another replaces lets its picture go as one that ends does, so the workers go on.
TEST(PageReader, AReadingReplacedByAnotherGivesItsFinishedPictureBack) {
    std::atomic<int> started = 0;
    PageReader reader(1);
    PageReader::Reading first = reader.Ask(Numbered(1, started));
    PageReader::Reading second = reader.Ask(Numbered(2, started));
    AwaitDone(first);
    AwaitDone(second);

    first = reader.Ask(Numbered(3, started));
    const auto giveUp = std::chrono::steady_clock::now() + 5s;
    while (!first.IsDone() && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(first.IsDone()) << "the worker still waits for the first picture to be taken";
    EXPECT_EQ(first.Take()->Width, 3);
    EXPECT_EQ(second.Take()->Width, 2);
}

TEST(PageReader, AReaderThatGoesFinishesWhatItBeganAndDropsTheRest) {
    std::atomic<int> started = 0;
    std::vector<PageReader::Reading> readings;
    {
        PageReader reader(1);
        for (int number = 1; number <= 3; ++number) readings.push_back(reader.Ask(Numbered(number, started, 20ms)));
        while (started == 0) std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(started, 1);
    EXPECT_EQ(readings[0].Take()->Width, 1);
    EXPECT_FALSE(readings[1].Take());
}

}  // namespace
}  // namespace engine

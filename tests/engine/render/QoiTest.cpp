/*
 * Decodes a baked atlas page strip by strip and compares the rows with what Bitmap::Load makes of
 * the same file, once for the whole picture and once for its top rows only.
 */
#include "engine/render/Qoi.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/Folders.h"

namespace engine {
namespace {

TEST(QoiTest, StripsAddUpToWhatAnotherDecoderReadsAndADamagedPictureIsRefused) {
    const auto path = BuildFolder() / "baked/Atlas/board-0.qoi";
    const Bitmap expected = Bitmap::Load(path);
    std::ifstream file(path, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    // Gathers the strips into one bitmap, each copied to the row it names. The height is a
    // parameter so that a wrong one can be asked for.
    const auto decode = [&](const std::string& source, int height) {
        Bitmap picture(expected.Width, height);
        std::istringstream stream(source);
        DecodeQoi(stream, {picture.Width, height},
                  [&](int top, const Bitmap& strip) { std::ranges::copy(strip.Pixels, &picture.At(0, top)); });
        return picture;
    };

    EXPECT_TRUE(decode(bytes, expected.Height).Pixels == expected.Pixels);
    EXPECT_THROW(decode(bytes.substr(0, bytes.size() / 2), expected.Height), std::invalid_argument);
    // The file is whole here, but a size that differs from the picture's own is refused as well.
    EXPECT_THROW(decode(bytes, expected.Height - 1), std::invalid_argument);
}

TEST(QoiTest, TheTopRowsAreReadWithoutWhatLiesBelowThem) {
    const auto path = BuildFolder() / "baked/Atlas/board-0.qoi";
    const Bitmap expected = Bitmap::Load(path);
    std::ifstream file(path, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    const int rows = expected.Height / 4;

    // The picture is cut short below them.
    std::istringstream stream(bytes.substr(0, bytes.size() / 2));
    int bottom = 0;
    DecodeQoi(
        stream, {expected.Width, expected.Height},
        [&](int top, const Bitmap& strip) {
            // Strips come from the top down without gap or overlap.
            EXPECT_EQ(top, bottom);
            EXPECT_TRUE(std::ranges::equal(strip.Pixels, std::span(&expected.At(0, top), strip.Pixels.size())));
            bottom = top + strip.Height;
        },
        rows);
    // Decoding may run past the wanted quarter to the end of a strip, but it must stop before the
    // cut, where it would throw.
    EXPECT_GE(bottom, rows);
    EXPECT_LT(bottom, expected.Height / 2);
}

}  // namespace
}  // namespace engine

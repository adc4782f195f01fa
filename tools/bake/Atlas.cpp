/*
 * Packs sprites into atlas pages and writes an index of where each one ended up. AtlasJobs only
 * describes the work: a backdrop or desktop icon gets a job of its own, and the remaining sprites
 * share one job per folder. When a job runs, it draws its sprites and writes into the output
 * folder it is handed. In an index, a page's line comes first and the lines of the sprites on it
 * follow.
 */
#include "Atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "Picture.h"

namespace bake {
namespace {

constexpr int PageSize = 1024;
constexpr int Margin = 2;
constexpr std::string_view DesktopFolder = "desktop";

// Returns the page's index line. Slashes become dashes so that all pages lie directly in one
// folder: "a/b" is written as "a-b.qoi".
std::string WritePage(const Picture& page, const std::string& name, bool opaque, const Path& out) {
    const std::string file = ReplaceAll(name, "/", "-") + ".qoi";
    WriteFile(out / "Atlas" / file, page.EncodeQoi());
    return fmt::format("page {} {} {} {:d}\n", file, page.Width(), page.Height(), opaque);
}

// Here x and y are the corner of the picture itself, inside its margin. The picture's size in
// pixels comes next, then the sprite's own size and borders.
std::string IndexLine(const Sprite& sprite, const Picture& picture, int x, int y) {
    return fmt::format("sprite {} {} {} {} {} {} {} {}\n", sprite.name, x, y, picture.Width(), picture.Height(),
                       sprite.width, sprite.height, fmt::join(sprite.borders, " "));
}

/// Places as many of `waiting` as fit on one page, and takes those out of it.
std::vector<stbrp_rect> FillPage(std::vector<stbrp_rect>& waiting) {
    stbrp_context packer;
    // One node for each column of the page, which stb_rect_pack needs to place rectangles without
    // rounding their widths up.
    std::vector<stbrp_node> nodes(PageSize);
    stbrp_init_target(&packer, PageSize, PageSize, nodes.data(), PageSize);
    stbrp_pack_rects(&packer, waiting.data(), int(waiting.size()));
    std::vector<stbrp_rect> placed;
    std::ranges::copy_if(waiting, std::back_inserter(placed), &stbrp_rect::was_packed);
    std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
    return placed;
}

void BakeFolder(const std::vector<Sprite>& sprites, const Path& out) {
    std::vector<Picture> pictures;
    std::vector<stbrp_rect> waiting;
    for (const Sprite& sprite : sprites) {
        const Picture& picture = pictures.emplace_back(Picture::Of(sprite));
        // The id is the sprite's index in both `sprites` and `pictures`, and stays right while
        // rectangles move between vectors. The margin counts on both sides, so a picture 100 wide
        // takes 104.
        waiting.push_back({int(waiting.size()), picture.Width() + 2 * Margin, picture.Height() + 2 * Margin});
        // A rectangle larger than the page would never be placed, and the loop below would not
        // end. A side of 1020 pixels just fits, 1021 does not.
        if (std::max(waiting.back().w, waiting.back().h) > PageSize) {
            throw std::runtime_error(sprite.name + " does not fit on a page; lower its data-scale");
        }
    }

    std::string index;
    for (int number = 0; !waiting.empty(); ++number) {
        const std::vector<stbrp_rect> placed = FillPage(waiting);
        // The page is cropped to what was placed: rectangles at x 0 with width 104 and at x 104
        // with width 54 give a page 158 wide.
        int width = 0, height = 0;
        for (const stbrp_rect& rect : placed) {
            width = std::max(width, rect.x + rect.w);
            height = std::max(height, rect.y + rect.h);
        }
        Picture page(width, height);
        std::string lines;
        for (const stbrp_rect& rect : placed) {
            page.Paste(pictures[rect.id], rect.x + Margin, rect.y + Margin, Margin);
            lines += IndexLine(sprites[rect.id], pictures[rect.id], rect.x + Margin, rect.y + Margin);
        }
        index += WritePage(page, fmt::format("{}-{}", sprites.front().folder, number), false, out) + lines;
    }
    WriteFile(out / "Atlas/index.txt", index);
}

void BakeBackdrop(const Sprite& sprite, const Path& out) {
    const Picture page = Picture::Of(sprite);
    // A backdrop is a page by itself, marked opaque, so its picture sits at 0, 0 without a margin.
    WriteFile(out / "Atlas/index.txt", WritePage(page, sprite.name, true, out) + IndexLine(sprite, page, 0, 0));
}

void BakeIcon(const Sprite& sprite, const Path& out) {
    WritePng(sprite, out / "Icon" / (Path(sprite.name).filename() += ".png"));
}

// The oven derives a job's place in the cache from this text. A sprite field that affects the
// baked files has to appear here, or a change to it would bring back the old result.
std::string Ingredients(const Sprite& sprite) {
    return fmt::format("{} {} {} {} {} {} {} {}\n", sprite.name, sprite.left, sprite.top, sprite.width, sprite.height,
                       sprite.pixelsPerUnit, fmt::join(sprite.borders, " "), sprite.svg);
}

}  // namespace

std::vector<Job> AtlasJobs(const std::vector<Sprite>& sprites) {
    std::vector<Job> jobs;
    std::map<std::string, std::vector<Sprite>> folders;
    for (const Sprite& sprite : sprites) {
        if (sprite.backdrop || sprite.folder == DesktopFolder) {
            const auto bake = sprite.backdrop ? BakeBackdrop : BakeIcon;
            // The sprite is captured by value because the job runs after this function has
            // returned.
            jobs.push_back(
                {"Art/" + sprite.name, Ingredients(sprite), [=](const Path& out, const Path&) { bake(sprite, out); }});
        } else {
            folders[sprite.folder].push_back(sprite);
        }
    }
    for (const auto& [folder, members] : folders) {
        Job job{"Art/" + folder, "", [group = members](const Path& out, const Path&) { BakeFolder(group, out); }};
        for (const Sprite& sprite : members) job.ingredients += Ingredients(sprite);
        jobs.push_back(std::move(job));
    }
    return jobs;
}

}  // namespace bake

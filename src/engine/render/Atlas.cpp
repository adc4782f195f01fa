#include "engine/render/Atlas.h"

#include <fstream>
#include <limits>
#include <utility>

#include "engine/core/PerRun.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/DrawOrder.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/TemplateLibrary.h"

namespace engine {

namespace {

constexpr std::string_view IndexFile = "Atlas/index.txt";
/// A page of no more pixels than this, as a sprite recoloured in the run, goes on the video with any other.
constexpr float SmallPagePixels = 256 * 256;
/// When a page that was put on the video ahead and has not been drawn since was last drawn.
constexpr double NeverDrawn = -std::numeric_limits<double>::infinity();

float Number(std::string_view word) {
    float number = 0;
    ParseField(word, number);
    return number;
}

PixelSize InPixels(Vec2 size) {
    return {static_cast<int>(size.x), static_cast<int>(size.y)};
}

void ReadPage(const std::string& name, Vec2 size, const StripSink& sink, int rows) {
    const auto file = Resources::Find(name);
    if (!file) throw ResourceError(name, "no such file");
    if (!name.ends_with(".qoi")) return sink(0, Bitmap::Load(*file));
    try {
        std::ifstream stream(*file, std::ios::binary);
        DecodeQoi(stream, InPixels(size), sink, rows);
    } catch (const std::invalid_argument& error) {
        throw ResourceError(name, error.what());
    }
}

/// Copies an area out of a picture that comes a strip at a time.
struct AreaCopy {
    explicit AreaCopy(const Rect& texels)
        : Left(static_cast<int>(texels.Min.x)),
          Top(static_cast<int>(texels.Min.y)),
          Area(static_cast<int>(texels.Size().x), static_cast<int>(texels.Size().y)) {}

    /// The rows of the picture that it needs.
    int Bottom() const { return Top + Area.Height; }
    void operator()(int stripTop, const Bitmap& strip) {
        for (int y = std::max(Top, stripTop); y < std::min(Bottom(), stripTop + strip.Height); ++y) {
            std::copy_n(&strip.At(Left, y - stripTop), Area.Width, &Area.At(0, y - Top));
        }
    }

    const int Left, Top;
    Bitmap Area;
};

Bitmap ReadArea(const TexturePage& page, const Rect& texels) {
    AreaCopy copy(texels);
    page.Read(std::ref(copy), copy.Bottom());
    return std::move(copy.Area);
}

/// For a worker: it reads nothing but the file, and no further down than the area.
Bitmap DecodeArea(const std::filesystem::path& file, PixelSize size, const Rect& texels) {
    AreaCopy copy(texels);
    std::ifstream stream(file, std::ios::binary);
    DecodeQoi(stream, size, std::ref(copy), copy.Bottom());
    return std::move(copy.Area);
}

/// Answers on the main thread, which finds the files: how a worker reads an area of a baked page.
PageReader::Decode AreaOnAWorker(const std::string& name, Vec2 size, const Rect& texels) {
    if (!name.ends_with(".qoi")) return {};
    const auto file = Resources::Find(name);
    if (!file) return {};
    return [file = *file, size = InPixels(size), texels] { return DecodeArea(file, size, texels); };
}

/// Works in YIQ, where turning the hue is a rotation and a grey keeps the brightness of its colour.
Bitmap Recoloured(Bitmap area, Hsv change) {
    const Vec2 turn = Rotated({change.Saturation, 0}, -change.Hue);
    const auto channel = [&](float level) {
        return static_cast<uint8_t>(std::clamp(level * change.Value, 0.f, 255.f));
    };

    for (Pixel& p : area.Pixels) {
        const float luma = 0.299f * p.R + 0.587f * p.G + 0.114f * p.B;
        const float oldI = 0.596f * p.R - 0.274f * p.G - 0.322f * p.B;
        const float oldQ = 0.211f * p.R - 0.523f * p.G + 0.312f * p.B;
        const float i = oldI * turn.x - oldQ * turn.y, q = oldI * turn.y + oldQ * turn.x;
        p = {channel(luma + 0.956f * i + 0.621f * q), channel(luma - 0.272f * i - 0.647f * q),
             channel(luma - 1.106f * i + 1.703f * q), p.A};
    }
    return area;
}

}  // namespace

const Texture& TexturePage::Acquire(Video& video) {
    if (!_texture && _reading) {
        std::optional<Bitmap> picture = _reading->Take();
        _reading.reset();
        if (picture) _texture = video.CreateTexture(std::move(*picture));
    }
    if (!_texture) {
        std::unique_ptr<Texture> texture = video.CreateBlankTexture(InPixels(Size));
        Read([&](int top, const Bitmap& strip) { texture->Update(0, top, strip); }, static_cast<int>(Size.y));
        _texture = std::move(texture);
    }
    _lastDrawn = Time::UnscaledNow();
    return *_texture;
}

void TexturePage::ReleaseIfIdle() {
    if (!_texture) return;
    if (_holds == 0 && Time::UnscaledNow() - _lastDrawn > PageTimes::Idle) _texture.reset();
}

void TexturePage::ReadAhead(PageReader& reader) {
    if (_texture || _reading) return;
    if (PageReader::Decode decode = ReadOnAWorker()) _reading = reader.Ask(std::move(decode));
}

bool TexturePage::UploadIfRead(Video& video) {
    if (_texture || !IsRead()) return false;
    std::optional<Bitmap> picture = _reading->Take();
    _reading.reset();
    if (!picture) return false;
    _texture = video.CreateTexture(std::move(*picture));
    _lastDrawn = NeverDrawn;
    return true;
}

Routine PagesOnTheVideo(std::function<bool()> haveArrived) {
    for (float waited = 0; !haveArrived() && waited < PageTimes::LongestWait; waited += Time::UnscaledDelta())
        co_yield NextFrame;
}

Routine PagesOnTheVideo(std::shared_ptr<const PageHolding> holding) {
    // The frames that a routine steps do not read the holding once it is let go.
    std::function<bool()> haveArrived = [holding = std::move(holding)] {
        return !holding || PerRun<Atlas>().HasArrived(*holding);
    };
    co_yield PagesOnTheVideo(std::move(haveArrived));
}

Atlas::Atlas() {
    const std::string index = Resources::TryRead(IndexFile).value_or("");
    int lineNumber = 0;
    for (const std::string_view line : Split(index, '\n')) {
        ++lineNumber;
        if (Trim(line).empty() || line.starts_with('#')) continue;
        try {
            ReadRecord(Words(line));
        } catch (const std::invalid_argument& error) {
            throw ResourceError(IndexFile, lineNumber, error.what());
        }
    }
}

void Atlas::ReadRecord(const std::vector<std::string_view>& words) {
    if (words.size() == 5 && words[0] == "page") {
        const Vec2 size(Number(words[2]), Number(words[3]));
        const std::string name = fmt::format("Atlas/{}", words[1]);
        const auto read = [name, size](const StripSink& sink, int rows) { ReadPage(name, size, sink, rows); };
        const auto readOnAWorker = [name, size] { return AreaOnAWorker(name, size, {Vec2(0), size}); };
        _pages.emplace_back(size, words[4] == "1", read, readOnAWorker, name);
    } else if (words.size() == 12 && words[0] == "sprite" && !_pages.empty()) {
        const Vec2 corner(Number(words[2]), Number(words[3]));
        Add({.Name = std::string(words[1]),
             .Page = &_pages.back(),
             .Texels = {corner, corner + Vec2(Number(words[4]), Number(words[5]))},
             .Size = {Number(words[6]), Number(words[7])},
             .Slices = {Number(words[8]), Number(words[9]), Number(words[10]), Number(words[11])}});
    } else {
        throw std::invalid_argument("expected a page, or a sprite of the page above");
    }
}

Sprite Atlas::Add(AtlasEntry entry) {
    std::string name = entry.Name;
    return Sprite(_entries.insert_or_assign(std::move(name), std::move(entry)).first->second);
}

Sprite Atlas::Find(std::string_view name) const {
    const auto found = _entries.find(name);
    return found == _entries.end() ? Sprite() : Sprite(found->second);
}

Sprite Atlas::Recolour(const AtlasEntry& source, Hsv change) {
    std::string name = fmt::format("{} {} {} {}", source.Name, change.Hue, change.Saturation, change.Value);
    if (const Sprite known = Find(name)) return known;

    const auto read = [&source, change](const StripSink& sink, int /*rows*/) {
        sink(0, Recoloured(ReadArea(*source.Page, source.Texels), change));
    };
    const auto readOnAWorker = [&source, change]() -> PageReader::Decode {
        PageReader::Decode area = AreaOnAWorker(source.Page->File, source.Page->Size, source.Texels);
        if (!area) return {};
        return [area = std::move(area), change] { return Recoloured(area(), change); };
    };
    TexturePage& page = _pages.emplace_back(source.Texels.Size(), source.Page->IsOpaque, read, readOnAWorker);
    return Add({std::move(name), &page, {Vec2(0), page.Size}, source.Size, source.Slices});
}

void Atlas::ReleaseIdlePages() {
    _readAsDrawn.clear();
    for (TexturePage& page : _pages) page.ReleaseIfIdle();
}

std::vector<TexturePage*> Atlas::PagesNamedIn(const TemplateRef& tree,
                                              const std::vector<std::string>& alsoNamed) const {
    std::vector<TexturePage*> pages;
    const auto add = [&](std::string_view name) {
        const auto entry = _entries.find(name);
        if (entry != _entries.end() && std::ranges::find(pages, entry->second.Page) == pages.end())
            pages.push_back(entry->second.Page);
    };
    TemplateLibrary& templates = PerRun<TemplateLibrary>();
    // What the code chooses first: a scene's backdrop is the largest of its pages.
    for (const std::string& name : alsoNamed) {
        if (_entries.contains(name)) {
            add(name);
        } else if (templates.IsTemplate(name)) {
            std::ranges::for_each(templates.NamesIn(name), add);
        }
    }
    if (tree) std::ranges::for_each(templates.NamesIn(tree.Name()), add);
    return pages;
}

std::shared_ptr<PageHolding> Atlas::Prepare(const TemplateRef& tree, const std::vector<std::string>& alsoNamed) {
    return Prepare(PagesNamedIn(tree, alsoNamed));
}

std::shared_ptr<PageHolding> Atlas::Prepare(const std::vector<TexturePage*>& pages) {
    EndLapsedHoldings();
    auto holder = std::make_shared<PageHolding>();
    for (TexturePage* page : pages) Hold(*page);
    _holdings.push_back({holder, pages});
    return holder;
}

void Atlas::Hold(TexturePage& page) {
    ++page._holds;
    page.ReadAhead(_reader);
    if (page.IsBeingRead() && std::ranges::find(_toUpload, &page) == _toUpload.end()) _toUpload.push_back(&page);
}

bool Atlas::MakeReady(Node& branch) const {
    return _pixelsPerUnit <= 0 || DrawOrder::MakeReadyWhatIsShownIn(branch, _pixelsPerUnit);
}

void Atlas::UploadOneRead(Video& video) {
    _pixelsPerUnit = video.GetViewport().PixelsPerUnit();
    std::erase_if(_toUpload, [](const TexturePage* page) { return !page->IsBeingRead(); });
    // A page of the size of a sprite, as a button's grey look, costs next to nothing to put on the video: those go
    // beside the one page of the frame.
    float pixels = 0;
    // A page whose holdings have all ended since the frame began, as those of a pager's turn that another replaced,
    // is not put on the video for nothing: the next frame lets it go.
    const auto isHeld = [this](const TexturePage* page) {
        return std::ranges::any_of(_holdings, [&](const Holding& holding) {
            return !holding.Holder.expired() && std::ranges::find(holding.Pages, page) != holding.Pages.end();
        });
    };
    std::erase_if(_toUpload, [&](TexturePage* page) {
        const float size = page->Size.x * page->Size.y;
        if ((pixels > 0 && size > SmallPagePixels) || !isHeld(page)) return false;
        if (!page->UploadIfRead(video)) return false;
        pixels += size;
        return true;
    });
}

bool Atlas::HasArrived(const PageHolding& holding) const {
    const auto found =
        std::ranges::find_if(_holdings, [&](const Holding& held) { return held.Holder.lock().get() == &holding; });
    return found == _holdings.end() ||
           std::ranges::none_of(found->Pages, [](const TexturePage* page) { return page->IsBeingRead(); });
}

void Atlas::LetGo(TexturePage& page) {
    if (--page._holds == 0 && !page.HasTexture()) page.DropReading();
}

void Atlas::EndLapsedHoldings() {
    bool hasChanged = false;
    for (Holding& holding : _holdings) {
        const std::shared_ptr<PageHolding> holder = holding.Holder.lock();
        if (!holder) {
            hasChanged |= holding.OpenedAt >= 0 && holding.IsScene;
            for (TexturePage* page : holding.Pages) LetGo(*page);
        } else if (holder->_isShown && holding.OpenedAt < 0) {
            holding.OpenedAt = Time::UnscaledNow();
            holding.IsScene = holder->_isScene;
            hasChanged |= holding.IsScene;
            // What it shows at once it has drawn; what it brings in later, as a level's last message, is made now.
            if (holder->_root) MakeReady(*holder->_root);
        } else if (holding.IsNarrowed && !holding.IsScene && holder->_root) {
            KeepWhatPartsShow(holding, *holder->_root);
        } else if (holding.OpenedAt >= 0 && !holding.IsNarrowed &&
                   Time::UnscaledNow() - holding.OpenedAt >= PageTimes::FirstLook) {
            // What the screen has not drawn since it opened was named for what it shows later, if ever, such as
            // a scene's windows: that is read when it is first drawn. What it has drawn it keeps while it lasts, and
            // beside that what its parts show, as a level's last encouragement, but not what a component knows will
            // stay hidden, nor what is switched off.
            holding.IsNarrowed = true;
            const auto isDrawn = [openedAt = holding.OpenedAt](const TexturePage* page) {
                return page->HasTexture() && page->_lastDrawn > openedAt;
            };
            const auto pagesIn = [&](DrawOrder::Parts parts) {
                return holder->_root ? DrawOrder::PagesShownIn(*holder->_root, parts) : std::vector<TexturePage*>();
            };
            const std::vector<TexturePage*> own = pagesIn(DrawOrder::Parts::Showing);
            const auto isOwn = [&](const TexturePage* page) { return std::ranges::find(own, page) != own.end(); };
            std::erase_if(holding.Pages, [&](TexturePage* page) {
                if (isDrawn(page) || isOwn(page)) return false;
                LetGo(*page);
                return true;
            });
            // What its parts drew, though its code chose it and though they are switched off now, stays too. A
            // scene holds, of what it has not drawn, only what was named for it, not what the scenes within it show,
            // as the pages of the home beside the one on show; a window all that its parts show.
            for (TexturePage* page : pagesIn(DrawOrder::Parts::MayShow)) {
                if (!isDrawn(page) || std::ranges::find(holding.Pages, page) != holding.Pages.end()) continue;
                Hold(*page);
                holding.Pages.push_back(page);
            }
            if (!holding.IsScene && holder->_root) {
                for (TexturePage* page : holding.Pages) {
                    if (!isDrawn(page)) holding.Ahead.push_back({page, Time::UnscaledNow()});
                }
                KeepWhatPartsShow(holding, *holder->_root);
            }
        }
    }
    std::erase_if(_holdings, [](const Holding& holding) { return holding.Holder.expired(); });
    for (TexturePage* page : std::exchange(_passedBy, {})) ShortenIdleTime(*page);
    if (!hasChanged) return;
    // The screen has changed: what is not drawn soon goes, so that the pages of the screen before and those made
    // ready for nothing do not wait out their idle time beside the new screen's.
    for (TexturePage& page : _pages) ShortenIdleTime(page);
}

// A window's code adds parts as it goes, and shows them a moment later, as a chest's rewards, or brings in one that
// it holds hidden, as a reward's pet: their pages are read as they come. Once drawn, what it did not draw in its first
// second goes as soon as it has not been drawn for a second, unless another screen holds it, so that what showed only
// for a while, as a reward that made way for the next, does not stay beside what the window goes on to show.
void Atlas::KeepWhatPartsShow(Holding& holding, Node& root) {
    std::erase_if(holding.Ahead, [&](const Holding::Waiting& ahead) {
        TexturePage& page = *ahead.Page;
        if (!page.HasTexture() || page._lastDrawn < ahead.Since ||
            Time::UnscaledNow() - page._lastDrawn < PageTimes::FirstLook)
            return false;
        holding.Pages.erase(std::ranges::find(holding.Pages, &page));
        LetGo(page);
        if (page._holds == 0) page._texture.reset();
        holding.Shown.push_back(&page);
        return true;
    });
    for (TexturePage* page : DrawOrder::PagesShownIn(root)) {
        if (std::ranges::find(holding.Pages, page) != holding.Pages.end() ||
            std::ranges::find(holding.Shown, page) != holding.Shown.end())
            continue;
        Hold(*page);
        holding.Pages.push_back(page);
        holding.Ahead.push_back({page, Time::UnscaledNow()});
    }
}

void Atlas::LetGoSoon(const std::vector<TexturePage*>& pages) {
    for (TexturePage* page : pages) {
        if (std::ranges::find(_passedBy, page) == _passedBy.end()) _passedBy.push_back(page);
    }
}

void Atlas::ShortenIdleTime(TexturePage& page) {
    if (page._holds == 0 && page.HasTexture())
        page._lastDrawn = std::min(page._lastDrawn, Time::UnscaledNow() - (PageTimes::Idle - PageTimes::FirstLook));
}

}  // namespace engine

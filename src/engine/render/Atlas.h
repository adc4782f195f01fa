#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/platform/Video.h"
#include "engine/render/PageReader.h"
#include "engine/render/Qoi.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

namespace engine {

class Node;

/// A texture that is read when it is first drawn, or ahead of that for a screen that is about to open, and let go
/// once it has been off the screen for a while.
class TexturePage {
public:
    /// Gives the picture a few rows at a time from the top: all of it, or at least its first `rows`.
    using Reader = std::function<void(const StripSink& sink, int rows)>;
    /// Answers, on the main thread, which finds the files, what a worker runs to make the whole picture; nothing where
    /// the page cannot be made there.
    using WorkerReader = std::function<PageReader::Decode()>;

    /// `file` is the resource that holds a page of the baked atlas, empty for a page that is made in the run.
    TexturePage(Vec2 size, bool opaque, Reader read, WorkerReader readOnAWorker, std::string file = {})
        : Size(size),
          IsOpaque(opaque),
          Read(std::move(read)),
          ReadOnAWorker(std::move(readOnAWorker)),
          File(std::move(file)) {}

    const Texture& Acquire(Video& video);
    bool HasTexture() const { return _texture != nullptr; }
    void ReleaseIfIdle();

    /// Has a worker decode the page, unless it is on the video or on its way already.
    void ReadAhead(PageReader& reader);
    /// Puts the page on the video if a worker has decoded it. True if it did.
    bool UploadIfRead(Video& video);
    bool IsBeingRead() const { return _reading.has_value(); }
    /// A worker has decoded it, and it waits to be put on the video.
    bool IsRead() const { return _reading && _reading->IsDone(); }
    void DropReading() { _reading.reset(); }

    const Vec2 Size;
    const bool IsOpaque;
    const Reader Read;
    const WorkerReader ReadOnAWorker;
    const std::string File;

private:
    friend class Atlas;

    std::unique_ptr<Texture> _texture;
    std::optional<PageReader::Reading> _reading;
    /// The time of the frame that last drew it, unscaled.
    double _lastDrawn = 0;
    /// Screens on their way, or open, that will draw the page; it stays on the video while there are any.
    int _holds = 0;
};

/// The pages that `Atlas::Prepare` keeps on the video for a screen, for as long as it is kept.
class PageHolding : public ScenePreparation {
public:
    /// The scene shows from now on, under `root`. A second later the holding keeps the pages that it has drawn
    /// since, whether they were named or its code chose them, and no others; and those for as long as it is kept, so
    /// that they are there whenever the scene shows them again. What no screen draws in that second goes.
    void Opened(Node& root) override {
        Shown(root);
        _isScene = true;
    }
    /// The same for a window over the scene: what the screen behind it does not draw stays as long as it would.
    void Shown(Node& root) {
        _root = root;
        _isShown = true;
    }

private:
    friend class Atlas;
    Ref<Node> _root;
    bool _isShown = false;
    bool _isScene = false;
};

/// How long screens wait for their pages, and keep them: one policy for every screen that reads pages ahead.
namespace PageTimes {
/// A screen that waits for its pages shows this long after it was asked for at the latest, however far the workers
/// are: a few frames late rather than in a frame that stalls on reading them.
inline constexpr float LongestWait = 0.25f;
/// A page that no screen holds goes once it has not been drawn for this long.
inline constexpr float Idle = 4;
/// Once a screen has opened, or a row of pages has come to rest, what is not drawn for this long goes.
inline constexpr float FirstLook = 1;
}  // namespace PageTimes

/// Ends once the pages have arrived (`haveArrived` answers yes), or `PageTimes::LongestWait` after it began.
Routine PagesOnTheVideo(std::function<bool()> haveArrived);
/// Once what the holding made ready is on the video (`Atlas::HasArrived`).
Routine PagesOnTheVideo(std::shared_ptr<const PageHolding> holding);

/// The baked sprites, as Atlas/index.txt lists them. There is one for each run.
class Atlas {
public:
    Atlas();

    Sprite Find(std::string_view name) const;
    /// A page of its own, made when it is first drawn, or ahead on a worker when it is prepared as any other.
    Sprite Recolour(const AtlasEntry& source, Hsv change);

    /// Once for each frame drawn, before it is drawn.
    void ReleaseIdlePages();

    /// The frame being drawn draws the page before it is on the video, so it reads the page there and then, or waits
    /// for the worker reading it: what a screen whose pages were all made ready never does.
    void NoteReadAsDrawn(const TexturePage& page) {
        _readAsDrawn.push_back(&page);
        ++_readAsDrawnInAll;
    }
    /// The pages that the last frame drawn read as it drew them, and how many of them all frames of the run have read.
    const std::vector<const TexturePage*>& ReadAsDrawn() const { return _readAsDrawn; }
    int ReadAsDrawnInAll() const { return _readAsDrawnInAll; }

    /// Has the pages of every sprite that the template or the list names, directly or through the templates they
    /// bring in (`TemplateLibrary::NamesIn`), decoded on worker threads and put on the video one a frame (see
    /// `UploadOneRead`). They stay on the video until the answer is let go; a page that is drawn before it is ready is
    /// read there and then, as any other.
    std::shared_ptr<PageHolding> Prepare(const TemplateRef& tree, const std::vector<std::string>& alsoNamed = {});
    std::shared_ptr<PageHolding> Prepare(const std::vector<TexturePage*>& pages);
    /// Once for each frame drawn in which no page went on the video otherwise: the first page asked for that a worker
    /// has finished goes on it, so that no frame takes more than one, and beside it any finished that are no bigger
    /// than a sprite.
    void UploadOneRead(Video& video);
    /// Whether every page that the holding made ready is on the video, or will be read as it is first drawn as
    /// before (one made in the run, or one that a worker failed to decode): nothing of it is still on its way.
    bool HasArrived(const PageHolding& holding) const;
    /// Whether a worker is decoding a page that was asked for, or will as soon as a finished one is taken.
    bool IsDecoding() const {
        return std::ranges::any_of(_toUpload,
                                   [](const TexturePage* page) { return page->IsBeingRead() && !page->IsRead(); });
    }
    /// Pages that a worker has finished, waiting to go on the video.
    int ReadAndWaiting() const { return static_cast<int>(std::ranges::count_if(_toUpload, &TexturePage::IsRead)); }
    /// A picture that is no page of the atlas, made on the workers that read pages, behind the pages asked before it.
    /// Its maker takes it once it is done, or lets it go, so that the workers go on reading pages.
    PageReader::Reading MakeOnAWorker(PageReader::Decode make, PageReader::Turn turn = PageReader::Turn::InTurn) {
        return _reader.Ask(std::move(make), turn);
    }
    /// Has what the branch shows made ahead beyond its pages, as its texts' glyphs, at the size of the last frame's
    /// screen (see DrawOrder::MakeReadyWhatIsShownIn). Whether all of it is made.
    bool MakeReady(Node& branch) const;

    /// Once a frame, after the frame before was drawn: the pages of screens that have closed, or are no longer on
    /// their way, and those that an open screen has not drawn in its first second, go as any other when they are not
    /// drawn, and those still being read are dropped.
    void EndLapsedHoldings();
    /// The pages were drawn only in passing, as a row of pages slid over them: once no holding keeps them, they go
    /// when not drawn for a moment, as those of a screen that has closed, instead of waiting out their idle time.
    void LetGoSoon(const std::vector<TexturePage*>& pages);

    /// The pages that `Prepare` would read, in the order of their first sprites: those the list names come first.
    std::vector<TexturePage*> PagesNamedIn(const TemplateRef& tree,
                                           const std::vector<std::string>& alsoNamed = {}) const;

private:
    struct Holding {
        std::weak_ptr<PageHolding> Holder;
        std::vector<TexturePage*> Pages;
        /// When its screen was found open; -1 before.
        double OpenedAt = -1;
        bool IsNarrowed = false;
        bool IsScene = false;
        /// For a window once narrowed: among its pages, those held for parts that have not drawn them yet, each since
        /// when; and those let go once drawn, not to be held again.
        struct Waiting {
            TexturePage* Page;
            double Since;
        };
        std::vector<Waiting> Ahead;
        std::vector<TexturePage*> Shown;
    };

    void KeepWhatPartsShow(Holding& holding, Node& root);

    /// Keeps the page on the video, read ahead if it is not there yet.
    void Hold(TexturePage& page);
    static void LetGo(TexturePage& page);
    /// Unless a holding keeps it, it goes once it has not been drawn for a second.
    static void ShortenIdleTime(TexturePage& page);

    void ReadRecord(const std::vector<std::string_view>& words);
    Sprite Add(AtlasEntry entry);

    std::deque<TexturePage> _pages;
    std::map<std::string, AtlasEntry, std::less<>> _entries;
    std::vector<Holding> _holdings;
    /// Pages asked for and not on the video yet, in the order they were asked for.
    std::vector<TexturePage*> _toUpload;
    /// Pages to let go soon once their holdings have ended, as `LetGoSoon` asked.
    std::vector<TexturePage*> _passedBy;
    std::vector<const TexturePage*> _readAsDrawn;
    /// The last frame's: until one is drawn, nothing is made ahead.
    float _pixelsPerUnit = 0;
    int _readAsDrawnInAll = 0;
    /// Last, so that its workers stop before the pages go.
    PageReader _reader;
};

}  // namespace engine

#pragma once

#include <span>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Graphic;
class TexturePage;

/// What can be seen of the tree, and in which order. The frame draws by it; a row of pages makes ready by it what a
/// turn will show; the atlas reads ahead and keeps by it what a screen shows, or may show. From back to front: by
/// layer, then order, then as they stand in the tree. Picking a touch target ranks by the same rule, so what is drawn
/// on top is what a touch reaches. Keep one: collecting again allocates nothing.
class DrawOrder {
public:
    struct Entry {
        Node* Owner = nullptr;
        float Alpha = 1;  ///< The node's own, times its ancestors'.
        Rect Clip;        ///< What the screen and the masks above leave, in the world.
        Sorting Place;
        int TreeIndex = 0;
    };

    /// How much of a branch a collection takes in.
    enum class Parts : uint8_t {
        /// What is drawn as it stands: the active nodes that are neither faded out nor scaled to nothing, with their
        /// running graphics, within what the clip and the masks leave.
        Drawn,
        /// What the branch shows once it is switched on, wherever it is then put or scrolled to: nothing is clipped,
        /// a graphic switched off counts, as code often switches one on as it fills a window in, and so does a part
        /// faded out or scaled to nothing, unless a component above knows that it will not bring it in, as a
        /// figure's bone that no animation playing or queued brings in. An entry's alpha and clip say nothing here.
        Showing,
        /// That, and the parts switched off, which code may switch on.
        MayShow,
    };

    /// What the frame draws of the tree, back to front. The result is good until the tree changes.
    std::span<const Entry> CollectVisible(Node& root);
    /// The nodes of the branch with a graphic that the parts take in, in the order of the tree. `clip` is what the
    /// screen leaves of what is drawn; the other parts are not clipped. The branch is taken as it is: what is above
    /// it neither switches it off nor fades it out.
    std::span<const Entry> Collect(Node& branch, Parts parts, const Rect& clip = {});

    /// The component as a graphic if it is a running one, else null. Much quicker than a dynamic_cast.
    static const Graphic* AsGraphic(const Component& component);

    /// The atlas pages of what the draw list would put into a frame of the branch as it stands, within the clip: the
    /// running graphics of what is drawn, whose bounds touch what the clip and the masks leave of them.
    static std::vector<TexturePage*> PagesDrawnIn(Node& branch, const Rect& clip);
    /// The atlas pages of what the branch shows (`Showing`), or may show (`MayShow`), once it is switched on. What
    /// shows at once comes first, so that it can be read first.
    static std::vector<TexturePage*> PagesShownIn(Node& branch, Parts parts = Parts::Showing);
    /// Has what the branch shows once it is switched on (`Showing`) made ahead beyond its pages, as its texts'
    /// glyphs (`Graphic::MakeReady`). Whether all of it is made.
    static bool MakeReadyWhatIsShownIn(Node& branch, float pixelsPerUnit);

private:
    template <Parts parts>
    void Visit(Node& node, Entry entry);

    std::vector<Entry> _entries;
};

}  // namespace engine

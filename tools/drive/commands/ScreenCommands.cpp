/*
 * Answers commands about what is on screen: it lists reachable controls, saves a picture, waits
 * for a control to settle and prints the node tree. Each handler reads the running game through
 * the Driver and takes the rest of its command line as one argument, a file or a name. Failures
 * leave as exceptions, not as a reply.
 */
#include "drive/Command.h"
#include "drive/Screen.h"
#include "engine/scene/Scenes.h"

namespace pawlora::drive {
namespace {

constexpr double LongestWait = 30;

/// `x` and `y` are the centre, in window pixels.
Json Describe(const ScreenControl& control, const Viewport& viewport) {
    // The centre is a position and goes through the whole mapping to the window, while the size is
    // only scaled: at 0.5 pixels per unit a control 200 units wide gives w 100.
    const Vec2 centre = viewport.ToWindow(control.Area.Center());
    const Vec2 size = control.Area.Size() * viewport.PixelsPerUnit();
    return Json::Object({{"name", control.Name},
                         {"x", std::lround(centre.x)},
                         {"y", std::lround(centre.y)},
                         {"w", std::lround(size.x)},
                         {"h", std::lround(size.y)}});
}

Json DescribeScreen(Driver& driver, Arguments&) {
    const Viewport viewport = driver.Platform().Screen.GetViewport();
    Json controls = Json::Array();
    for (const ScreenControl& control : ReachableControls()) controls.Push(Describe(control, viewport));
    return Json::Object({{"scenes", driver.GetWorld().GetScenes().OpenNames()},
                         {"window", TopWindowName()},
                         {"texts", VisibleTexts()},
                         {"controls", controls}});
}

Json Shoot(Driver& driver, Arguments& arguments) {
    const std::filesystem::path file = arguments.Rest();
    // A bare file name has no parent, and create_directories must not be given an empty path.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    // The picture that the last frame drew, as the window shows it.
    const Frame& frame = driver.App().Picture();
    // Presenting comes first, because the picture saved below is read back from the screen and not
    // from the frame.
    driver.Platform().Screen.Present(frame);
    driver.Platform().Screen.Picture().SavePng(file);
    return Json::Object({{"draw_calls", frame.Batches.size()}, {"triangles", frame.Vertices.size() / 3}});
}

void AwaitControl(Driver& driver, Arguments& arguments) {
    const std::string_view name = arguments.Rest();
    std::optional<Rect> last;
    // True once the control was found in two checks running and its centre moved less than one
    // unit between them. Centres at 100, 104 and 104.5 pass on the third check. A control that
    // vanishes empties `last`, so the count starts again.
    const auto isAtRest = [&] {
        const std::optional<ScreenControl> control = FindControl(name);
        const std::optional<Rect> before = std::exchange(last, control ? std::optional(control->Area) : std::nullopt);
        return last && before && glm::distance(last->Center(), before->Center()) < 1;
    };
    if (!driver.WaitUntil(isAtRest, LongestWait)) throw std::runtime_error(fmt::format("\"{}\" did not appear", name));
}

void Outline(const Node& node, int depth, Json& lines) {
    const Rect area = node.WorldRect();
    // The empty string padded to `depth` indents the line by one space a level. An inactive node
    // is still listed, but nothing below it is.
    lines.Push(fmt::format("{:{}}{} at {:.0f} {:.0f} size {:.0f} {:.0f}{}", "", depth, node.Name(), area.Center().x,
                           area.Center().y, area.Size().x, area.Size().y, node.IsActive() ? "" : " (inactive)"));
    if (!node.IsActive()) return;
    for (const auto& child : node.Children()) Outline(*child, depth + 1, lines);
}

Json DescribeTree(Driver& driver, Arguments& arguments) {
    Ref<Node> top = driver.GetWorld().Root();
    if (!arguments.IsEmpty()) top = top->Find(arguments.Rest());
    if (!top) throw std::runtime_error("there is no such node");
    Json lines = Json::Array();
    Outline(*top, 0, lines);
    return Json::Object({{"nodes", lines}});
}

// AwaitControl returns nothing and the others return Json; Command takes both kinds of handler.
const Command commands[] = {
    {"screen", DescribeScreen}, {"shot", Shoot}, {"await", AwaitControl}, {"tree", DescribeTree}};

}  // namespace
}  // namespace pawlora::drive

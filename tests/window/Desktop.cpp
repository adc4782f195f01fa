/*
 * Runs an X server without a real screen, and handles the game's window on it from outside. The
 * constructor starts Xvfb and learns the display's name, through which the other methods reach it:
 * Xlib reads pixels and asks the window to close, xdotool does the rest. The window is looked up
 * by its title each time, so no id is kept between calls.
 */
#include "window/Desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>

#include "engine/core/Strings.h"

namespace {

using Connection = std::unique_ptr<Display, decltype(&XCloseDisplay)>;

Connection Connect(const std::string& name) {
    // A window may go between two questions about it.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    Connection connection(XOpenDisplay(name.c_str()), XCloseDisplay);
    if (!connection) throw std::runtime_error("cannot reach the display " + name);
    return connection;
}

}  // namespace

// Xvfb picks a free display, and writes its number and a newline once it is ready: "7\n" becomes
// ":7". With exec it takes the place of the shell, so the destructor's signal reaches the server
// itself.
Desktop::Desktop()
    : _server({"sh", "-c", "exec Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 1024x1024x24 2>/dev/null"},
              _folder.Path() / "display") {
    Await("the X server", [this] { return _server.Output().ends_with('\n') || _server.HasEnded(); });
    if (_server.HasEnded()) throw std::runtime_error("Xvfb does not start");
    _name = fmt::format(":{}", engine::Trim(_server.Output()));
}

Desktop::~Desktop() {
    _server.Send(SIGTERM);
    _server.AwaitEnd();
}

bool Desktop::ShowsGame() {
    const Window window = WindowId();
    if (!window) return false;
    constexpr int side = 200;
    XImage* image = XGetImage(Connect(_name).get(), window, 100, 100, side, side, AllPlanes, ZPixmap);
    // If the window went meanwhile, the handler set in Connect lets the failed request come back
    // as null; Xlib's own handler would end the process.
    if (!image) return false;
    std::set<unsigned long> colors;
    for (int i = 0; i < side * side; ++i) colors.insert(XGetPixel(image, i % side, i / side));
    XDestroyImage(image);
    // A window that is blank or filled with a few plain colours does not count as the game.
    return colors.size() > 100;
}

void Desktop::Drag(engine::Vec2 from, engine::Vec2 to) {
    const auto moveTo = [](engine::Vec2 point) {
        return fmt::format("mousemove --window %1 {:.0f} {:.0f}", point.x, point.y);
    };
    Xdotool(fmt::format("{} mousedown 1 sleep 0.05 {} sleep 0.05 mouseup 1", moveTo(from), moveTo(to)));
}

void Desktop::Resize(engine::PixelSize size) {
    Xdotool(fmt::format("windowmove %1 0 0 windowsize --sync %1 {} {}", size.Width, size.Height));
}

void Desktop::MinimiseAndRestore() {
    Xdotool("windowunmap --sync %1 sleep 0.5 windowmap --sync %1");
}

void Desktop::CloseWindow() {
    const Connection connection = Connect(_name);
    // Asks the window to close itself, as a window manager does, so that the game can end in its
    // own way. The event is buffered, and goes out at the latest when the connection closes.
    XEvent event{.xclient = {.type = ClientMessage,
                             .window = WindowId(),
                             .message_type = XInternAtom(connection.get(), "WM_PROTOCOLS", False),
                             .format = 32}};
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(connection.get(), "WM_DELETE_WINDOW", False));
    XSendEvent(connection.get(), event.xclient.window, False, NoEventMask, &event);
}

std::string Desktop::Xdotool(std::string_view script) {
    std::vector<std::string> command{DisplayVariable(), "xdotool", "search", "--name", "^Pawlora$"};
    for (const std::string_view word : engine::Words(script)) command.emplace_back(word);
    Process xdotool(command, _folder.Path() / "xdotool");
    // xdotool also fails when it finds no window, which gives an empty string here.
    return xdotool.AwaitEnd() == 0 ? xdotool.Output() : "";
}

unsigned long Desktop::WindowId() {
    // Without further commands the search prints the ids it finds. The first is taken, and no
    // output gives 0, which ShowsGame takes for no window.
    return std::strtoul(Xdotool("").c_str(), nullptr, 10);
}

#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include <sys/types.h>

namespace pq::xdriver {

// An RGB picture read back from the X server, rows top to bottom.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0xRRGGBB

    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]; }
    bool empty() const { return pixels.empty(); }
    // Writes the picture as a binary PPM file (for looking at a failure).
    bool save_ppm(const std::string& path) const;
    // Writes the picture as a PNG file.
    bool save_png(const std::string& path) const;
};

// One channel's largest difference between two colours.
int color_distance(uint32_t a, uint32_t b);

// The top-level window of another process on the X display of DISPLAY
// (found by the _NET_WM_PID that GLFW sets), driven like a user would:
// keys, pointer moves and button clicks go to it as X events, so they take
// the program's real input road (GLFW callbacks, then the UI), and its
// picture is read back from the X server. Points are window pixels from the
// top-left corner.
class XClientWindow {
public:
    XClientWindow();
    ~XClientWindow();
    XClientWindow(const XClientWindow&) = delete;
    XClientWindow& operator=(const XClientWindow&) = delete;

    // False when there is no X display to talk to.
    bool has_display() const { return display_ != nullptr; }

    // Looks for the largest shown window of the process; false when none
    // appeared within the time.
    bool find(pid_t pid, std::chrono::milliseconds timeout);

    int width() const;
    int height() const;
    // The window's current content.
    Picture capture() const;

    // Press and release of one key by its X key symbol (XK_Return...).
    void press(unsigned long keysym, bool shift = false);
    // Types ASCII letters, digits, blanks, "/" and "@", with Shift for
    // capitals and "@".
    void type(const std::string& text);
    // A press without its release: the key stays down for the program until
    // key_up (sent events never auto-repeat). HeldKey pairs the two.
    void key_down(unsigned long keysym);
    void key_up(unsigned long keysym);
    // The key held down for the time, then released.
    void hold(unsigned long keysym, std::chrono::milliseconds duration);

    // The pointer moves to the point.
    void move(int x, int y);
    // A move to the point, then a press and release of the left button.
    void click(int x, int y);
    // A move to the point, then a press and release of the right button.
    void right_click(int x, int y);
    // Two clicks at the point, far enough apart in time that the program
    // sees two releases (and close enough for a double click).
    void double_click(int x, int y);
    // The left button pressed at the first point, held over a few moves to
    // the second and released there. (The game picks an icon up on the press
    // and drops it on the next press: a click at the target drops it.)
    void drag(int from_x, int from_y, int to_x, int to_y);
    // The wheel turned at the point: steps notches up (positive) or down.
    void wheel(int x, int y, int steps);

    // The text of the display's CLIPBOARD selection as UTF-8; empty when
    // nobody owns it or no answer came within the time.
    std::string clipboard_text(std::chrono::milliseconds timeout) const;

private:
    // The window's point on the root window. Events carry both: GLFW reads
    // the window's point, Wine the root's (its window stands where it
    // reserved room for a frame, not at the screen's corner).
    void root_point(int x, int y, int& root_x, int& root_y) const;
    // Where X would deliver a pointer event at the window's point: the
    // innermost shown window under it (Wine draws into a child window and
    // listens for the pointer there), the point in that window and on the
    // root window.
    struct PointerTarget {
        unsigned long window;
        int x;
        int y;
        int root_x;
        int root_y;
    };
    PointerTarget pointer_target(int x, int y) const;
    void send_motion(int x, int y, unsigned int buttons);
    Picture capture_once() const;
    void send_key(unsigned long keysym, bool shift, bool pressed);
    void send_button(int x, int y, bool pressed, unsigned int button = 1);
    // The time of the next event, in milliseconds: later than every earlier
    // one, of this driver and of drivers that ran before it.
    unsigned long next_time();

    void* display_ = nullptr;
    unsigned long window_ = 0;
    unsigned long time_ = 0;
};

}  // namespace pq::xdriver

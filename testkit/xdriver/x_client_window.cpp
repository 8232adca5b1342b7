/*
 * Finds the largest shown window of a process, sends it made-up key and pointer events, and reads
 * back its picture and the clipboard's text. The constructor opens the display and find sets
 * window_; until both have worked, no input is sent. The send functions do not check this
 * themselves, so their callers do. Every event gets its time from next_time and is flushed at
 * once. Key events go to window_ itself, pointer events to the innermost child under the point.
 */
#include "xdriver/x_client_window.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <stb_image_write.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace pq::xdriver {

namespace {

Display* as_display(void* display) {
    return static_cast<Display*>(display);
}

// The _NET_WM_PID of a window, or 0.
long window_pid(Display* display, Window window, Atom pid_atom) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display, window, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data != nullptr) {
        // Xlib hands out format 32 data as an array of long, even where a long has 64 bits, so the
        // value is read as one long. Any other type or format leaves the pid at 0.
        if (type == XA_CARDINAL && format == 32 && count == 1)
            pid = *reinterpret_cast<long*>(data);
        XFree(data);
    }
    return pid;
}

// The largest viewable window of the process below (and including) window.
void search(Display* display, Window window, Atom pid_atom, long pid, Window& best, long& best_area) {
    // A window without the property reads as 0, so pid must be above 0, or all such windows would
    // match.
    if (window_pid(display, window, pid_atom) == pid) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable) {
            const long area = static_cast<long>(attributes.width) * attributes.height;
            // Only a strictly larger area replaces the best one: 800x600 (480000) beats 200x100
            // (20000), and of two equal windows the first one met stays.
            if (area > best_area) {
                best = window;
                best_area = area;
            }
        }
    }
    // The search goes on below every window, matching or not, because a window manager may put the
    // program's window inside a frame of its own.
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return;
    for (unsigned int i = 0; i < count; ++i)
        search(display, children[i], pid_atom, pid, best, best_area);
    if (children != nullptr)
        XFree(children);
}

// Errors about windows that vanish while they are looked at are expected.
int ignore_errors(Display*, XErrorEvent*) {
    // Xlib's default handler would end the program. Returning from here lets the failed call
    // report through its own result, which the callers check.
    return 0;
}

}  // namespace

bool Picture::save_ppm(const std::string& path) const {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    std::fprintf(file, "P6\n%d %d\n255\n", width, height);
    // The bytes go out red first and the top byte is dropped: 0x00FF8000 is written as FF 80 00.
    for (uint32_t pixel : pixels) {
        const unsigned char rgb[3] = {static_cast<unsigned char>(pixel >> 16), static_cast<unsigned char>(pixel >> 8),
                                      static_cast<unsigned char>(pixel)};
        std::fwrite(rgb, 1, 3, file);
    }
    return std::fclose(file) == 0;
}

bool Picture::save_png(const std::string& path) const {
    // A failed capture is an empty picture, so it ends here as false and no file is written.
    if (empty())
        return false;
    std::vector<unsigned char> rgb;
    rgb.reserve(pixels.size() * 3);
    for (uint32_t pixel : pixels) {
        rgb.push_back(static_cast<unsigned char>(pixel >> 16));
        rgb.push_back(static_cast<unsigned char>(pixel >> 8));
        rgb.push_back(static_cast<unsigned char>(pixel));
    }
    // The last argument is the length of a row in bytes; the rows are packed without padding.
    return stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3) != 0;
}

// The result is the largest difference in a single channel, not a sum: 0x102030 and 0x142033
// differ by 4, 0 and 3, which gives 4. The top byte does not count.
int color_distance(uint32_t a, uint32_t b) {
    int most = 0;
    for (int shift : {0, 8, 16}) {
        const int ca = static_cast<int>((a >> shift) & 0xFF);
        const int cb = static_cast<int>((b >> shift) & 0xFF);
        most = std::max(most, std::abs(ca - cb));
    }
    return most;
}

XClientWindow::XClientWindow() {
    // A null name makes Xlib take the display from DISPLAY.
    display_ = XOpenDisplay(nullptr);
    // The handler holds for the whole process, not just for this display.
    if (display_ != nullptr)
        XSetErrorHandler(ignore_errors);
}

XClientWindow::~XClientWindow() {
    if (display_ != nullptr)
        XCloseDisplay(as_display(display_));
}

// Searches the whole window tree anew every 100 ms, as the program may open its window late. The
// deadline is checked after a search, so even a timeout of 0 gets one try. window_ changes only on
// success.
bool XClientWindow::find(pid_t pid, std::chrono::milliseconds timeout) {
    if (display_ == nullptr)
        return false;
    Display* display = as_display(display_);
    // False creates the atom when nobody has used the name yet, so it also fits a property that
    // the program sets later.
    const Atom pid_atom = XInternAtom(display, "_NET_WM_PID", False);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        Window best = 0;
        long best_area = 0;
        search(display, DefaultRootWindow(display), pid_atom, pid, best, best_area);
        if (best != 0) {
            window_ = best;
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

// Asks the server on each call, so a resize shows at once. 0 means that no window was found or
// that it is gone.
int XClientWindow::width() const {
    XWindowAttributes attributes;
    if (window_ == 0 || !XGetWindowAttributes(as_display(display_), window_, &attributes))
        return 0;
    return attributes.width;
}

int XClientWindow::height() const {
    XWindowAttributes attributes;
    if (window_ == 0 || !XGetWindowAttributes(as_display(display_), window_, &attributes))
        return 0;
    return attributes.height;
}

Picture XClientWindow::capture() const {
    // Under load the X server now and then hands out a frame that is not
    // drawn yet (all black); a shown window of ours is never all black, so
    // such a read is taken again.
    Picture picture;
    for (int attempt = 0; attempt < 5; ++attempt) {
        picture = capture_once();
        const bool black = std::all_of(picture.pixels.begin(), picture.pixels.end(), [](uint32_t p) { return p == 0; });
        // all_of is true for no pixels at all, so an empty picture counts as black too; the second
        // test keeps a failed read from being repeated. After five black reads the last one is
        // returned as it is.
        if (!black || picture.empty())
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
    return picture;
}

Picture XClientWindow::capture_once() const {
    Picture picture;
    const int w = width();
    const int h = height();
    if (w <= 0 || h <= 0)
        return picture;
    XImage* image = XGetImage(as_display(display_), window_, 0, 0, static_cast<unsigned>(w),
                              static_cast<unsigned>(h), AllPlanes, ZPixmap);
    if (image == nullptr)
        return picture;
    // Brings one channel to the range 0 to 255. For the mask 0xF800 the shift is 11 and top is 31,
    // so a value of 31 becomes 255 and 16 becomes 16 * 255 / 31 = 131.
    auto channel = [](unsigned long pixel, unsigned long mask) -> uint32_t {
        // Without a set bit the search for the lowest one would not end, and top would be 0.
        if (mask == 0)
            return 0;
        int shift = 0;
        while (((mask >> shift) & 1) == 0)
            ++shift;
        const unsigned long value = (pixel & mask) >> shift;
        const unsigned long top = mask >> shift;
        return static_cast<uint32_t>(value * 255 / top);
    };
    picture.width = w;
    picture.height = h;
    picture.pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    // A 24-bit screen (Xvfb's) hands out 0x00RRGGBB words in the machine's
    // byte order: those rows are copied whole instead of pixel by pixel.
    if (image->bits_per_pixel == 32 && image->red_mask == 0xFF0000 && image->green_mask == 0xFF00 &&
        image->blue_mask == 0xFF && (image->byte_order == LSBFirst) == (std::endian::native == std::endian::little)) {
        // Rows in the image may be padded, so each starts at its multiple of bytes_per_line, while
        // the picture's rows follow each other directly.
        for (int y = 0; y < h; ++y) {
            uint32_t* row = picture.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
            std::memcpy(row, image->data + static_cast<ptrdiff_t>(y) * image->bytes_per_line,
                        static_cast<size_t>(w) * sizeof(uint32_t));
            // The unused top byte may hold anything. It is cleared so that black is exactly 0, as
            // the test in capture needs.
            for (int x = 0; x < w; ++x)
                row[x] &= 0xFFFFFF;
        }
        XDestroyImage(image);
        return picture;
    }
    // The way for all other formats: XGetPixel deals with the byte order and pixel size, and
    // channel with the masks.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            picture.pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
                channel(pixel, image->red_mask) << 16 | channel(pixel, image->green_mask) << 8 |
                channel(pixel, image->blue_mask);
        }
    }
    XDestroyImage(image);
    return picture;
}

unsigned long XClientWindow::next_time() {
    // GLFW drops a key press whose time is not later than the last press of
    // that key (it takes it for a copy made by the input method): times that
    // every driver counted from the same start would keep a second driver
    // from pressing any key an earlier one pressed. The system's monotonic
    // clock rises across processes; events sent faster than it still step
    // 50 ms apart, so that no press reads as a key repeat.
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    // With time_ at 1000, a clock of 1010 gives 1050 and a clock of 5000 gives 5000. The mask cuts
    // the clock to the 32 bits of an X timestamp.
    time_ = std::max(time_ + 50, static_cast<unsigned long>(now.count()) & 0xFFFFFFFFul);
    return time_;
}

// Fills in the event by hand and sends it straight to window_, so the window does not need the
// keyboard focus. shift only sets the modifier bit; the events of the Shift key itself come from
// press.
void XClientWindow::send_key(unsigned long keysym, bool shift, bool pressed) {
    Display* display = as_display(display_);
    XKeyEvent event{};
    event.type = pressed ? KeyPress : KeyRelease;
    event.display = display;
    event.window = window_;
    event.root = DefaultRootWindow(display);
    event.subwindow = None;
    event.time = next_time();
    event.x = event.y = 1;
    root_point(1, 1, event.x_root, event.y_root);
    event.state = shift ? ShiftMask : 0;
    // The keycode comes from the display's current keyboard mapping; a keysym that no key carries
    // gives 0.
    event.keycode = XKeysymToKeycode(display, static_cast<KeySym>(keysym));
    event.same_screen = True;
    XSendEvent(display, window_, True, pressed ? KeyPressMask : KeyReleaseMask, reinterpret_cast<XEvent*>(&event));
    // Xlib buffers requests. Without the flush the event could stay in the buffer while the caller
    // sleeps or waits for its effect.
    XFlush(display);
}

// Shift goes down before the key and up after it, as on a keyboard. X reports the modifiers as
// they were just before an event, so the press of Shift has an empty state and its release has the
// Shift bit.
void XClientWindow::press(unsigned long keysym, bool shift) {
    if (display_ == nullptr || window_ == 0)
        return;
    if (shift)
        send_key(XK_Shift_L, false, true);
    send_key(keysym, shift, true);
    send_key(keysym, shift, false);
    if (shift)
        send_key(XK_Shift_L, true, false);
}

void XClientWindow::key_down(unsigned long keysym) {
    if (display_ == nullptr || window_ == 0)
        return;
    send_key(keysym, false, true);
}

void XClientWindow::key_up(unsigned long keysym) {
    if (display_ == nullptr || window_ == 0)
        return;
    send_key(keysym, false, false);
}

// Blocks the caller for the whole duration. One press goes out and no repeats follow it.
void XClientWindow::hold(unsigned long keysym, std::chrono::milliseconds duration) {
    key_down(keysym);
    std::this_thread::sleep_for(duration);
    key_up(keysym);
}

// Letters and digits have consecutive keysyms, so 'C' becomes XK_a + 2 with Shift. '@' is sent
// with Shift too, as on a US layout. A character that no branch takes is skipped without notice.
void XClientWindow::type(const std::string& text) {
    for (char c : text) {
        if (c >= 'a' && c <= 'z')
            press(XK_a + static_cast<unsigned long>(c - 'a'));
        else if (c >= 'A' && c <= 'Z')
            press(XK_a + static_cast<unsigned long>(c - 'A'), true);
        else if (c >= '0' && c <= '9')
            press(XK_0 + static_cast<unsigned long>(c - '0'));
        else if (c == ' ')
            press(XK_space);
        else if (c == '/')
            press(XK_slash);
        else if (c == '@')
            press(XK_at, true);
    }
}

void XClientWindow::move(int x, int y) {
    if (display_ == nullptr || window_ == 0)
        return;
    send_motion(x, y, 0);
}

// When the server cannot translate the point, for instance because the window is gone, the
// window's own coordinates are used instead.
void XClientWindow::root_point(int x, int y, int& root_x, int& root_y) const {
    Display* display = as_display(display_);
    Window child = 0;
    if (!XTranslateCoordinates(display, window_, DefaultRootWindow(display), x, y, &root_x, &root_y, &child)) {
        root_x = x;
        root_y = y;
    }
}

// XSendEvent delivers to the window it is given and does not look for the one under the pointer,
// so this walks down to the innermost child, at most eight levels. A point (110, 70) over a
// borderless child at (100, 50) becomes (10, 20) in that child. The root position is the same at
// every level and is worked out once.
XClientWindow::PointerTarget XClientWindow::pointer_target(int x, int y) const {
    Display* display = as_display(display_);
    PointerTarget target{window_, x, y, x, y};
    root_point(x, y, target.root_x, target.root_y);
    for (int depth = 0; depth < 8; ++depth) {
        Window child = None;
        int child_x = 0;
        int child_y = 0;
        // Translating from a window to itself leaves the point unchanged; the call is made for
        // child, the mapped child that contains the point.
        if (!XTranslateCoordinates(display, target.window, target.window, target.x, target.y, &child_x, &child_y,
                                   &child) ||
            child == None)
            break;
        Window below = None;
        // The target moves down only after this translation worked, so a child that vanishes in
        // between leaves the last complete target in place.
        if (!XTranslateCoordinates(display, target.window, child, target.x, target.y, &child_x, &child_y, &below))
            break;
        target.window = child;
        target.x = child_x;
        target.y = child_y;
    }
    return target;
}

// buttons is the set of buttons held during the move: 0 for a plain move, Button1Mask within a
// drag.
void XClientWindow::send_motion(int x, int y, unsigned int buttons) {
    Display* display = as_display(display_);
    const PointerTarget target = pointer_target(x, y);
    XMotionEvent event{};
    event.type = MotionNotify;
    event.display = display;
    event.window = target.window;
    event.root = DefaultRootWindow(display);
    event.subwindow = None;
    event.time = next_time();
    event.x = target.x;
    event.y = target.y;
    event.x_root = target.root_x;
    event.y_root = target.root_y;
    event.state = buttons;
    event.is_hint = NotifyNormal;
    event.same_screen = True;
    // With propagation on (True), an event that no client selected on the target goes to the
    // closest ancestor where one did.
    XSendEvent(display, target.window, True, PointerMotionMask, reinterpret_cast<XEvent*>(&event));
    XFlush(display);
}

// X reports the buttons as they were just before an event, so a press has the state 0 and a
// release its own button's mask: for button 3, Button1Mask (0x100) shifted by 2 is 0x400, which is
// Button3Mask.
void XClientWindow::send_button(int x, int y, bool pressed, unsigned int button) {
    Display* display = as_display(display_);
    const PointerTarget target = pointer_target(x, y);
    XButtonEvent event{};
    event.type = pressed ? ButtonPress : ButtonRelease;
    event.display = display;
    event.window = target.window;
    event.root = DefaultRootWindow(display);
    event.subwindow = None;
    event.time = next_time();
    event.x = target.x;
    event.y = target.y;
    event.x_root = target.root_x;
    event.y_root = target.root_y;
    // While it is down, the button's own mask is in the state.
    event.state = pressed ? 0 : (Button1Mask << (button - 1));
    event.button = button;
    event.same_screen = True;
    XSendEvent(display, target.window, True, pressed ? ButtonPressMask : ButtonReleaseMask,
               reinterpret_cast<XEvent*>(&event));
    XFlush(display);
}

void XClientWindow::wheel(int x, int y, int steps) {
    if (display_ == nullptr || window_ == 0)
        return;
    // X reports the wheel as presses of buttons 4 (up) and 5 (down).
    const unsigned int button = steps > 0 ? 4 : 5;
    // Each notch is one press and release: -3 sends button 5 three times, and 0 sends nothing.
    for (int i = 0; i < std::abs(steps); ++i) {
        send_button(x, y, true, button);
        send_button(x, y, false, button);
    }
}

// Asks the owner of the clipboard to store its text as UTF-8 in a property of a window made for
// this call, and waits for the SelectionNotify that answers. It needs the display but not window_.
// The result is empty when there is no display, no owner, no usable text or no answer in time.
std::string XClientWindow::clipboard_text(std::chrono::milliseconds timeout) const {
    if (display_ == nullptr)
        return {};
    Display* display = as_display(display_);
    // Never mapped, so it does not show; it only gives the answer an address.
    const Window requestor =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom property = XInternAtom(display, "PQ_XDRIVER_CLIPBOARD", False);
    XConvertSelection(display, clipboard, utf8, property, requestor, CurrentTime);
    XFlush(display);

    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        XEvent event;
        // Takes only this window's answer from the queue and returns at once when there is none,
        // which keeps the deadline in force.
        if (!XCheckTypedWindowEvent(display, requestor, SelectionNotify, &event)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        // None means that there is no owner or that it cannot give UTF-8.
        if (event.xselection.property == None)
            break;
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        // The length counts units of four bytes, so up to 4 MiB are read, and True deletes the
        // property once all of it was read. Only in format 8 is count a number of bytes; other
        // formats leave the text empty.
        if (XGetWindowProperty(display, requestor, property, 0, 1 << 20, True, AnyPropertyType, &type, &format,
                               &count, &after, &data) == Success &&
            data != nullptr && format == 8)
            text.assign(reinterpret_cast<const char*>(data), count);
        if (data != nullptr)
            XFree(data);
        break;
    }
    // Every way out of the loop comes through here, so the window does not outlive the call.
    XDestroyWindow(display, requestor);
    XFlush(display);
    return text;
}

void XClientWindow::click(int x, int y) {
    if (display_ == nullptr || window_ == 0)
        return;
    // The move goes first, so that a program that keeps the pointer's last position already has
    // this point when the press arrives.
    move(x, y);
    send_button(x, y, true);
    send_button(x, y, false);
}

void XClientWindow::right_click(int x, int y) {
    if (display_ == nullptr || window_ == 0)
        return;
    move(x, y);
    send_button(x, y, true, 3);
    send_button(x, y, false, 3);
}

void XClientWindow::double_click(int x, int y) {
    click(x, y);
    // The program times the releases itself: the two must not land in one
    // poll of its events, yet come within the usual 500 ms.
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    click(x, y);
}

void XClientWindow::drag(int from_x, int from_y, int to_x, int to_y) {
    if (display_ == nullptr || window_ == 0)
        return;
    // Pauses between the events, so that the program sees the press, each
    // move and the release in polls of their own.
    const auto pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(40)); };
    move(from_x, from_y);
    pause();
    send_button(from_x, from_y, true);
    pause();
    constexpr int moves = 4;
    // Multiplying before dividing keeps the steps even, and the last one lands exactly on the
    // target: from 10 to 20 the moves go to 12, 15, 17 and 20.
    for (int i = 1; i <= moves; ++i) {
        send_motion(from_x + (to_x - from_x) * i / moves, from_y + (to_y - from_y) * i / moves, Button1Mask);
        pause();
    }
    send_button(to_x, to_y, false);
}

}  // namespace pq::xdriver

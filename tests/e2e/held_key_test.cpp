// The X driver's held key against a window of this test's own: the window
// sees the press when the hold starts and the release only when it ends,
// once, however the hold ends.
#include "xdriver/held_key.h"
#include "xdriver/x_client_window.h"

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace pq {
namespace {

using namespace std::chrono_literals;
using Events = std::vector<std::string>;

// A plain window marked with this process's id, which logs the keys it gets.
class KeyLogWindow {
public:
    KeyLogWindow() {
        display_ = XOpenDisplay(nullptr);
        if (display_ == nullptr)
            return;
        window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 120, 80, 0, 0, 0);
        const long pid = getpid();
        XChangeProperty(display_, window_, XInternAtom(display_, "_NET_WM_PID", False), XA_CARDINAL, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
        XSelectInput(display_, window_, KeyPressMask | KeyReleaseMask | StructureNotifyMask);
        XMapWindow(display_, window_);
        XSync(display_, False);
    }
    ~KeyLogWindow() {
        if (display_ == nullptr)
            return;
        XDestroyWindow(display_, window_);
        XCloseDisplay(display_);
    }
    KeyLogWindow(const KeyLogWindow&) = delete;
    KeyLogWindow& operator=(const KeyLogWindow&) = delete;

    bool open() const { return display_ != nullptr; }

    // The keys that arrived until count of them came or the time ran out;
    // with a count of 0, what arrives within the whole time.
    Events read(size_t count, std::chrono::milliseconds timeout = 3s) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while ((count == 0 || log_.size() < count) && std::chrono::steady_clock::now() < deadline) {
            while (XPending(display_) > 0) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type != KeyPress && event.type != KeyRelease)
                    continue;
                const char* name = XKeysymToString(XLookupKeysym(&event.xkey, 0));
                log_.push_back(std::string(event.type == KeyPress ? "press " : "release ") +
                               (name != nullptr ? name : "?"));
                times_.push_back(event.xkey.time);
            }
            std::this_thread::sleep_for(10ms);
        }
        return log_;
    }
    // The X time of each logged key, in the log's order.
    const std::vector<unsigned long>& times() const { return times_; }

private:
    Display* display_ = nullptr;
    Window window_ = 0;
    Events log_;
    std::vector<unsigned long> times_;
};

class HeldKeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!target.open() || !driver.has_display())
            GTEST_SKIP() << "no X display (run under xvfb-run)";
        ASSERT_TRUE(driver.find(getpid(), 10s));
    }

    KeyLogWindow target;
    xdriver::XClientWindow driver;
};

TEST_F(HeldKeyTest, StaysDownUntilReleasedAndReleasesOnce) {
    xdriver::HeldKey right(driver, XK_Right);
    EXPECT_TRUE(right.held());
    // Held: the press and nothing after it, however long the hold lasts.
    EXPECT_EQ(target.read(0, 400ms), Events{"press Right"});
    right.release();
    EXPECT_FALSE(right.held());
    right.release();
    EXPECT_EQ(target.read(0, 400ms), (Events{"press Right", "release Right"}));
}

TEST_F(HeldKeyTest, EndingTheHoldReleasesTheKeyWithoutACall) {
    {
        xdriver::HeldKey left(driver, XK_Left);
        xdriver::HeldKey alt(driver, XK_Alt_L);
    }
    // Both go up, the later press first.
    EXPECT_EQ(target.read(0, 400ms), (Events{"press Left", "press Alt_L", "release Alt_L", "release Left"}));
}

TEST_F(HeldKeyTest, TimedHoldPressesThenReleases) {
    driver.hold(XK_space, 100ms);
    driver.key_down(XK_a);
    driver.key_up(XK_a);
    EXPECT_EQ(target.read(4), (Events{"press space", "release space", "press a", "release a"}));
}

// The demo runs a driver process per step. GLFW drops a key press whose time
// is not later than the last press of that key, so a later driver's press of
// a key an earlier one pressed must carry a later time.
TEST_F(HeldKeyTest, ALaterDriverPressesWithALaterTime) {
    driver.key_down(XK_e);
    driver.key_up(XK_e);
    std::this_thread::sleep_for(5ms);
    xdriver::XClientWindow later;
    ASSERT_TRUE(later.find(getpid(), 10s));
    later.key_down(XK_e);
    later.key_up(XK_e);
    ASSERT_EQ(target.read(4), (Events{"press e", "release e", "press e", "release e"}));
    EXPECT_GT(target.times()[2], target.times()[0]);
}

}  // namespace
}  // namespace pq

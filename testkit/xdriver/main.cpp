// xdriver: drives the window of a running program on the X display of
// DISPLAY, step by step, and exits with 0 when every step ran, 1 when the
// window was not found or a step failed, 2 on a usage error.
//
//   xdriver --pid PID [--wait SECONDS] STEP...
//
// The window is the largest shown window of the process (default wait for
// it: 20 seconds). Steps, in order; points are window pixels:
//
//   key NAME            press and release an X key (Return, Tab, Escape, a...)
//   down NAME           press an X key and keep it down
//   up NAME             release a key that is down
//   hold NAME MS        press a key, keep it down for MS milliseconds, release
//   type TEXT           letters, digits, blanks, "/" and "@"
//   move X Y            the pointer moves to the point
//   click X Y           a left click at the point
//   rightclick X Y      a right click at the point
//   double-click X Y    two left clicks at the point
//   drag X Y X2 Y2      the left button pressed at X Y, held over a few moves
//                       to X2 Y2 and released there
//   wheel X Y STEPS     the wheel at the point, STEPS notches up (negative: down)
//   clipboard           prints the CLIPBOARD selection's text
//   sleep MS            waits
//   shot FILE           the window's picture as a PNG file
//   size                prints the window's size as "WIDTHxHEIGHT"
#include "xdriver/x_client_window.h"

#include <X11/Xlib.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace {

int usage() {
    std::cerr << "usage: xdriver --pid PID [--wait SECONDS] STEP...\n"
                 "steps: key NAME | down NAME | up NAME | hold NAME MS | type TEXT | move X Y | click X Y | rightclick X Y |\n"
                 "       double-click X Y | drag X Y X2 Y2 | wheel X Y STEPS | clipboard | sleep MS | shot FILE | size\n";
    return 2;
}

bool number(const std::string& text, long& value) {
    if (text.empty())
        return false;
    char* end = nullptr;
    value = std::strtol(text.c_str(), &end, 10);
    return end != nullptr && *end == '\0';
}

// How many arguments each step takes.
int arity(const std::string& step) {
    if (step == "key" || step == "down" || step == "up" || step == "type" || step == "sleep" || step == "shot")
        return 1;
    if (step == "move" || step == "click" || step == "rightclick" || step == "double-click" || step == "hold")
        return 2;
    if (step == "wheel")
        return 3;
    if (step == "drag")
        return 4;
    if (step == "size" || step == "clipboard")
        return 0;
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    long pid = 0;
    long wait = 20;
    size_t at = 0;
    for (; at + 1 < args.size() && args[at].rfind("--", 0) == 0; at += 2) {
        if (args[at] == "--pid" && number(args[at + 1], pid) && pid > 0)
            continue;
        if (args[at] == "--wait" && number(args[at + 1], wait) && wait >= 0)
            continue;
        return usage();
    }
    if (pid <= 0)
        return usage();
    // Every step is checked before the first one runs.
    for (size_t i = at; i < args.size();) {
        const int count = arity(args[i]);
        long value = 0;
        if (count < 0 || i + static_cast<size_t>(count) >= args.size())
            return usage();
        if (args[i] == "hold" && (!number(args[i + 2], value) || value < 0))
            return usage();
        if (count == 2 && args[i] != "hold" && (!number(args[i + 1], value) || !number(args[i + 2], value)))
            return usage();
        if (args[i] == "sleep" && (!number(args[i + 1], value) || value < 0))
            return usage();
        for (int k = 1; count == 4 && k <= 4; ++k)
            if (!number(args[i + static_cast<size_t>(k)], value))
                return usage();
        i += static_cast<size_t>(count) + 1;
    }

    pq::xdriver::XClientWindow window;
    if (!window.has_display()) {
        std::cerr << "xdriver: no X display (is DISPLAY set?)\n";
        return 1;
    }
    if (!window.find(static_cast<pid_t>(pid), std::chrono::seconds(wait))) {
        std::cerr << "xdriver: no window of process " << pid << "\n";
        return 1;
    }
    for (size_t i = at; i < args.size();) {
        const std::string& step = args[i];
        const int count = arity(step);
        long x = 0;
        long y = 0;
        if ((count == 2 && step != "hold") || step == "wheel") {
            number(args[i + 1], x);
            number(args[i + 2], y);
        }
        if (step == "key" || step == "down" || step == "up" || step == "hold") {
            const KeySym keysym = XStringToKeysym(args[i + 1].c_str());
            if (keysym == NoSymbol) {
                std::cerr << "xdriver: no such key: " << args[i + 1] << "\n";
                return 1;
            }
            if (step == "key") {
                window.press(keysym);
            } else if (step == "down") {
                window.key_down(keysym);
            } else if (step == "up") {
                window.key_up(keysym);
            } else {
                long ms = 0;
                number(args[i + 2], ms);
                window.hold(keysym, std::chrono::milliseconds(ms));
            }
        } else if (step == "type") {
            window.type(args[i + 1]);
        } else if (step == "move") {
            window.move(static_cast<int>(x), static_cast<int>(y));
        } else if (step == "click") {
            window.click(static_cast<int>(x), static_cast<int>(y));
        } else if (step == "rightclick") {
            window.right_click(static_cast<int>(x), static_cast<int>(y));
        } else if (step == "double-click") {
            window.double_click(static_cast<int>(x), static_cast<int>(y));
        } else if (step == "drag") {
            long points[4] = {};
            for (size_t k = 0; k < 4; ++k)
                number(args[i + 1 + k], points[k]);
            window.drag(static_cast<int>(points[0]), static_cast<int>(points[1]), static_cast<int>(points[2]),
                        static_cast<int>(points[3]));
        } else if (step == "wheel") {
            long steps = 0;
            number(args[i + 3], steps);
            window.wheel(static_cast<int>(x), static_cast<int>(y), static_cast<int>(steps));
        } else if (step == "clipboard") {
            std::cout << window.clipboard_text(std::chrono::seconds(2)) << std::endl;
        } else if (step == "sleep") {
            long ms = 0;
            number(args[i + 1], ms);
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        } else if (step == "shot") {
            if (!window.capture().save_png(args[i + 1])) {
                std::cerr << "xdriver: cannot write " << args[i + 1] << "\n";
                return 1;
            }
        } else if (step == "size") {
            std::cout << window.width() << "x" << window.height() << std::endl;
        }
        i += static_cast<size_t>(count) + 1;
    }
    return 0;
}

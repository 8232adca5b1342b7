#include "platform/desktop_size.h"

#include <cstdlib>

#include <dlfcn.h>

namespace pq::platform {

namespace {

// Asks the X server for the size of its default screen. libX11 is loaded at
// run time so the platform layer does not need it to link; a missing library
// or display leaves the size at 0 x 0.
DesktopSize query_x11() {
    DesktopSize size{0, 0};
    const char* display_name = std::getenv("DISPLAY");
    if (!display_name || !*display_name)
        return size;
    void* lib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
    if (!lib)
        return size;
    using OpenDisplay = void* (*)(const char*);
    using CloseDisplay = int (*)(void*);
    using DefaultScreen = int (*)(void*);
    using DisplayDimension = int (*)(void*, int);
    auto open_display = reinterpret_cast<OpenDisplay>(dlsym(lib, "XOpenDisplay"));
    auto close_display = reinterpret_cast<CloseDisplay>(dlsym(lib, "XCloseDisplay"));
    auto default_screen = reinterpret_cast<DefaultScreen>(dlsym(lib, "XDefaultScreen"));
    auto display_width = reinterpret_cast<DisplayDimension>(dlsym(lib, "XDisplayWidth"));
    auto display_height = reinterpret_cast<DisplayDimension>(dlsym(lib, "XDisplayHeight"));
    if (open_display && close_display && default_screen && display_width && display_height) {
        if (void* display = open_display(display_name)) {
            int screen = default_screen(display);
            size = {display_width(display, screen), display_height(display, screen)};
            close_display(display);
        }
    }
    // libX11 stays loaded: unloading it can run its exit handlers twice.
    return size;
}

}  // namespace

DesktopSize desktop_size() {
    DesktopSize x = query_x11();
    return desktop_size_or_default(x.width, x.height);
}

}  // namespace pq::platform

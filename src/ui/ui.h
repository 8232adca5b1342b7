#pragma once

#include "app/core/point.h"
#include "app/core/singleton.h"

#include <cstdint>

namespace pq {

// The user interface: its current state, input routing and drawing.
class UI : public Singleton<UI> {
public:
    // One-time start-up: opens the login screen.
    void init();
    // One update step of the current state.
    void update();
    void draw(float alpha) const;

    // False once quit() was called; the main loop then ends.
    bool not_quitted() const { return !quitted_; }
    void quit() { quitted_ = true; }

    void send_key(int32_t glfw_key, bool pressed);
    void send_char(uint32_t code_point);
    // Cursor position in UI space.
    void send_cursor(Point<int16_t> position);
    // Left button pressed (true) or released (false) at the cursor.
    void send_cursor(bool pressed);
    void doubleclick();
    void rightclick();
    void send_scroll(double yoffset);
    void focus(bool gained);
    // The window's close button: the current state decides.
    void send_close();

private:
    bool quitted_ = false;
};

}  // namespace pq

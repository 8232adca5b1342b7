#pragma once

#include "app/core/init_error.h"
#include "app/core/point.h"
#include "app/core/singleton.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

struct GLFWwindow;

namespace pq {

// The view size and UI scale chosen for a monitor.
struct ViewFit {
    int16_t width = 0;
    int16_t height = 0;
    float scale = 1.0f;
};

// Fits the wanted view size into a monitor work area of W x H: the wanted
// size when it fits into (W - 32) x (H - 64), else the first common size that
// does, else the whole available area; the scale is clamp(width / 1280, 1, 4).
// A wanted side of 0 means the current view size.
ViewFit fit_view(int32_t work_width, int32_t work_height, uint16_t wanted_width, uint16_t wanted_height,
                 int16_t current_width, int16_t current_height);

// The system pointer speed (1 to 20) for a percentage.
int32_t mouse_speed_for_percent(int32_t percent);

// Decides which left-button releases complete a double click: the second of
// two releases more than 10 and at most the double-click time apart, where a
// release that completed a double click cannot start the next one.
class DoubleClickDetector {
public:
    using Clock = std::chrono::steady_clock;

    DoubleClickDetector() : last_(Clock::now()) {}

    bool release(Clock::time_point now, uint32_t double_click_ms);

private:
    Clock::time_point last_;
    bool done_ = false;
};

// A cursor position in window coordinates mapped into UI space; (0, 0) when
// the client size is unknown.
Point<int16_t> cursor_to_ui(double x, double y, int32_t client_width, int32_t client_height);

// Whether a key event reaches the UI: repeats of Escape and Enter do not.
bool forwards_key(int32_t key, int32_t action);

// The game's GLFW window and its OpenGL context: size and UI scale from the
// settings and the monitor, input forwarded to the UI, the frame bracket for
// the renderer, the screen fade, the system mouse speed, the clipboard and
// screenshots. A hidden 1 x 1 window holds the context that every game
// window shares, so textures survive a re-creation.
class Window : public Singleton<Window> {
public:
    Window();
    ~Window() override;

    // Start-up step: GLFW, the context window, the renderer, the game window.
    InitError init();
    // Destroys both windows and ends GLFW, so that init can run again.
    void release();
    // Destroys the game window if any and creates it again from the fields.
    InitError init_window();
    // Fits the view to the primary monitor's work area; returns that area,
    // or 0 x 0 without a monitor.
    Point<int32_t> fit_to_monitor();

    // Once per update step: re-creates the window after a view change, polls events.
    void check_events();
    // Once per update step: one step of a running fade.
    void update_fade();
    void begin();
    // Draws the frame with the fade and shows it.
    void end();
    bool not_closed() const;

    // Fades to black by step per update step; the callback runs once at black,
    // then the fade turns back to full brightness at the same speed.
    void fade_out(float step, std::function<void()> callback);
    void toggle_fullscreen();
    // Negative: take the MouseSpeed setting.
    void set_mouse_speed(int32_t percent);
    void restore_mouse_speed();
    void clip_cursor(GLFWwindow* window);

    std::string get_clipboard() const;
    void set_clipboard(const std::string& text);

    // Saves the next frame drawn, as it is shown, as a PNG in the
    // ScreenshotFolder folder.
    void take_screenshot();

    float get_opacity() const { return opacity_; }
    bool is_fullscreen() const { return fullscreen_; }
    GLFWwindow* game_window() const { return game_window_; }
    int32_t client_width() const { return client_width_; }
    int32_t client_height() const { return client_height_; }

    // Input callbacks installed on every game window.
    static void key_callback(GLFWwindow* window, int key, int scancode, int action, int mods);
    static void char_callback(GLFWwindow* window, unsigned int codepoint);
    static void button_callback(GLFWwindow* window, int button, int action, int mods);
    static void cursor_callback(GLFWwindow* window, double x, double y);
    static void focus_callback(GLFWwindow* window, int focused);
    static void scroll_callback(GLFWwindow* window, double x, double y);
    static void close_callback(GLFWwindow* window);

private:
    void capture_screenshot();
    // The start-up line: the window's size, the monitor's work area and the
    // view the interface is laid out in.
    void report_window(Point<int32_t> work_area) const;

    GLFWwindow* game_window_ = nullptr;
    GLFWwindow* context_window_ = nullptr;
    bool glfw_ready_ = false;
    bool fullscreen_ = false;
    float opacity_ = 1.0f;
    float opacity_step_ = 0.0f;
    std::function<void()> fade_callback_;
    int16_t width_;
    int16_t height_;

    int32_t client_width_ = 1920;
    int32_t client_height_ = 1080;
    int32_t saved_mouse_speed_ = -1;
    bool mouse_speed_overridden_ = false;
    DoubleClickDetector double_click_;
    bool screenshot_pending_ = false;
};

// The suffix of the window title: "  build YYYY-MM-DD HH:MM" from the
// program file's last-write time, or empty when that is unknown.
std::string build_stamp();

}  // namespace pq

#include "app/window.h"

#include "app/core/configuration.h"
#include "app/core/constants.h"
#include "app/core/settings.h"
#include "app/crash_probe.h"
#include "app/screenshot.h"
#include "platform/cursor_confinement.h"
#include "platform/executable_time.h"
#include "platform/input_library_pin.h"
#include "platform/mouse_settings.h"
#include "render/graphics_gl.h"
#include "ui/framework/gamepad.h"
#include "ui/framework/ui.h"

#include <GLFW/glfw3.h>
#include <stb_image.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <vector>

namespace pq {

namespace {

constexpr std::array<std::pair<int32_t, int32_t>, 7> COMMON_SIZES = {{
    {1920, 1080},
    {1600, 900},
    {1440, 900},
    {1366, 768},
    {1280, 720},
    {1024, 768},
    {800, 600},
}};

void discard_error(int, const char*) {}

bool fullscreen_setting() {
    return Configuration::get<Fullscreen>().get_bool();
}

}  // namespace

ViewFit fit_view(int32_t work_width, int32_t work_height, uint16_t wanted_width, uint16_t wanted_height,
                 int16_t current_width, int16_t current_height) {
    const int32_t available_width = work_width - 32;
    const int32_t available_height = work_height - 64;
    int32_t width = wanted_width;
    int32_t height = wanted_height;
    if (width == 0 || height == 0) {
        width = current_width;
        height = current_height;
    }
    if (width > available_width || height > available_height) {
        width = available_width;
        height = available_height;
        for (const auto& [w, h] : COMMON_SIZES) {
            if (w <= available_width && h <= available_height) {
                width = w;
                height = h;
                break;
            }
        }
    }
    ViewFit fit;
    fit.width = static_cast<int16_t>(width);
    fit.height = static_cast<int16_t>(height);
    fit.scale = std::clamp(static_cast<float>(fit.width) / 1280.0f, 1.0f, 4.0f);
    return fit;
}

int32_t mouse_speed_for_percent(int32_t percent) {
    const int32_t p = std::max(percent, 0);
    if (p > 100) {
        return 20;
    }
    return std::clamp(1 + (p * 19 + 50) / 100, 1, 20);
}

bool DoubleClickDetector::release(Clock::time_point now, uint32_t double_click_ms) {
    const int64_t elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - last_).count();
    last_ = now;
    if (!done_ && elapsed > 10 && elapsed <= static_cast<int64_t>(double_click_ms)) {
        done_ = true;
        return true;
    }
    done_ = false;
    return false;
}

Point<int16_t> cursor_to_ui(double x, double y, int32_t client_width, int32_t client_height) {
    if (client_width <= 0 || client_height <= 0) {
        return {};
    }
    const Constants& constants = Constants::get();
    const double ui_width = constants.get_uiwidth();
    const double ui_height = constants.get_uiheight();
    const double ux = ui_width * x / client_width;
    const double uy = ui_height * y / client_height;
    auto to16 = [](double v) {
        return static_cast<int16_t>(static_cast<int32_t>(std::clamp(v, -2147483648.0, 2147483647.0)));
    };
    return {to16(ux), to16(uy)};
}

bool forwards_key(int32_t key, int32_t action) {
    return !(action == GLFW_REPEAT && (key == GLFW_KEY_ESCAPE || key == GLFW_KEY_ENTER));
}

Window::Window()
    : width_(Constants::get().get_viewwidth()), height_(Constants::get().get_viewheight()) {}

Window::~Window() {
    restore_mouse_speed();
    if (glfw_ready_) {
        glfwTerminate();
    }
}

InitError Window::init() {
    fullscreen_ = fullscreen_setting();
    if (glfwInit() != GLFW_TRUE) {
        return InitError{init_code::GLFW, ""};
    }
    glfw_ready_ = true;
    // Terminating GLFW (a start-up retry, the exit) must not unload the
    // controller library while its own thread may still run in it.
    platform::pin_input_library();

    const Point<int32_t> work_area = fit_to_monitor();
    width_ = Constants::get().get_viewwidth();
    height_ = Constants::get().get_viewheight();

    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    context_window_ = glfwCreateWindow(1, 1, "", nullptr, nullptr);
    glfwMakeContextCurrent(context_window_);
    glfwSetErrorCallback(discard_error);
    glfwWindowHint(GLFW_VISIBLE, GLFW_TRUE);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_FALSE);

    const InitError renderer = GraphicsGL::get().init();
    if (renderer.failed()) {
        return renderer;
    }
    const InitError window = init_window();
    if (!window.failed() && work_area.x() > 0) {
        report_window(work_area);
    }
    return window;
}

void Window::release() {
    if (!glfw_ready_) {
        return;
    }
    // Terminating destroys both windows and their contexts.
    glfwTerminate();
    glfw_ready_ = false;
    game_window_ = nullptr;
    context_window_ = nullptr;
    screenshot_pending_ = false;
}

Point<int32_t> Window::fit_to_monitor() {
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    if (monitor == nullptr) {
        return {0, 0};
    }
    int x = 0;
    int y = 0;
    int work_width = 0;
    int work_height = 0;
    glfwGetMonitorWorkarea(monitor, &x, &y, &work_width, &work_height);
    if (work_width <= 0 || work_height <= 0) {
        return {0, 0};
    }

    Constants& constants = Constants::get();
    const uint16_t wanted_width = Configuration::get<Width>().get_short();
    const uint16_t wanted_height = Configuration::get<Height>().get_short();
    const ViewFit fit = fit_view(work_width, work_height, wanted_width, wanted_height, constants.get_viewwidth(),
                                 constants.get_viewheight());

    constants.set_viewwidth(fit.width);
    constants.set_viewheight(fit.height);
    constants.set_uiscale(fit.scale);
    Configuration::get<Width>().set_string(std::to_string(fit.width));
    Configuration::get<Height>().set_string(std::to_string(fit.height));

    return {work_width, work_height};
}

void Window::report_window(Point<int32_t> work_area) const {
    // The size the window was given: in full screen that is the monitor's
    // video mode, not the view picked for a window.
    const Constants& constants = Constants::get();
    std::cout << "[Init] Window " << client_width_ << "x" << client_height_ << (fullscreen_ ? ", full screen" : "")
              << " (monitor work area " << work_area.x() << "x" << work_area.y() << "), UI scale "
              << constants.get_uiscale() << ", logical view " << constants.get_uiwidth() << "x"
              << constants.get_uiheight() << std::endl;
}

InitError Window::init_window() {
    if (game_window_ != nullptr) {
        glfwDestroyWindow(game_window_);
        game_window_ = nullptr;
    }

    int width = width_;
    int height = height_;
    bool decorated = true;
    if (fullscreen_) {
        decorated = false;
        if (GLFWmonitor* monitor = glfwGetPrimaryMonitor()) {
            if (const GLFWvidmode* mode = glfwGetVideoMode(monitor)) {
                width = mode->width;
                height = mode->height;
            }
        }
    }
    glfwWindowHint(GLFW_DECORATED, decorated ? GLFW_TRUE : GLFW_FALSE);

    const std::string title = Configuration::get().get_title() + build_stamp();
    game_window_ = glfwCreateWindow(width, height, title.c_str(), nullptr, context_window_);
    if (game_window_ == nullptr) {
        return InitError{init_code::WINDOW, ""};
    }
    if (fullscreen_) {
        glfwSetWindowPos(game_window_, 0, 0);
    }
    glfwMakeContextCurrent(game_window_);
    glfwSwapInterval(Configuration::get<VSync>().get_bool() ? 1 : 0);

    int framebuffer_width = 0;
    int framebuffer_height = 0;
    int client_width = 0;
    int client_height = 0;
    glfwGetFramebufferSize(game_window_, &framebuffer_width, &framebuffer_height);
    glfwGetWindowSize(game_window_, &client_width, &client_height);
    if (client_width < 1 || client_height < 1) {
        client_width = framebuffer_width;
        client_height = framebuffer_height;
    }
    client_width_ = client_width;
    client_height_ = client_height;
    GraphicsGL& graphics = GraphicsGL::get();
    graphics.backend().set_viewport(framebuffer_width, framebuffer_height);

    glfwSetInputMode(game_window_, GLFW_CURSOR, GLFW_CURSOR_HIDDEN);
    double cursor_x = 0.0;
    double cursor_y = 0.0;
    glfwGetCursorPos(game_window_, &cursor_x, &cursor_y);
    cursor_callback(game_window_, cursor_x, cursor_y);
    glfwSetInputMode(game_window_, GLFW_STICKY_KEYS, GLFW_TRUE);

    glfwSetKeyCallback(game_window_, key_callback);
    glfwSetCharCallback(game_window_, char_callback);
    glfwSetMouseButtonCallback(game_window_, button_callback);
    glfwSetCursorPosCallback(game_window_, cursor_callback);
    glfwSetWindowFocusCallback(game_window_, focus_callback);
    glfwSetScrollCallback(game_window_, scroll_callback);
    glfwSetWindowCloseCallback(game_window_, close_callback);

    if (fullscreen_setting()) {
        clip_cursor(game_window_);
    }

    int icon_width = 0;
    int icon_height = 0;
    int channels = 0;
    if (stbi_uc* pixels = stbi_load("Icon.png", &icon_width, &icon_height, &channels, 4)) {
        GLFWimage icon{icon_width, icon_height, pixels};
        glfwSetWindowIcon(game_window_, 1, &icon);
        stbi_image_free(pixels);
    }

    const Constants& constants = Constants::get();
    graphics.smooth = constants.get_uiwidth() != static_cast<int16_t>(framebuffer_width) ||
                      constants.get_uiheight() != static_cast<int16_t>(framebuffer_height);
    graphics.reinit();
    return InitError::ok();
}

void Window::check_events() {
    const Constants& constants = Constants::get();
    if (constants.get_viewwidth() != width_ || constants.get_viewheight() != height_) {
        width_ = constants.get_viewwidth();
        height_ = constants.get_viewheight();
        const Configuration& config = Configuration::get();
        if (width_ >= config.get_desktop_width() || height_ >= config.get_desktop_height()) {
            fullscreen_ = true;
        }
        if (glfw_ready_ && init_window().failed()) {
            std::cerr << "[Error] Failed to create window." << std::endl;
        }
    }
    if (glfw_ready_) {
        glfwPollEvents();
        Gamepad::get().update();
    }
}

void Window::update_fade() {
    if (opacity_step_ == 0.0f) {
        return;
    }
    opacity_ += opacity_step_;
    if (opacity_ >= 1.0f) {
        opacity_ = 1.0f;
        opacity_step_ = 0.0f;
    } else if (opacity_ <= 0.0f) {
        opacity_step_ = -opacity_step_;
        opacity_ = 0.0f;
        if (fade_callback_) {
            fade_callback_();
        }
    }
}

void Window::fade_out(float step, std::function<void()> callback) {
    opacity_step_ = -step;
    fade_callback_ = std::move(callback);
}

void Window::begin() {
    GraphicsGL::get().begin_frame();
}

void Window::end() {
    GraphicsGL::get().flush(opacity_);
    if (game_window_ == nullptr) {
        return;
    }
    if (screenshot_pending_) {
        screenshot_pending_ = false;
        capture_screenshot();
    }
    glfwSwapBuffers(game_window_);
}

bool Window::not_closed() const {
    return game_window_ != nullptr && glfwWindowShouldClose(game_window_) == GLFW_FALSE;
}

void Window::toggle_fullscreen() {
    const Configuration& config = Configuration::get();
    if (width_ >= config.get_desktop_width() || height_ >= config.get_desktop_height()) {
        return;
    }
    fullscreen_ = !fullscreen_;
    Configuration::get<Fullscreen>().set_bool(fullscreen_);
    if (!glfw_ready_) {
        return;
    }
    if (init_window().failed()) {
        std::cerr << "[Error] Failed to create window." << std::endl;
    }
    glfwPollEvents();
}

void Window::set_mouse_speed(int32_t percent) {
    if (percent < 0) {
        percent = Configuration::get<MouseSpeed>().get_byte();
    }
    const int32_t speed = mouse_speed_for_percent(percent);
    if (saved_mouse_speed_ < 0) {
        saved_mouse_speed_ = platform::system_mouse_speed();
    }
    mouse_speed_overridden_ = true;
    platform::set_system_mouse_speed(speed);
}

void Window::restore_mouse_speed() {
    if (saved_mouse_speed_ > 0) {
        platform::set_system_mouse_speed(saved_mouse_speed_);
    }
}

void Window::clip_cursor(GLFWwindow* window) {
    if (window == nullptr) {
        return;
    }
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    glfwGetWindowPos(window, &x, &y);
    glfwGetWindowSize(window, &width, &height);
    platform::confine_cursor(platform::ScreenRect{x, y, x + width, y + height});
}

std::string Window::get_clipboard() const {
    if (game_window_ == nullptr) {
        return {};
    }
    const char* text = glfwGetClipboardString(game_window_);
    return text != nullptr ? std::string(text) : std::string();
}

void Window::set_clipboard(const std::string& text) {
    if (game_window_ != nullptr) {
        glfwSetClipboardString(game_window_, text.c_str());
    }
}

void Window::take_screenshot() {
    if (game_window_ != nullptr) {
        screenshot_pending_ = true;
    }
}

void Window::capture_screenshot() {
    int width = 0;
    int height = 0;
    glfwGetFramebufferSize(game_window_, &width, &height);
    if (width <= 0 || height <= 0) {
        return;
    }
    // The back buffer of the frame just drawn is what the swap shows next;
    // the front buffer cannot be read back reliably after a swap.
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    GraphicsGL::get().backend().read_pixels(width, height, pixels.data());
    write_screenshot(Configuration::get<ScreenshotFolder>().get_string(), width, height, pixels.data(),
                     std::time(nullptr));
}

void Window::key_callback(GLFWwindow*, int key, int, int action, int) {
    if (action == GLFW_PRESS && is_crash_probe_key(key)) {
        crash_probe();
    }
    if (forwards_key(key, action)) {
        UI::get().send_key(key, action != GLFW_RELEASE);
    }
}

void Window::char_callback(GLFWwindow*, unsigned int codepoint) {
    UI::get().send_char(codepoint);
}

void Window::button_callback(GLFWwindow*, int button, int action, int) {
    if (button == GLFW_MOUSE_BUTTON_RIGHT && action == GLFW_PRESS) {
        UI::get().rightclick();
    } else if (button == GLFW_MOUSE_BUTTON_LEFT && action == GLFW_PRESS) {
        UI::get().send_cursor(true);
    } else if (button == GLFW_MOUSE_BUTTON_LEFT && action == GLFW_RELEASE) {
        if (Window::get().double_click_.release(DoubleClickDetector::Clock::now(),
                                                platform::system_double_click_time_ms())) {
            UI::get().doubleclick();
        }
        UI::get().send_cursor(false);
    }
}

void Window::cursor_callback(GLFWwindow*, double x, double y) {
    const Window& window = Window::get();
    if (window.client_width_ > 0 && window.client_height_ > 0) {
        UI::get().send_cursor(cursor_to_ui(x, y, window.client_width_, window.client_height_));
    }
}

void Window::focus_callback(GLFWwindow*, int focused) {
    Window& window = Window::get();
    const bool gained = focused == GLFW_TRUE;
    if (gained) {
        if (fullscreen_setting()) {
            window.clip_cursor(window.game_window_);
        }
        if (window.mouse_speed_overridden_) {
            window.set_mouse_speed(-1);
        }
    } else {
        platform::release_cursor_confinement();
        window.restore_mouse_speed();
    }
    UI::get().focus(gained);
}

void Window::scroll_callback(GLFWwindow*, double, double y) {
    UI::get().send_scroll(y);
}

void Window::close_callback(GLFWwindow* window) {
    UI::get().send_close();
    // Closing is the UI's decision (the game asks the player first).
    glfwSetWindowShouldClose(window, GLFW_FALSE);
}

std::string build_stamp() {
    const auto local = platform::executable_write_time_local();
    if (!local) {
        return {};
    }
    char text[64] = {};
    std::snprintf(text, sizeof text, "  build %04d-%02d-%02d %02d:%02d", local->tm_year + 1900, local->tm_mon + 1,
                  local->tm_mday, local->tm_hour, local->tm_min);
    return text;
}

}  // namespace pq

/*
 * Shows the waiting box and, when its button is pressed, reconnects the session, closes the box
 * and then runs the caller's action.
 */
#include "ui/windows/login/ui_login_wait.h"

#include "data/nx/nx_files.h"
#include "net/session.h"
#include "render/texture.h"
#include "ui/windows/login/login_layout.h"

#include <memory>
#include <utility>

namespace pq {

namespace {

constexpr Point<int16_t> BASE_POINT = {270, 230};

}  // namespace

UILoginWait::UILoginWait() : UILoginWait(std::function<void()>()) {}

UILoginWait::UILoginWait(std::function<void()> action)
    : UIElement(BASE_POINT + login_layout_offset(), {}), action_(std::move(action)) {
    const NxNode loading = nx_ui["Login.img"]["Notice"]["Loading"];
    sprites.emplace_back(loading["backgrnd"], DrawParams(Point<int16_t>(0, 0)));
    sprites.emplace_back(loading["circle"], DrawParams(Point<int16_t>(130, 70)));
    buttons[BT_CANCEL] = std::make_unique<PelkoButton>(nx_ui["Login.img"]["Notice"]["BtCancel"], Point<int16_t>(100, 106));
    dimension = Texture(loading["backgrnd"]).get_dimensions();
}

// The id is ignored because cancel is the only button built.
Button::State UILoginWait::button_pressed(uint16_t) {
    Session::get().reconnect();
    deactivate();
    // The default constructor leaves the action empty, and calling an empty std::function would
    // throw std::bad_function_call.
    if (action_)
        action_();
    return Button::NORMAL;
}

}  // namespace pq

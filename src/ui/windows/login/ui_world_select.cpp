/*
 * Collects the worlds one by one and, once the list is finished, either enters the first usable
 * one or shows the scene. Entering stores the choice in the configuration, puts up a waiting box
 * and requests the character list. The scene is designed for 800 by 600; the constructor derives
 * one scale and one offset from the screen size, and to_screen applies them. add_world calls must
 * come before finish_list, which reads what they gathered.
 */
#include "ui/windows/login/ui_world_select.h"

#include "app/core/configuration.h"
#include "app/core/settings.h"
#include "audio/sound.h"
#include "data/nx/nx_files.h"
#include "ui/framework/ui.h"
#include "ui/windows/login/login_packets.h"
#include "ui/windows/login/ui_login.h"
#include "ui/windows/login/ui_login_wait.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace pq {

namespace {

// Back to the login window from the waiting box of an entered world.
void return_to_login() {
    // With no login window to return to, nothing is removed and the world select window stays.
    if (UILogin* login = UI::get().get_element<UILogin>()) {
        UI::get().remove(UIElement::WORLDSELECT);
        login->enable_fields();
    }
}

}  // namespace

UIWorldSelect::UIWorldSelect() : UIElement({0, 0}, {CENTER_FRAME_WIDTH, CENTER_FRAME_HEIGHT}) {
    // Text that is not a number gives channel 0. Whether the chosen world has this channel is
    // checked later, in finish_list.
    channel = static_cast<uint8_t>(parse_int_or(Configuration::get<DefaultChannel>().get_string(), 0));

    const Point<int16_t> screen = ui_screen_size();
    const float width = screen.x();
    const float height = screen.y();
    // The smaller ratio makes the whole design fit, and the rest of the screen is split evenly on
    // both sides. On 1600 by 900 the ratios are 1.5 and 2, so the scale is 1.5, the design is 1200
    // wide and the offset is (200, 0).
    fit_scale = std::min(height / 600.0f, width / 800.0f);
    offset = {static_cast<int16_t>((width - 800.0f * fit_scale) * 0.5f),
              static_cast<int16_t>((height - 600.0f * fit_scale) * 0.5f)};

    version = Text(Text::REGULAR_11, Text::LEFT, Text::KHAKI_GREY, "Ver. " + Configuration::get().get_version(), 0,
                   true);

    const NxNode city = nx_map.resolve("Obj/login.img/WorldSelect/neoCity");
    background = Texture(city["0"]["0"]);
    if (background.is_valid() && background.width() > 0 && background.height() > 0) {
        // The backdrop covers the screen; its foot stays near the bottom.
        const float cover = std::max(height / 600.0f, width / 800.0f);
        // These factors depend on the bitmap's own size, so any size of art is stretched to the
        // same area. On 1600 by 900 cover is 2 and the area is 1600 by 1200; three quarters of the
        // 300 surplus rows, 225, go off the top and 75 off the bottom.
        const float xscale = cover * 800.0f / background.width();
        const float yscale = cover * 600.0f / background.height();
        const auto y = static_cast<int16_t>(
            std::floor(background.get_origin().y() * yscale + 0.75f * (height - background.height() * yscale)));
        background_params = DrawParams(Point<int16_t>(static_cast<int16_t>(screen.x() / 2), y), xscale, yscale);
    }

    const struct {
        const char* name;
        int16_t x, y;
    } objects[] = {{"2", 655, 470}, {"1", 703, 492}, {"3", 90, 555}, {"4", 200, 480}, {"5", 310, 505}};
    for (const auto& object : objects)
        if (city[object.name].exists())
            sprites.emplace_back(city[object.name], DrawParams(to_screen(object.x, object.y), fit_scale, fit_scale));

    const NxNode login = nx_ui["Login.img"];
    signboard = Texture(login["WorldSelect"]["signboard"]["0"]["0"]);
    step = Texture(login["Common"]["step"]["1"]);
    scroll = Texture(login["WorldSelect"]["scroll"]["0"]["0"]);

    buttons[BT_VIEWALL] = std::make_unique<PelkoButton>(login["WorldSelect"]["BtViewAll"], to_screen(8, 53));
    // The two view buttons share one place, so exactly one of them may be active. button_pressed
    // keeps this by swapping them.
    buttons[BT_VIEWALL]->set_active(false);
    buttons[BT_VIEWCHOICE] = std::make_unique<PelkoButton>(login["WorldSelect"]["BtViewChoice"], to_screen(8, 53));
    if (login["Common"]["BtExit"].exists())
        buttons[BT_EXIT] = std::make_unique<PelkoButton>(login["Common"]["BtExit"], to_screen(8, 515));
    // Runs after the last button is added; one created later would keep its unscaled size.
    for (auto& [id, button] : buttons)
        button->set_scale(fit_scale);
}

Point<int16_t> UIWorldSelect::to_screen(int16_t x, int16_t y) const {
    // The scaled coordinate is cut to a whole pixel before the offset is added. With scale 1.5 and
    // offset (200, 0), the point (8, 53) becomes (212, 79).
    return {static_cast<int16_t>(offset.x() + static_cast<int16_t>(x * fit_scale)),
            static_cast<int16_t>(offset.y() + static_cast<int16_t>(y * fit_scale))};
}

void UIWorldSelect::draw(float alpha) const {
    if (!active)
        return;
    if (background.is_valid())
        background.draw(background_params);
    draw_sprites(alpha);
    scroll.draw(DrawParams(to_screen(143, 100), fit_scale, fit_scale));
    signboard.draw(DrawParams(to_screen(400, 80), fit_scale, fit_scale));
    step.draw(DrawParams(to_screen(40, 0), fit_scale, fit_scale));
    draw_buttons(alpha);
    version.draw(DrawParams(Point<int16_t>(static_cast<int16_t>(offset.x() + static_cast<int16_t>(707 * fit_scale)),
                                           static_cast<int16_t>(offset.y() + static_cast<int16_t>(fit_scale)))));
}

Button::State UIWorldSelect::button_pressed(uint16_t buttonid) {
    if (buttonid == BT_VIEWALL || buttonid == BT_VIEWCHOICE) {
        buttons[buttonid]->set_active(false);
        buttons[buttonid == BT_VIEWALL ? BT_VIEWCHOICE : BT_VIEWALL]->set_active(true);
    } else if (buttonid == BT_EXIT) {
        UI::get().quit();
    }
    return Button::NORMAL;
}

void UIWorldSelect::add_world(WorldEntry entry) {
    worlds.push_back(std::move(entry));
}

bool UIWorldSelect::finish_list() {
    // Worlds are tried in the order they were added. With channel counts 0, 3 and 5 the second is
    // taken; a remembered channel 3 is then out of range, since channels count from 0, and becomes
    // 0.
    const auto found = std::find_if(worlds.begin(), worlds.end(),
                                    [](const WorldEntry& entry) { return entry.channel_count >= 1; });
    if (found == worlds.end()) {
        make_active();
        return false;
    }
    world = found->world_id;
    if (channel >= found->channel_count)
        channel = 0;
    deactivate();
    enter_world();
    return true;
}

void UIWorldSelect::enter_world() {
    Configuration::get().set_world(world);
    Configuration::get().set_channel(channel);
    UI::get().emplace<UILoginWait>(return_to_login);
    const UILoginWait* wait = UI::get().get_element<UILoginWait>();
    // The request is sent only when the waiting box is really up and active.
    if (wait != nullptr && wait->is_active())
        charlist_request_packet(world, channel).dispatch();
}

void UIWorldSelect::leave() {
    // The window is only hidden here; its worlds and the chosen channel stay readable.
    deactivate();
    Sound(Sound::ScrollUp).play();
}

}  // namespace pq

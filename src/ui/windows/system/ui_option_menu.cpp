/*
 * Edits the game options in values_ and boxes_, a working pair that load_settings() fills from the
 * Configuration and copies to a saved pair. send_cursor() turns presses into slider moves and box
 * flips, and draw() shows the working pair. OK or Enter runs apply(), which writes the pair out
 * and makes it the new saved one; Cancel or Escape runs revert(), which copies the saved pair
 * back. Only the volumes reach the host before OK, so revert() has to send them again.
 */
#include "ui/windows/system/ui_option_menu.h"

#include "app/core/configuration.h"
#include "data/nx/nx_files.h"
#include "ui/framework/ui.h"
#include "ui/framework/ui_state_game.h"
#include "ui/widgets/key_mapping.h"

#include <algorithm>
#include <string>

namespace pq {

namespace {
namespace option_menu_parts {

// How far around a slider's track and a box's square a press still hits.
constexpr int16_t SLIDER_REACH = 10;
// The reach is lopsided because BOX_CORNERS holds corners, not centres: the box at (69, 94) takes
// presses from x 67 to 83 and y 92 to 108, both ends included.
constexpr int16_t BOX_REACH_BEFORE = 2;
constexpr int16_t BOX_REACH_AFTER = 14;
// The value label stands this far right of the track and above its row.
constexpr int16_t LABEL_GAP = 14;
constexpr int16_t LABEL_RISE = 6;

// MP_WARNING has no case of its own and is answered by the default, so a slider added to the enum
// needs a case here or it would show the MP warning.
SettingEntry& slider_setting(size_t index) {
    switch (index) {
    case UIOptionMenu::GRAPHICS:
        return Configuration::get<GraphicsQuality>();
    case UIOptionMenu::EFFECTS:
        return Configuration::get<EffectsQuality>();
    case UIOptionMenu::MUSIC:
        return Configuration::get<BGMVolume>();
    case UIOptionMenu::SOUND:
        return Configuration::get<SFXVolume>();
    case UIOptionMenu::MOUSE:
        return Configuration::get<MouseSpeed>();
    case UIOptionMenu::HP_WARNING:
        return Configuration::get<HPWarning>();
    default:
        return Configuration::get<MPWarning>();
    }
}

// move_slider() already stays within 0 to 100, so the cap can only matter for a value that came
// from load_settings().
void write_percent(SettingEntry& setting, uint8_t value) {
    setting.set_byte(std::min<uint8_t>(value, 100));
}

}  // namespace option_menu_parts
}  // namespace

UIOptionMenu::UIOptionMenu() : UIDragElement<PosOPTIONMENU>(Point<int16_t>(WIDTH, 20)) {
    const Point<int16_t> screen = ui_screen_size();
    // On an 800 by 600 screen the corner lands at (258, 55).
    position = {static_cast<int16_t>((screen.x() - WIDTH) / 2), static_cast<int16_t>((screen.y() - HEIGHT) / 2)};
    dimension = {WIDTH, HEIGHT};

    const NxNode art = nx_ui["UIWindow2.img"]["OptionMenu"];
    // Without the art there are no buttons to click, but Enter and Escape still work, since
    // send_key() does not look at the buttons.
    if (art.exists()) {
        for (const char* background : {"backgrnd", "backgrnd2", "backgrnd3"})
            sprites.emplace_back(art[background]);
        buttons[BT_OK] = std::make_unique<PelkoButton>(art["BtOK"]);
        buttons[BT_CANCEL] = std::make_unique<PelkoButton>(art["BtCancle"]);
        thumb_ = Texture(art["scroll"]["0"]);
        thumb_grabbed_ = Texture(art["scroll"]["2"]);
        check_ = Texture(art["check"]);
    }
    for (Text& text : value_texts_)
        text = Text(Text::REGULAR_11, Text::LEFT, Text::BLACK);
    load_settings();
}

void UIOptionMenu::load_settings() {
    using namespace option_menu_parts;
    for (size_t i = 0; i < NUM_SLIDERS; ++i)
        values_[i] = slider_setting(i).get_percent();
    boxes_[CHOICE_A] = false;
    boxes_[CHOICE_B] = true;
    // The box is the inverse of the setting; apply() turns it back.
    boxes_[WINDOWED] = !Configuration::get<Fullscreen>().get_bool();
    boxes_[MUSIC_MUTED] = false;
    boxes_[SOUND_MUTED] = false;
    boxes_[SHAKE] = Configuration::get<ScreenShake>().get_bool();
    boxes_[MINIMAP_SIMPLE] = Configuration::get<MiniMapSimpleMode>().get_bool();
    // Derived rather than read, so that exactly one of the pair is ticked.
    boxes_[MINIMAP_NORMAL] = !boxes_[MINIMAP_SIMPLE];
    boxes_[WHISPERS] = Configuration::get<AllowWhisper>().get_bool();
    boxes_[PARTY_INVITES] = Configuration::get<AllowPartyInvite>().get_bool();
    // Copied last, when the working pair is complete.
    saved_values_ = values_;
    saved_boxes_ = boxes_;
}

void UIOptionMenu::draw(float alpha) const {
    using namespace option_menu_parts;
    draw_sprites(alpha);
    const Point<int16_t> corner = get_position();
    for (size_t i = 0; i < NUM_SLIDERS; ++i) {
        const SliderRow& row = SLIDER_ROWS[i];
        // Multiplying before dividing keeps the fraction: graphics at 50 lands 95 + 110 * 50 / 100
        // = 150 pixels from the window's left edge.
        const Point<int16_t> at(static_cast<int16_t>(corner.x() + row.x + row.width * values_[i] / 100),
                                static_cast<int16_t>(corner.y() + row.y));
        if (static_cast<int16_t>(i) == grabbed_ && thumb_grabbed_.is_valid())
            thumb_grabbed_.draw(DrawParams(at));
        else
            thumb_.draw(DrawParams(at));
        // The label is rewritten at each draw, so a slider change need not update it; value_texts_
        // is mutable for this.
        value_texts_[i].change_text(std::to_string(values_[i]) + "%");
        value_texts_[i].draw(DrawParams(Point<int16_t>(static_cast<int16_t>(corner.x() + row.x + row.width + LABEL_GAP),
                                                       static_cast<int16_t>(corner.y() + row.y - LABEL_RISE))));
    }
    if (check_.is_valid())
        for (size_t j = 0; j < NUM_BOXES; ++j)
            if (boxes_[j])
                check_.draw(DrawParams(corner + BOX_CORNERS[j]));
    draw_buttons(alpha);
}

// Muting leaves values_ alone, so unticking the box brings the slider's level back.
uint8_t UIOptionMenu::heard_music() const {
    return boxes_[MUSIC_MUTED] ? 0 : values_[MUSIC];
}

uint8_t UIOptionMenu::heard_sound() const {
    return boxes_[SOUND_MUTED] ? 0 : values_[SOUND];
}

void UIOptionMenu::apply_volumes() const {
    // Effects go first and music second; both are bytes, so swapped arguments would still compile.
    UI::get().host().set_volumes(heard_sound(), heard_music());
}

void UIOptionMenu::move_slider(size_t index, int16_t dx) {
    const SliderRow& row = SLIDER_ROWS[index];
    // Clamping first lets a drag run past either end. On the music slider dx 120 is 25 of 65
    // pixels and gives 25 * 100 / 65 = 38, while dx 200 is held at 65 and gives 100.
    const int32_t along = std::clamp<int32_t>(dx - row.x, 0, row.width);
    values_[index] = static_cast<uint8_t>(along * 100 / row.width);
    // A muted slider moves silently; its new level is heard once the mute box is unticked.
    if ((index == MUSIC && !boxes_[MUSIC_MUTED]) || (index == SOUND && !boxes_[SOUND_MUTED]))
        apply_volumes();
}

void UIOptionMenu::flip_box(size_t index) {
    // The two pairs act as radio buttons: pressing the ticked box of a pair changes nothing. The
    // other boxes toggle on their own.
    switch (index) {
    case CHOICE_A:
    case CHOICE_B:
        boxes_[CHOICE_A] = index == CHOICE_A;
        boxes_[CHOICE_B] = index == CHOICE_B;
        break;
    case MINIMAP_NORMAL:
    case MINIMAP_SIMPLE:
        boxes_[MINIMAP_NORMAL] = index == MINIMAP_NORMAL;
        boxes_[MINIMAP_SIMPLE] = index == MINIMAP_SIMPLE;
        break;
    default:
        boxes_[index] = !boxes_[index];
        if (index == MUSIC_MUTED || index == SOUND_MUTED)
            apply_volumes();
        break;
    }
}

Cursor::State UIOptionMenu::send_cursor(bool pressed, Point<int16_t> cursor) {
    using namespace option_menu_parts;
    if (!pressed) {
        grabbed_ = -1;
        return UIDragElement<PosOPTIONMENU>::send_cursor(false, cursor);
    }
    const Point<int16_t> corner = get_position();
    const auto dx = static_cast<int16_t>(cursor.x() - corner.x());
    const auto dy = static_cast<int16_t>(cursor.y() - corner.y());
    // A held thumb follows the cursor's x alone, so it stays grabbed when the cursor leaves its
    // row. Testing this before the hit areas keeps the drag from seizing another slider or
    // flipping a box on its way.
    if (grabbed_ >= 0) {
        move_slider(static_cast<size_t>(grabbed_), dx);
        return Cursor::CLICKING;
    }
    // While the window itself is being dragged, passing over a slider or box must not change it.
    if (!dragged) {
        for (size_t i = 0; i < NUM_SLIDERS; ++i) {
            const SliderRow& row = SLIDER_ROWS[i];
            // For graphics this is x 85 to 215 and y 20 to 40. Rows are at least 30 apart, so the
            // bands of two sliders never overlap.
            if (dx >= row.x - SLIDER_REACH && dx <= row.x + row.width + SLIDER_REACH && dy >= row.y - SLIDER_REACH &&
                dy <= row.y + SLIDER_REACH) {
                grabbed_ = static_cast<int16_t>(i);
                move_slider(i, dx);
                return Cursor::CLICKING;
            }
        }
        for (size_t j = 0; j < NUM_BOXES; ++j) {
            const Point<int16_t> box = BOX_CORNERS[j];
            if (dx >= box.x() - BOX_REACH_BEFORE && dx <= box.x() + BOX_REACH_AFTER &&
                dy >= box.y() - BOX_REACH_BEFORE && dy <= box.y() + BOX_REACH_AFTER) {
                flip_box(j);
                return Cursor::CANCLICK;
            }
        }
    }
    return UIDragElement<PosOPTIONMENU>::send_cursor(true, cursor);
}

Button::State UIOptionMenu::button_pressed(uint16_t id) {
    if (id == BT_OK) {
        apply();
        deactivate();
    } else if (id == BT_CANCEL) {
        revert();
        deactivate();
    }
    return Button::NORMAL;
}

void UIOptionMenu::send_key(int32_t keycode, bool pressed, bool escape) {
    if (!pressed)
        return;
    if (escape) {
        revert();
        deactivate();
    } else if (keycode == KeyAction::RETURN) {
        button_pressed(BT_OK);
    }
}

void UIOptionMenu::apply() {
    using namespace option_menu_parts;
    UIHost& host = UI::get().host();
    // The slider levels are stored even when muted; a mute reaches only the host, through
    // apply_volumes().
    write_percent(Configuration::get<BGMVolume>(), values_[MUSIC]);
    write_percent(Configuration::get<SFXVolume>(), values_[SOUND]);
    write_percent(Configuration::get<GraphicsQuality>(), values_[GRAPHICS]);
    write_percent(Configuration::get<EffectsQuality>(), values_[EFFECTS]);
    write_percent(Configuration::get<MouseSpeed>(), values_[MOUSE]);
    host.set_mouse_speed(values_[MOUSE]);
    write_percent(Configuration::get<HPWarning>(), values_[HP_WARNING]);
    write_percent(Configuration::get<MPWarning>(), values_[MP_WARNING]);

    const bool fullscreen = !boxes_[WINDOWED];
    // The host call flips the mode and is given no target, so it may run only on a real change;
    // otherwise each OK would switch the mode.
    if (fullscreen != Configuration::get<Fullscreen>().get_bool()) {
        Configuration::get<Fullscreen>().set_bool(fullscreen);
        host.toggle_fullscreen();
    }

    Configuration::get<ScreenShake>().set_bool(boxes_[SHAKE]);

    // Read before it is overwritten, because the comparison below needs the old mode. In a state
    // other than UIStateGame the cast gives null and only the setting changes.
    const bool was_simple = Configuration::get<MiniMapSimpleMode>().get_bool();
    Configuration::get<MiniMapSimpleMode>().set_bool(boxes_[MINIMAP_SIMPLE]);
    // The minimap reads its mode when it is built.
    if (was_simple != boxes_[MINIMAP_SIMPLE])
        if (auto* game = dynamic_cast<UIStateGame*>(&UI::get().get_state()))
            game->reopen_start_window(MINIMAP);

    Configuration::get<AllowWhisper>().set_bool(boxes_[WHISPERS]);
    Configuration::get<AllowPartyInvite>().set_bool(boxes_[PARTY_INVITES]);

    apply_volumes();
    Configuration::get().save();

    // From here on revert() returns to what was just confirmed.
    saved_values_ = values_;
    saved_boxes_ = boxes_;
}

void UIOptionMenu::revert() {
    values_ = saved_values_;
    boxes_ = saved_boxes_;
    apply_volumes();
}

}  // namespace pq

/*
 * Draws icons with their counts and tracks whether one is being dragged; what a drop does is left
 * to the Type object given at construction. start_drag sets the state that draw and dragdraw read,
 * and the drop methods leave it set until reset is called. Drawing goes through the virtual
 * get_texture, so StatefulIcon changes the picture without drawing code of its own.
 */
#include "ui/widgets/icon.h"

#include "data/nx/nx_files.h"
#include "render/draw_params.h"
#include "ui/widgets/button_sound.h"
#include "ui/widgets/charset.h"

#include <optional>
#include <string>
#include <utility>

namespace pq {

namespace {

constexpr Point<int16_t> ICON_SHIFT(0, 32);

// The digits of every icon's count, loaded the first time a count is drawn.
std::optional<Charset>& count_charset_slot() {
    static std::optional<Charset> charset;
    return charset;
}

// The UI archive must be open at the first call. The returned reference is good only until
// reload_count_digits empties the slot.
const Charset& count_charset() {
    std::optional<Charset>& charset = count_charset_slot();
    if (!charset)
        charset.emplace(nx_ui["Basic.img"]["ItemNo"], Charset::LEFT);
    return *charset;
}

}  // namespace

void Icon::reload_count_digits() {
    count_charset_slot().reset();
}

Icon::Icon() : type_(std::make_unique<NullType>()) {}

// A null type becomes a NullType, so the other methods can call type_ without a check.
Icon::Icon(std::unique_ptr<Type> type, Texture texture, int16_t count)
    : type_(type ? std::move(type) : std::make_unique<NullType>()),
      show_count_(count >= 0),
      count_(count),
      texture_(std::move(texture)) {
    texture_.shift_origin(ICON_SHIFT);
}

void Icon::draw(Point<int16_t> position) const {
    get_texture().draw(DrawParams(position, dragged_ ? 0.5f : 1.0f));
    if (show_count_) {
        count_charset().draw_spaced(std::to_string(count_), 1,
                                    DrawParams(position + Point<int16_t>(0, 20), 1.0f));
    }
}

void Icon::dragdraw(Point<int16_t> cursor) const {
    if (dragged_) {
        // Keeps the grabbed point under the mouse: taken at (10, 12) with the cursor at (200,
        // 100), the picture is drawn at (190, 88).
        get_texture().draw(DrawParams(cursor - cursor_offset_, 0.5f));
    }
}

void Icon::start_drag(Point<int16_t> offset) {
    cursor_offset_ = offset;
    dragged_ = true;
    play_widget_sound(WidgetSound::DRAG_START);
}

bool Icon::drop_on_items(uint8_t tab, uint16_t equip_slot, int16_t slot, bool equip) const {
    const bool taken = type_->drop_on_items(tab, equip_slot, slot, equip);
    if (taken) {
        play_widget_sound(WidgetSound::DRAG_END);
    }
    return taken;
}

void Icon::set_count(int16_t count) {
    count_ = count;
    type_->set_count(count);
}

// The base is initialised before the members, so normal is copied there before it is moved into
// textures_. The base shifts only its own copy, hence the loop for these three.
StatefulIcon::StatefulIcon(std::unique_ptr<Type> type, Texture normal, Texture disabled, Texture mouseover)
    : Icon(std::move(type), normal, -1), textures_{std::move(normal), std::move(disabled), std::move(mouseover)} {
    for (Texture& texture : textures_) {
        texture.shift_origin(ICON_SHIFT);
    }
}

Texture StatefulIcon::get_texture() const {
    // A state value above 2 falls back to the normal look instead of indexing past the array.
    return state_ <= MOUSEOVER ? textures_[state_] : textures_[NORMAL];
}

}  // namespace pq

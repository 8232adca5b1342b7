#include "ui/windows/hud/ui_buff_list.h"

#include "app/string_utils.h"
#include "data/cache/item_data.h"
#include "data/cache/skill_data.h"
#include "data/nx/nx_files.h"
#include "render/draw_params.h"
#include "ui/framework/ui.h"
#include "ui/windows/hud/buff_list_requests.h"

#include <algorithm>
#include <limits>
#include <string>

namespace pq {

namespace {

// The item of an item buff (-n); 0 for a skill buff or an id with no item.
int32_t buff_item_of(int32_t buff_id) {
    if (buff_id >= 0 || buff_id == std::numeric_limits<int32_t>::min())
        return 0;
    return -buff_id;
}

Texture buff_icon_of(int32_t buff_id) {
    if (buff_id > 0)
        return Texture(nx_skill[zero_pad(buff_id / 10000, 3) + ".img"]["skill"][zero_pad(buff_id, 7)]["icon"]);
    if (const int32_t item = buff_item_of(buff_id); item != 0)
        return ItemData::get(item).get_icon(true);
    return {};
}

std::string buff_name_of(int32_t buff_id) {
    if (buff_id > 0)
        return SkillData::get(buff_id).get_name();
    if (const int32_t item = buff_item_of(buff_id); item != 0)
        return ItemData::get(item).get_name();
    return {};
}

// The icon at anchor (x, y) takes the 32 x 32 area above its anchor line,
// one pixel wider on the left and one taller at the bottom.
bool in_buff_icon_box(Point<int16_t> cursor, int32_t x, int32_t y) {
    return cursor.x() >= x - 1 && cursor.x() <= x + 31 && cursor.y() >= y - 31 && cursor.y() <= y + 1;
}

float buff_opacity(float before, float now, float alpha) {
    if (alpha <= 0.0f || before == now)
        return before;
    if (alpha >= 1.0f)
        return now;
    return (1.0f - alpha) * before + alpha * now;
}

}  // namespace

UIBuffList::BuffIcon::BuffIcon(int32_t id, int32_t duration)
    : icon(buff_icon_of(id)),
      // Fully covered when the blinking starts; a short buff is covered at once.
      cover(IconCover::GROW, std::max(duration, 0) - BLINK_TIME),
      buff_id(id),
      remaining(std::max(duration, 0)) {}

UIBuffList::UIBuffList() {
    const Point<int16_t> screen = ui_screen_size();
    update_screen(screen.x(), screen.y());
}

void UIBuffList::update_screen(int16_t width, int16_t) {
    const auto x = static_cast<int16_t>(width - RIGHT_MARGIN);
    position = {x, TOP};
    dimension = {x, ICON_SPACING};
}

void UIBuffList::draw(float alpha) const {
    int32_t x = position.x();
    const int16_t y = position.y();
    for (const BuffIcon& buff : icons_) {
        const auto at = Point<int16_t>(static_cast<int16_t>(x), y);
        buff.icon.draw(DrawParams(at, buff_opacity(buff.opacity_before, buff.opacity, alpha)));
        buff.cover.draw(Point<int16_t>(static_cast<int16_t>(x + 1), static_cast<int16_t>(y - 31)), alpha);
        x -= ICON_SPACING;
    }
}

void UIBuffList::update() {
    for (BuffIcon& buff : icons_) {
        if (buff.remaining <= BLINK_TIME) {
            // The bound test looks at the opacity before the step, so each
            // swing passes its bound by one step.
            buff.opacity_before = buff.opacity;
            buff.opacity += buff.opacity_step;
            if ((buff.opacity_step < 0.0f && buff.opacity_before <= 0.0f) ||
                (buff.opacity_step > 0.0f && buff.opacity_before >= 1.0f))
                buff.opacity_step = -buff.opacity_step;
        }
        buff.cover.update();
        buff.remaining -= 8;
    }
    std::erase_if(icons_, [](const BuffIcon& buff) { return buff.remaining < 8; });
}

void UIBuffList::add_buff(int32_t buff_id, int32_t duration) {
    remove_buff(buff_id);
    icons_.emplace_back(buff_id, duration);
}

void UIBuffList::remove_buff(int32_t buff_id) {
    std::erase_if(icons_, [buff_id](const BuffIcon& buff) { return buff.buff_id == buff_id; });
}

int32_t UIBuffList::icon_at(Point<int16_t> cursor) const {
    int32_t x = position.x();
    for (const BuffIcon& buff : icons_) {
        if (in_buff_icon_box(cursor, x, position.y()))
            return buff.buff_id;
        x -= ICON_SPACING;
    }
    return 0;
}

bool UIBuffList::is_in_range(Point<int16_t> cursor) const {
    return icon_at(cursor) != 0;
}

void UIBuffList::rightclick(Point<int16_t> cursor) {
    const int32_t buff_id = icon_at(cursor);
    if (buff_id == 0)
        return;
    UI::get().host().send_packet(cancel_buff_packet(buff_id));
    // The icon goes at once; the server's cancel then finds nothing to remove.
    remove_buff(buff_id);
}

Cursor::State UIBuffList::send_cursor(bool clicked, Point<int16_t> cursor) {
    if (const int32_t buff_id = icon_at(cursor); buff_id != 0) {
        if (std::string name = buff_name_of(buff_id); !name.empty())
            UI::get().show_text(Tooltip::BUFFLIST, std::move(name));
        return Cursor::IDLE;
    }
    UI::get().clear_tooltip(Tooltip::BUFFLIST);
    return UIElement::send_cursor(clicked, cursor);
}

}  // namespace pq

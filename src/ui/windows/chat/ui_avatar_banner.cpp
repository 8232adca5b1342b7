/*
 * Shows a received avatar megaphone in the top-right corner until its time runs out. set_message
 * replaces the whole content, restarts the countdown and activates the banner; update counts down
 * and deactivates it. Lines are placed in three row slots, and a tall line uses up the slots below
 * it.
 */
#include "ui/windows/chat/ui_avatar_banner.h"

#include "data/nx/nx_files.h"
#include "render/draw_params.h"

#include <cstddef>
#include <utility>

namespace pq {

namespace {

constexpr int16_t BANNER_LINE_ROWS[UIAvatarBanner::LINE_SLOTS] = {20, 52, 84};
constexpr int16_t BANNER_LINE_X = 156;

// Row slots a line of this height takes.
int banner_slots_of(int16_t height) {
    if (height <= 22)
        return 1;
    if (height <= 36)
        return 2;
    return 3;
}

// On a screen 800 wide the left edge is at 579. The banner is 225 wide, so its last 4 pixels lie
// beyond the screen edge.
int16_t banner_left(int16_t screen_width) {
    return static_cast<int16_t>(screen_width - UIAvatarBanner::RIGHT_INSET);
}

}  // namespace

const char* avatar_megaphone_skin(int32_t item_id) {
    switch (item_id) {
        case 5390001:
            return "Bright";
        case 5390002:
            return "Heart";
        case 5390005:
            return "Tiger1";
        case 5390006:
            return "Tiger2";
        default:
            return "Burning";
    }
}

UIAvatarBanner::UIAvatarBanner()
    : UIElement({banner_left(ui_screen_size().x()), TOP}, {WIDTH, HEIGHT}),
      sender_name_(Text::BOLD_12, Text::CENTER, Text::WHITE, "", 200, true) {}

void UIAvatarBanner::set_message(const std::string& sender, const std::vector<std::string>& lines,
                                 int32_t item_id, int32_t duration, const LookEntry& look) {
    const NxNode art = nx_map["MapHelper.img"]["AvatarMegaphone"];
    skin_ = Animation(art[avatar_megaphone_skin(item_id)]);
    name_plate_ = Texture(art["name"]["1"]);
    sender_name_.change_text(sender);
    // The old lines must go first, or they would stay above the new ones. Empty lines are not
    // stored, so indices into lines_ can differ from those of the received list.
    lines_.clear();
    for (const std::string& line : lines)
        if (!line.empty())
            // What players wrote is shown as it stands, never as markup.
            lines_.emplace_back(Text::REGULAR_11, Text::CENTER, Text::BLACK, Text::NONE, line, LINE_WIDTH, false);
    look_ = std::make_unique<CharLook>(look);
    remaining_ = duration > 0 ? duration : DEFAULT_DURATION;
    // Taken from the current screen width each time a message arrives.
    position = {banner_left(ui_screen_size().x()), TOP};
    make_active();
}

std::vector<std::pair<size_t, int16_t>> UIAvatarBanner::shown_lines() const {
    std::vector<std::pair<size_t, int16_t>> shown;
    int slot = 0;
    // With heights 30, 15 and 15 the first line takes slots 0 and 1, the second is drawn at row 84
    // and the third is left out. Only the starting slot is checked, so a tall line may still start
    // in the last one.
    for (size_t i = 0; i < lines_.size() && slot < LINE_SLOTS; ++i) {
        shown.emplace_back(i, BANNER_LINE_ROWS[static_cast<size_t>(slot)]);
        slot += banner_slots_of(lines_[i].height());
    }
    return shown;
}

void UIAvatarBanner::draw(float alpha) const {
    const Point<int16_t> at = position;
    skin_.draw(DrawParams(at), alpha);
    name_plate_.draw(DrawParams(at + Point<int16_t>(34, -6)));
    sender_name_.draw(DrawParams(at + Point<int16_t>(112, -10)));
    // There is no look until the first set_message.
    if (look_)
        look_->draw_at(at + Point<int16_t>(70, 92), false, Stance::STAND1, Expression::DEFAULT);
    // The same walk as shown_lines, without building its list every frame.
    int slot = 0;
    // Must stay in step with shown_lines, or that list no longer tells what is drawn.
    for (size_t i = 0; i < lines_.size() && slot < LINE_SLOTS; ++i) {
        lines_[i].draw(DrawParams(at + Point<int16_t>(BANNER_LINE_X, BANNER_LINE_ROWS[static_cast<size_t>(slot)])));
        slot += banner_slots_of(lines_[i].height());
    }
}

void UIAvatarBanner::update() {
    UIElement::update();
    skin_.update();
    // Each update takes off 8, so the default 10000 lasts 1250 updates. The outer test lets
    // deactivate run once per message, since remaining_ is then 0 or less.
    if (remaining_ > 0) {
        remaining_ -= 8;
        if (remaining_ <= 0)
            deactivate();
    }
}

// Only the width matters, because the banner hangs at a fixed distance from the top.
void UIAvatarBanner::update_screen(int16_t width, int16_t) {
    position = {banner_left(width), TOP};
}

}  // namespace pq

/*
 * Draws, orders and answers input for a list of players who can be invited to the party. Each draw
 * calls refresh_candidates, which gathers, dedupes and sorts the rows and gives the shown ones
 * their button boxes; send_cursor then tests the cursor against those same rows, so the mouse
 * works on the list as last drawn. The header buttons only change the sort key, the direction and
 * the first row, and the next draw applies them. A row's button, the name button and the Return
 * key all end in invite, which sends the packet.
 */
#include "ui/windows/party/ui_party_invite.h"

#include "character/social/buddy_list.h"
#include "character/social/party.h"
#include "character/stats/job.h"
#include "data/nx/nx_files.h"
#include "render/draw_params.h"
#include "ui/widgets/key_mapping.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace pq {

namespace {

constexpr int16_t INVITE_WIDTH = 264;
constexpr int16_t INVITE_HEIGHT = 382;
constexpr int16_t INVITE_ROW_STEP = 20;
constexpr size_t INVITE_NAME_LIMIT = 13;
// Left, right, top and bottom, relative to the window: the wheel moves the list only over x 11 to
// 202 and y 152 to 371, just left of the row buttons, which start at x 203.
constexpr Rectangle<int16_t> INVITE_WHEEL_AREA = {11, 202, 152, 371};

// All four edges count as inside, so even a box of zero size holds one point.
bool invite_box_holds(const Rectangle<int16_t>& box, Point<int16_t> p) {
    return p.x() >= box.left() && p.x() <= box.right() && p.y() >= box.top() && p.y() <= box.bottom();
}

// A row that is not shown has a box of zeros, and with inclusive edges that box would hold a
// cursor at 0, 0. send_cursor therefore asks this first.
bool invite_box_unset(const Rectangle<int16_t>& box) {
    return box.left() == box.right() && box.top() == box.bottom();
}

// The row after the last one in use, reusing the storage of an earlier frame.
UIPartyInvite::Candidate& next_invite_row(std::vector<UIPartyInvite::Candidate>& rows, size_t& used) {
    // The returned reference is good only until the next call, since emplace_back may move the
    // whole vector.
    if (used == rows.size())
        rows.emplace_back();
    UIPartyInvite::Candidate& row = rows[used++];
    // A reused row may still carry its box from an earlier frame; left in place, a row now
    // scrolled out of view would react to the mouse.
    row.invite_bounds = {};
    return row;
}

}  // namespace

UIPartyInvite::UIPartyInvite() : UIDragElement<PosPARTYINVITE>({INVITE_WIDTH, 22}) {
    dimension = {INVITE_WIDTH, INVITE_HEIGHT};
    const NxNode art = nx_ui["UIWindow2.img"]["UserList"]["PopupInvite"];
    sprites.emplace_back(art["backgrnd"]);
    // Drawn in this order on top of backgrnd. There must be as many names here as backgrounds_ has
    // elements, because the loop runs to that size.
    const char* pieces[] = {"backgrnd2", "backgrnd3", "title", "table", "invite"};
    for (size_t i = 0; i < backgrounds_.size(); ++i)
        backgrounds_[i] = Texture(art[pieces[i]]);
    // The row buttons are plain textures: draw paints one per shown row and send_cursor tests
    // invite_bounds, so a click on them does not pass through button_pressed.
    row_invite_ = Texture(art["BtInvite"]["normal"]["0"]);
    row_invite_hover_ = Texture(art["BtInvite"]["mouseOver"]["0"]);

    buttons[BT_CLOSE] = std::make_unique<PelkoButton>(nx_ui["Basic.img"]["BtClose3"], Point<int16_t>(244, 7));
    buttons[BT_INVITE_NAME] = std::make_unique<PelkoButton>(art["BtInviteName"]);
    buttons[BT_NAME] = std::make_unique<PelkoButton>(art["BtName"]);
    buttons[BT_JOB] = std::make_unique<PelkoButton>(art["BtJob"]);
    buttons[BT_LEVEL] = std::make_unique<PelkoButton>(art["BtLevel"]);

    name_field_ = Textfield(Text::REGULAR_11, Text::LEFT, Text::BLACK, Rectangle<int16_t>(18, 200, 86, 102),
                            INVITE_NAME_LIMIT);
    row_text_ = Text(Text::REGULAR_11, Text::LEFT, Text::BLACK);
}

void UIPartyInvite::invite(const std::string& name) {
    if (name.empty())
        return;
    UI::get().host().send_packet(PartyInvitePacket(name));
}

void UIPartyInvite::refresh_candidates() const {
    UIHost& host = UI::get().host();
    size_t used = 0;
    // The player heads the list so that the name check below drops every
    // later row with its name; the row itself goes at the end.
    next_invite_row(candidates_, used).name = host.player_name();
    // A reused row holds the values of whichever candidate had it last, so each source below sets
    // the job and level too, even when it has none to give.
    candidates_[0].job_name.clear();
    candidates_[0].level = 0;
    if (const BuddyList* buddies = host.player_buddylist()) {
        for (const auto& [id, buddy] : buddies->get_entries()) {
            if (!buddy.is_online())
                continue;
            Candidate& row = next_invite_row(candidates_, used);
            row.name = buddy.name;
            row.job_name.clear();
            row.level = 0;
        }
    }
    host.map_characters(on_map_);
    for (const MapCharacterSummary& other : on_map_) {
        if (other.name.empty())
            continue;
        Candidate& row = next_invite_row(candidates_, used);
        row.name = other.name;
        row.job_name = Job(static_cast<uint16_t>(other.job)).get_name();
        row.level = other.level;
    }
    candidates_.resize(used);

    // Keep the first row of every name (the player, then buddies before the
    // map's characters), then drop the player's own row.
    by_name_.resize(used);
    for (uint32_t i = 0; i < used; ++i)
        by_name_[i] = i;
    // Equal names fall back to the lower index, which puts the copy to keep first in its run. With
    // the player Ann at 0, buddy Bob at 1 and map rows Bob at 2 and Ann at 3, the order is 0, 3,
    // 1, 2: rows 3 and 2 repeat the name before them and drop, row 0 drops as the player, and Bob
    // the buddy stays.
    std::sort(by_name_.begin(), by_name_.end(), [this](uint32_t a, uint32_t b) {
        const int order = candidates_[a].name.compare(candidates_[b].name);
        return order != 0 ? order < 0 : a < b;
    });
    dropped_.assign(used, 0);
    dropped_[0] = 1;
    for (size_t k = 1; k < by_name_.size(); ++k)
        if (candidates_[by_name_[k]].name == candidates_[by_name_[k - 1]].name)
            dropped_[by_name_[k]] = 1;
    size_t kept = 0;
    // Moves the kept rows to the front without changing their order; a swap hands the strings over
    // instead of copying them.
    for (size_t i = 0; i < used; ++i)
        if (!dropped_[i]) {
            if (kept != i)
                std::swap(candidates_[kept], candidates_[i]);
            ++kept;
        }
    candidates_.resize(kept);

    // The order of these steps matters: the boxes belong to places in the sorted list, and a list
    // that shrank must pull first_row_ back before the shown rows are worked out.
    sort_candidates();
    clamp_first_row();
    const Point<int16_t> at = position;
    for (int16_t i = 0; i < SHOWN_ROWS; ++i) {
        const size_t index = static_cast<size_t>(first_row_) + static_cast<size_t>(i);
        if (index >= candidates_.size())
            break;
        // Screen coordinates, taken from the window's position at this draw and level with the
        // button that draw paints for the row. In a window at y 100 the third shown row, i = 2,
        // spans 292 to 309.
        const auto top = static_cast<int16_t>(at.y() + 152 + INVITE_ROW_STEP * i);
        candidates_[index].invite_bounds = Rectangle<int16_t>(static_cast<int16_t>(at.x() + 203),
                                                              static_cast<int16_t>(at.x() + 240), top,
                                                              static_cast<int16_t>(top + 17));
    }
}

void UIPartyInvite::sort_candidates() const {
    const bool up = ascending_;
    const auto by_name = [](const Candidate& a, const Candidate& b) { return a.name < b.name; };
    switch (sort_key_) {
    case DEFAULT:
        // Map characters come first by rising level, then buddies, whose level is 0, by name. The
        // direction has no say in this order.
        std::sort(candidates_.begin(), candidates_.end(), [&](const Candidate& a, const Candidate& b) {
            if ((a.level > 0) != (b.level > 0))
                return a.level > 0;
            return a.level > 0 ? a.level < b.level : by_name(a, b);
        });
        break;
    case NAME:
        std::sort(candidates_.begin(), candidates_.end(),
                  [up](const Candidate& a, const Candidate& b) { return up ? a.name < b.name : b.name < a.name; });
        break;
    case JOB:
        std::sort(candidates_.begin(), candidates_.end(), [&](const Candidate& a, const Candidate& b) {
            // Rows without a job name stay at the end in both directions. Only two different jobs
            // are compared by the chosen direction; equal jobs go by rising name.
            if (a.job_name.empty() != b.job_name.empty())
                return !a.job_name.empty();
            if (a.job_name != b.job_name)
                return up ? a.job_name < b.job_name : b.job_name < a.job_name;
            return by_name(a, b);
        });
        break;
    case LEVEL:
        std::sort(candidates_.begin(), candidates_.end(), [&](const Candidate& a, const Candidate& b) {
            // Rows without a level also stay last either way: levels 30, 0 and 12 become 12, 30, 0
            // when rising and 30, 12, 0 when falling.
            if ((a.level > 0) != (b.level > 0))
                return a.level > 0;
            if (a.level != b.level)
                return up ? a.level < b.level : b.level < a.level;
            return by_name(a, b);
        });
        break;
    }
}

void UIPartyInvite::clamp_first_row() const {
    // With 13 candidates the last allowed first row is 3; with ten or fewer it is 0, so a short or
    // empty list cannot scroll.
    const int32_t last = std::max<int32_t>(static_cast<int32_t>(candidates_.size()) - SHOWN_ROWS, 0);
    first_row_ = static_cast<int16_t>(std::clamp<int32_t>(first_row_, 0, last));
}

void UIPartyInvite::draw(float alpha) const {
    const Point<int16_t> at = position;
    draw_sprites(alpha);
    for (const Texture& piece : backgrounds_)
        piece.draw(DrawParams(at));
    name_field_.draw_with_offset(at, {4, -3});

    refresh_candidates();
    for (int16_t i = 0; i < SHOWN_ROWS; ++i) {
        const size_t index = static_cast<size_t>(first_row_) + static_cast<size_t>(i);
        if (index >= candidates_.size())
            break;
        const Candidate& row = candidates_[index];
        const int16_t y = static_cast<int16_t>(151 + INVITE_ROW_STEP * i);
        row_text_.change_text(row.name);
        row_text_.draw(DrawParams(at + Point<int16_t>(15, y)));
        if (!row.job_name.empty()) {
            row_text_.change_text(row.job_name);
            row_text_.draw(DrawParams(at + Point<int16_t>(91, y)));
        }
        if (row.level > 0) {
            row_text_.change_text(std::to_string(row.level));
            row_text_.draw(DrawParams(at + Point<int16_t>(167, y)));
        }
        // hovered_row_ is an index into the whole list, not a place on screen, and comes from the
        // last send_cursor; -1 matches no row.
        const Texture& button = static_cast<int32_t>(index) == hovered_row_ ? row_invite_hover_ : row_invite_;
        button.draw(DrawParams(at + Point<int16_t>(203, static_cast<int16_t>(y + 1))));
    }
    draw_buttons(alpha);
}

void UIPartyInvite::update() {
    UIElement::update();
    name_field_.update(position);
}

Button::State UIPartyInvite::button_pressed(uint16_t id) {
    const auto order_by = [this](SortKey key) {
        // Pressing the header in use flips the direction, while another header starts out rising.
        // Either way the list goes back to its top. No header leads back to DEFAULT.
        if (sort_key_ == key) {
            ascending_ = !ascending_;
        } else {
            sort_key_ = key;
            ascending_ = true;
        }
        first_row_ = 0;
    };
    switch (id) {
    case BT_CLOSE:
        deactivate();
        break;
    case BT_INVITE_NAME:
        invite(name_field_.get_text());
        break;
    case BT_NAME:
        order_by(NAME);
        break;
    case BT_JOB:
        order_by(JOB);
        break;
    case BT_LEVEL:
        order_by(LEVEL);
        break;
    default:
        break;
    }
    return Button::NORMAL;
}

Cursor::State UIPartyInvite::send_cursor(bool clicked, Point<int16_t> cursor) {
    // The name field gets the cursor first; any answer but IDLE ends the call before the rows and
    // the drag handling see it.
    const Cursor::State field = name_field_.send_cursor(cursor, clicked);
    if (field != Cursor::IDLE)
        return field;

    hovered_row_ = -1;
    for (size_t index = 0; index < candidates_.size(); ++index) {
        const Candidate& row = candidates_[index];
        if (invite_box_unset(row.invite_bounds) || !invite_box_holds(row.invite_bounds, cursor))
            continue;
        hovered_row_ = static_cast<int16_t>(index);
        if (clicked) {
            invite(row.name);
            return Cursor::CLICKING;
        }
        return Cursor::CANCLICK;
    }
    return UIDragElement<PosPARTYINVITE>::send_cursor(clicked, cursor);
}

void UIPartyInvite::send_scroll(double yoffset) {
    const Point<int16_t> cursor = UI::get().get_cursor_position() - position;
    if (!invite_box_holds(INVITE_WHEEL_AREA, cursor))
        return;
    // One row per call, whatever the size of the offset. Scrolling up from row 0 gives -1, which
    // the clamp turns back into 0.
    first_row_ = static_cast<int16_t>(first_row_ + (yoffset > 0 ? -1 : 1));
    clamp_first_row();
}

void UIPartyInvite::send_key(int32_t keycode, bool pressed, bool escape) {
    if (!pressed)
        return;
    if (escape)
        deactivate();
    else if (keycode == KeyAction::RETURN)
        invite(name_field_.get_text());
}

}  // namespace pq

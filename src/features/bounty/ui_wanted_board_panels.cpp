// The wanted board's four panels: the bounty list and the selected
// bounty's details on the left and in the middle, the claims with the
// open-a-bounty field and the bounty and debt on the player on the right.
#include "features/bounty/ui_wanted_board.h"

#include "app/map_names.h"
#include "character/quill_bounty_state.h"
#include "data/nx/nx_files.h"
#include "features/bounty/bounty_texts.h"
#include "render/draw_params.h"
#include "ui/framework/ui.h"
#include "ui/widgets/ellipsized_text.h"
#include "ui/windows/party/party_rows.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

namespace pq {

// Paints the board from QuillBountyState and turns a click on a list row into a selection and a
// status line. The draw methods read the entries, claims, bounty and debt afresh on each call and
// keep no copy, while selected_target_, selected_claim_ and the scroll offsets are shared with the
// select methods. Strings go through the show overloads into show_set, which adds the window
// position, draws, and returns the drawn width that callers use to place the next item. When
// draw_log_ is set, these helpers also record what was drawn. An index passed to select_row or
// select_claim counts from the start of the whole list, not from the first visible row.
int16_t UIWantedBoard::show(Text& text, const std::string& s, Point<int16_t> at, Text::Color color) const {
    text.change_color(color);
    text.change_text(s);
    return show_set(text, at, color);
}

// Shortens the string to max_width first, so the returned width is that of the text actually
// drawn. Callers that put something behind a name depend on this.
int16_t UIWantedBoard::show(EllipsizedText& text, const std::string& s, Point<int16_t> at, Text::Color color,
                            int16_t max_width) const {
    text.change_color(color);
    text.set(s, max_width);
    return show_set(text.text(), at, color);
}

// The log gets the point relative to the window, while the drawing adds position. Moving the
// window therefore leaves the logged coordinates unchanged.
int16_t UIWantedBoard::show_set(const Text& text, Point<int16_t> at, Text::Color color) const {
    text.draw(DrawParams(position + at));
    if (draw_log_ != nullptr)
        draw_log_->push_back({text.get_text(), at, color});
    return text.width();
}

// A picture has no text to log, so the caller passes a bracketed label in what. The logged black
// is only a filler, since the entry needs some colour.
void UIWantedBoard::show_texture(const Texture& texture, Point<int16_t> at, const std::string& what,
                                 float opacity) const {
    texture.draw(DrawParams(position + at, opacity));
    if (draw_log_ != nullptr)
        draw_log_->push_back({what, at, Text::BLACK});
}

void UIWantedBoard::draw_list() const {
    QuillBountyState& state = QuillBountyState::get();
    const std::vector<BountyEntry>& entries = state.get_entries();
    if (entries.empty()) {
        show(empty_list_, "No bounties right now.", {191, 190}, Text::DIM_GREY);
        return;
    }
    // Walks the visible rows and stops at the end of the list, so a short last page leaves the
    // remaining rows blank. r picks the place on screen and the per-row text objects, i picks the
    // entry: with list_offset_ 5, row 2 shows entry 7 at y0 = 30 + 108 = 138.
    for (int16_t r = 0; r < LIST_ROWS; ++r) {
        const size_t i = static_cast<size_t>(list_offset_) + static_cast<size_t>(r);
        if (i >= entries.size())
            break;
        const BountyEntry& entry = entries[i];
        const bool closed = !entry.is_open();
        // Row origin (12, y0).
        const auto y0 = static_cast<int16_t>(30 + 54 * r);
        const auto at = [y0](int32_t dx, int32_t dy) {
            return Point<int16_t>(static_cast<int16_t>(12 + dx), static_cast<int16_t>(y0 + dy));
        };

        show_texture(closed ? row_closed_ : row_, at(0, 0), closed ? "[rowClosed]" : "[row]");
        if (entry.character_id == selected_target_)
            show_texture(row_pick_, at(0, 0), "[rowPick]");
        // looks_ runs parallel to the entries and is indexed by i, not r. It may be shorter than
        // the list, in which case the row simply has no portrait.
        if (i < looks_.size()) {
            looks_[i].draw(position + at(25, 24), 0.82f, closed ? 0.8f : 1.0f);
            if (draw_log_ != nullptr)
                draw_log_->push_back({"[portrait]", at(25, 24), Text::BLACK});
        }
        if (closed)
            show_texture(cross_, at(4, 4), "[cross]");

        // The total is drawn first because its width decides where the coin goes and how much room
        // the name gets. A total 60 pixels wide puts the coin at 334 - 60 = 274.
        const int16_t total_width = show(row_total_, bounty_gold_text(entry.total_gold), at(350, 1), Text::CHARCOAL);
        show_texture(coin_, at(334 - total_width, 6), "[coin]");

        const std::string level_text = "Lv " + std::to_string(entry.level);
        // The level is set here only to be measured. The name needs its width to know how far it
        // may run, and the level itself can be drawn only once the name's width is known.
        level_.change_text(level_text);
        const int16_t level_width = level_.width();
        // With a total of 60 and a level of 30 pixels the name may take 350 - 60 - 30 - 104 = 156.
        // A name that fills it puts the level at 216 and the weapon icon at 252, short of the coin
        // at 274. The floor of 40 keeps part of the name readable when the numbers are very wide.
        const auto name_room = static_cast<int16_t>(std::max(40, 350 - total_width - level_width - 104));
        const int16_t name_width =
            show(row_names_[static_cast<size_t>(r)], entry.name, at(54, 1), closed ? Text::DIM_GREY : Text::CHARCOAL,
                 name_room);
        show(level_, level_text, at(60 + name_width, 2), Text::DIM_GREY);

        // weapon_kind_of_member takes a party member, so a throwaway one carries the id, and the
        // low 16 bits of weapon_type travel in its job field. A kind outside weapon_icons_ draws
        // no icon.
        PartyMember member;
        member.id = entry.character_id;
        member.job = static_cast<int16_t>(entry.weapon_type & 0xFFFF);
        const uint8_t kind = weapon_kind_of_member(member);
        if (kind < weapon_icons_.size())
            show_texture(weapon_icons_[kind], at(66 + name_width + level_width, 4),
                         std::string("[weapon:") + weapon_kind_name(kind) + "]");

        // A closed row gives the hint 186 pixels, so it ends at 54 + 186 = 240 and stays clear of
        // the stamp at 296. An open row lets it run to 350.
        show(row_hints_[static_cast<size_t>(r)], last_seen_text(entry), at(54, 15), Text::DIM_GREY,
             closed ? 186 : 296);

        show_texture(entry.online ? on_ : off_, at(54, 35), entry.online ? "[on]" : "[off]");
        show(row_online_, entry.online ? "Online" : "Offline", at(66, 29),
             entry.online && !closed ? Text::DARK_GREEN : Text::DIM_GREY);

        // The right side of the lower half is shared: an open row shows the player's own gold
        // there, if there is any, and a closed row shows how the bounty ended.
        if (!closed) {
            const int64_t mine = state.mine_on(entry.character_id);
            if (mine > 0)
                show(row_yours_, "Yours: " + bounty_gold_text(mine), at(350, 29), Text::BROWN);
        } else {
            state.load_art();
            const Texture& stamp = state.get_mark(entry.stamp, false);
            if (stamp.is_valid()) {
                show_texture(stamp, at(296, 33), "[stamp]");
            } else {
                // Without a valid stamp picture the stamp is written as text: the entry's own
                // stamp string if it has one, otherwise "BOUGHT OUT!" for state 2 and "CAUGHT!"
                // for any other closed state.
                const std::string text =
                    !entry.stamp.empty() ? entry.stamp : (entry.state == 2 ? "BOUGHT OUT!" : "CAUGHT!");
                show(row_stamp_, text, at(296, 22), Text::BROWN);
            }
        }
    }
    if (list_bar_.is_enabled())
        list_bar_.draw(position);
}

// The coin's place follows from the value's width: a value 60 pixels wide puts it at 572 - 60 =
// 512, 15 pixels before the value's left edge when that value ends at 587.
void UIWantedBoard::draw_detail_line(int16_t y, const std::string& label, const std::string& text,
                                     bool with_coin) const {
    show(note_, label, {398, static_cast<int16_t>(y + 1)}, Text::DIM_GREY);
    const int16_t width = show(line_value_, text, {587, y}, Text::CHARCOAL);
    if (with_coin)
        show_texture(coin_, {static_cast<int16_t>(572 - width), static_cast<int16_t>(y + 4)}, "[coin]");
}

// Looks the selected target up again on each draw, so an entry that has left the list turns the
// panel back into the prompt instead of leaving a stale pointer behind.
void UIWantedBoard::draw_details() const {
    const BountyEntry* entry = QuillBountyState::get().find_entry(selected_target_);
    if (entry == nullptr) {
        show(title_, "Bounty", {408, 33}, Text::WHITE, 170);
        show(help_, "Click a bounty on the left", {493, 150}, Text::DIM_GREY);
        show(help_, "to see who put gold on it.", {493, 165}, Text::DIM_GREY);
        return;
    }
    show(title_, "Bounty on " + entry->name, {408, 33}, Text::WHITE, 170);
    draw_detail_line(58, "Total", bounty_gold_text(entry->total_gold), true);
    // A cap of 0 or less means there is none to show: this line is left out, and so is the
    // remaining room beside "Add gold" further down.
    if (entry->level_cap_gold > 0)
        draw_detail_line(75, "Max for level " + std::to_string(entry->level), bounty_gold_text(entry->level_cap_gold),
                         false);
    show(section_, "Posted by", {398, 94}, Text::BROWN);
    section_.change_color(Text::CHARCOAL);

    const std::string player = UI::get().host().player_name();
    // Kept in 32 bits because the number of posts has no limit here. At 15 pixels a line, y passes
    // the int16_t maximum at the post with index 2178, and the narrowed copies then stay at 32767
    // instead of wrapping round to a negative y inside the window.
    int32_t y = 111;
    // There is one shortened text per post, and new ones are built from poster_name_ so they share
    // its style. The sizes must match before the loop, which indexes poster_names_ by post.
    if (poster_names_.size() != entry->posts.size())
        poster_names_.resize(entry->posts.size(), EllipsizedText(poster_name_));
    for (size_t p = 0; p < entry->posts.size(); ++p) {
        const BountyPost& post = entry->posts[p];
        const bool mine = equals_ignore_case(post.name, player);
        const Text::Color color = mine ? Text::BROWN : Text::CHARCOAL;
        // Lines beyond the window's reach are still laid out: the list has
        // no limit of its own, the server bounds it.
        const auto line_y = static_cast<int16_t>(std::min<int32_t>(y, std::numeric_limits<int16_t>::max()));
        const int16_t gold_width = show(poster_gold_, bounty_gold_text(post.gold), {587, line_y}, color);
        // The gold is drawn first, and the name gets what is left of 180 pixels. Gold 50 wide
        // leaves 130, so the name ends by 532, and gold that ends at 587 starts at 537. The floor
        // of 1 keeps the width positive.
        show(poster_names_[p], mine ? post.name + " (you)" : post.name, {402, line_y}, color,
             static_cast<int16_t>(std::max(1, 180 - gold_width)));
        y += 15;
    }
    const auto end_y = static_cast<int16_t>(std::min<int32_t>(y, std::numeric_limits<int16_t>::max()));
    // Posts that are not listed one by one are summed up in a last line with their number and
    // gold. If there are neither listed nor further posts, an open bounty shows a dash and a
    // closed one says that the posters are no longer known.
    if (entry->more_posts > 0) {
        show(poster_name_, "+" + std::to_string(entry->more_posts) + " more", {402, end_y}, Text::DIM_GREY);
        show(poster_gold_, bounty_gold_text(entry->more_gold), {587, end_y}, Text::DIM_GREY);
    } else if (entry->posts.empty()) {
        show(poster_name_, entry->is_open() ? "-" : "Not known any more.", {402, end_y}, Text::DIM_GREY);
    }

    if (!entry->is_open()) {
        show(note_, "This bounty is closed.", {398, 284}, Text::DIM_GREY);
        show(note_, "Its posts stay here a few minutes.", {398, 298}, Text::DIM_GREY);
        return;
    }
    show(section_, "Add gold", {398, 284}, Text::CHARCOAL);
    if (entry->level_cap_gold > 0) {
        // A cap of 1,000,000 with 750,000 posted leaves room for 250,000. A total at or above the
        // cap gives less than 1 and reads "Full", so a negative room is never printed.
        const int64_t room = entry->level_cap_gold - entry->total_gold;
        if (room < 1)
            show(right_note_, "Full", {587, 285}, Text::BROWN);
        else
            show(right_note_, "up to " + bounty_gold_text(room), {587, 285}, Text::DIM_GREY);
    }
    show_texture(field_, {398, 300}, "[field]");
    // The prompt shows only while the field is empty and unfocused, so it does not lie under what
    // the player types. The open and debt fields follow the same rule.
    if (add_field_.empty() && add_field_.get_state() != Textfield::FOCUSED)
        show(placeholder_, "Gold (min " + bounty_gold_text(balance_.min_gold) + ")", {403, 302}, Text::DIM_GREY);
    add_field_.draw(position);
    const Button* take_back = get_button(BT_TAKE_BACK);
    // The two notes appear only while the take-back button is missing, inactive or disabled, and
    // make way once it can be pressed.
    if (take_back == nullptr || !take_back->is_active() || take_back->get_state() == Button::DISABLED) {
        show(note_, "Anyone can add gold.", {398, 366}, Text::DIM_GREY);
        show(note_, "Your name shows on the board.", {398, 380}, Text::DIM_GREY);
    }
}

void UIWantedBoard::select_row(size_t index) {
    const QuillBountyState& state = QuillBountyState::get();
    const std::vector<BountyEntry>& entries = state.get_entries();
    // An index past the end, such as a click below the last entry, changes neither the selection
    // nor the status line.
    if (index >= entries.size())
        return;
    const BountyEntry& entry = entries[index];
    selected_target_ = entry.character_id;
    const int64_t mine = state.mine_on(entry.character_id);
    if (entry.is_open() && mine > 0) {
        status_ = "You have " + bounty_gold_text(mine) + " gold on " + entry.name + ". Add more, or take it back (" +
                  std::to_string(balance_.take_back_fee_percent) + "% fee).";
    } else if (!entry.is_open()) {
        status_ = "This bounty is closed. " + entry.name + " can get a new one later.";
    } else {
        status_ = "Anyone can add gold to the bounty on " + entry.name + ". Type it under Add gold.";
    }
    status_error_ = false;
}

void UIWantedBoard::draw_claims() const {
    const QuillBountyState& state = QuillBountyState::get();
    const std::vector<BountyClaim>& claims = state.get_claims();
    // With no claims the row loop below ends at its first step, but the scroll bar, the gold field
    // and the map hint are still drawn.
    if (claims.empty()) {
        show(claims_title_, "No Claims yet.", {693, 64}, Text::CHARCOAL);
        show(help_, "When a hero beats you in PvP,", {693, 88}, Text::DIM_GREY);
        show(help_, "you may open a bounty on them", {693, 103}, Text::DIM_GREY);
        show(help_, "here for " + std::to_string(balance_.claim_days) + (balance_.claim_days == 1 ? " day." : " days."),
             {693, 118}, Text::DIM_GREY);
    }
    for (int16_t r = 0; r < CLAIM_ROWS; ++r) {
        const size_t i = static_cast<size_t>(claims_offset_) + static_cast<size_t>(r);
        if (i >= claims.size())
            break;
        const BountyClaim& claim = claims[i];
        const auto x0 = int16_t{598};
        const auto y0 = static_cast<int16_t>(56 + 36 * r);
        const bool picked = claim.character_id == selected_claim_;
        show_texture(picked ? claim_pick_ : claim_, {x0, y0}, picked ? "[claimPick]" : "[claim]");

        const std::string level_text = "Lv " + std::to_string(claim.level);
        level_.change_text(level_text);
        const int16_t level_width = level_.width();
        // Name and level share 154 pixels. A level 30 wide leaves 124 for the name, which then
        // puts the level at 598 + 12 + 124 = 734, ending at 764.
        const int16_t name_width =
            show(claim_names_[static_cast<size_t>(r)], claim.name,
                 {static_cast<int16_t>(x0 + 6), static_cast<int16_t>(y0 + 2)}, Text::CHARCOAL,
                 static_cast<int16_t>(std::max(1, 154 - level_width)));
        show(level_, level_text, {static_cast<int16_t>(x0 + 12 + name_width), static_cast<int16_t>(y0 + 3)},
             Text::DIM_GREY);

        const Point<int16_t> status_at(static_cast<int16_t>(x0 + 6), static_cast<int16_t>(y0 + 18));
        const int32_t safe = state.safe_seconds_left(claim);
        EllipsizedText& status = claim_statuses_[static_cast<size_t>(r)];
        // The order matters: an open bounty wins over the safe time, and the maximum with the time
        // left shows only when a new bounty could be opened.
        if (claim.bounty_open)
            show(status, "Open: add gold to it", status_at, Text::DARK_GREEN, 160);
        else if (safe > 0)
            show(status, "Safe for " + std::to_string(minutes_rounded_up(safe)) + " min", status_at,
                 Text::DIM_GREY, 160);
        else
            show(status,
                 "Max " + bounty_gold_text(claim.max_gold) + ", " + time_left_text(state.claim_seconds_left(claim)),
                 status_at, Text::DIM_GREY, 160);
    }
    if (claims_bar_.is_enabled())
        claims_bar_.draw(position);

    // Searches the whole list, not just the visible rows, so the maximum stays beside the gold
    // field when the picked claim is scrolled out of view. A selected_claim_ of 0 means that
    // nothing is picked.
    for (const BountyClaim& claim : claims) {
        if (claim.character_id == selected_claim_ && selected_claim_ != 0) {
            show(right_note_, "max " + bounty_gold_text(claim.max_gold), {787, 167}, Text::DIM_GREY);
            break;
        }
    }
    if (open_field_.empty() && open_field_.get_state() != Textfield::FOCUSED)
        show(placeholder_, "Gold (min " + bounty_gold_text(balance_.min_gold) + ")", {603, 184}, Text::DIM_GREY);
    open_field_.draw(position);
    // The sign is tested before the cast, since a negative index would turn into a huge size_t.
    // The bounds test also covers a list that has not been loaded yet.
    if (hint_index_ >= 0 && static_cast<size_t>(hint_index_) < hint_maps_.size())
        show(hint_map_, hint_maps_[static_cast<size_t>(hint_index_)].name, {693, 228}, Text::CHARCOAL, 124);
}

void UIWantedBoard::draw_my_bounty() const {
    const QuillBountyState& state = QuillBountyState::get();
    if (state.get_bounty_on_me() <= 0)
        show(note_, "No bounty on you.", {598, 298}, Text::DIM_GREY);
    else
        show(bounty_line_, "There is a bounty on you!", {598, 297}, Text::BROWN);
    // Without debt the panel ends here, so neither the debt field nor its frame is drawn.
    if (state.get_debt() <= 0)
        return;
    show(debt_line_, "Debt: " + bounty_gold_text(state.get_debt()) + " gold", {598, 350}, Text::BROWN, 190);
    show_texture(field_debt_, {598, 366}, "[fieldDebt]");
    if (debt_field_.empty() && debt_field_.get_state() != Textfield::FOCUSED)
        show(placeholder_, "All I can", {603, 368}, Text::DIM_GREY);
    debt_field_.draw(position);
    show(note_, "Half of your gold income pays it.", {598, 393}, Text::DIM_GREY);
}

void UIWantedBoard::select_claim(size_t index) {
    const QuillBountyState& state = QuillBountyState::get();
    const std::vector<BountyClaim>& claims = state.get_claims();
    if (index >= claims.size())
        return;
    const BountyClaim& claim = claims[index];
    // A claim whose bounty is already open cannot start another, so the pick moves to the details
    // panel and the claim is deselected. The status is written after select_target, so this
    // message is the one that stays.
    if (claim.bounty_open) {
        selected_claim_ = 0;
        select_target(claim.character_id);
        status_ = "The bounty on " + claim.name + " is already open. Add gold to it in the middle.";
        status_error_ = false;
        return;
    }
    selected_claim_ = claim.character_id;
    const int32_t safe = state.safe_seconds_left(claim);
    // The claim stays picked while its target is safe, but the gold field is not focused and the
    // status counts as an error.
    if (safe > 0) {
        status_ = claim.name + " was just caught: no new bounty for " + std::to_string(minutes_rounded_up(safe)) +
                  " min.";
        status_error_ = true;
        return;
    }
    open_field_.set_state(Textfield::FOCUSED);
    status_ = "Type the gold to start the bounty on " + claim.name + " (max " + bounty_gold_text(claim.max_gold) +
              " for level " + std::to_string(claim.level) + ").";
    status_error_ = false;
}

void UIWantedBoard::load_hint_maps() {
    hint_maps_.clear();
    // Entry 0 is the "Unknown" choice with map id 0, so the list is never empty and the index 0
    // set at the end is valid.
    hint_maps_.push_back({0, "Unknown"});
    std::vector<int32_t> ids;
    for (const NxNode spot : nx_ui["UIWindow2.img"]["QuillWorldMap"]["spot"]) {
        const std::string name = spot.name();
        int32_t id = 0;
        const char* end = name.data() + name.size();
        // "12a" stops at the letter and fails the ptr test, a number too large for 32 bits sets
        // error, and "-5" parses but fails id <= 0.
        const auto [ptr, error] = std::from_chars(name.data(), end, id);
        // Only a whole decimal number names a map.
        if (name.empty() || error != std::errc() || ptr != end || id <= 0)
            continue;
        // Towns are left out of the hints.
        if (get_map_node(id)["info"]["town"].get_integer(0) != 0)
            continue;
        ids.push_back(id);
    }
    // std::unique removes only neighbouring duplicates, so the ids must be sorted first. Names
    // such as "0100" and "100" give the same id and end up as one entry.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    for (const int32_t id : ids)
        hint_maps_.push_back({id, map_display_name(id)});
    hint_index_ = 0;
}

}  // namespace pq

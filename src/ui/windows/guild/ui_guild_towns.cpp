// The guild window's towns and citizenship tab (tab 3). Without a guild:
// the player's citizenships with their payments and safe areas, each of
// which can be ended. In a guild: the citizen fee, which the master sets,
// and the alliance's citizens, whom the master can remove.
#include "ui/windows/guild/ui_guild.h"

#include "app/game_clock.h"
#include "character/emblem_images.h"
#include "character/inventory/inventory.h"
#include "character/social/city_state.h"
#include "character/social/guild_state.h"
#include "app/string_utils.h"
#include "render/draw_params.h"
#include "ui/framework/ui.h"
#include "ui/widgets/ellipsized_text.h"
#include "ui/windows/guild/guild_city_requests.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pq {

namespace {

constexpr size_t TOWNS_FEE_FIELD_LIMIT = 7;
// set_fee holds a typed number at one above this cap. That is still more than a ceiling of up to
// 2000000000, so an overlong number is refused instead of wrapping to a small fee.
constexpr int64_t TOWNS_FEE_CAP = 2000000000;

Point<int16_t> towns_at(Point<int16_t> at, int32_t x, int32_t y) {
    return {static_cast<int16_t>(at.x() + x), static_cast<int16_t>(at.y() + y)};
}

// Without an inventory the gold counts as 0, so a town with a fee above 0 is then shown as one the
// player cannot pay.
int64_t towns_character_gold() {
    const Inventory* inventory = UI::get().host().player_inventory();
    return inventory != nullptr ? inventory->get_gold() : 0;
}

// The remainder takes the sign of the id in C++, so it is shifted back into 0 to 7: id 11 gives 3,
// and id -3 gives -3 and then 5.
uint8_t towns_id_colour(int32_t id) {
    const int32_t colour = id % 8;
    return static_cast<uint8_t>(colour < 0 ? colour + 8 : colour);
}

// A scroll position kept inside a list of count rows shown rows at a time.
int16_t towns_clamped_scroll(int32_t scroll, int32_t count, int32_t rows) {
    // The lower bound is applied last, so a list shorter than its rows gives 0 and not a negative
    // scroll. With 10 entries and 3 rows, a scroll of 9 becomes 7; with 2 entries it becomes 0.
    return static_cast<int16_t>(std::max(0, std::min(scroll, count - rows)));
}

}  // namespace

// Creates the tab's buttons, fields, sliders and text styles. layout_towns_tab and
// update_towns_tab look the buttons up without a null test, so this has to run before them.
void UIGuild::load_towns_page(NxNode art) {
    citizenship_row_art_ = Texture(art["citRow"]);
    citizenship_empty_art_ = Texture(art["citRowEmpty"]);
    citizen_row_art_ = Texture(art["czRow"]);
    citizen_empty_art_ = Texture(art["czRowEmpty"]);
    buttons[BT_SET_FEE] = std::make_unique<PelkoButton>(art["BtSetFee"], Point<int16_t>(222, 96));
    // A row's button id is the base id plus the row, so the ids after BT_CIT_LEAVE and
    // BT_CZ_REMOVE have to stay free for as many rows as each list has.
    for (int16_t row = 0; row < TOWN_ROWS; ++row)
        buttons[static_cast<uint16_t>(BT_CIT_LEAVE + row)] =
            std::make_unique<PelkoButton>(art["BtCitLeave"], Point<int16_t>(232, static_cast<int16_t>(71 + 58 * row)));
    for (int16_t row = 0; row < CITIZEN_ROWS; ++row)
        buttons[static_cast<uint16_t>(BT_CZ_REMOVE + row)] = std::make_unique<PelkoButton>(
            art["BtCzRemove"], Point<int16_t>(232, static_cast<int16_t>(164 + 24 * row)));

    fee_field_ = Textfield(Text::REGULAR_12, Text::LEFT, Text::CHARCOAL, Rectangle<int16_t>(17, 212, 97, 116),
                           TOWNS_FEE_FIELD_LIMIT);
    fee_field_.set_enter_callback([this](const std::string&) { set_fee(); });
    // Escape only takes the focus off the field; the typed fee stays in it.
    fee_field_.set_key_callback(KeyAction::ESCAPE, [this] { fee_field_.set_state(Textfield::NORMAL); });
    // Both sliders start with as many entries as rows, and refresh_town_lists hands them the real
    // counts. They report one step at a time to move_towns and move_citizens, which own the
    // limits.
    towns_slider_ = Slider(9, Range(68, 226), 298, TOWN_ROWS, TOWN_ROWS, [this](bool up) { move_towns(up); });
    citizens_slider_ =
        Slider(9, Range(162, 388), 298, CITIZEN_ROWS, CITIZEN_ROWS, [this](bool up) { move_citizens(up); });

    // The texts belong to visible rows, not to entries, and are refilled as the list scrolls. Each
    // array needs at least as many slots as its list has rows.
    for (size_t r = 0; r < town_name_texts_.size(); ++r) {
        town_name_texts_[r] = EllipsizedText(Text(Text::BOLD_12, Text::LEFT, Text::CHARCOAL));
        town_payment_texts_[r] = EllipsizedText(Text(Text::REGULAR_11, Text::LEFT, Text::CHARCOAL));
        town_safe_texts_[r] = EllipsizedText(Text(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY));
    }
    for (size_t j = 0; j < citizen_name_texts_.size(); ++j) {
        citizen_name_texts_[j] = EllipsizedText(Text(Text::BOLD_11, Text::LEFT, Text::CHARCOAL));
        citizen_level_texts_[j] = Text(Text::REGULAR_11, Text::RIGHT, Text::DIM_GREY);
        citizen_paid_texts_[j] = Text(Text::BOLD_11, Text::RIGHT, Text::BROWN);
    }
    citizen_count_text_ = Text(Text::REGULAR_11, Text::RIGHT, Text::DIM_GREY);
    fee_note_text_ = EllipsizedText(Text(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY));
    fee_value_text_ = Text(Text::REGULAR_12, Text::LEFT, Text::DIM_GREY);
}

// The maximum from the city data wins when it is above 0; otherwise the balance value stands in.
int32_t UIGuild::fee_ceiling() const { return city_fee_max() > 0 ? city_fee_max() : balance_.citizen_fee_max; }

// Puts the tab into a known state: the row buttons are hidden here, and update_towns_tab shows the
// ones that have an entry behind them.
void UIGuild::layout_towns_tab() {
    for (int16_t row = 0; row < TOWN_ROWS; ++row) {
        Button& button = *buttons[static_cast<uint16_t>(BT_CIT_LEAVE + row)];
        button.set_position({232, static_cast<int16_t>(71 + 58 * row)});
        button.set_active(false);
    }
    for (int16_t row = 0; row < CITIZEN_ROWS; ++row)
        buttons[static_cast<uint16_t>(BT_CZ_REMOVE + row)]->set_active(false);
    const bool fee_page = joined_ && tab_ == TAB_TOWNS;
    buttons[BT_SET_FEE]->set_active(fee_page);
    // Off this page, or for a member who is not the master, the fee field is disabled so that it
    // cannot be typed in.
    fee_field_.set_state(fee_page && guild_is_master() ? Textfield::NORMAL : Textfield::DISABLED);
    towns_slider_.set_vertical(Range(68, 226));
    refresh_town_lists();
}

void UIGuild::refresh_town_lists() {
    const int32_t towns = static_cast<int32_t>(city_towns().size());
    const int16_t rows = citizenship_rows();
    // The sliders and the scroll are touched only when a count changes, so this can run at each
    // update without disturbing a scrolled list. A new list of the same length keeps its scroll
    // position.
    if (towns != laid_town_count_ || rows != laid_town_rows_) {
        laid_town_count_ = towns;
        laid_town_rows_ = rows;
        towns_scroll_ = towns_clamped_scroll(towns_scroll_, towns, rows);
        if (joined_) {
            towns_slider_.set_enabled(false);
        } else {
            // The slider is told of at least 3 towns, also when the list is shorter or empty.
            towns_slider_.set_rows_from(towns_scroll_, TOWN_ROWS, static_cast<int16_t>(std::max(towns, 3)));
            towns_slider_.set_enabled(towns > TOWN_ROWS);
        }
    }
    const int32_t citizens = static_cast<int32_t>(city_citizens().size());
    if (citizens != laid_citizen_count_) {
        laid_citizen_count_ = citizens;
        citizens_scroll_ = towns_clamped_scroll(citizens_scroll_, citizens, CITIZEN_ROWS);
        // The count is held between 10 and 32767: 4 citizens are passed as 10, and 40000 as 32767,
        // because the cast to int16_t could not hold more.
        citizens_slider_.set_rows_from(citizens_scroll_, CITIZEN_ROWS,
                                       static_cast<int16_t>(std::min(std::max(citizens, 10), 32767)));
        citizens_slider_.set_enabled(citizens > CITIZEN_ROWS);
    }
}

void UIGuild::move_towns(bool upwards) {
    const int32_t next = towns_scroll_ + (upwards ? -1 : 1);
    // A step is taken only if a full page of rows remains after it. With 5 towns and 3 rows the
    // scroll can be 0, 1 or 2; a list shorter than the page does not move.
    if (next >= 0 && static_cast<int32_t>(city_towns().size()) >= next + citizenship_rows())
        towns_scroll_ = static_cast<int16_t>(next);
}

void UIGuild::move_citizens(bool upwards) {
    const int32_t next = citizens_scroll_ + (upwards ? -1 : 1);
    if (next >= 0 && static_cast<int32_t>(city_citizens().size()) >= next + CITIZEN_ROWS)
        citizens_scroll_ = static_cast<int16_t>(next);
}

// The order counts: an expired request is dropped first so that the buttons can light up again,
// and the scroll is clamped before the buttons are matched to entries.
void UIGuild::update_towns_tab() {
    TownRequest& request = town_request_;
    // An unanswered request is given up after the timeout, or the tab's buttons would stay dark.
    // The line is cleared only if it is still this request's progress text.
    if (request.pending && GameClock::now_ms() - request.sent_at >= CITY_REQUEST_TIMEOUT_MS) {
        request.pending = false;
        if (town_line_ == request.progress_text) {
            town_line_.clear();
            town_line_is_error_ = false;
        }
    }
    refresh_town_lists();

    // A row's button is shown only with an entry behind it. It stays visible but disabled while a
    // request is pending, since all three kinds of request share town_request_.
    const auto show_row_button = [this](uint16_t id, bool shown) {
        Button& button = *buttons[id];
        button.set_active(shown);
        if (shown)
            set_button_enabled(id, !town_request_.pending);
    };
    const int32_t towns = static_cast<int32_t>(city_towns().size());
    // citizenship_rows can allow fewer rows than there are buttons, so both that limit and the end
    // of the list are tested.
    for (int16_t i = 0; i < TOWN_ROWS; ++i)
        show_row_button(static_cast<uint16_t>(BT_CIT_LEAVE + i), i < citizenship_rows() && towns_scroll_ + i < towns);
    const bool master = joined_ && guild_is_master();
    const int32_t citizens = static_cast<int32_t>(city_citizens().size());
    for (int16_t j = 0; j < CITIZEN_ROWS; ++j)
        show_row_button(static_cast<uint16_t>(BT_CZ_REMOVE + j), master && citizens_scroll_ + j < citizens);

    if (!joined_)
        return;
    if (!master) {
        set_button_enabled(BT_SET_FEE, false);
        fee_field_.set_state(Textfield::DISABLED);
        return;
    }
    set_button_enabled(BT_SET_FEE, !request.pending && city_data_received());
    // Covers a player who becomes master while the tab is open. Only a disabled field is changed;
    // setting the state at each update would take the focus away while typing.
    if (fee_field_.get_state() == Textfield::DISABLED)
        fee_field_.set_state(Textfield::NORMAL);

    fee_field_.update(position);
    const std::string& text = fee_field_.get_text();
    // Strips what is not a digit, so "12a3" becomes "123". The digits are gathered in a string of
    // their own because text may refer to the field's contents, which change_text replaces.
    if (std::any_of(text.begin(), text.end(), [](char c) { return c < '0' || c > '9'; })) {
        std::string digits;
        std::copy_if(text.begin(), text.end(), std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
        fee_field_.change_text(digits);
    }
    // Typing clears an old refusal. A progress or success line is not an error and stays.
    if (fee_field_.get_text() != last_fee_text_) {
        last_fee_text_ = fee_field_.get_text();
        if (town_line_is_error_) {
            town_line_.clear();
            town_line_is_error_ = false;
        }
    }
}

// Reads and checks the typed fee, then asks; send_fee does the sending. The field gives up the
// focus first, even when the fee is then refused.
void UIGuild::set_fee() {
    if (fee_field_.get_state() == Textfield::FOCUSED)
        fee_field_.set_state(Textfield::NORMAL);
    // These cases return without a message. The master test matters because Enter in the field
    // leads here directly, past the button's enabled state.
    if (town_request_.pending || !joined_ || !guild_is_master() || !city_data_received())
        return;
    const auto refuse = [this](std::string line) {
        town_line_ = std::move(line);
        town_line_is_error_ = true;
    };
    const std::string& text = fee_field_.get_text();
    if (text.empty())
        return refuse("Type the new fee first.");
    int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            continue;
        // Held at the cap after each digit, so a long row of digits cannot overflow. "12345678901"
        // reaches 1234567890 and then stops at 2000000001.
        value = std::min<int64_t>(value * 10 + (c - '0'), TOWNS_FEE_CAP + 1);
    }
    const int32_t ceiling = fee_ceiling();
    if (value > ceiling)
        return refuse("The fee can be at most " + format_thousands(ceiling) + " gold.");
    // The cast cannot lose anything, because the value has just been found to be no larger than an
    // int32_t ceiling.
    const int32_t fee = static_cast<int32_t>(value);
    const int32_t current = city_fee();
    if (fee == current)
        return refuse("That is the fee already.");
    std::string question;
    // Zero is tested first, so lowering the fee to 0 is described as free. A raise and a cut are
    // worded apart because they take effect at different payments.
    if (fee == 0)
        question = "Make citizenship free (fee 0)? It counts from the next payment.";
    else if (fee > current)
        question = "Raise the citizen fee to " + format_thousands(fee) +
                   " gold per game day? Citizens pay the old fee once more first.";
    else
        question = "Lower the citizen fee to " + format_thousands(fee) +
                   " gold per game day? It counts from the next payment.";
    // The present fee goes along with the new one, so that send_fee can tell whether the question
    // still fits.
    ask(question, [fee, current](UIGuild& window) { window.send_fee(fee, current); });
}

// Sends nothing if the fee changed while the question was open. Someone asked about raising 500 to
// 800 would otherwise confirm what has become a cut if the fee is 900 by then.
void UIGuild::send_fee(int32_t fee, int32_t fee_at_prompt) {
    if (town_request_.pending || !guild_is_master() || city_fee() != fee_at_prompt || fee < 0)
        return;
    UI::get().host().send_packet(CityFeePacket(fee));
    TownRequest& request = town_request_;
    request.pending = true;
    request.sent_at = GameClock::now_ms();
    request.kind = TownRequest::FEE;
    request.value = fee;
    // Kept so that show_town_results empties the field only if the player has not typed something
    // else since.
    request.fee_text_sent = fee_field_.get_text();
    set_button_enabled(BT_SET_FEE, false);
    town_line_ = "Setting the fee to " + format_thousands(fee) + " gold...";
    town_line_is_error_ = false;
    request.progress_text = town_line_;
}

// The row is a position on screen, so the scroll is added to find the entry. A negative row is
// refused first, because a negative sum would become a huge size_t.
void UIGuild::leave_town(int16_t row) {
    if (town_request_.pending || joined_ || row < 0)
        return;
    const size_t index = static_cast<size_t>(towns_scroll_ + row);
    if (index >= city_towns().size())
        return;
    const CityTown& town = city_towns()[index];
    // Id and name are copied into the question's callback: the list can be replaced while the
    // question is open, and a reference or an index would then point to the wrong town.
    const int32_t id = town.id;
    const std::string name = town.name;
    ask("Stop being a citizen of " + name + "? You get no gold back.",
        [id, name](UIGuild& window) { window.send_leave_town(id, name); });
}

void UIGuild::send_leave_town(int32_t town_id, const std::string& name) {
    // The town is looked up again by id, since the citizenship may have ended before the answer.
    if (town_request_.pending || city_find_town(town_id) == nullptr)
        return;
    UI::get().host().send_packet(CityLeaveTownPacket(town_id));
    TownRequest& request = town_request_;
    request.pending = true;
    request.sent_at = GameClock::now_ms();
    request.kind = TownRequest::LEAVE_TOWN;
    request.value = town_id;
    // The name has to be kept here: when the result is announced, the town is no longer in the
    // list to read it from.
    request.name = name;
    town_line_ = "Leaving " + name + "...";
    town_line_is_error_ = false;
    request.progress_text = town_line_;
}

// The counterpart of leave_town for the guild's side: it needs a guild and its master, where
// leave_town needs a player without a guild. It asks first and carries copies in the same way.
void UIGuild::remove_citizen(int16_t row) {
    if (town_request_.pending || !joined_ || !guild_is_master() || row < 0)
        return;
    const size_t index = static_cast<size_t>(citizens_scroll_ + row);
    if (index >= city_citizens().size())
        return;
    const CityCitizen& citizen = city_citizens()[index];
    const int32_t id = citizen.id;
    const std::string name = citizen.name;
    ask("Remove " + name + " as a citizen? They get no gold back.",
        [id, name](UIGuild& window) { window.send_remove_citizen(id, name); });
}

void UIGuild::send_remove_citizen(int32_t citizen_id, const std::string& name) {
    // Rank and citizen are tested again after the question; a citizen who has already left needs
    // no packet.
    if (town_request_.pending || !guild_is_master() || city_find_citizen(citizen_id) == nullptr)
        return;
    UI::get().host().send_packet(CityRemoveCitizenPacket(citizen_id));
    TownRequest& request = town_request_;
    request.pending = true;
    request.sent_at = GameClock::now_ms();
    request.kind = TownRequest::REMOVE_CITIZEN;
    request.value = citizen_id;
    request.name = name;
    town_line_ = "Removing " + name + "...";
    town_line_is_error_ = false;
    request.progress_text = town_line_;
}

// Judges success from the city data, not from a reply: the fee equals the one sent, or the town or
// citizen is gone. Until then the request stays pending and update_towns_tab can still time it
// out.
void UIGuild::show_town_results() {
    refresh_town_lists();
    TownRequest& request = town_request_;
    if (!request.pending)
        return;
    switch (request.kind) {
        case TownRequest::FEE:
            if (city_fee() != request.value)
                return;
            town_line_ = "The citizen fee is now " + format_thousands(request.value) + " gold per game day.";
            if (fee_field_.get_text() == request.fee_text_sent)
                fee_field_.change_text("");
            // Set to the field's present text so that the next update does not take the emptied
            // field for typing.
            last_fee_text_ = fee_field_.get_text();
            break;
        case TownRequest::LEAVE_TOWN:
            if (city_find_town(request.value) != nullptr)
                return;
            town_line_ = "You are no longer a citizen of " + request.name + ".";
            break;
        case TownRequest::REMOVE_CITIZEN:
            if (city_find_citizen(request.value) != nullptr)
                return;
            town_line_ = request.name + " is no longer a citizen.";
            break;
        default:
            return;
    }
    town_line_is_error_ = false;
    request.pending = false;
}

void UIGuild::draw_towns_tab(Point<int16_t> at) const {
    // Reset in each frame and filled in by the list drawing. The list has to be drawn before the
    // bottom line, which reads short_of_fee_.
    short_of_fee_ = false;
    towns_drawn_ = 0;
    citizens_drawn_ = 0;
    if (joined_)
        draw_citizens(at);
    else
        draw_citizenships(at);

    const int16_t bottom = joined_ ? 412 : 248;
    // A message about the player's own request comes first, then the warning about missing gold,
    // then the standing hint for the player's role.
    if (!town_line_.empty())
        draw_bottom_line(at, bottom, town_line_, town_line_is_error_ ? Text::BROWN : Text::DIM_GREY);
    else if (short_of_fee_)
        draw_bottom_line(at, bottom, "Not enough gold for a payment: that citizenship would end.", Text::BROWN);
    else if (!joined_)
        draw_bottom_line(at, bottom, "Citizens are safe from that alliance in its towns' regions.", Text::DIM_GREY);
    else if (guild_is_master())
        draw_bottom_line(at, bottom,
                         "Citizens pay the fee every " + balance_.game_day_label + " of their own playtime.",
                         Text::DIM_GREY);
    else
        draw_bottom_line(at, bottom, "Citizens join at the Town Flag of a town you own.", Text::DIM_GREY);
}

void UIGuild::draw_citizenships(Point<int16_t> at) const {
    const std::vector<CityTown>& towns = city_towns();
    if (!city_data_received() || towns.empty()) {
        citizenship_empty_art_.draw(DrawParams(towns_at(at, 12, 68)));
        // The placeholder borrows the first row's texts, which is why the rows below set their
        // colour again each time they are drawn.
        EllipsizedText& title = town_name_texts_[0];
        title.set(city_data_received() ? "You are not a citizen anywhere." : "Loading...", 262);
        title.change_color(Text::DIM_GREY);
        title.draw(DrawParams(towns_at(at, 22, 77)));
        if (city_data_received()) {
            EllipsizedText& hint = town_safe_texts_[0];
            hint.set("Become one at the Town Flag of an owned town.", 262);
            hint.draw(DrawParams(towns_at(at, 22, 97)));
        }
        return;
    }

    UIHost& host = UI::get().host();
    const int64_t gold = towns_character_gold();
    // Whole seconds since the towns were received; the countdown runs on the client from there. A
    // town with 90 seconds left shows 60 after 30.5 seconds.
    const int64_t elapsed = (GameClock::now_ms() - city_towns_received_at()) / 1000;
    for (int16_t r = 0; r < TOWN_ROWS; ++r) {
        const size_t index = static_cast<size_t>(towns_scroll_ + r);
        if (index >= towns.size())
            break;
        const CityTown& town = towns[index];
        const int32_t y = 68 + 58 * r;
        citizenship_row_art_.draw(DrawParams(towns_at(at, 12, y)));
        // A town without a symbol gets a disc colour from its id, so it keeps the same colour from
        // frame to frame.
        const uint8_t disc = town.symbol != 0 ? town.colour : towns_id_colour(town.id);
        EmblemImages::get().draw(towns_at(at, 28, y + 15), town.symbol, disc, 1, 1.0f, 1.0f);

        EllipsizedText& name = town_name_texts_[static_cast<size_t>(r)];
        name.set(town.name, 182);
        name.change_color(Text::CHARCOAL);
        name.draw(DrawParams(towns_at(at, 44, y + 4)));

        const int64_t left = town.seconds_to_new_day - elapsed;
        // The time is limited to INT32_MAX before the cast. Once it has run out the text stays at
        // "now" until newer data arrives.
        const std::string when =
            left >= 1 ? "in " + format_duration_hms(static_cast<int32_t>(std::min<int64_t>(left, INT32_MAX)))
                      : std::string("now");
        std::string payment;
        Text::Color payment_color = Text::DARK_GREEN;
        // Either fee above 0 is enough for the payment text. A fee of 100 that rises to 150 reads
        // "Next payment 100 in ..., then 150"; one that starts from 0 reads "free" first and names
        // the new fee after it.
        if (town.has_city && (town.fee > 0 || town.next_fee > 0)) {
            payment = "Next payment " + (town.fee > 0 ? format_thousands(town.fee) : std::string("free")) + " " + when;
            if (town.next_fee != town.fee)
                payment += ", then " + (town.next_fee < 1 ? std::string("free") : format_thousands(town.next_fee));
            // Compared with the fee due next, not with the later one. One short town among the
            // rows drawn is enough to bring up the warning on the bottom line.
            const bool short_of_gold = gold < town.fee;
            short_of_fee_ = short_of_fee_ || short_of_gold;
            payment_color = short_of_gold ? Text::BROWN : Text::CHARCOAL;
        } else if (town.has_city) {
            payment = "Fee 0: free. New game day " + when;
        } else {
            payment = "No city: free. New game day " + when;
        }
        EllipsizedText& line = town_payment_texts_[static_cast<size_t>(r)];
        line.set(payment, 242);
        line.change_color(payment_color);
        line.draw(DrawParams(towns_at(at, 44, y + 22)));

        std::string safe = "Safe area: ";
        if (town.areas.empty()) {
            safe += "none (it owns no town)";
        } else {
            for (size_t a = 0; a < town.areas.size(); ++a)
                safe += (a > 0 ? ", " : "") + host.map_name_or_town(town.areas[a]);
        }
        EllipsizedText& area = town_safe_texts_[static_cast<size_t>(r)];
        area.set(safe, 242);
        area.draw(DrawParams(towns_at(at, 44, y + 37)));
        // Counts the rows actually drawn, since the loop can end early at the end of the list.
        towns_drawn_ = static_cast<int16_t>(r + 1);
    }
    if (towns_slider_.is_enabled())
        towns_slider_.draw(at);
}

void UIGuild::draw_citizens(Point<int16_t> at) const {
    const bool master = guild_is_master();
    const bool received = city_data_received();
    if (master) {
        // The hint stands in the place of the typed text, so it is drawn only while the field is
        // empty and not focused.
        if (fee_field_.empty() && fee_field_.get_state() != Textfield::FOCUSED) {
            field_hint_text_.change_text("New fee (0 to " + format_thousands(fee_ceiling()) + ")");
            field_hint_text_.draw(DrawParams(towns_at(at, 17, 99)));
        }
        fee_field_.draw(at);
    } else {
        fee_value_text_.change_text(received ? format_thousands(city_fee()) + " gold" : std::string("..."));
        fee_value_text_.draw(DrawParams(towns_at(at, 17, 99)));
    }
    std::string note;
    if (!received)
        note = "Loading...";
    else if (master)
        note = "Now " + format_thousands(city_fee()) + ". A higher fee starts one payment later.";
    else
        note = "Only the leader can change the fee.";
    fee_note_text_.set(note, 296);
    fee_note_text_.draw(DrawParams(towns_at(at, 12, 121)));

    const std::vector<CityCitizen>& citizens = city_citizens();
    citizen_count_text_.change_text(citizens.size() == 1 ? std::string("1 citizen")
                                                          : std::to_string(citizens.size()) + " citizens");
    citizen_count_text_.draw(DrawParams(towns_at(at, 307, 146)));

    // Borrows the first name slot for the placeholder. The loop below then ends at its first step,
    // so nothing is drawn over it.
    if (citizens.empty()) {
        citizen_empty_art_.draw(DrawParams(towns_at(at, 12, 162)));
        EllipsizedText& empty = citizen_name_texts_[0];
        empty.set_whole(received ? "No citizens yet." : "...");
        empty.change_color(Text::DIM_GREY);
        empty.draw(DrawParams(towns_at(at, 22, 165)));
    }
    // The right edge of the paid column. For the master it ends at 226 to leave room for the
    // remove buttons at 232; without them it can reach 286.
    const int16_t paid_x = master ? 226 : 286;
    for (int16_t j = 0; j < CITIZEN_ROWS; ++j) {
        const size_t index = static_cast<size_t>(citizens_scroll_ + j);
        if (index >= citizens.size())
            break;
        const CityCitizen& citizen = citizens[index];
        const int32_t y = 162 + 24 * j;
        const size_t slot = static_cast<size_t>(j);
        citizen_row_art_.draw(DrawParams(towns_at(at, 12, y)));
        (citizen.online ? online_art_ : offline_art_).draw(DrawParams(towns_at(at, 19, y + 7)));
        EllipsizedText& name = citizen_name_texts_[slot];
        name.set(citizen.name, 80);
        // Set for each row, because a slot may still carry the colour of another citizen or of the
        // placeholder.
        name.change_color(citizen.online ? Text::CHARCOAL : Text::DIM_GREY);
        name.draw(DrawParams(towns_at(at, 32, y + 3)));
        // A level of 0 or less is left out. The slot may keep an older text, which is not drawn.
        if (citizen.level > 0) {
            citizen_level_texts_[slot].change_text("Lv " + std::to_string(citizen.level));
            citizen_level_texts_[slot].draw(DrawParams(towns_at(at, 148, y + 4)));
        }
        citizen_paid_texts_[slot].change_text("Paid " + format_gold_short(citizen.paid));
        citizen_paid_texts_[slot].draw(DrawParams(towns_at(at, paid_x, y + 3)));
        citizen_paid_x_[slot] = paid_x;
        citizens_drawn_ = static_cast<int16_t>(j + 1);
    }
    if (citizens_slider_.is_enabled())
        citizens_slider_.draw(at);
}

}  // namespace pq

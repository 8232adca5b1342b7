// The guild window's bank and Siege tab (tab 1), with what the city tabs
// share: the alliance request slot, the balance limits and the prompts.
#include "ui/windows/guild/ui_guild.h"

#include "app/game_clock.h"
#include "character/inventory/inventory.h"
#include "character/social/guild_state.h"
#include "data/nx/nx_files.h"
#include "features/city/quill_city_state.h"
#include "app/string_utils.h"
#include "render/draw_params.h"
#include "ui/framework/ui.h"
#include "ui/widgets/ellipsized_text.h"
#include "ui/windows/guild/guild_city_requests.h"
#include "ui/windows/notice/ui_yes_no.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

namespace pq {

namespace {

// Deposits above this are refused with a message. It fits a signed 32-bit integer, so the cast in
// send_deposit loses nothing.
constexpr int64_t BANK_DEPOSIT_MAX = 2000000000;
// Ten characters are just enough to type BANK_DEPOSIT_MAX, which has ten digits.
constexpr size_t BANK_FIELD_LIMIT = 10;
constexpr int16_t SIEGE_LEVEL_MAX = 10;

// Offsets a window position by x and y. The sums are computed as int, and the casts are needed
// because braces refuse a narrowing conversion.
Point<int16_t> bank_at(Point<int16_t> at, int32_t x, int32_t y) {
    return {static_cast<int16_t>(at.x() + x), static_cast<int16_t>(at.y() + y)};
}

// Without an inventory this is 0, so deposit() then refuses any positive amount as more than the
// player has.
int64_t bank_character_gold() {
    const Inventory* inventory = UI::get().host().player_inventory();
    return inventory != nullptr ? inventory->get_gold() : 0;
}

// The field's digits as a number, stopping once it passes the largest
// deposit (the caller tells "too much" from that).
int64_t bank_read_amount(const std::string& text) {
    int64_t value = 0;
    for (const char c : text) {
        // Other characters are skipped rather than ending the number, so "12a3" reads as 123 and a
        // text without digits as 0.
        if (c < '0' || c > '9')
            continue;
        value = value * 10 + (c - '0');
        // Stopping here keeps the value far from overflow: it was at most 2,000,000,000 before the
        // last digit, so it is at most 20,000,000,009 now.
        if (value > BANK_DEPOSIT_MAX)
            break;
    }
    return value;
}

}  // namespace

// Builds the bank tab's art, buttons, field and texts, then hands the same art node to the emblem
// and towns pages. It must run before the tab is drawn, as draw_siege_label looks its button up
// with at().
void UIGuild::load_city_art(NxNode art) {
    pip_on_art_ = Texture(art["pip"]["on"]);
    pip_off_art_ = Texture(art["pip"]["off"]);
    buttons[BT_PUT_IN] = std::make_unique<PelkoButton>(art["BtPutIn"], Point<int16_t>(222, 133));
    buttons[BT_SIEGE] = std::make_unique<PelkoButton>(art["BtSiege"], Point<int16_t>(12, 224));
    deposit_field_ = Textfield(Text::REGULAR_12, Text::LEFT, Text::CHARCOAL, Rectangle<int16_t>(17, 212, 134, 153),
                               BANK_FIELD_LIMIT);
    // Enter goes through deposit(), so it meets the same checks and the same prompt as a press of
    // the button. Both callbacks hold this window's address.
    deposit_field_.set_enter_callback([this](const std::string&) { deposit(); });
    deposit_field_.set_key_callback(KeyAction::ESCAPE, [this] { deposit_field_.set_state(Textfield::NORMAL); });

    field_hint_text_ = Text(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY);
    bank_gold_text_ = Text(Text::BOLD_15, Text::RIGHT, Text::CHARCOAL);
    rule_text_ = Text(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY,
                      "Any member can put gold in. Nobody can take it out.");
    siege_level_text_ = Text(Text::BOLD_13, Text::LEFT, Text::CHARCOAL);
    monument_text_ = EllipsizedText(Text(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY));
    siege_label_text_ = Text(Text::BOLD_12, Text::CENTER, Text::CHARCOAL);
    // The rank labels "1." to "10." are fixed here once; the names and amounts are filled in on
    // each draw.
    for (int16_t k = 0; k < GIVER_ROWS; ++k) {
        giver_rank_texts_[static_cast<size_t>(k)] =
            Text(Text::BOLD_11, Text::RIGHT, Text::DIM_GREY, std::to_string(k + 1) + ".");
        giver_name_texts_[static_cast<size_t>(k)] = EllipsizedText(Text(Text::REGULAR_11, Text::LEFT, Text::CHARCOAL));
        giver_amount_texts_[static_cast<size_t>(k)] = Text(Text::BOLD_11, Text::RIGHT, Text::BROWN);
    }
    givers_empty_text_ = Text(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY);
    owned_towns_text_ = EllipsizedText(Text(Text::REGULAR_12, Text::LEFT, Text::CHARCOAL));

    load_emblem_page(art);
    load_towns_page(art);
}

// deposit(), the amount field's hint and the monument line take their limits from balance_, so
// this has to run before they can show the loaded values.
void UIGuild::load_balance() { balance_ = read_guild_balance(nx_etc["QuillBalance.img"]); }

// Also frees the request slot. A packet already sent is not taken back, but show_city_results() no
// longer announces its result, because it returns when nothing is pending. The towns tab's line is
// left as it is.
void UIGuild::clear_city_lines() {
    bank_line_.clear();
    bank_line_is_error_ = false;
    emblem_line_.clear();
    emblem_line_is_error_ = false;
    alliance_request_.pending = false;
}

// The prompt outlives this call, so the callback keeps no pointer to the window and looks it up
// again on yes. Since time passes in between, the send functions behind on_yes check the state
// once more instead of relying on what held when the question was asked.
void UIGuild::ask(const std::string& question, std::function<void(UIGuild&)> on_yes) {
    UI::get().emplace<UIYesNo>(question, [on_yes = std::move(on_yes)](bool yes) {
        if (!yes)
            return;
        // The window may have gone with the game state meanwhile.
        if (UIGuild* window = UI::get().get_element<UIGuild>())
            on_yes(*window);
    });
}

// The tabs share the one bottom_text_, so text and colour are both set on every draw. The limit of
// 296 leaves a margin of 12 on each side of the 320 wide window.
void UIGuild::draw_bottom_line(Point<int16_t> at, int16_t y, const std::string& text, Text::Color color) const {
    bottom_text_.set(text, 296);
    bottom_text_.change_color(color);
    bottom_text_.draw(DrawParams(bank_at(at, 12, y)));
}

// Asks for the alliance data at most once per interval, so it can be called repeatedly. The time
// starts at minus one interval, which lets the first call through even when the clock reads 0.
void UIGuild::request_alliance_info() {
    const int64_t now = GameClock::now_ms();
    if (now - info_requested_at_ < CITY_DATA_REQUEST_INTERVAL_MS)
        return;
    info_requested_at_ = now;
    UI::get().host().send_packet(CityAllianceInfoPacket());
}

// Gives up on a request once its timeout is reached, so that the buttons come back. An update
// arriving later still changes the city state but brings no result line.
void UIGuild::expire_alliance_request() {
    AllianceRequest& request = alliance_request_;
    if (!request.pending || GameClock::now_ms() - request.sent_at < CITY_REQUEST_TIMEOUT_MS)
        return;
    request.pending = false;
    // A line is cleared just when it still shows this request's progress; a message that has
    // replaced it stays. Both lines are compared because bank and emblem requests share the slot.
    if (bank_line_ == request.progress_text) {
        bank_line_.clear();
        bank_line_is_error_ = false;
    }
    if (emblem_line_ == request.progress_text) {
        emblem_line_.clear();
        emblem_line_is_error_ = false;
    }
}

// The checks run from the text to the purse: empty, too small, too large, more than the player
// owns. The first that fails writes its line and ends the call. While another request is pending
// nothing happens at all.
void UIGuild::deposit() {
    deposit_field_.set_state(Textfield::NORMAL);
    if (alliance_request_.pending)
        return;
    const auto refuse = [this](std::string line) {
        bank_line_ = std::move(line);
        bank_line_is_error_ = true;
    };
    const std::string& text = deposit_field_.get_text();
    if (text.empty())
        return refuse("Type how much gold to put in.");
    const int64_t amount = bank_read_amount(text);
    if (amount < balance_.deposit_min)
        return refuse("The smallest amount is " + format_thousands(balance_.deposit_min) + " gold.");
    // Exactly 2,000,000,000 passes. A longer number was cut short while reading, but it is already
    // above the limit, so this message still comes.
    if (amount > BANK_DEPOSIT_MAX)
        return refuse("That is too much gold at once (max 2,000,000,000).");
    if (amount > bank_character_gold())
        return refuse("You don't have that much gold.");
    ask("Put " + format_thousands(amount) + " gold into the alliance bank? Nobody can take it out again.",
        [amount](UIGuild& window) { window.send_deposit(amount); });
}

// Runs after the prompt, so the slot is checked again: another request may have taken it since.
// The range check keeps the cast to 32 bits exact.
void UIGuild::send_deposit(int64_t amount) {
    if (alliance_request_.pending || amount < 1 || amount > BANK_DEPOSIT_MAX)
        return;
    UI::get().host().send_packet(CityDepositPacket(static_cast<int32_t>(amount)));
    AllianceRequest& request = alliance_request_;
    request.pending = true;
    request.sent_at = GameClock::now_ms();
    request.kind = AllianceRequest::DEPOSIT;
    // The gold before the deposit is what show_city_results() measures against. With 1,000,000
    // before and 50,000 put in, the request stays pending until the alliance gold reads at least
    // 1,050,000.
    request.gold_before = QuillCityState::get().alliance_gold;
    request.amount = amount;
    // Kept as typed, so that the result can tell whether the field still holds this deposit or a
    // newer amount.
    request.deposit_text_sent = deposit_field_.get_text();
    deposit_field_.set_state(Textfield::NORMAL);
    // Both buttons go off at once because they share the one slot; update_bank_tab() works out
    // their state again on its next run.
    set_button_enabled(BT_PUT_IN, false);
    set_button_enabled(BT_SIEGE, false);
    bank_line_ = "Putting " + format_thousands(amount) + " gold in...";
    bank_line_is_error_ = false;
    // expire_alliance_request() finds the progress line by this exact text, so it has to be copied
    // after bank_line_ is set.
    request.progress_text = bank_line_;
}

// Does nothing unless the player leads and the alliance data has arrived. Having exactly the price
// is enough.
void UIGuild::buy_siege_level() {
    deposit_field_.set_state(Textfield::NORMAL);
    const QuillCityState& city = QuillCityState::get();
    if (alliance_request_.pending || !city.alliance_known || !guild_is_master())
        return;
    const int64_t cost = city.next_level_price;
    // A price of 0 or less means there is no next level to buy; draw_siege_label() shows the max
    // level text for it.
    if (cost <= 0)
        return;
    if (city.alliance_gold < cost) {
        bank_line_ = "The alliance needs " + format_thousands(cost) + " gold for the next level.";
        bank_line_is_error_ = true;
        return;
    }
    // The level is remembered with the question, so a yes counts just for the level and price step
    // the player was asked about.
    const uint8_t level = city.siege_level;
    ask("Buy Siege level " + std::to_string(level + 1) + " for " + format_thousands(cost) + " alliance gold?",
        [level](UIGuild& window) { window.send_buy_siege_level(level); });
}

void UIGuild::send_buy_siege_level(uint8_t level) {
    const QuillCityState& city = QuillCityState::get();
    // If the level went from 3 to 4 while the prompt for level 4 was open, the yes is dropped
    // here. The packet is built without a level, so this comparison is what ties it to the
    // question.
    if (alliance_request_.pending || city.siege_level != level || city.next_level_price <= 0)
        return;
    UI::get().host().send_packet(CitySiegeLevelPacket());
    AllianceRequest& request = alliance_request_;
    request.pending = true;
    request.sent_at = GameClock::now_ms();
    request.kind = AllianceRequest::SIEGE;
    request.siege_level_sent = level;
    set_button_enabled(BT_PUT_IN, false);
    set_button_enabled(BT_SIEGE, false);
    bank_line_ = "Buying Siege level " + std::to_string(level + 1) + "...";
    bank_line_is_error_ = false;
    request.progress_text = bank_line_;
}

// Compares the city state with what the pending request was meant to change. While the change is
// not visible the request stays pending, and a later update or the timeout ends it.
void UIGuild::show_city_results() {
    AllianceRequest& request = alliance_request_;
    if (!request.pending)
        return;
    const QuillCityState& city = QuillCityState::get();
    switch (request.kind) {
        case AllianceRequest::DEPOSIT:
            if (city.alliance_gold < request.gold_before + request.amount)
                return;
            bank_line_ = "You put " + format_thousands(request.amount) + " gold into the alliance bank.";
            bank_line_is_error_ = false;
            // A new amount typed meanwhile stays.
            if (deposit_field_.get_text() == request.deposit_text_sent)
                deposit_field_.change_text("");
            // Marks the current text as seen, so update_bank_tab() does not take the emptied field
            // for typing.
            last_deposit_text_ = deposit_field_.get_text();
            request.pending = false;
            return;
        case AllianceRequest::SIEGE:
            // Any level above the one at sending counts as done, and the message names the level
            // the city state now holds.
            if (city.siege_level <= request.siege_level_sent)
                return;
            bank_line_ = "Siege is now level " + std::to_string(city.siege_level) + ".";
            bank_line_is_error_ = false;
            request.pending = false;
            return;
        case AllianceRequest::EMBLEM:
            // Symbol and colour must both match the request; with one of them still different the
            // save keeps waiting.
            if (!city.has_emblem || city.emblem_symbol != request.symbol || city.emblem_colour != request.colour)
                return;
            emblem_line_ = "The alliance emblem is now " + emblem_symbol_name(request.symbol) + " on " +
                           emblem_colour_name(request.colour) + ".";
            emblem_line_is_error_ = false;
            request.pending = false;
            user_picked_ = false;
            sync_emblem_picker();
            return;
        default:
            return;
    }
}

// Cleans the amount field, reacts to typing and then sets the buttons. The cleaning comes first so
// that a stripped letter is no change: "50x" becomes "50" again, equals the last text, and a
// refusal stays on show.
void UIGuild::update_bank_tab() {
    deposit_field_.update(position);
    const std::string& text = deposit_field_.get_text();
    if (std::any_of(text.begin(), text.end(), [](char c) { return c < '0' || c > '9'; })) {
        // The digits are gathered in a separate string because text refers to the field's own
        // contents.
        std::string digits;
        std::copy_if(text.begin(), text.end(), std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
        deposit_field_.change_text(digits);
    }
    if (deposit_field_.get_text() != last_deposit_text_) {
        last_deposit_text_ = deposit_field_.get_text();
        // Typing takes a refusal away, not a result or a progress line.
        if (bank_line_is_error_) {
            bank_line_.clear();
            bank_line_is_error_ = false;
        }
    }

    const QuillCityState& city = QuillCityState::get();
    const bool free = !alliance_request_.pending;
    set_button_enabled(BT_PUT_IN, free);
    // The price must be above 0 as well as covered, since any balance of 0 or more would cover a
    // price of 0.
    set_button_enabled(BT_SIEGE, free && guild_is_master() && city.alliance_known && city.next_level_price > 0 &&
                                     city.alliance_gold >= city.next_level_price);
}

void UIGuild::draw_bank_tab(Point<int16_t> at) const {
    const QuillCityState& city = QuillCityState::get();
    const bool known = city.alliance_known;
    bank_gold_text_.change_text(known ? format_thousands(city.alliance_gold) : std::string("..."));
    bank_gold_text_.draw(DrawParams(bank_at(at, 299, 99)));

    if (deposit_field_.empty() && deposit_field_.get_state() != Textfield::FOCUSED) {
        // The hint object is shared with the fee field, so its text is set right before each draw.
        field_hint_text_.change_text("Gold to put in (min " + format_thousands(balance_.deposit_min) + ")");
        field_hint_text_.draw(DrawParams(bank_at(at, 17, 136)));
    }
    deposit_field_.draw(at);
    rule_text_.draw(DrawParams(bank_at(at, 12, 158)));

    // Levels above the maximum are shown as the maximum: level 12 would light all ten pips and
    // read "Siege 10 / 10".
    lit_pips_ = static_cast<int16_t>(std::min<int16_t>(city.siege_level, SIEGE_LEVEL_MAX));
    siege_level_text_.change_text("Siege " + std::to_string(lit_pips_) + " / " + std::to_string(SIEGE_LEVEL_MAX));
    siege_level_text_.draw(DrawParams(bank_at(at, 12, 186)));
    for (int16_t i = 0; i < SIEGE_LEVEL_MAX; ++i)
        (i < lit_pips_ ? pip_on_art_ : pip_off_art_).draw(DrawParams(bank_at(at, 140 + 17 * i, 190)));

    // The first case that fits wins: data not there yet, no Siege level, too few members,
    // monuments open. With a minimum of 5, level 3 and 4 members give the brown warning; a fifth
    // member turns it green.
    const int64_t members = static_cast<int64_t>(guild_members().size());
    std::string monument;
    Text::Color monument_color = Text::DIM_GREY;
    if (!known) {
        monument = "Loading the alliance gold...";
    } else if (city.siege_level == 0) {
        monument = "Level 1 lets your members damage town monuments.";
    } else if (members < balance_.siege_min_members) {
        monument = "Monuments need " + std::to_string(balance_.siege_min_members) + "+ members (you have " +
                   std::to_string(members) + ").";
        monument_color = Text::BROWN;
    } else {
        monument = "Your members' hits on town monuments count.";
        monument_color = Text::DARK_GREEN;
    }
    monument_text_.set(monument, 296);
    monument_text_.change_color(monument_color);
    monument_text_.draw(DrawParams(bank_at(at, 12, 205)));

    draw_givers(at);

    if (city.held_towns.empty()) {
        owned_towns_text_.set_whole("None yet");
        owned_towns_text_.change_color(Text::DIM_GREY);
    } else {
        std::string names;
        for (const int32_t town : city.held_towns) {
            if (!names.empty())
                names += ", ";
            names += UI::get().host().map_name_or_town(town);
        }
        // Starting at 60 with a width of 248, the names end at 308, the same right edge as the
        // full-width lines.
        owned_towns_text_.set(names, 248);
        owned_towns_text_.change_color(Text::CHARCOAL);
    }
    owned_towns_text_.draw(DrawParams(bank_at(at, 60, 374)));

    if (!bank_line_.empty())
        draw_bottom_line(at, 412, bank_line_, bank_line_is_error_ ? Text::BROWN : Text::DIM_GREY);
    else
        draw_bottom_line(at, 412,
                         guild_is_master() ? "You lead: spend the alliance gold on Siege."
                                           : "Only the leader can buy Siege levels.",
                         Text::DIM_GREY);
}

// Lists the first ten givers in the order the city state holds them; the rank is just the
// position, nothing is sorted here.
void UIGuild::draw_givers(Point<int16_t> at) const {
    const QuillCityState& city = QuillCityState::get();
    // Reset first, so the early return below reports no givers drawn.
    givers_drawn_ = 0;
    if (city.depositors.empty() || !city.alliance_known) {
        givers_empty_text_.change_text(city.alliance_known ? "Nobody yet. Be the first!" : "...");
        givers_empty_text_.draw(DrawParams(bank_at(at, 16, 283)));
        return;
    }
    const size_t shown = std::min<size_t>(city.depositors.size(), GIVER_ROWS);
    for (size_t k = 0; k < shown; ++k) {
        const AllianceDepositor& giver = city.depositors[k];
        // Five rows per column. The eighth giver (k = 7) lands in the right column at y = 283 + 16
        // * 2 = 315.
        const bool right = k >= 5;
        const int32_t y = 283 + 16 * static_cast<int32_t>(k % 5);
        giver_rank_at_[k] = bank_at(at, right ? 180 : 29, y);
        giver_rank_texts_[k].draw(DrawParams(giver_rank_at_[k]));
        // The amount is set before the name because its width decides the name's room: an amount
        // 40 wide leaves 113 - 40 = 73. The floor of 30 keeps some room for the name beside a very
        // wide amount.
        Text& amount = giver_amount_texts_[k];
        amount.change_text(format_gold_millions(giver.gold));
        amount.draw(DrawParams(bank_at(at, right ? 302 : 151, y)));
        EllipsizedText& name = giver_name_texts_[k];
        name.set(giver.name, static_cast<int16_t>(std::max(113 - amount.width(), 30)));
        name.draw(DrawParams(bank_at(at, right ? 183 : 32, y)));
    }
    givers_drawn_ = static_cast<int16_t>(shown);
}

// The button's caption is a separate text, so it follows the button's state by hand: white when it
// can be pressed, charcoal when disabled, and one pixel lower while held down.
void UIGuild::draw_siege_label(Point<int16_t> at) const {
    const QuillCityState& city = QuillCityState::get();
    if (!city.alliance_known)
        siege_label_text_.change_text("Upgrade Siege");
    else if (city.next_level_price >= 1)
        siege_label_text_.change_text("Upgrade Siege (" + format_thousands(city.next_level_price) + ")");
    else
        siege_label_text_.change_text("Siege is at the max level");
    const Button::State state = buttons.at(BT_SIEGE)->get_state();
    siege_label_text_.change_color(state == Button::DISABLED ? Text::CHARCOAL : Text::WHITE);
    siege_label_text_.draw(DrawParams(bank_at(at, 160, state == Button::PRESSED ? 228 : 227)));
}

}  // namespace pq

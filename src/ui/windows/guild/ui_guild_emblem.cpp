// The guild window's emblem tab (tab 2): the master picks one of 16 symbols
// on one of 8 discs and saves it; everybody sees the alliance's emblem and
// the price of a change.
#include "ui/windows/guild/ui_guild.h"

#include "app/game_clock.h"
#include "character/emblem_images.h"
#include "character/social/guild_state.h"
#include "features/city/quill_city_state.h"
#include "app/string_utils.h"
#include "render/draw_params.h"
#include "ui/framework/ui.h"
#include "ui/widgets/ellipsized_text.h"
#include "ui/windows/guild/guild_city_requests.h"

#include <memory>
#include <string>
#include <utility>

namespace pq {

namespace {

// Symbols count from 1, and 0 means that none is picked. Colours count from 0 to 7, so 0 is a real
// colour there and cannot serve as "none".
constexpr uint8_t EMBLEM_SYMBOL_LAST = 16;
constexpr uint8_t EMBLEM_COLOURS = 8;
constexpr int16_t EMBLEM_CELLS = 16;
constexpr int16_t EMBLEM_TEXT_WIDTH = 177;
// The values index cell_art_ and swatch_art_, so their order has to match the names in
// load_emblem_page.
enum EmblemLook : uint8_t { EMBLEM_NORMAL, EMBLEM_HOVER, EMBLEM_PICKED };

Point<int16_t> emblem_at(Point<int16_t> at, int32_t x, int32_t y) {
    return {static_cast<int16_t>(at.x() + x), static_cast<int16_t>(at.y() + y)};
}

bool emblem_pick_valid(uint8_t symbol, uint8_t colour) {
    return symbol >= 1 && symbol <= EMBLEM_SYMBOL_LAST && colour < EMBLEM_COLOURS;
}

}  // namespace

// Loads the art and sets up the text styles; the changing texts get their words in
// draw_emblem_tab. One index serves both art arrays, so they need the same length, and no more
// entries than there are names in looks.
void UIGuild::load_emblem_page(NxNode art) {
    const char* looks[] = {"normal", "hover", "picked"};
    for (size_t i = 0; i < cell_art_.size(); ++i) {
        cell_art_[i] = Texture(art["emCell"][looks[i]]);
        swatch_art_[i] = Texture(art["emSwatch"][looks[i]]);
    }
    buttons[BT_EMBLEM] = std::make_unique<PelkoButton>(art["BtEmblem"], Point<int16_t>(12, 354));
    emblem_name_text_ = EllipsizedText(Text(Text::BOLD_13, Text::LEFT, Text::CHARCOAL));
    emblem_status_text_ = EllipsizedText(Text(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY));
    price_label_text_ = Text(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY, "Price");
    emblem_price_text_ = EllipsizedText(Text(Text::BOLD_12, Text::LEFT, Text::CHARCOAL));
    emblem_gold_text_ = EllipsizedText(Text(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY));
    emblem_note_text_ =
        Text(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY, "Shown over heads, on monuments, town flags and maps.");
}

// Overwrites the picker with the guild's saved emblem and notes the data version it came from, so
// that update_emblem_tab leaves it alone until the version changes.
void UIGuild::sync_emblem_picker() {
    picked_symbol_ = guild_emblem_symbol();
    picked_colour_ = guild_emblem_colour();
    synced_counter_ = QuillCityState::get().alliance_version;
}

// The master sees the pick in progress, saved or not; other members see the guild's emblem.
uint8_t UIGuild::shown_symbol() const { return guild_is_master() ? picked_symbol_ : guild_emblem_symbol(); }

uint8_t UIGuild::shown_colour() const { return guild_is_master() ? picked_colour_ : guild_emblem_colour(); }

Cursor::State UIGuild::emblem_cursor(bool clicked, Point<int16_t> relative) {
    // The hover is tracked for everybody and before the permission test, so it cannot go stale. A
    // negative value means that the pointer is over no cell or swatch; drawing shows the hover to
    // the master only.
    hovered_symbol_ = emblem_symbol_cell_at(relative);
    hovered_colour_ = emblem_swatch_at(relative);
    if (!guild_is_master() || alliance_request_.pending || (hovered_symbol_ < 0 && hovered_colour_ < 0))
        return Cursor::IDLE;
    if (!clicked)
        return Cursor::CANCLICK;
    // Cell 0 stands for symbol 1, hence the added one, while a swatch index is the colour itself.
    if (hovered_symbol_ >= 0)
        picked_symbol_ = static_cast<uint8_t>(hovered_symbol_ + 1);
    else
        picked_colour_ = static_cast<uint8_t>(hovered_colour_);
    // Marks the pick as the player's own, which keeps update_emblem_tab from replacing it when new
    // city data arrives.
    user_picked_ = true;
    // The next pick clears an old message such as a refusal, but a line that still equals the
    // request's progress text is left in place.
    if (!emblem_line_.empty() && emblem_line_ != alliance_request_.progress_text) {
        emblem_line_.clear();
        emblem_line_is_error_ = false;
    }
    return Cursor::CLICKING;
}

// Checks the pick and asks the player; nothing is sent before the answer. The tests run from the
// pick itself to the price and then the gold, so the first line that applies is the one shown.
void UIGuild::change_emblem() {
    const QuillCityState& city = QuillCityState::get();
    if (alliance_request_.pending || !city.alliance_known || !guild_is_master())
        return;
    const auto refuse = [this](std::string line) {
        emblem_line_ = std::move(line);
        emblem_line_is_error_ = true;
    };
    // Copied so that the packet carries exactly what the question named, even if the picker
    // changes while the question is open.
    const uint8_t symbol = picked_symbol_;
    const uint8_t colour = picked_colour_;
    if (!emblem_pick_valid(symbol, colour))
        return refuse("Pick a symbol first.");
    const std::string name = emblem_symbol_name(symbol) + " on " + emblem_colour_name(colour);
    const auto send = [symbol, colour](UIGuild& window) { window.send_emblem(symbol, colour); };
    // A first emblem costs nothing, so it skips the tests for price, gold and an unchanged pick.
    if (!city.has_emblem) {
        ask("Make " + name + " your alliance emblem? The first pick is free.", send);
        return;
    }
    const int64_t cost = city.emblem_price;
    if (symbol == guild_emblem_symbol() && colour == guild_emblem_colour())
        return refuse("That is your emblem already.");
    if (cost <= 0)
        return refuse("Emblem changes are closed right now.");
    // Having exactly the price is enough: at a price of 5000, 4999 gold is refused and 5000 goes
    // on to the question.
    if (city.alliance_gold < cost)
        return refuse("The alliance needs " + format_thousands(cost) + " gold for a change.");
    ask("Change the emblem to " + name + " for " + format_thousands(cost) + " alliance gold?", send);
}

// Runs once the question is answered. Rank, pending state and pick are tested again because the
// first two can change while the question is open.
void UIGuild::send_emblem(uint8_t symbol, uint8_t colour) {
    if (alliance_request_.pending || !guild_is_master() || !emblem_pick_valid(symbol, colour))
        return;
    UI::get().host().send_packet(CityEmblemPacket(symbol, colour));
    AllianceRequest& request = alliance_request_;
    // Notes what was asked for and when. While pending is set, the picker takes no clicks and no
    // second change can be sent.
    request.pending = true;
    request.sent_at = GameClock::now_ms();
    request.kind = AllianceRequest::EMBLEM;
    request.symbol = symbol;
    request.colour = colour;
    set_button_enabled(BT_EMBLEM, false);
    emblem_line_ = "Saving the emblem...";
    emblem_line_is_error_ = false;
    // A copy of the line, so that later code can tell the progress message from one that has
    // replaced it.
    request.progress_text = emblem_line_;
}

void UIGuild::update_emblem_tab() {
    const QuillCityState& city = QuillCityState::get();
    // With an unsaved pick only the counter moves on, so the same version is not looked at again
    // and the pick survives.
    if (city.alliance_version != synced_counter_) {
        // An unsaved pick stays; otherwise the picker shows the new emblem.
        if (user_picked_)
            synced_counter_ = city.alliance_version;
        else
            sync_emblem_picker();
    }
    const bool differs = picked_symbol_ != guild_emblem_symbol() || picked_colour_ != guild_emblem_colour();
    const bool affordable = city.emblem_price > 0 && city.alliance_gold >= city.emblem_price;
    // Mirrors the tests in change_emblem so that the button is lit when a press can lead to a
    // question. A first emblem needs only a valid pick; a later one has to differ and be
    // affordable, and a price of 0 counts as closed.
    set_button_enabled(BT_EMBLEM, !alliance_request_.pending && guild_is_master() && city.alliance_known &&
                                      picked_symbol_ != 0 && picked_colour_ < EMBLEM_COLOURS &&
                                      (!city.has_emblem || (affordable && differs)));
}

void UIGuild::draw_emblem_tab(Point<int16_t> at) const {
    const QuillCityState& city = QuillCityState::get();
    const bool master = guild_is_master();
    // The preview, the names and the grid below use these two values, so a master's unsaved pick
    // shows in all of them at once.
    const uint8_t symbol = shown_symbol();
    const uint8_t colour = shown_colour();
    EmblemImages& emblems = EmblemImages::get();
    emblems.draw(emblem_at(at, 66, 135), symbol, colour, 4, 1.0f, 1.0f);

    emblem_name_text_.set(symbol != 0 ? emblem_symbol_name(symbol) + " on " + emblem_colour_name(colour)
                                      : std::string("No emblem yet"),
                          EMBLEM_TEXT_WIDTH);
    emblem_name_text_.draw(DrawParams(emblem_at(at, 130, 84)));

    std::string status;
    Text::Color status_color = Text::DIM_GREY;
    if (!city.alliance_known) {
        status = "Loading...";
    } else if (city.has_emblem || symbol != 0) {
        // An emblem is current only if one is saved and both parts match. A master's very first
        // pick therefore reads "Not saved yet", even though there is nothing to compare it with.
        const bool current =
            city.has_emblem && symbol == guild_emblem_symbol() && colour == guild_emblem_colour();
        status = current ? "Your emblem now" : "Not saved yet";
        status_color = current ? Text::DARK_GREEN : Text::DIM_GREY;
    } else {
        status = master ? "Pick a symbol below." : "The leader has not picked one.";
    }
    emblem_status_text_.set(status, EMBLEM_TEXT_WIDTH);
    emblem_status_text_.change_color(status_color);
    emblem_status_text_.draw(DrawParams(emblem_at(at, 130, 104)));
    price_label_text_.draw(DrawParams(emblem_at(at, 130, 128)));

    std::string price;
    Text::Color price_color = Text::CHARCOAL;
    // The order matters: before the data arrives, has_emblem says nothing reliable, and a missing
    // emblem would read as a free first pick.
    if (!city.alliance_known) {
        price = "...";
    } else if (city.has_emblem && city.emblem_price > 0) {
        price = format_thousands(city.emblem_price) + " from alliance gold";
        price_color = city.alliance_gold < city.emblem_price ? Text::BROWN : Text::CHARCOAL;
    } else if (city.has_emblem) {
        price = "Emblem changes are closed";
        price_color = Text::BROWN;
    } else {
        price = "Free (first pick)";
        price_color = Text::DARK_GREEN;
    }
    emblem_price_text_.set(price, EMBLEM_TEXT_WIDTH);
    emblem_price_text_.change_color(price_color);
    emblem_price_text_.draw(DrawParams(emblem_at(at, 130, 143)));

    emblem_gold_text_.set("Alliance gold: " + (city.alliance_known ? format_thousands(city.alliance_gold) : "..."),
                          EMBLEM_TEXT_WIDTH);
    emblem_gold_text_.draw(DrawParams(emblem_at(at, 130, 168)));

    emblems.load();
    for (int16_t i = 0; i < EMBLEM_CELLS; ++i) {
        // Two rows of eight: cell 9 is in column 1 of row 1, at x 49 and y 253.
        const int32_t x = 12 + 37 * (i % 8);
        const int32_t y = 214 + 39 * (i / 8);
        // The picked look wins over the hover. With symbol 0 no cell matches, so none is marked.
        const uint8_t look = i + 1 == symbol                  ? EMBLEM_PICKED
                             : master && i == hovered_symbol_ ? EMBLEM_HOVER
                                                              : EMBLEM_NORMAL;
        cell_art_[look].draw(DrawParams(emblem_at(at, x, y)));
        // Each symbol is drawn on the shown colour, so picking another disc recolours the whole
        // grid. The swatches below do the reverse and show the current symbol on each colour.
        emblems.draw(emblem_at(at, x + 18, y + 18), static_cast<uint8_t>(i + 1), colour, 2, 1.0f, 1.0f);
    }
    for (int16_t j = 0; j < EMBLEM_COLOURS; ++j) {
        const int32_t x = 12 + 37 * j;
        const uint8_t look = j == colour                      ? EMBLEM_PICKED
                             : master && j == hovered_colour_ ? EMBLEM_HOVER
                                                              : EMBLEM_NORMAL;
        swatch_art_[look].draw(DrawParams(emblem_at(at, x, 312)));
        emblems.draw(emblem_at(at, x + 18, 325), symbol, static_cast<uint8_t>(j), 1, 1.0f, 1.0f);
    }
    emblem_note_text_.draw(DrawParams(emblem_at(at, 12, 388)));

    // A message about a request or refusal takes the place of the standing hint until it is
    // cleared.
    if (!emblem_line_.empty())
        draw_bottom_line(at, 412, emblem_line_, emblem_line_is_error_ ? Text::BROWN : Text::DIM_GREY);
    else
        draw_bottom_line(at, 412,
                         master ? "Pick a symbol and a color, then press Change emblem."
                                : "Only the leader can change the emblem.",
                         Text::DIM_GREY);
}

}  // namespace pq

/*
 * Runs the wanted board window on top of QuillBountyState, which holds the entries, claims and
 * debt, while the window keeps the selection, scroll offsets, field texts and the request under
 * way. Such a request is described by a pending record and a busy flag that disables the action
 * buttons. When update() sees a new revision it calls refresh(), whose confirm steps compare the
 * new state with the pending record and write the success message. Busy ends there or at the
 * timeout in update(). Drawing and button states are derived from the current state each time.
 */
#include "features/bounty/ui_wanted_board.h"

#include "app/game_clock.h"
#include "character/inventory/inventory.h"
#include "character/quill_bounty_state.h"
#include "data/nx/nx_files.h"
#include "render/draw_params.h"
#include "ui/framework/ui.h"
#include "ui/widgets/ellipsized_text.h"
#include "ui/windows/party/party_rows.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <utility>

namespace pq {

namespace {

// Buttons: art node (under QuillBounty but the close button) and place.
struct WantedBoardButtonSpec {
    const char* node;
    int16_t x;
    int16_t y;
};
// The position in this table is the button id the constructor registers, so the order has to match
// the BT_ constants.
constexpr std::array<WantedBoardButtonSpec, 8> WANTED_BOARD_BUTTONS = {{{"BtClose3", 778, 6},
                                                                         {"BtAdd", 398, 330},
                                                                         {"BtTakeBack", 398, 364},
                                                                         {"BtOpen", 598, 256},
                                                                         {"BtMapPrev", 598, 226},
                                                                         {"BtMapNext", 764, 226},
                                                                         {"BtBuyOff", 598, 315},
                                                                         {"BtPayDebt", 698, 366}}};

constexpr int16_t WANTED_BOARD_FIELD_LIMIT = 10;

// Keeps only the digits of a gold field's text.
void wanted_board_keep_digits(Textfield& field) {
    const std::string& text = field.get_text();
    // Runs on each update, so a text that is already clean returns before the field is touched.
    if (std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return;
    // "1,5a00" becomes "1500"; a text without digits becomes empty.
    std::string digits;
    for (const char c : text) {
        if (c >= '0' && c <= '9')
            digits.push_back(c);
    }
    field.change_text(std::move(digits));
}

// Offsets and slider rows are 16 bits wide. A plain cast of 40,000 would give -25,536, so larger
// counts stop at 32,767.
int16_t wanted_board_row_count(size_t count) {
    return static_cast<int16_t>(std::min<size_t>(count, std::numeric_limits<int16_t>::max()));
}

// Without an inventory the player counts as having no gold, which keeps buying off and paying debt
// disabled.
int64_t wanted_board_player_gold() {
    const Inventory* inventory = UI::get().host().player_inventory();
    return inventory ? inventory->get_gold() : 0;
}

}  // namespace

UIWantedBoard::Balance UIWantedBoard::read_balance() {
    Balance balance;
    const NxNode node = nx_etc["QuillBalance.img"];
    // A missing node keeps the defaults; a present one reads 0 for a
    // missing key, which the range checks below replace.
    if (node) {
        balance.min_gold = node["bountyMinGold"].get_integer(0);
        balance.buy_out_percent = node["bountyBuyoutPercent"].get_integer(0);
        balance.take_back_fee_percent = node["bountyTakebackFeePercent"].get_integer(0);
        balance.claim_days = node["bountyClaimDays"].get_integer(0);
    }
    // Within 0 to 100 the fee is never more than the gold taken back, so the amount returned
    // cannot fall below 0.
    if (balance.take_back_fee_percent < 0 || balance.take_back_fee_percent > 100)
        balance.take_back_fee_percent = 10;
    if (balance.min_gold < 1)
        balance.min_gold = 1;
    // At 1 percent or more the price of any open bounty is at least 1 gold, because
    // buy_off_price() rounds up: (1 * 1 + 99) / 100 = 1.
    if (balance.buy_out_percent < 1)
        balance.buy_out_percent = 100;
    if (balance.claim_days < 1)
        balance.claim_days = 7;
    return balance;
}

UIWantedBoard::UIWantedBoard() : UIDragElement<PosQUILLBOUNTY>(Point<int16_t>(WIDTH, 20)) {
    const NxNode art = nx_ui["UIWindow2.img"]["QuillBounty"];
    background_ = Texture(art["backgrnd"]);
    row_ = Texture(art["row"]);
    row_closed_ = Texture(art["rowClosed"]);
    row_pick_ = Texture(art["rowPick"]);
    claim_ = Texture(art["claim"]);
    claim_pick_ = Texture(art["claimPick"]);
    field_ = Texture(art["field"]);
    field_debt_ = Texture(art["fieldDebt"]);
    cross_ = Texture(art["cross"]);
    coin_ = Texture(art["coin"]);
    on_ = Texture(art["on"]);
    off_ = Texture(art["off"]);
    const NxNode weapons = nx_ui["UIWindow2.img"]["QuillParty"]["weaponS"];
    // The counter has 8 bits, so weapon_icons_ must hold at most 255 icons for the loop to end.
    for (uint8_t kind = 0; kind < weapon_icons_.size(); ++kind)
        weapon_icons_[kind] = Texture(weapons[weapon_kind_name(kind)]);

    for (uint16_t id = 0; id < WANTED_BOARD_BUTTONS.size(); ++id) {
        const WantedBoardButtonSpec& spec = WANTED_BOARD_BUTTONS[id];
        const NxNode source = id == BT_CLOSE ? nx_ui["Basic.img"][spec.node] : art[spec.node];
        buttons[id] = std::make_unique<PelkoButton>(source, Point<int16_t>(spec.x, spec.y));
    }
    // These depend on the bounty state and stay hidden until update_buttons() has looked at it.
    for (const uint16_t id : {BT_ADD, BT_TAKE_BACK, BT_BUY_OFF, BT_PAY_DEBT})
        buttons[id]->set_active(false);

    buy_off_label_ = EllipsizedText(Text(Text::BOLD_13, Text::CENTER, Text::CHARCOAL));
    status_text_ = EllipsizedText(Text(Text::REGULAR_11, Text::LEFT, Text::WHITE));
    row_names_.fill(EllipsizedText(Text(Text::BOLD_12, Text::LEFT, Text::CHARCOAL)));
    level_ = Text(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY);
    row_total_ = Text(Text::BOLD_12, Text::RIGHT, Text::CHARCOAL);
    row_hints_.fill(EllipsizedText(Text(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY)));
    row_online_ = Text(Text::REGULAR_11, Text::LEFT, Text::DARK_GREEN);
    row_yours_ = Text(Text::BOLD_11, Text::RIGHT, Text::BROWN);
    row_stamp_ = Text(Text::BOLD_12, Text::CENTER, Text::BROWN);
    empty_list_ = Text(Text::REGULAR_12, Text::CENTER, Text::DIM_GREY, "No bounties right now.");
    placeholder_ = Text(Text::REGULAR_12, Text::LEFT, Text::DIM_GREY);
    title_ = EllipsizedText(Text(Text::BOLD_12, Text::LEFT, Text::WHITE));
    section_ = Text(Text::BOLD_11, Text::LEFT, Text::CHARCOAL);
    right_note_ = Text(Text::REGULAR_11, Text::RIGHT, Text::DIM_GREY);
    line_value_ = Text(Text::BOLD_12, Text::RIGHT, Text::CHARCOAL);
    poster_name_ = Text(Text::REGULAR_11, Text::LEFT, Text::CHARCOAL);
    poster_gold_ = Text(Text::REGULAR_11, Text::RIGHT, Text::CHARCOAL);
    help_ = Text(Text::REGULAR_11, Text::CENTER, Text::DIM_GREY);
    note_ = Text(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY);
    claims_title_ = Text(Text::BOLD_12, Text::CENTER, Text::CHARCOAL);
    claim_names_.fill(EllipsizedText(Text(Text::BOLD_12, Text::LEFT, Text::CHARCOAL)));
    claim_statuses_.fill(EllipsizedText(Text(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY)));
    hint_map_ = EllipsizedText(Text(Text::REGULAR_12, Text::CENTER, Text::CHARCOAL));
    bounty_line_ = Text(Text::BOLD_12, Text::LEFT, Text::BROWN);
    debt_line_ = EllipsizedText(bounty_line_);

    add_field_ = Textfield(Text::REGULAR_12, Text::LEFT, Text::CHARCOAL, Rectangle<int16_t>(403, 584, 302, 322),
                           WANTED_BOARD_FIELD_LIMIT);
    open_field_ = Textfield(Text::REGULAR_12, Text::LEFT, Text::CHARCOAL, Rectangle<int16_t>(603, 784, 184, 204),
                            WANTED_BOARD_FIELD_LIMIT);
    debt_field_ = Textfield(Text::REGULAR_12, Text::LEFT, Text::CHARCOAL, Rectangle<int16_t>(603, 690, 368, 388),
                            WANTED_BOARD_FIELD_LIMIT);
    // Enter in a gold field does what its button does.
    add_field_.set_enter_callback([this](const std::string&) { add_gold(); });
    // The callbacks hold a plain this, so the window has to stay at its address for as long as its
    // fields and bars can call back.
    open_field_.set_enter_callback([this](const std::string&) { open_bounty(); });
    debt_field_.set_enter_callback([this](const std::string&) { pay_debt(); });

    // The count is fetched at each step rather than captured, because a new list may have arrived
    // since the window was built.
    list_bar_ = Slider(9, Range(30, 392), 376, LIST_ROWS, 0, [this](bool upwards) {
        step_offset(list_offset_, upwards, LIST_ROWS, QuillBountyState::get().get_entries().size());
    });
    claims_bar_ = Slider(9, Range(56, 148), 775, CLAIM_ROWS, 0, [this](bool upwards) {
        step_offset(claims_offset_, upwards, CLAIM_ROWS, QuillBountyState::get().get_claims().size());
    });

    load_hint_maps();

    balance_ = read_balance();

    dimension = {WIDTH, HEIGHT};
    drag_area = {WIDTH, 20};

    // A saved place off the screen (another screen size, an edited file)
    // would leave the board out of reach.
    const Point<int16_t> screen = ui_screen_size();
    // The inner min pulls the board back from the right and bottom edges. On a screen smaller than
    // the board the difference is negative and the outer max picks 0, so the top left corner, with
    // the drag area, stays visible.
    position = {static_cast<int16_t>(std::max<int32_t>(0, std::min<int32_t>(position.x(), screen.x() - WIDTH))),
                static_cast<int16_t>(std::max<int32_t>(0, std::min<int32_t>(position.y(), screen.y() - HEIGHT)))};

    // Comes last because it moves both bars and reads the offsets, which must be set up by then.
    refresh();
}

UIWantedBoard::~UIWantedBoard() = default;

// Moves by one row only while a full page still fits. With 5 rows and 8 items, offset 3 cannot go
// on to 4, since 4 + 5 > 8. The test for a negative next comes first, as the cast to size_t would
// turn -1 into a huge number.
void UIWantedBoard::step_offset(int16_t& offset, bool upwards, int16_t rows, size_t count) {
    const int32_t next = offset + (upwards ? -1 : 1);
    if (next >= 0 && static_cast<size_t>(next) + static_cast<size_t>(rows) <= count)
        offset = static_cast<int16_t>(next);
}

void UIWantedBoard::draw(float alpha) const {
    const Point<int16_t> at = position;
    background_.draw(DrawParams(at));
    draw_list();
    draw_details();
    draw_claims();
    draw_my_bounty();
    draw_buttons(alpha);

    // Drawn after draw_buttons() so that the price lies on top of the button's art.
    if (buy_off_shown_) {
        const auto it = buttons.find(BT_BUY_OFF);
        const bool disabled = it != buttons.end() && it->second->get_state() == Button::DISABLED;
        buy_off_label_.change_color(disabled ? Text::CHARCOAL : Text::WHITE);
        buy_off_label_.set("Buy off for " + bounty_gold_text(buy_off_price_now()), 178);
        buy_off_label_.draw(DrawParams(at + Point<int16_t>(693, 319)));
    }

    status_text_.change_color(status_error_ ? Text::YELLOW : Text::WHITE);
    status_text_.set(status_line(), 756);
    status_text_.draw(DrawParams(at + Point<int16_t>(20, 415)));
}

// The label in draw() and the affordability test in update_buttons() share this price, so the two
// cannot disagree.
int64_t UIWantedBoard::buy_off_price_now() const {
    return buy_off_price(QuillBountyState::get().get_bounty_on_me(), balance_.buy_out_percent);
}

// Picks the bottom line by priority: a message set by an action, then the player's own gold on the
// selected open bounty, then the debt, then advice for an empty board, and last the count of open
// bounties.
std::string UIWantedBoard::status_line() const {
    if (!status_.empty())
        return status_;
    const QuillBountyState& state = QuillBountyState::get();
    const BountyEntry* selected = state.find_entry(selected_target_);
    if (selected != nullptr && selected->is_open()) {
        const int64_t mine = state.mine_on(selected->character_id);
        if (mine > 0) {
            // With 1,000 gold posted and a fee of 10 percent, take_back_fee() gives 100 and the
            // line promises 900.
            const int64_t fee = balance_.take_back_fee_percent;
            return "You have " + bounty_gold_text(mine) + " gold on " + selected->name + ". Take back gives " +
                   bounty_gold_text(mine - take_back_fee(mine, fee)) + " (" + std::to_string(fee) + "% fee).";
        }
    }
    if (state.get_debt() > 0)
        return "Half of all gold you earn pays your debt. Pay more here to clear it faster.";
    const std::vector<BountyEntry>& entries = state.get_entries();
    if (entries.empty()) {
        if (state.get_claims().empty())
            return "A hero who beats you in PvP shows up under Open a bounty. Whoever beats them gets the gold.";
        return "Pick a hero under Open a bounty. Whoever beats them in PvP gets the gold.";
    }
    const auto open = std::count_if(entries.begin(), entries.end(), [](const BountyEntry& e) { return e.is_open(); });
    return std::to_string(open) + (open == 1 ? " open bounty" : " open bounties") +
           ". Click a row to see who posted and to add gold.";
}

// Writes the state only on a change between enabled and disabled. Setting NORMAL on each update
// would take the focus from a field the player is typing in.
void UIWantedBoard::set_field_enabled(Textfield& field, bool enabled) {
    if (enabled) {
        if (field.get_state() == Textfield::DISABLED)
            field.set_state(Textfield::NORMAL);
    } else if (field.get_state() != Textfield::DISABLED) {
        field.set_state(Textfield::DISABLED);
    }
}

void UIWantedBoard::update() {
    UIElement::update();
    QuillBountyState& state = QuillBountyState::get();
    // Runs before the rest so that the selection, fields and buttons below work on the new lists.
    if (state.get_revision() != seen_revision_)
        refresh();

    const BountyEntry* selected = state.find_entry(selected_target_);
    set_field_enabled(add_field_, selected != nullptr && selected->is_open());
    set_field_enabled(debt_field_, state.get_debt() > 0);

    // Cleaning comes before the comparison below: a letter typed after "12" is removed again and
    // does not count as an edit.
    for (Textfield* field : {&add_field_, &open_field_, &debt_field_}) {
        field->update(position);
        wanted_board_keep_digits(*field);
    }

    // An edit clears the last message so that status_line() can show its hints again, but the
    // message of a request under way stays. Code that changes a field itself calls
    // remember_field_texts() afterwards, or the change would be taken for typing here.
    if (add_field_.get_text() != remembered_texts_[0] || open_field_.get_text() != remembered_texts_[1] ||
        debt_field_.get_text() != remembered_texts_[2]) {
        remember_field_texts();
        if (!busy_) {
            status_.clear();
            status_error_ = false;
        }
    }

    // Gives up waiting. With the pendings cleared, a list that arrives later no longer writes a
    // success message. The status is cleared only if it is still the waiting text, so that a newer
    // message survives.
    if (busy_ && GameClock::now_ms() - busy_since_ >= BUSY_TIMEOUT_MS) {
        busy_ = false;
        clear_pendings();
        if (status_ == working_text_) {
            status_.clear();
            status_error_ = false;
        }
    }

    // Comes last so that a busy flag cleared above enables the buttons in the same update.
    update_buttons();
}

void UIWantedBoard::update_buttons() {
    const QuillBountyState& state = QuillBountyState::get();
    const int64_t gold = wanted_board_player_gold();
    // Shown buttons are DISABLED while busy or while their condition fails.
    const auto set = [this](uint16_t id, bool shown, bool disabled) {
        // The id must be one the constructor registered; operator[] would insert a null button for
        // any other.
        Button& button = *buttons[id];
        button.set_active(shown);
        if (!shown)
            return;
        // Only DISABLED is turned back to NORMAL, so an enabled button keeps whatever other state
        // it has.
        if (disabled)
            button.set_state(Button::DISABLED);
        else if (button.get_state() == Button::DISABLED)
            button.set_state(Button::NORMAL);
    };

    const BountyEntry* selected = state.find_entry(selected_target_);
    const bool can_add = selected != nullptr && selected->is_open();
    set(BT_ADD, can_add, busy_);
    set(BT_TAKE_BACK, can_add && state.mine_on(selected_target_) > 0, busy_);

    // Blocked unless a matching claim shows otherwise, so with no claim selected the open button
    // is disabled. A claim whose bounty is already open, or whose target still has safe seconds,
    // blocks it too.
    bool claim_blocked = true;
    for (const BountyClaim& claim : state.get_claims()) {
        if (claim.character_id == selected_claim_) {
            claim_blocked = claim.bounty_open || state.safe_seconds_left(claim) > 0;
            break;
        }
    }
    set(BT_OPEN, true, busy_ || claim_blocked);

    // Kept in a member because draw() puts the price on the button under the same condition.
    buy_off_shown_ = state.get_bounty_on_me() > 0;
    set(BT_BUY_OFF, buy_off_shown_, busy_ || gold < buy_off_price_now());
    set(BT_PAY_DEBT, state.get_debt() > 0, busy_ || gold <= 0);
}

// Pulls both offsets back after a list has shrunk. With one entry more than LIST_ROWS an old
// offset of 5 becomes 1; with fewer entries than rows the difference is negative and the offset
// becomes 0.
void UIWantedBoard::clamp_offsets() {
    const QuillBountyState& state = QuillBountyState::get();
    const int16_t entries = wanted_board_row_count(state.get_entries().size());
    const int16_t claims = wanted_board_row_count(state.get_claims().size());
    list_offset_ = static_cast<int16_t>(std::max(0, std::min<int32_t>(list_offset_, entries - LIST_ROWS)));
    list_bar_.set_rows_from(list_offset_, LIST_ROWS, entries);
    list_bar_.set_enabled(entries > LIST_ROWS);
    claims_offset_ = static_cast<int16_t>(std::max(0, std::min<int32_t>(claims_offset_, claims - CLAIM_ROWS)));
    claims_bar_.set_rows_from(claims_offset_, CLAIM_ROWS, claims);
    claims_bar_.set_enabled(claims > CLAIM_ROWS);
}

// Brings the window in line with a new revision. It records the revision first, so update() calls
// it once per change.
void UIWantedBoard::refresh() {
    const QuillBountyState& state = QuillBountyState::get();
    seen_revision_ = state.get_revision();

    const std::vector<BountyEntry>& entries = state.get_entries();
    // Looks belong to entries by position. A row that keeps its skin, face and hair costs nothing,
    // since set() returns early.
    looks_.resize(entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        looks_[i].set(entries[i].skin, entries[i].face, entries[i].hair);

    clamp_offsets();

    // Falls back to the first row when the selected bounty has left the list. With an empty list
    // the old id stays and finds no entry.
    if (!entries.empty() && (selected_target_ == 0 || state.find_entry(selected_target_) == nullptr))
        selected_target_ = entries.front().character_id;

    const std::vector<BountyClaim>& claims = state.get_claims();
    // Drops the selection of a claim that is gone; 0 stands for none, which update_buttons()
    // treats as blocked.
    if (std::none_of(claims.begin(), claims.end(),
                     [this](const BountyClaim& c) { return c.character_id == selected_claim_; }))
        selected_claim_ = 0;

    // These follow the clamping and reselecting because confirming a new bounty selects its row
    // and may scroll the list.
    confirm_pending_post();
    confirm_pending_take_back();
    confirm_pending_debt();
}

// Success is read from the list itself: the post counts as done once the open bounty holds at
// least the remembered total plus the amount. With 5,000 before and 1,000 added, 5,500 keeps
// waiting and 6,000 confirms. Until then busy and pending stay as they are.
void UIWantedBoard::confirm_pending_post() {
    if (pending_post_target_ == 0)
        return;
    const BountyEntry* entry = QuillBountyState::get().find_entry(pending_post_target_);
    if (entry == nullptr || !entry->is_open() ||
        entry->total_gold < add_gold_capped(pending_post_base_total_, pending_post_amount_))
        return;
    if (pending_post_is_open_) {
        status_ = "Bounty opened on " + entry->name + ": " + bounty_gold_text(entry->total_gold) +
                  " gold. Your name is on it.";
    } else {
        status_ = "You added " + bounty_gold_text(pending_post_amount_) + " gold. The bounty on " + entry->name +
                  " now holds " + bounty_gold_text(entry->total_gold) + " gold.";
    }
    status_error_ = false;
    Textfield& field = pending_post_is_open_ ? open_field_ : add_field_;
    // Empties the field only if it still holds the text that was sent; an amount typed since then
    // is kept.
    if (field.get_text() == sent_field_text_)
        field.change_text("");
    // The claim has become a bounty, so the selection moves from the claims to the new row.
    if (pending_post_is_open_) {
        selected_claim_ = 0;
        select_target(entry->character_id);
    }
    // Without this, the comparison in update() would take the emptied field for typing and wipe
    // the message just set.
    remember_field_texts();
    busy_ = false;
    clear_pendings();
}

void UIWantedBoard::confirm_pending_take_back() {
    if (pending_take_back_target_ == 0)
        return;
    const QuillBountyState& state = QuillBountyState::get();
    // Gold of the player still on the bounty means the request has not gone through yet.
    if (state.mine_on(pending_take_back_target_) >= 1)
        return;
    const BountyEntry* entry = state.find_entry(pending_take_back_target_);
    // An entry that has left the list altogether counts as taken back. The message therefore uses
    // the name and amount stored with the request, not those of the entry.
    if (entry != nullptr && !entry->is_open()) {
        // The bounty closed meanwhile: the gold went to whoever caught them.
        if (status_ == working_text_) {
            status_.clear();
            status_error_ = false;
        }
    } else {
        status_ = "You took back your gold from the bounty on " + pending_take_back_name_ + " (" +
                  bounty_gold_text(pending_take_back_amount_) + " gold back).";
        status_error_ = false;
    }
    busy_ = false;
    clear_pendings();
}

// Any debt below the remembered one counts as the payment: 10,000 before and 7,500 now reads as
// 2,500 paid and 7,500 left. An equal or higher debt keeps waiting.
void UIWantedBoard::confirm_pending_debt() {
    if (pending_debt_ <= 0)
        return;
    const int64_t debt_now = QuillBountyState::get().get_debt();
    if (debt_now >= pending_debt_)
        return;
    const std::string paid = bounty_gold_text(pending_debt_ - debt_now);
    if (debt_now < 1)
        status_ = "You paid " + paid + " gold. Your debt is paid off!";
    else
        status_ = "You paid " + paid + " gold. Debt left: " + bounty_gold_text(debt_now) + " gold.";
    status_error_ = false;
    if (debt_field_.get_text() == sent_field_text_)
        debt_field_.change_text("");
    remember_field_texts();
    busy_ = false;
    clear_pendings();
}

// Resetting these three is enough, because each confirm step tests its own before reading the
// other remembered values.
void UIWantedBoard::clear_pendings() {
    pending_post_target_ = 0;
    pending_take_back_target_ = 0;
    pending_debt_ = 0;
}

// base_total is the gold on the bounty before amount is added; confirm_pending_post() waits for
// their sum. A target of 0 means nothing is pending.
void UIWantedBoard::set_pending_post(int32_t target, bool is_open, int64_t base_total, int64_t amount) {
    pending_post_target_ = target;
    pending_post_is_open_ = is_open;
    pending_post_base_total_ = base_total;
    pending_post_amount_ = amount;
}

// The name is stored because the entry may be gone when the answer comes; amount is what the
// message reports as given back.
void UIWantedBoard::set_pending_take_back(int32_t target, const std::string& name, int64_t amount) {
    pending_take_back_target_ = target;
    pending_take_back_name_ = name;
    pending_take_back_amount_ = amount;
}

// Takes the debt as it was before paying; 0 or less leaves nothing to confirm.
void UIWantedBoard::set_pending_debt(int64_t debt_before) {
    pending_debt_ = debt_before;
}

// Locks the action buttons and starts the timeout. working_text_ keeps a copy of the message, by
// which later steps tell whether the status still shows the waiting text or something newer.
void UIWantedBoard::set_busy_status(const std::string& text) {
    busy_ = true;
    busy_since_ = GameClock::now_ms();
    unfocus_fields();
    status_ = text;
    working_text_ = text;
    status_error_ = false;
}

// Changes only the status line; the busy flag and pendings are left to the caller.
void UIWantedBoard::set_error_status(const std::string& text) {
    status_ = text;
    status_error_ = true;
}

void UIWantedBoard::unfocus_fields() {
    for (Textfield* field : {&add_field_, &open_field_, &debt_field_}) {
        // Only a focused field is reset, as writing NORMAL to a disabled one would enable it.
        if (field->get_state() == Textfield::FOCUSED)
            field->set_state(Textfield::NORMAL);
    }
}

// The order add, open, debt is the one update() compares by index.
void UIWantedBoard::remember_field_texts() {
    remembered_texts_ = {add_field_.get_text(), open_field_.get_text(), debt_field_.get_text()};
}

// Selects a listed bounty and scrolls no further than needed to show it; an unknown id changes
// nothing. An index just below the last visible row moves the offset by 1.
void UIWantedBoard::select_target(int32_t id) {
    const std::vector<BountyEntry>& entries = QuillBountyState::get().get_entries();
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [id](const BountyEntry& e) { return e.character_id == id; });
    if (it == entries.end())
        return;
    selected_target_ = id;
    const auto index = static_cast<int32_t>(std::min<ptrdiff_t>(it - entries.begin(), INT16_MAX));
    if (index < list_offset_)
        list_offset_ = static_cast<int16_t>(index);
    else if (index >= list_offset_ + LIST_ROWS)
        list_offset_ = static_cast<int16_t>(index - (LIST_ROWS - 1));
    // The offset was changed without the bar, so the bar has to be told.
    list_bar_.set_rows_from(list_offset_, LIST_ROWS, wanted_board_row_count(entries.size()));
}

// Offers the cursor to the fields, the enabled bars, the bounty rows and the claim rows in that
// order; the first to take it ends the search.
Cursor::State UIWantedBoard::send_cursor(bool clicked, Point<int16_t> cursor) {
    Cursor::State field_state = Cursor::IDLE;
    // All three fields get each event even after one has answered, and the first answer other than
    // IDLE is returned.
    for (Textfield* field : {&add_field_, &open_field_, &debt_field_}) {
        const Cursor::State state = field->send_cursor(cursor, clicked);
        if (field_state == Cursor::IDLE)
            field_state = state;
    }
    if (field_state != Cursor::IDLE)
        return field_state;

    // The bars work in coordinates relative to the window, while the fields above take the screen
    // position.
    const Point<int16_t> relative = cursor - position;
    for (Slider* bar : {&list_bar_, &claims_bar_}) {
        if (!bar->is_enabled())
            continue;
        const Cursor::State state = bar->send_cursor(relative, clicked);
        if (state != Cursor::IDLE)
            return state;
    }

    const QuillBountyState& bounty = QuillBountyState::get();
    const int32_t dy = cursor.y() - position.y();
    const int32_t list_dx = cursor.x() - position.x() - 12;
    if (list_dx >= 0 && list_dx <= 357 && dy >= 30) {
        // Rows repeat every 54 pixels and their first 50 react. At dy 90, 60 / 54 is row 1 at
        // pixel 6; at dy 82, pixel 52 of row 0 lies in the gap. Testing dy >= 30 first matters,
        // since -10 / 54 is 0 and would hit the first row.
        const int32_t row = (dy - 30) / 54;
        const int32_t index = list_offset_ + row;
        if (row < LIST_ROWS && (dy - 30) % 54 < 50 && index >= 0 &&
            static_cast<size_t>(index) < bounty.get_entries().size()) {
            if (!clicked)
                return Cursor::CANCLICK;
            select_row(static_cast<size_t>(index));
            return Cursor::CLICKING;
        }
    }
    const int32_t claim_dx = cursor.x() - position.x() - 598;
    if (claim_dx >= 0 && claim_dx <= 171 && dy >= 56) {
        // The same scheme with a step of 36 and 34 active pixels: dy 91 falls in the gap and dy 92
        // starts row 1.
        const int32_t row = (dy - 56) / 36;
        const int32_t index = claims_offset_ + row;
        if (row < CLAIM_ROWS && (dy - 56) % 36 < 34 && index >= 0 &&
            static_cast<size_t>(index) < bounty.get_claims().size()) {
            if (!clicked)
                return Cursor::CANCLICK;
            select_claim(static_cast<size_t>(index));
            return Cursor::CLICKING;
        }
    }

    return UIDragElement<PosQUILLBOUNTY>::send_cursor(clicked, cursor);
}

void UIWantedBoard::send_scroll(double yoffset) {
    const Point<int16_t> cursor = UI::get().get_cursor_position();
    // From x 598 on the wheel moves the claims. If their bar is disabled, it moves the bounty list
    // even there.
    if (cursor.x() >= position.x() + 598 && claims_bar_.is_enabled())
        claims_bar_.send_scroll(yoffset);
    else if (list_bar_.is_enabled())
        list_bar_.send_scroll(yoffset);
}

void UIWantedBoard::send_key(int32_t, bool pressed, bool escape) {
    if (pressed && escape)
        deactivate();
}

Button::State UIWantedBoard::button_pressed(uint16_t buttonid) {
    switch (buttonid) {
        case BT_CLOSE:
            deactivate();
            break;
        // Both directions wrap: with 3 maps, previous from 0 gives 3 - 1 = 2, and next from 2
        // gives 3 % 3 = 0.
        case BT_MAP_PREV:
            // With no hint maps there is nothing to step through.
            if (!hint_maps_.empty())
                hint_index_ = (hint_index_ == 0 ? static_cast<int64_t>(hint_maps_.size()) : hint_index_) - 1;
            break;
        case BT_MAP_NEXT:
            if (!hint_maps_.empty())
                hint_index_ = (hint_index_ + 1) % static_cast<int64_t>(hint_maps_.size());
            break;
        case BT_ADD:
            add_gold();
            break;
        case BT_TAKE_BACK:
            take_back();
            break;
        case BT_OPEN:
            open_bounty();
            break;
        case BT_BUY_OFF:
            buy_off();
            break;
        case BT_PAY_DEBT:
            pay_debt();
            break;
        default:
            break;
    }
    // If the action made the window busy, the next update_buttons() disables the button again.
    return Button::NORMAL;
}

const Button* UIWantedBoard::get_button(uint16_t id) const {
    // Uses find because operator[] would insert an entry and cannot be called on a const map; an
    // unknown id gives nullptr.
    const auto it = buttons.find(id);
    return it == buttons.end() ? nullptr : it->second.get();
}

}  // namespace pq

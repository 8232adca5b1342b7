// The wanted board's bounty actions: each checks the player's input for the
// player's sake (the server decides), asks where gold leaves for good or
// comes back with a fee, sends the bounty action and waits for the next
// list.
#include "features/bounty/ui_wanted_board.h"

#include "character/inventory/inventory.h"
#include "character/quill_bounty_state.h"
#include "features/bounty/bounty_action.h"
#include "features/bounty/bounty_texts.h"
#include "ui/framework/ui.h"
#include "ui/windows/notice/ui_yes_no.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

namespace pq {

namespace {

// The most gold one post may carry.
constexpr int64_t BOUNTY_POST_LIMIT = 2000000000;

// A missing inventory counts as 0 gold, so the checks that compare against it refuse any positive
// amount instead of reading through a null pointer.
int64_t bounty_action_player_gold() {
    const Inventory* inventory = UI::get().host().player_inventory();
    return inventory ? inventory->get_gold() : 0;
}

}  // namespace

// An empty field gives 0, which the callers treat as "nothing typed", and leading zeros vanish, so
// "0050" reads as 50.
int64_t parse_gold_amount(const Textfield& field) {
    int64_t value = 0;
    for (const char c : field.get_text()) {
        // The fields keep digits only; anything else would be a fault of the
        // field, not gold.
        if (c < '0' || c > '9')
            continue;
        value = value * 10 + (c - '0');
        // Checked after each digit, so value is at most 2,000,000,000 before the next
        // multiplication, far inside 64 bits. For "20000000005" the first ten digits pass, the
        // eleventh makes 20,000,000,005, and the loop stops there with 2,000,000,001.
        if (value > BOUNTY_POST_LIMIT)
            return BOUNTY_POST_LIMIT + 1;
    }
    return value;
}

// The order of the checks decides which message the player sees: nothing typed, below the minimum,
// above the limit, then not enough gold. With the default minimum of 1,000, typing 500 with an
// empty bag reports the smallest amount, not the missing gold.
bool UIWantedBoard::check_post_amount(int64_t amount, const std::string& empty_text) {
    if (amount <= 0) {
        set_error_status(empty_text);
        return false;
    }
    if (amount < balance_.min_gold) {
        set_error_status("The smallest amount is " + bounty_gold_text(balance_.min_gold) + " gold.");
        return false;
    }
    // This bound also lets the callers narrow the amount to int32_t when they build the packet,
    // since 2,000,000,000 is below the type's maximum of 2,147,483,647.
    if (amount > BOUNTY_POST_LIMIT) {
        set_error_status("That is too much gold for one post.");
        return false;
    }
    if (bounty_action_player_gold() < amount) {
        set_error_status("You don't have that much gold.");
        return false;
    }
    return true;
}

// The question is only opened here and the answer arrives through the callback later, so a
// callback must hold its own values and not rely on the state at the time of asking.
void UIWantedBoard::ask(const std::string& question, std::function<void(bool)> callback) {
    last_prompt_ = question;
    UI::get().emplace<UIYesNo>(question, std::move(callback));
}

void UIWantedBoard::add_gold() {
    // One action is awaited at a time. A second try only drops the field focus and leaves the
    // running action's text on the status line.
    if (busy_) {
        unfocus_fields();
        return;
    }
    const BountyEntry* entry = QuillBountyState::get().find_entry(selected_target_);
    // An id of 0 means no selection. The entry may also be gone or closed in the current list, and
    // then nothing is sent.
    if (selected_target_ == 0 || entry == nullptr || !entry->is_open())
        return;
    const int64_t amount = parse_gold_amount(add_field_);
    if (!check_post_amount(amount, "Type how much gold you add to the bounty on " + entry->name + "."))
        return;
    UI::get().host().send_packet(BountyAction::post(entry->name, static_cast<int32_t>(amount), 0));
    // The total from before the post is the base for the confirmation: with 5,000 gold on the
    // bounty and 1,000 added, the board waits for at least 6,000.
    set_pending_post(entry->character_id, false, entry->total_gold, amount);
    sent_field_text_ = add_field_.get_text();
    set_busy_status("Adding " + bounty_gold_text(amount) + " gold to the bounty on " + entry->name + "...");
}

void UIWantedBoard::open_bounty() {
    if (busy_) {
        unfocus_fields();
        return;
    }
    const QuillBountyState& state = QuillBountyState::get();
    const std::vector<BountyClaim>& claims = state.get_claims();
    const auto found = std::find_if(claims.begin(), claims.end(),
                                    [this](const BountyClaim& c) { return c.character_id == selected_claim_; });
    // The selected claim is looked up by id, so one that is no longer in the list gets the same
    // message as no selection at all.
    if (selected_claim_ == 0 || found == claims.end()) {
        set_error_status("Pick a hero from your Claims first.");
        return;
    }
    // A copy: selecting the target below must not see a list that changed.
    const BountyClaim claim = *found;
    if (claim.bounty_open) {
        // An open bounty cannot be opened twice, so the player is taken to its entry, where gold
        // can be added instead.
        select_target(claim.character_id);
        set_error_status("The bounty on " + claim.name + " is already open. Add gold to it in the middle.");
        return;
    }
    const int32_t safe = state.safe_seconds_left(claim);
    if (safe > 0) {
        set_error_status(claim.name + " was just caught: no new bounty for " +
                         std::to_string(minutes_rounded_up(safe)) + " min.");
        return;
    }
    const int64_t amount = parse_gold_amount(open_field_);
    if (!check_post_amount(amount, "Type how much gold you put on " + claim.name + "."))
        return;
    // An index outside the hint list, including any index while the list is empty, sends map id 0.
    const int32_t hint = hint_index_ >= 0 && static_cast<size_t>(hint_index_) < hint_maps_.size()
                             ? hint_maps_[static_cast<size_t>(hint_index_)].map_id
                             : 0;
    UI::get().host().send_packet(BountyAction::post(claim.name, static_cast<int32_t>(amount), hint));
    const BountyEntry* entry = state.find_entry(claim.character_id);
    // Gold counts towards the base only if the entry is open. With no entry or a closed one the
    // base is 0, so a post of 3,000 is awaited as a total of at least 3,000.
    const int64_t base_total = entry != nullptr && entry->is_open() ? entry->total_gold : 0;
    set_pending_post(claim.character_id, true, base_total, amount);
    sent_field_text_ = open_field_.get_text();
    set_busy_status("Opening a bounty of " + bounty_gold_text(amount) + " gold on " + claim.name + "...");
}

// Sends nothing itself: it works out the fee, asks, and leaves the sending to send_take_back once
// the player says yes.
void UIWantedBoard::take_back() {
    if (busy_) {
        unfocus_fields();
        return;
    }
    const QuillBountyState& state = QuillBountyState::get();
    const BountyEntry* entry = state.find_entry(selected_target_);
    if (selected_target_ == 0 || entry == nullptr || !entry->is_open())
        return;
    const int64_t mine = state.mine_on(entry->character_id);
    if (mine <= 0)
        return;
    const int64_t fee = take_back_fee(mine, balance_.take_back_fee_percent);
    // Derived by subtraction so that fee and refund always add up to the player's gold: 1,000 with
    // a fee of 100 gives 900 back.
    const int64_t back = mine - fee;
    unfocus_fields();
    // The id and name are copied for the callback, because the entry pointer belongs to a list
    // that may be replaced before the answer comes.
    const int32_t id = entry->character_id;
    const std::string name = entry->name;
    ask("Take back your " + bounty_gold_text(mine) + " gold from the bounty on " + name + "? You get " +
            bounty_gold_text(back) + " back; " + bounty_gold_text(fee) + " is the fee.",
        [id, name, back](bool yes) {
            // The board may have closed while the question was open.
            UIWantedBoard* board = yes ? UI::get().get_element<UIWantedBoard>() : nullptr;
            if (board != nullptr)
                board->send_take_back(id, name, back);
        });
}

// Only the id goes to the server. The name and the amount quoted in the question serve the pending
// record and the status text.
void UIWantedBoard::send_take_back(int32_t id, const std::string& name, int64_t back) {
    // Checked again: the answer may come after the gold left the bounty.
    if (busy_ || QuillBountyState::get().mine_on(id) <= 0)
        return;
    UI::get().host().send_packet(BountyAction::take_back(id));
    set_pending_take_back(id, name, back);
    set_busy_status("Taking back your gold from the bounty on " + name + "...");
}

void UIWantedBoard::buy_off() {
    // Read once, so the gold check, the error and the question all name the same price.
    const int64_t price = buy_off_price_now();
    if (bounty_action_player_gold() < price) {
        set_error_status("You need " + bounty_gold_text(price) + " gold to buy off the bounty on you.");
        return;
    }
    unfocus_fields();
    ask("Pay " + bounty_gold_text(price) + " gold to remove the bounty on you? Each poster gets their own gold back.",
        [](bool yes) {
            if (yes)
                UI::get().host().send_packet(BountyAction::buy_off());
        });
}

void UIWantedBoard::pay_debt() {
    if (busy_) {
        unfocus_fields();
        return;
    }
    const int64_t debt = QuillBountyState::get().get_debt();
    const int64_t gold = bounty_action_player_gold();
    if (debt <= 0)
        return;
    if (gold <= 0) {
        set_error_status("You have no gold in your bag to pay with.");
        return;
    }
    const int64_t typed = parse_gold_amount(debt_field_);
    int64_t pay = 0;
    // An empty field or a typed 0 means "as much as possible": with 3,000 gold and a debt of 5,000
    // it pays 3,000.
    if (typed <= 0) {
        pay = std::min(gold, debt);
    } else if (gold < typed) {
        set_error_status("You don't have that much gold.");
        return;
    } else {
        // Never pays more than is owed: 8,000 typed against a debt of 5,000 pays 5,000, provided
        // the bag holds the 8,000.
        pay = std::min(debt, typed);
    }
    unfocus_fields();
    const std::string tail =
        debt - pay <= 0 ? "That pays it off." : "Debt left: " + bounty_gold_text(debt - pay) + " gold.";
    ask("Pay " + bounty_gold_text(pay) + " gold of your debt? The gold is gone for good. " + tail, [pay](bool yes) {
        UIWantedBoard* board = yes ? UI::get().get_element<UIWantedBoard>() : nullptr;
        if (board != nullptr)
            board->send_debt_payment(pay);
    });
}

// Runs after the yes, when another action may have started or the debt may be gone, so both are
// tested again before sending.
void UIWantedBoard::send_debt_payment(int64_t pay) {
    const int64_t debt = QuillBountyState::get().get_debt();
    if (busy_ || debt <= 0 || pay <= 0)
        return;
    UI::get().host().send_packet(BountyAction::pay_debt(pay));
    // The debt read just now, not the one from when the question was asked, is what a later list
    // must fall below to confirm the payment.
    set_pending_debt(debt);
    sent_field_text_ = debt_field_.get_text();
    set_busy_status("Paying " + bounty_gold_text(pay) + " gold of your debt...");
}

}  // namespace pq

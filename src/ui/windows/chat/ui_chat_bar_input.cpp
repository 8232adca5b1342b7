/*
 * Decides where typed chat goes and what becomes of it. Return toggles typing through
 * set_input_active; a finished line enters enter_typed, which trims it, passes it to send_chat and
 * stores it for recall. send_chat gathers the bar's state into a ChatContext, lets
 * ChatCommand::parse decide, and carries out the packets, lines and flags that come back. The
 * target and the pending invitation can change between lines, so each line reads them afresh.
 */
#include "ui/windows/chat/ui_chat_bar.h"

#include "character/social/guild_state.h"
#include "ui/framework/ui.h"
#include "ui/windows/chat/chat_command.h"

#include <utility>

namespace pq {

namespace {

bool chat_player_has_party() {
    const Party* party = UI::get().host().player_party();
    return party && party->has_party();
}

}  // namespace

void UIChatBar::set_input_active(bool active) {
    typing_ = active;
    if (!active) {
        input_.set_state(Textfield::DISABLED);
        return;
    }
    // The player may have left the party or guild since choosing it, so a stale target falls back
    // to ALL before typing starts.
    if ((target_ == ChatTarget::PARTY && !chat_player_has_party()) || (target_ == ChatTarget::GUILD && !guild_is_joined()))
        target_ = ChatTarget::ALL;
    if (!open_)
        set_open(true);
    input_.set_state(Textfield::FOCUSED);
}

void UIChatBar::send_key(int32_t keycode, bool pressed, bool escape) {
    if (!pressed)
        return;
    if (keycode == KeyAction::RETURN) {
        set_input_active(!typing_);
    } else if (escape) {
        typing_ = false;
        input_.set_state(Textfield::DISABLED);
    }
}

void UIChatBar::cycle_target() {
    switch (target_) {
        case ChatTarget::ALL:
            target_ = ChatTarget::WORLD;
            break;
        case ChatTarget::WORLD:
            // Groups the player is not in are skipped: with a guild but no party, WORLD goes
            // straight to GUILD.
            target_ = chat_player_has_party() ? ChatTarget::PARTY : guild_is_joined() ? ChatTarget::GUILD : ChatTarget::ALL;
            break;
        case ChatTarget::PARTY:
            target_ = guild_is_joined() ? ChatTarget::GUILD : ChatTarget::ALL;
            break;
        default:
            target_ = ChatTarget::ALL;
            break;
    }
}

void UIChatBar::send_chat(const std::string& text) {
    UIHost& host = UI::get().host();
    ChatContext context;
    context.target = target_;
    context.player_name = host.player_name();
    context.party = host.player_party();
    context.guild_joined = guild_is_joined();
    context.pending_party_id = pending_party_id_;
    context.pending_inviter = pending_inviter_;

    ChatCommand command = ChatCommand::parse(text, context);
    for (PacketWriter& packet : command.packets)
        host.send_packet(std::move(packet));
    for (ChatLineText& line : command.lines)
        add_line(std::move(line.text), line.type);
    if (command.target_to_all)
        target_ = ChatTarget::ALL;
    if (command.clear_invitation)
        clear_pending_invitation();
    // The auto-play switch is local: the words are never sent.
    if (command.toggle_autoplay)
        host.toggle_auto_play();
}

void UIChatBar::enter_typed(std::string typed) {
    const std::string text(trim_chat_spaces(typed));
    if (text.empty()) {
        set_open(false);
        return;
    }
    send_chat(text);
    // Every line sent or handled can be recalled; the list has no limit.
    recall_list_.push_back(text);
    // One past the newest entry, so the next step back shows the line just entered: with 3 lines
    // the index is 3 and recall(true) shows entry 2.
    recall_index_ = recall_list_.size();
    input_.change_text("");
}

void UIChatBar::recall(bool older) {
    if (older) {
        if (recall_index_ == 0)
            return;
        --recall_index_;
    } else {
        // Going forward stops at the newest entry: with 3 lines, both index 2 and index 3 stay put
        // and the field keeps its text.
        if (recall_list_.empty() || recall_index_ + 1 >= recall_list_.size())
            return;
        ++recall_index_;
    }
    input_.change_text(recall_list_[recall_index_]);
}

void UIChatBar::set_pending_invitation(int32_t party_id, std::string inviter) {
    pending_party_id_ = party_id;
    pending_inviter_ = std::move(inviter);
}

void UIChatBar::clear_pending_invitation() {
    pending_party_id_ = -1;
    pending_inviter_.clear();
}

void UIChatBar::party_joined(int32_t party_id) {
    // Joining some other party leaves the invitation pending.
    if (pending_party_id_ == party_id)
        clear_pending_invitation();
}

}  // namespace pq

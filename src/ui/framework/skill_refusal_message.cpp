/*
 * Translates a refusal reason into a chat message index when constructed and prints it on request
 * through show.
 */
#include "ui/framework/skill_refusal_message.h"

#include "ui/framework/ui.h"
#include "ui/windows/chat/ui_chat_bar.h"

namespace pq {

namespace {

// Weapon types are item ids divided by 10000, so 1452000 is a 145.
constexpr int32_t BOW = 145;
constexpr int32_t CROSSBOW = 146;
constexpr int32_t CLAW = 147;

int32_t message_index(int32_t reason, int32_t weapon_type) {
    switch (reason) {
    case 1:  // wrong weapon
        return 1;
    case 2:  // not enough HP
        return 2;
    case 3:  // not enough MP
        return 3;
    // The only reason that depends on the weapon: 145 and 146 give message 4, 147 gives 6 and any
    // other type 5.
    case 4:  // missing ammunition or item
        if (weapon_type == BOW || weapon_type == CROSSBOW)
            return 4;
        if (weapon_type == CLAW)
            return 6;
        return 5;
    case 5:  // cooldown
        return 7;
    default:
        return 0;
    }
}

}  // namespace

SkillRefusalMessage::SkillRefusalMessage(int32_t reason, int32_t weapon_type)
    : index_(message_index(reason, weapon_type)) {}

void SkillRefusalMessage::show() const {
    // Index 0 is what an unlisted reason maps to, and it prints nothing.
    if (index_ == 0)
        return;
    if (UIChatBar* chatbar = UI::get().get_element<UIChatBar>())
        chatbar->show_game_message(index_, ChatLineType::ERROR);
}

}  // namespace pq

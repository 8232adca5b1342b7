/*
 * Turns the drop of a skill or macro icon into a change of the key configuration, where remove
 * chooses between unbinding and binding at the cursor. When there is no such window, the drop
 * changes nothing.
 */
#include "ui/windows/character/skill_book_icons.h"

#include "ui/framework/ui.h"
#include "ui/windows/keys/ui_key_config.h"

namespace pq {

namespace {

void bind_in_key_config(KeyMapping mapping, Point<int16_t> cursor, bool remove) {
    auto* window = UI::get().get_element<UIKeyConfig>();
    if (window == nullptr)
        return;
    if (remove)
        window->unbind(mapping, -1);
    else
        window->bind(cursor, mapping);
}

}  // namespace

void UISkillBook::SkillIcon::drop_on_bindings(Point<int16_t> cursor, bool remove) {
    bind_in_key_config({KeyType::SKILL, skill_id_}, cursor, remove);
}

void UISkillBook::MacroIcon::drop_on_bindings(Point<int16_t> cursor, bool remove) {
    // Macro actions count from 1, so index 0 binds action 1, matching get_action_id.
    bind_in_key_config({KeyType::MACRO, index_ + 1}, cursor, remove);
}

}  // namespace pq

// The secondary-password (PIC) flows of the character select's select and
// delete buttons. Every action stored in a notice or keyboard captures only
// values and finds the character select again when it runs: a new character
// list may have replaced the window in the meantime.
#include "ui/windows/login/ui_char_select.h"

#include "ui/framework/ui.h"
#include "ui/windows/login/login_packets.h"
#include "ui/windows/login/ui_login_notice.h"
#include "ui/windows/login/ui_soft_key.h"

#include <string>

namespace pq {

namespace {

constexpr Point<int16_t> HINT_OFFSET = {24, 0};
const char* const FIRST_HINT = "Your new PIC must at least be 6 characters long.";
const char* const REPEAT_HINT = "Please re-enter your new PIC.";
constexpr uint16_t ADVANCED_JOB = 1000;

// The result is null when no character select is open, so callers check it before use.
UICharSelect* char_select() {
    return UI::get().get_element<UICharSelect>();
}

void refresh_slot_panel() {
    if (UICharSelect* select = char_select())
        select->refresh_slot_count();
}

void restart_registration() {
    if (UICharSelect* select = char_select())
        select->start_pic_registration();
}

// The keyboard step of a deletion with the PIC.
void open_delete_keyboard(int32_t character_id) {
    // The id is fixed when the keyboard opens, so a later change of selection cannot redirect the
    // deletion. Both callbacks bring the slot panel out again.
    UI::get().emplace<UISoftKey>(
        [character_id](const std::string& pic) {
            delete_char_packet(pic, character_id).dispatch();
            refresh_slot_panel();
        },
        [] { refresh_slot_panel(); });
}

}  // namespace

void UICharSelect::start_select() {
    if (selected >= size())
        return;
    // Taken by value now, so the keyboard below acts on the character chosen when the flow began.
    const int32_t character_id = selected_id();
    switch (pic_mode) {
    case PIC_UNREGISTERED:
        // An account without a PIC has to register one first; no select packet is sent on this
        // path.
        UI::get().emplace<UILoginNotice>(NOTICE_REGISTER_PIC, [] { restart_registration(); });
        break;
    case PIC_REQUIRED:
        UI::get().emplace<UISoftKey>(
            [character_id](const std::string& pic) { select_char_pic_packet(pic, character_id).dispatch(); });
        break;
    case PIC_NONE:
        select_char_packet(character_id).dispatch();
        break;
    default:
        break;
    }
}

// Chains two keyboards: the text from the first goes to repeat_step, which opens a second and
// compares the two entries. The packet is sent only when they match.
void UICharSelect::start_pic_registration() {
    const auto repeat_step = [](const std::string& first) {
        // The inner callback holds its own copy of the first entry, because the first keyboard's
        // string need not exist by the time the second is confirmed.
        UI::get().emplace<UISoftKey>(
            [first](const std::string& second) {
                // A mismatch drops both entries, and its notice leads back to the first keyboard.
                if (second != first) {
                    UI::get().emplace<UILoginNotice>(NOTICE_PIC_MISMATCH, [] { restart_registration(); });
                    return;
                }
                // The character selected now, as the player may have changed it.
                UICharSelect* select = char_select();
                // The list or selection may have changed while the keyboards were open, so the
                // index is checked again before use.
                if (select == nullptr || select->get_selected() >= static_cast<int32_t>(select->get_characters().size()))
                    return;
                register_pic_packet(select->get_characters()[static_cast<size_t>(select->get_selected())].id, second)
                    .dispatch();
            },
            [] {}, REPEAT_HINT, HINT_OFFSET);
    };
    UI::get().emplace<UISoftKey>(repeat_step, [] {}, FIRST_HINT, HINT_OFFSET);
}

void UICharSelect::start_delete() {
    if (selected >= size())
        return;
    const CharEntry& entry = characters[static_cast<size_t>(selected)];
    const int32_t character_id = entry.id;
    switch (pic_mode) {
    // Without a registered PIC the deletion ends at this notice, and no packet is sent.
    case PIC_UNREGISTERED:
        UI::get().emplace<UILoginNotice>(NOTICE_DELETE_NO_PIC, [] { refresh_slot_panel(); });
        break;
    case PIC_REQUIRED:
        // The job is compared as an unsigned 16-bit number: 999 gets the plain question, 1000 and
        // above the other notice. Both lead to the same keyboard, but only the plain question is
        // given a second callback.
        if (static_cast<uint16_t>(entry.stats.get_stat(BasicStat::JOB)) >= ADVANCED_JOB)
            UI::get().emplace<UILoginNotice>(NOTICE_DELETE_ADVANCED,
                                            [character_id] { open_delete_keyboard(character_id); });
        else
            UI::get().emplace<UILoginNotice>(
                NOTICE_DELETE_QUESTION, [character_id] { open_delete_keyboard(character_id); },
                [] { refresh_slot_panel(); });
        break;
    case PIC_NONE:
        // No keyboard in this mode: the notice's first callback sends the deletion directly, for
        // the id captured when the flow began.
        UI::get().emplace<UILoginNotice>(
            NOTICE_DELETE_QUESTION, [character_id] { delete_char_packet("", character_id).dispatch(); }, [] {});
        break;
    default:
        break;
    }
}

}  // namespace pq

/*
 * Parses the character list, then replaces the login windows with a character select window that
 * receives the entries. World select is told to leave before the new window is created, and LOGIN
 * is removed last.
 */
#include "net/handlers/login/charlist_handler.h"

#include "net/handlers/login/login_records.h"
#include "ui/framework/ui.h"
#include "ui/windows/login/ui_char_select.h"
#include "ui/windows/login/ui_world_select.h"

#include <utility>
#include <vector>

namespace pq {

void CharlistHandler::handle(PacketReader& reader) {
    // The whole body first: a cut packet changes nothing.
    reader.skip(1);
    const int8_t count = reader.read_byte();
    std::vector<CharEntry> characters;
    // A count of zero or below reads no entries, yet the fields after the list are still read.
    for (int8_t i = 0; i < count; ++i)
        characters.push_back(parse_char_entry(reader));
    const auto pic_mode = static_cast<int8_t>(reader.read_byte());
    const int32_t slots = reader.read_int();

    UI::get().remove(UIElement::LOGINNOTICE);
    UI::get().remove(UIElement::LOGINWAIT);
    if (UIWorldSelect* world_select = UI::get().get_element<UIWorldSelect>())
        world_select->leave();
    UI::get().emplace<UICharSelect>(std::move(characters), count, slots, pic_mode);
    UI::get().remove(UIElement::LOGIN);
}

}  // namespace pq

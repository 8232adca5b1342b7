/*
 * Adds a freshly created character to character select and closes the creation windows, with
 * after_add_character called last, once those are gone.
 */
#include "net/handlers/login/add_new_char_entry_handler.h"

#include "net/handlers/login/login_records.h"
#include "ui/framework/ui.h"
#include "ui/windows/login/ui_char_select.h"

#include <utility>

namespace pq {

void AddNewCharEntryHandler::handle(PacketReader& reader) {
    // The whole body first: a cut packet changes nothing.
    reader.skip(1);
    CharEntry entry = parse_char_entry(reader);

    UICharSelect* select = UI::get().get_element<UICharSelect>();
    // Without character select the entry is dropped and the creation windows stay as they are.
    if (!select)
        return;
    select->add_character(std::move(entry));
    for (const UIElement::Type type :
         {UIElement::LOGINNOTICE_CONFIRM, UIElement::LOGINNOTICE, UIElement::CLASSCREATION, UIElement::RACESELECT})
        UI::get().remove(type);
    select->after_add_character();
}

}  // namespace pq

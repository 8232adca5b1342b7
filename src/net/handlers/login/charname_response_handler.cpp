#include "net/handlers/login/charname_response_handler.h"

#include "ui/framework/ui.h"
#include "ui/windows/login/ui_race_select.h"

namespace pq {

void CharnameResponseHandler::handle(PacketReader& reader) {
    reader.read_string();  // the name asked about; the window knows it
    const bool taken = reader.read_bool();
    if (UIRaceSelect* race = UI::get().get_element<UIRaceSelect>())
        race->relay_name_check(taken);
}

}  // namespace pq

/*
 * Copies one family record into whichever of the two family windows exist. Nothing is kept here,
 * so a record that finds neither window is dropped.
 */
#include "net/handlers/social/family_handler.h"

#include "net/handlers/social/family_records.h"
#include "ui/framework/ui.h"
#include "ui/windows/guild/ui_family.h"
#include "ui/windows/guild/ui_family_tree.h"

namespace pq {

void FamilyHandler::handle(PacketReader& reader) {
    if (!reader.available())
        return;
    const FamilyInfo info = parse_family_info(reader);
    UI& ui = UI::get();
    if (UIFamily* family = ui.get_element<UIFamily>()) {
        family->set_info(info.name, info.reputation, info.total_reputation, info.third_value);
        family->set_precept(info.precept);
        // Only the privileges listed in the record are set; without a list no use count is
        // touched.
        for (const auto& [index, count] : info.privilege_uses)
            family->set_privilege_used(index, count);
    }
    if (UIFamilyTree* tree = ui.get_element<UIFamilyTree>()) {
        tree->set_leader_id(info.leader_id);
        tree->set_family_name(info.name);
    }
}

}  // namespace pq

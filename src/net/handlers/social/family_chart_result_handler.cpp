/*
 * Rebuilds the family tree from one chart and gives the family window its member names; a window
 * that does not exist is skipped. The chart is read whole first, so a cut entry throws while the
 * old plates are still in place.
 */
#include "net/handlers/social/family_chart_result_handler.h"

#include "net/handlers/social/family_records.h"
#include "ui/framework/ui.h"
#include "ui/windows/guild/ui_family.h"
#include "ui/windows/guild/ui_family_tree.h"

namespace pq {

void FamilyChartResultHandler::handle(PacketReader& reader) {
    const FamilyChart chart = read_family_chart(reader);
    UI& ui = UI::get();
    if (UIFamilyTree* tree = ui.get_element<UIFamilyTree>()) {
        tree->clear_entries();
        for (const FamilyChartEntry& e : chart.entries)
            tree->add_entry(e.id, e.senior_id, e.job, e.level, e.flag ? 1 : 0, e.value1, e.value2, 0, e.value4, 0, 0,
                            e.name, e.is_subject);
    }
    // Each chart replaces the names: browsing the tree must not pile them up.
    if (UIFamily* family = ui.get_element<UIFamily>())
        family->set_member_names(chart.member_names());
}

}  // namespace pq

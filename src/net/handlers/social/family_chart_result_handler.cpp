#include "net/handlers/social/family_chart_result_handler.h"

#include "net/handlers/social/family_records.h"

namespace pq {

void FamilyChartResultHandler::handle(PacketReader& reader) {
    // The tree window (UIFamilyTree) takes the plates and the family window
    // (UIFamily) the member names here once they exist.
    read_family_chart(reader);
}

}  // namespace pq

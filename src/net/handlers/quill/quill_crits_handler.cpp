/*
 * Reads a counted list of hit reports and passes them to Combat one by one, in wire order.
 */
#include "net/handlers/quill/quill_crits_handler.h"

#include "gameplay/stage/stage.h"
#include "net/packet_reader.h"

#include <vector>

namespace pq {

namespace {

struct CritReport {
    int32_t mob_oid = 0;
    int32_t damage = 0;
    int32_t critical = 0;
};

}  // namespace

void QuillCritsHandler::handle(PacketReader& reader) {
    // Unsigned, so a packet can hold up to 255 reports; 0 applies none.
    const auto count = static_cast<uint8_t>(reader.read_byte());
    // Read whole first: a cut packet confirms nothing.
    std::vector<CritReport> reports;
    // The loop does not stop early at the end of the body: a count above the records sent makes a
    // read throw.
    for (uint16_t i = 0; i < count; ++i) {
        CritReport report;
        report.mob_oid = reader.read_int();
        report.damage = reader.read_int();
        report.critical = reader.read_int();
        reports.push_back(report);
    }
    Combat& combat = Stage::get().get_combat();
    for (const CritReport& report : reports)
        combat.apply_crit_report(report.mob_oid, report.damage, report.critical);
}

}  // namespace pq

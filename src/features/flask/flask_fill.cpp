/*
 * Decides from a potion's item spec whether it may go into a flask and how much it adds, and sends
 * the two flask requests. flask_fill_amount holds the rule and can_fill_flask only tests its
 * result. The senders do not consult that rule.
 */
#include "features/flask/flask_fill.h"

#include "data/nx/nx_files.h"
#include "features/flask/flask_state.h"
#include "net/outgoing_opcodes.h"
#include "net/packet_writer.h"
#include "ui/framework/ui.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace pq {

namespace {

constexpr int32_t FLASK_FIRST_POTION = 2000000;
constexpr int32_t FLASK_LAST_POTION = 2009999;

bool flask_is_potion_id(int32_t id) {
    return id >= FLASK_FIRST_POTION && id <= FLASK_LAST_POTION;
}

// Item.nx Consume/0200.img/02000000/spec for potion 2000000.
NxNode flask_potion_spec(int32_t potion_id) {
    // One zero is enough because the callers have already checked the id range, which has seven
    // digits: 2001234 becomes "02001234", found in "0200.img".
    const std::string padded = "0" + std::to_string(potion_id);
    return nx_item["Consume"][padded.substr(0, 4) + ".img"][padded]["spec"];
}

// A spec value read in 64 bits and clamped into 0..INT32_MAX: archive
// numbers are not trusted to fit.
int32_t flask_spec_value(const NxNode& spec, const char* name) {
    const int64_t value = spec[name].get_integer(0);
    return static_cast<int32_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace

int32_t potion_flat_restore(int32_t potion_id, bool is_mp) {
    if (!flask_is_potion_id(potion_id))
        return 0;
    const NxNode spec = flask_potion_spec(potion_id);
    return spec.exists() ? flask_spec_value(spec, is_mp ? "mp" : "hp") : 0;
}

int32_t flask_fill_amount(int32_t flask_id, int32_t potion_id) {
    // Both flask ids lie inside the potion range, so the range test alone would accept a flask as
    // filling.
    if (!is_flask(flask_id) || is_flask(potion_id) || !flask_is_potion_id(potion_id))
        return 0;
    const NxNode spec = flask_potion_spec(potion_id);
    if (!spec.exists())
        return 0;
    const bool is_mp = !is_hp_flask(flask_id);
    const int32_t own = flask_spec_value(spec, is_mp ? "mp" : "hp");
    // A potion with only hp 300 adds 300 to the HP flask and 0 to the MP flask; one with hp 100
    // and mp 100 fills neither.
    const bool restores_other = flask_spec_value(spec, is_mp ? "hp" : "mp") > 0 || flask_spec_value(spec, "hpR") > 0 ||
                                flask_spec_value(spec, "mpR") > 0;
    return own >= 1 && !restores_other ? own : 0;
}

bool can_fill_flask(int32_t flask_id, int32_t potion_id) {
    return flask_fill_amount(flask_id, potion_id) > 0;
}

void send_flask_fill(uint8_t is_mp, int16_t slot, int16_t one) {
    if (slot <= 0 || one < 0)
        return;
    PacketWriter packet(FLASK_FILL);
    packet.write_byte(static_cast<int8_t>(is_mp));
    packet.write_short(slot);
    packet.write_short(one);
    UI::get().host().send_packet(std::move(packet));
}

void send_flask_auto_fill(uint8_t is_mp, uint8_t on) {
    PacketWriter packet(FLASK_AUTO_FILL);
    packet.write_byte(static_cast<int8_t>(is_mp));
    packet.write_byte(static_cast<int8_t>(on));
    UI::get().host().send_packet(std::move(packet));
}

}  // namespace pq

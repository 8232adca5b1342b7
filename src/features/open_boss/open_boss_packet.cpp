/*
 * Decodes the open boss packet and routes it by its first byte. Mode 0 builds a new clock state
 * and hands it to the display; mode 1 fills the caller's result. Fields are told apart by position
 * alone, so the order of the reads is the packet's layout, and a read left out or swapped would
 * garble what follows.
 */
#include "features/open_boss/open_boss_packet.h"

#include "features/open_boss/boss_clock_display.h"
#include "net/packet_reader.h"

#include <utility>

namespace pq {

namespace {

// A flag is any non-zero byte.
bool read_boss_flag(PacketReader& reader) { return reader.read_byte() != 0; }
// The cast gives 0 to 255, so a count or percentage is never negative.
uint8_t read_boss_byte(PacketReader& reader) { return static_cast<uint8_t>(reader.read_byte()); }

void read_boss_fight(PacketReader& reader, BossClockState& s) {
    s.hp_percent = read_boss_byte(reader);
    s.fight_seconds = reader.read_int();
    s.leave_seconds = reader.read_short();
    s.score_tenths = reader.read_int();
    s.rank = reader.read_short();
    s.fighters = reader.read_short();
    s.clock_on = read_boss_flag(reader);
    s.clock_window = read_boss_byte(reader);
    s.share_tenths = reader.read_short();
    // The count is one byte: at most 255 entries, each read before it is kept.
    const uint8_t count = read_boss_byte(reader);
    for (uint8_t i = 0; i < count; ++i) {
        TopFighter fighter;
        fighter.name = reader.read_string();
        fighter.score_tenths = reader.read_int();
        s.top.push_back(std::move(fighter));
    }
    // The thresholds come without a count: the array's fixed size decides how many shorts are
    // read.
    for (int16_t& points : s.prize_points)
        points = reader.read_short();
}

BossClockState read_boss_clock(PacketReader& reader) {
    BossClockState s;
    s.active = read_boss_flag(reader);
    // An inactive clock is read no further than its flag, and the other fields keep their
    // defaults.
    if (!s.active)
        return s;
    s.opaque1 = reader.read_int();
    s.opaque2 = reader.read_int();
    s.boss_name = reader.read_string();
    if (s.boss_name.empty())
        s.boss_name = "The boss";
    s.altar = reader.read_point();
    s.channel = read_boss_byte(reader);
    s.on_channel = read_boss_flag(reader);
    s.phase = read_boss_byte(reader);
    s.phase_seconds = reader.read_int();
    s.woken_by = reader.read_string();
    s.has_fight = read_boss_flag(reader);
    // The fight block is read only when its flag is set.
    if (s.has_fight)
        read_boss_fight(reader, s);
    return s;
}

void read_boss_result(PacketReader& reader, OpenBossResultData& r) {
    // Clears an earlier result first; the loops below append, so old prizes and rows would
    // otherwise stay in the lists.
    r = OpenBossResultData();
    r.boss_name = reader.read_string();
    r.fight_seconds = reader.read_int();
    r.score_tenths = reader.read_int();
    r.rank = reader.read_short();
    r.fighters = reader.read_short();
    const uint8_t prizes = read_boss_byte(reader);
    for (uint8_t i = 0; i < prizes; ++i) {
        OpenBossPrize prize;
        prize.item_id = reader.read_int();
        prize.count = reader.read_short();
        prize.delivery = read_boss_byte(reader);
        r.prizes.push_back(prize);
    }
    const uint8_t rows = read_boss_byte(reader);
    for (uint8_t i = 0; i < rows; ++i) {
        OpenBossResultRow row;
        row.name = reader.read_string();
        row.score_tenths = reader.read_int();
        row.chest = read_boss_byte(reader);
        row.top_fighter = read_boss_flag(reader);
        r.rows.push_back(std::move(row));
    }
}

}  // namespace

// Returns true only when result was filled. A clock packet or an unknown mode returns false and
// leaves result untouched.
bool read_open_boss_packet(BossClockDisplay& display, PacketReader& reader, OpenBossResultData& result) {
    const auto mode = read_boss_byte(reader);
    if (mode == 1) {
        read_boss_result(reader, result);
        return true;
    }
    if (mode != 0)
        return false;
    display.take_state(read_boss_clock(reader));
    return false;
}

}  // namespace pq

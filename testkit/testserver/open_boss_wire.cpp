/*
 * Writes the open-boss packet in its two modes, told apart by the first byte after the opcode.
 * Mode 0 carries an active flag next: false ends the packet there, true is followed by the clock
 * and, if there is one, the fight. Mode 1 carries the result with its prizes and rows. Variable
 * lists go out as a count byte and then that many entries.
 */
#include "testserver/open_boss_wire.h"

#include <algorithm>

namespace pq::testserver {

namespace {

// A count byte and how many entries follow it.
size_t wire_boss_count(size_t size) { return std::min<size_t>(size, 255); }

}  // namespace

Packet open_boss_clock(const WireBossClock& c) {
    Packet p(OPEN_BOSS_OPCODE);
    p.i8(0).boolean(true).i32(c.opaque1).i32(c.opaque2).str(c.boss_name).point(c.altar_x, c.altar_y);
    p.i8(static_cast<int8_t>(c.channel)).boolean(c.on_channel).i8(static_cast<int8_t>(c.phase)).i32(c.phase_seconds);
    p.str(c.woken_by).boolean(c.has_fight);
    // The flag just written tells the reader that no fight block follows, so the body must end
    // here.
    if (!c.has_fight)
        return p;
    const WireBossFight& f = c.fight;
    p.i8(static_cast<int8_t>(f.hp_percent)).i32(f.fight_seconds).i16(f.leave_seconds).i32(f.score_tenths);
    p.i16(f.rank).i16(f.fighters).boolean(f.clock_on).i8(static_cast<int8_t>(f.clock_window)).i16(f.share_tenths);
    // The same capped number drives the count byte and the loop, so they agree: of 300 entries,
    // 255 are announced and the first 255 sent.
    const size_t n = wire_boss_count(f.top.size());
    p.i8(static_cast<int8_t>(n));
    for (size_t i = 0; i < n; ++i)
        p.str(f.top[i].first).i32(f.top[i].second);
    // Sent without a count, since the array always holds four.
    for (const int16_t points : f.prize_points)
        p.i16(points);
    return p;
}

Packet open_boss_clock_off() {
    Packet p(OPEN_BOSS_OPCODE);
    p.i8(0).boolean(false);
    return p;
}

Packet open_boss_result(const WireBossResult& r) {
    Packet p(OPEN_BOSS_OPCODE);
    p.i8(1).str(r.boss_name).i32(r.fight_seconds).i32(r.score_tenths).i16(r.rank).i16(r.fighters);
    const size_t prizes = wire_boss_count(r.prizes.size());
    p.i8(static_cast<int8_t>(prizes));
    for (size_t i = 0; i < prizes; ++i)
        p.i32(r.prizes[i].item_id).i16(r.prizes[i].count).i8(static_cast<int8_t>(r.prizes[i].delivery));
    const size_t rows = wire_boss_count(r.rows.size());
    p.i8(static_cast<int8_t>(rows));
    for (size_t i = 0; i < rows; ++i)
        p.str(r.rows[i].name).i32(r.rows[i].score_tenths).i8(static_cast<int8_t>(r.rows[i].chest))
            .boolean(r.rows[i].top_fighter);
    return p;
}

}  // namespace pq::testserver

#pragma once

namespace pq {

class BossClockDisplay;
class PacketReader;
struct OpenBossResultData;

// Reads one open-boss packet (425). Mode 0 is read whole into a fresh clock
// state that replaces the display's only after its last field, so a cut
// body (the reader throws) leaves the clock as it was. Returns true only for
// a complete mode 1, whose data is then in `result`; any other mode changes
// nothing. Bytes after the last field are ignored.
bool read_open_boss_packet(BossClockDisplay& display, PacketReader& reader, OpenBossResultData& result);

}  // namespace pq

#pragma once

// Bodies of the server's login-phase packets, field by field as the client
// reads them, for tests, the demo and benchmarks.

#include "testserver/packet.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace pq::testserver {

struct WireLook {
    bool female = false;
    uint8_t skin = 0;
    int32_t face = 20000;
    int32_t hair = 30000;
    std::vector<std::pair<int8_t, int32_t>> equips;
    std::vector<std::pair<int8_t, int32_t>> masked_equips;
    int32_t masked_weapon = 0;
    std::array<int32_t, 3> pets{};
};

struct WireStats {
    std::string name = "Ann";
    bool female = false;
    uint8_t skin = 0;
    int32_t face = 20000;
    int32_t hair = 30000;
    std::array<int64_t, 3> pets{};
    uint16_t level = 1;
    int16_t job = 0;
    int16_t str = 4, dex = 4, intelligence = 4, luk = 4;
    int32_t hp = 50, max_hp = 50, mp = 5, max_mp = 5;
    int16_t ap = 0, sp = 0;
    int64_t exp = 0;
    int16_t fame = 0;
    int32_t map_id = 0;
    uint8_t portal = 0;
};

struct WireChar {
    int32_t id = 1;
    WireStats stats;
    WireLook look;
    bool has_ranks = false;
    int32_t rank = 0, rank_move = 0, rank2 = 0, rank2_move = 0;
};

struct WireWorld {
    uint8_t id = 0;
    std::string name = "World";
    uint8_t flag = 0;
    std::string message;
    std::vector<int32_t> loads;  // one per channel
};

Packet& put_look(Packet& packet, const WireLook& look);
Packet& put_stats(Packet& packet, const WireStats& stats);
Packet& put_char(Packet& packet, const WireChar& entry);
Packet& put_world(Packet& packet, const WireWorld& world);

// Opcode 0 with reason 0 and an account record.
Packet login_success(const std::string& account_name, int8_t status = 0, bool account_flag = false);
// Opcode 0 with a refusal reason.
Packet login_refused(int32_t reason);
// Opcode 10: the worlds, then the end marker unless told otherwise.
Packet world_list(const std::vector<WireWorld>& worlds, bool with_end = true);
// Opcode 11: the characters with their count, the PIC mode and the slots.
Packet char_list(const std::vector<WireChar>& characters, uint8_t pic_mode, int32_t slots);
// Opcode 12: the channel server's IPv4 address and port, then the character.
Packet server_ip(std::array<uint8_t, 4> address, uint16_t port, int32_t character_id);
// Opcode 15: the answer to a deletion.
Packet delete_result(int32_t character_id, int8_t result);

}  // namespace pq::testserver

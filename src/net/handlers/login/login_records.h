#pragma once

#include "net/handlers/login/char_stats_record.h"
#include "net/handlers/login/look_entry.h"
#include "net/packet_reader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pq {

// The body of a successful login result.
struct AccountRecord {
    // Status that asks the client to confirm the account's gender first.
    static constexpr int8_t STATUS_CHOOSE_GENDER = 10;

    int32_t account_id = 0;
    int8_t status = 0;
    bool account_flag = false;
    std::string name;
    bool extra_flag_1 = false;
    bool extra_flag_2 = false;
    int8_t extra_byte = 0;
};

// One character of the account.
struct CharEntry {
    CharStatsRecord stats;
    LookEntry look;
    int32_t id = 0;
};

// One world of the world list; world id 255 marks the end of the list.
struct WorldEntry {
    static constexpr uint8_t END_OF_LIST = 255;

    std::string name;
    std::string message;
    std::vector<int32_t> channel_loads;
    uint8_t channel_count = 0;
    uint8_t flag = 0;
    uint8_t world_id = END_OF_LIST;
};

// One entry of the recommended worlds; world id -1 is an empty entry.
struct RecommendedWorld {
    std::string message;
    int32_t world_id = -1;
};

// Where the server sends the client next: dotted decimal IPv4 text and
// decimal port text.
struct ServerAddress {
    std::string host;
    std::string port;
};

AccountRecord parse_account(PacketReader& reader);
CharEntry parse_char_entry(PacketReader& reader);
WorldEntry parse_world(PacketReader& reader);
RecommendedWorld parse_recommended_world(PacketReader& reader);

// Reads a server address record (one reserved byte, four address bytes most
// significant first, an unsigned 16-bit port) without acting on it.
ServerAddress read_server_address(PacketReader& reader);
// Reads the record and moves the session to that server at once; the rest
// of the packet stays readable.
void parse_server_address(PacketReader& reader);

}  // namespace pq

/*
 * Turns the bytes of login packets into plain records for the handlers. Each parser consumes its
 * fields strictly in wire order, so a skip that is dropped or moved shifts every field after it.
 * Only parse_server_address acts on what it read; the other parsers just return their record.
 */
#include "net/handlers/login/login_records.h"

#include "net/session.h"

namespace pq {

namespace {

// The sign of a rank movement.
char trend_of(int32_t movement) {
    // A movement of 5 gives '+', -5 gives '-' and 0 gives '='.
    return movement > 0 ? '+' : movement < 0 ? '-' : '=';
}

}  // namespace

AccountRecord parse_account(PacketReader& reader) {
    AccountRecord record;
    reader.skip(2);
    record.account_id = reader.read_int();
    record.status = reader.read_byte();
    record.account_flag = reader.read_bool();
    reader.skip(1);
    reader.skip(1);
    record.name = reader.read_string();
    reader.skip(1);
    record.extra_flag_1 = reader.read_bool();
    reader.skip(8);
    reader.skip(8);
    reader.skip(4);
    record.extra_flag_2 = reader.read_bool();
    record.extra_byte = reader.read_byte();
    return record;
}

CharEntry parse_char_entry(PacketReader& reader) {
    CharEntry entry;
    entry.id = reader.read_int();
    entry.stats = parse_stats(reader);
    entry.look = parse_look(reader);
    reader.skip_bool();
    // The rank block is in the packet only when this flag is set; otherwise the rank fields keep
    // what parse_stats left in them. Of each movement only the sign is kept.
    if (reader.read_bool()) {
        entry.stats.rank = reader.read_int();
        entry.stats.rank_trend = trend_of(reader.read_int());
        entry.stats.rank2 = reader.read_int();
        entry.stats.rank2_trend = trend_of(reader.read_int());
    }
    return entry;
}

WorldEntry parse_world(PacketReader& reader) {
    WorldEntry world;
    world.world_id = static_cast<uint8_t>(reader.read_byte());
    // The end marker has no body, so reading on would take bytes that do not belong to it.
    if (world.world_id == WorldEntry::END_OF_LIST)
        return world;

    world.name = reader.read_string();
    world.flag = static_cast<uint8_t>(reader.read_byte());
    world.message = reader.read_string();
    reader.skip(5);
    world.channel_count = static_cast<uint8_t>(reader.read_byte());
    // At most 255 records, each at least 9 bytes of the packet.
    for (int i = 0; i < world.channel_count; ++i) {
        // Of each channel record only the load is kept, so channel_loads ends with channel_count
        // entries in packet order.
        reader.skip_string();
        world.channel_loads.push_back(reader.read_int());
        reader.skip(1);
        reader.skip(2);
    }
    reader.skip(2);
    return world;
}

RecommendedWorld parse_recommended_world(PacketReader& reader) {
    RecommendedWorld world;
    world.world_id = reader.read_int();
    // An empty entry carries no message, so none may be read for it.
    if (world.world_id != -1)
        world.message = reader.read_string();
    return world;
}

ServerAddress read_server_address(PacketReader& reader) {
    reader.skip(1);
    ServerAddress address;
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            address.host += '.';
        // The cast keeps values above 127 positive: the byte 0xC0 gives "192", not "-64".
        address.host += std::to_string(static_cast<uint8_t>(reader.read_byte()));
    }
    address.port = std::to_string(reader.read_raw<uint16_t>());
    return address;
}

void parse_server_address(PacketReader& reader) {
    const ServerAddress address = read_server_address(reader);
    Session::get().reconnect_to(address.host, address.port);
}

}  // namespace pq

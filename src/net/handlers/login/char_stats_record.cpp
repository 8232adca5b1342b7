/*
 * Reads the fixed-order statistics block of a character into a CharStatsRecord. Each read moves
 * the reader on, so the statement order is the wire layout and unused parts still have to be
 * skipped. Skin, face and hair leave through the optional pointers, while the rank fields keep
 * their defaults here.
 */
#include "net/handlers/login/char_stats_record.h"

namespace pq {

namespace {

constexpr uint16_t NAME_LENGTH = 13;
constexpr int PET_COUNT = 3;

}  // namespace

CharStatsRecord parse_stats(PacketReader& reader, uint8_t* skin, int32_t* face, int32_t* hair) {
    CharStatsRecord record;
    record.name = reader.read_padded_string(NAME_LENGTH);
    record.female = reader.read_bool();

    const auto skin_value = static_cast<uint8_t>(reader.read_byte());
    const int32_t face_value = reader.read_int();
    const int32_t hair_value = reader.read_int();
    // Tested only after all three values are read, so a null pointer drops its value without
    // shifting the rest of the block.
    if (skin != nullptr)
        *skin = skin_value;
    if (face != nullptr)
        *face = face_value;
    if (hair != nullptr)
        *hair = hair_value;

    // Three ids are kept whatever their values, so an index is the pet's position in the block.
    for (int i = 0; i < PET_COUNT; ++i)
        record.pet_ids.push_back(reader.read_long());

    // Level and job are the unsigned 16-bit values of the block; the job
    // reads as the stat-change packet reads it.
    record.set_stat(BasicStat::LEVEL, reader.read_raw<uint16_t>());
    record.set_stat(BasicStat::JOB, reader.read_raw<uint16_t>());
    for (BasicStat stat : {BasicStat::STR, BasicStat::DEX, BasicStat::INT, BasicStat::LUK})
        record.set_stat(stat, reader.read_short());
    for (BasicStat stat : {BasicStat::HP, BasicStat::MAXHP, BasicStat::MP, BasicStat::MAXMP})
        record.set_stat(stat, reader.read_int());
    record.set_stat(BasicStat::ABILITY_POINTS, reader.read_short());
    record.set_stat(BasicStat::SKILL_POINTS, reader.read_short());
    record.exp = reader.read_long();
    record.set_stat(BasicStat::FAME, reader.read_short());
    reader.skip(4);
    record.map_id = reader.read_int();
    record.portal = static_cast<uint8_t>(reader.read_byte());
    reader.skip(4);
    return record;
}

}  // namespace pq

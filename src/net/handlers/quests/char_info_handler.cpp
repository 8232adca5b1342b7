#include "net/handlers/quests/char_info_handler.h"

#include "gameplay/stage/stage.h"

namespace pq {

CharInfo read_char_info(PacketReader& reader) {
    CharInfo info;
    info.char_id = reader.read_int();
    info.number = reader.read_short();
    reader.skip_short();
    reader.skip_short();
    reader.skip_byte();
    reader.skip_string();
    reader.skip_string();
    reader.skip_byte();
    // Lists grow with each entry read, never from a count on the wire.
    while (reader.read_byte() != 0) {
        CharInfo::Pet pet;
        pet.item_id = reader.read_int();
        pet.name = reader.read_string();
        pet.value_a = static_cast<uint8_t>(reader.read_byte());
        pet.value_b = reader.read_short();
        pet.value_c = static_cast<uint8_t>(reader.read_byte());
        reader.skip_short();
        reader.skip_int();
        info.pets.push_back(std::move(pet));
    }
    info.has_mount = reader.read_byte() != 0;
    if (info.has_mount)
        for (int32_t& value : info.mount)
            value = reader.read_int();
    const int8_t wishes = reader.read_byte();
    for (int8_t i = 0; i < wishes; ++i)
        info.wish_list.push_back(reader.read_int());
    for (int i = 0; i < 5; ++i)
        reader.skip_int();
    // The optional tail never throws: each optional block is read only when all of it is there.
    if (reader.remaining() >= 6) {
        reader.skip_int();
        const int16_t m = reader.read_short();
        for (int16_t i = 0; i < m && reader.remaining() >= 2; ++i)
            reader.skip_short();
    } else if (reader.available()) {
        reader.skip(reader.remaining());
    }
    if (reader.remaining() >= 8)
        info.extra = std::array<int32_t, 2>{reader.read_int(), reader.read_int()};
    return info;
}

void apply_own_mount(CharInfo& info) {
    Player& player = Stage::get().get_player();
    if (info.char_id != player.get_oid())
        return;
    if (info.has_mount) {
        player.mount_values = info.mount;
    } else if (player.mount_values[0] > 0) {
        info.has_mount = true;
        info.mount = player.mount_values;
    }
}

void CharInfoHandler::handle(PacketReader& reader) {
    CharInfo info = read_char_info(reader);
    apply_own_mount(info);
    // The character-info window is not built yet; it opens (or refills the
    // open one of this character) with set_basics, set_details and set_extra.
}

}  // namespace pq

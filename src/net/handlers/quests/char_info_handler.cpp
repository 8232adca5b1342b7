/*
 * Reads a character-info answer into one record and fills that character's window from it. The
 * order matters: the body is read first, then apply_own_mount stores or restores the mount of the
 * player's own character, and only then is the window filled. The mount is therefore kept even
 * when there is no window to fill.
 */
#include "net/handlers/quests/char_info_handler.h"

#include "gameplay/stage/stage.h"
#include "ui/windows/character/ui_char_info.h"

#include <utility>
#include <vector>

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
        // A nonzero byte has let each pet in; the zero byte that ends the list is consumed as
        // well.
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
    // The count is a signed byte, so 0xFF reads as -1 and the loop takes no wishes.
    const int8_t wishes = reader.read_byte();
    for (int8_t i = 0; i < wishes; ++i)
        info.wish_list.push_back(reader.read_int());
    for (int i = 0; i < 5; ++i)
        reader.skip_int();
    // The optional tail never throws: each optional block is read only when all of it is there.
    if (reader.remaining() >= 6) {
        reader.skip_int();
        const int16_t m = reader.read_short();
        // The second test ends the loop when the body runs out: with m at 5 and 4 bytes left, two
        // shorts are skipped.
        for (int16_t i = 0; i < m && reader.remaining() >= 2; ++i)
            reader.skip_short();
    } else if (reader.available()) {
        // A tail of 1 to 5 bytes cannot hold the int and the count, so it is dropped and extra
        // stays unset.
        reader.skip(reader.remaining());
    }
    // Values in braces are evaluated left to right, so the first int read becomes the first
    // element.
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
        // A kept first value of 0 or less counts as nothing kept, and has_mount then stays false.
        info.has_mount = true;
        info.mount = player.mount_values;
    }
}

void CharInfoHandler::handle(PacketReader& reader) {
    CharInfo info = read_char_info(reader);
    apply_own_mount(info);
    // The open window of this character is refilled; any other is replaced.
    UICharInfo* window = UICharInfo::open_for(info.char_id);
    if (window == nullptr)
        return;
    window->update_stats(info.char_id, info.number);
    std::vector<UICharInfo::PetInfo> pets;
    pets.reserve(info.pets.size());
    // The names are moved out, so the pets in info must not be used for their names after this
    // loop.
    for (CharInfo::Pet& pet : info.pets)
        pets.push_back({pet.item_id, std::move(pet.name), static_cast<int8_t>(pet.value_a), pet.value_b,
                        static_cast<int8_t>(pet.value_c)});
    window->update_pets(std::move(pets), info.has_mount, info.mount, std::move(info.wish_list));
    if (info.extra)
        window->update_extra((*info.extra)[0], (*info.extra)[1]);
}

}  // namespace pq

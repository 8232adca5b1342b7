#pragma once

#include "net/packet_handler.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pq {

// The body of the character-info answer, as the character-info window shows it.
struct CharInfo {
    struct Pet {
        int32_t item_id = 0;
        std::string name;
        uint8_t value_a = 0;
        int16_t value_b = 0;
        uint8_t value_c = 0;
    };

    int32_t char_id = 0;
    int16_t number = 0;
    std::vector<Pet> pets;
    bool has_mount = false;
    std::array<int32_t, 3> mount{};  // level, EXP, tiredness
    std::vector<int32_t> wish_list;
    // The two values of the fourth and fifth lines, when the body holds them.
    std::optional<std::array<int32_t, 2>> extra;
};

// Reads the whole body; throws PacketError on a cut before the optional tail.
CharInfo read_char_info(PacketReader& reader);

// For the player's own character: mount data is kept in the player, and a
// later answer without it shows the kept values.
void apply_own_mount(CharInfo& info);

// Incoming opcode 61. The answer to a character-info request.
class CharInfoHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq

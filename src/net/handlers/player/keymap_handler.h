#pragma once

#include "net/packet_handler.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pq {

// One binding as the key-map packet carries it.
struct KeymapBinding {
    uint8_t code = 0;
    uint8_t type = 0;
    int32_t action = 0;
};

// The key-map body: the 90 game keys 0..89 in order, then the extra
// bindings whose key lies in 93..107 (others are dropped as read).
struct KeymapBody {
    static constexpr size_t GAME_KEYS = 90;
    static constexpr uint8_t FIRST_EXTRA = 93;
    static constexpr uint8_t LAST_EXTRA = 107;

    std::array<KeymapBinding, GAME_KEYS> keys{};
    std::vector<KeymapBinding> extras;
};

// Reads the whole body; the optional extra list never throws (a short tail
// ends it), a cut inside the 90 keys does.
KeymapBody read_keymap(PacketReader& reader);

// The two "[KEYPROBE]" lines about a key map: how many of the 90 keys are
// bound, which hold ACTION bindings, and where jump lies. The extras are
// neither counted nor listed.
std::vector<std::string> keymap_probe_lines(const KeymapBody& keymap);

// The key bindings kept on the server (opcode 335). The old map is replaced
// only once the body has been read, so a cut packet keeps it whole. With
// LARKSPIRE_KEYDEBUG on, the probe lines go to standard output.
class KeymapHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq

/*
 * Decodes the whole key map into a plain value before the keyboard is touched, then swaps the
 * bindings in one go. The game keys and the extras take the same path into the UI, game keys
 * first. The probe text is built from the same decoded body, so it reports what the packet held
 * and not what the keyboard made of it.
 */
#include "net/handlers/player/keymap_handler.h"

#include "ui/framework/ui.h"
#include "ui/widgets/key_debug.h"
#include "ui/widgets/key_mapping.h"

#include <iostream>

namespace pq {

namespace {

// One code byte, one type byte and a four-byte action.
constexpr size_t EXTRA_BINDING_BYTES = 6;

}  // namespace

KeymapBody read_keymap(PacketReader& reader) {
    KeymapBody keymap;
    reader.skip_byte();
    for (size_t i = 0; i < KeymapBody::GAME_KEYS; ++i) {
        KeymapBinding& binding = keymap.keys[i];
        // The game keys carry no code of their own on the wire; their position is the code.
        binding.code = static_cast<uint8_t>(i);
        binding.type = static_cast<uint8_t>(reader.read_byte());
        binding.action = reader.read_int();
    }
    if (!reader.available())
        return keymap;
    const auto count = static_cast<uint8_t>(reader.read_byte());
    // Asking for a whole record before each read is what keeps this list from throwing: with a
    // count of 3 and 13 bytes left, two records are read and the last byte stays unread.
    for (uint8_t i = 0; i < count && reader.remaining() >= EXTRA_BINDING_BYTES; ++i) {
        KeymapBinding binding;
        binding.code = static_cast<uint8_t>(reader.read_byte());
        binding.type = static_cast<uint8_t>(reader.read_byte());
        binding.action = reader.read_int();
        // The range test follows the read, so a dropped record still moves the reader on to the
        // next one.
        if (binding.code >= KeymapBody::FIRST_EXTRA && binding.code <= KeymapBody::LAST_EXTRA)
            keymap.extras.push_back(binding);
    }
    return keymap;
}

std::vector<std::string> keymap_probe_lines(const KeymapBody& keymap) {
    int32_t bound = 0;
    // -1 marks a missing jump key, because 0 is a valid key code. If several keys hold jump, the
    // last one is reported.
    int32_t jump_key = -1;
    std::string actions;
    for (const KeymapBinding& binding : keymap.keys) {
        if (binding.type == 0)
            continue;
        ++bound;
        if (binding.type != static_cast<uint8_t>(KeyType::ACTION))
            continue;
        actions += " pelko" + std::to_string(binding.code) + "=action" + std::to_string(binding.action);
        if (binding.action == KeyAction::JUMP)
            jump_key = binding.code;
    }
    std::string jump_line = "[KEYPROBE] JUMP bound to pelko key " + std::to_string(jump_key);
    if (jump_key < 0)
        jump_line += "  *** SERVER SENT NO JUMP BINDING ***";
    return {"[KEYPROBE] KEYMAP packet: " + std::to_string(bound) + " bindings. ACTION keys:" +
                (actions.empty() ? std::string(" (none)") : actions),
            jump_line};
}

void KeymapHandler::handle(PacketReader& reader) {
    const KeymapBody keymap = read_keymap(reader);
    UI& ui = UI::get();
    // The clearing has to come before the adds, or it would wipe the new bindings.
    ui.get_keyboard().clear();
    for (const KeymapBinding& binding : keymap.keys)
        ui.add_keymapping(binding.code, binding.type, binding.action);
    for (const KeymapBinding& binding : keymap.extras)
        ui.add_keymapping(binding.code, binding.type, binding.action);
    if (key_debug_enabled())
        for (const std::string& line : keymap_probe_lines(keymap))
            std::cout << line << std::endl;
}

}  // namespace pq

#pragma once

#include "net/packet_handler.h"
#include "ui/framework/ui_element.h"

#include <cstdint>

namespace pq {

// The window that a byte of the open-window packet names.
struct OpenUIEntry {
    uint8_t byte;
    UIElement::Type type;
    const char* class_name;
    // Opens the window as its key would (toggled); null while its class is
    // not written, and the byte then does nothing.
    void (*open)();
};

// The entry of a byte; null for a byte that names no window.
const OpenUIEntry* open_ui_entry(uint8_t byte);

// Opens a window as if its key were pressed (opcode 220).
class OpenUIHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

// Non-zero locks the UI against clicks, 0 unlocks it (opcodes 221 and 222).
class LockUIHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

class DisableUIHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

// A guide character acknowledged (opcode 223); nothing to show.
class SpawnGuideHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

// Guide hints in the chat log (opcode 224): a text (mode 0) or a hint id
// looked up in UI.nx (mode 1), shown as "[Guide] ...".
class TalkGuideHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

// The player's combo count (opcode 225).
class ShowComboHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq

#pragma once

// The real game UI state with the item and equipment windows over an
// inventory and statistics the test fills, with the windows' art from the
// demo generator and the test items in archives written once per process.
// The host records the requests sent, the sounds, the item sounds, the
// player's item actions and answers the ammunition choice as told.

#include "../../../support/ui_widget_fixture.h"

#include "character/inventory/inventory.h"
#include "character/stats/char_stats.h"
#include "ui/framework/ui.h"
#include "ui/framework/ui_state_game.h"
#include "ui/widgets/button_sound.h"
#include "ui/windows/inventory/ui_equip_inventory.h"
#include "ui/windows/inventory/ui_item_inventory.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pq::test {

// What the windows asked of the player and the connection, in order.
struct InventoryLog {
    std::vector<std::vector<uint8_t>> packets;
    std::vector<std::string> actions;  // "bullet 2060000", "use 3010000", "effect 2000000", "item sound 2000000"
    std::vector<WidgetSound> drag_sounds;
};

class InventoryHost : public UIHost {
public:
    explicit InventoryHost(InventoryLog& log) : log_(log) {}

    std::unique_ptr<UIState> make_game_state() override;
    void play_sound(Sound::Name) override {}
    void play_item_sound(int32_t item_id) override;
    Cursor::State stage_cursor(bool, Point<int16_t>) override { return Cursor::IDLE; }
    const Inventory* player_inventory() override { return &inventory; }
    const CharStats* player_stats() override { return &stats; }
    bool select_bullet(int32_t item_id) override;
    void use_item(int32_t item_id) override;
    void show_item_use_effect(int32_t item_id) override;
    void send_packet(PacketWriter packet) override;

    Inventory inventory;
    CharStats stats;
    bool bullet_fits = true;

private:
    InventoryLog& log_;
};

// Item ids of the test archives.
namespace items {
inline constexpr int32_t SWORD = 1302000;        // weapon, level 1
inline constexpr int32_t GREAT_SWORD = 1402000;  // weapon, level 1
inline constexpr int32_t CAP = 1002000;          // hat
inline constexpr int32_t TUNIC = 1040002;        // male-only top
inline constexpr int32_t HIGH_BOOTS = 1072070;   // shoes, level 70
inline constexpr int32_t POTION = 2000000;       // has an item-use effect, restores HP
inline constexpr int32_t FOOD = 2120000;
inline constexpr int32_t ARROWS = 2060000;
inline constexpr int32_t STONE = 2040000;
inline constexpr int32_t OTHER_SCROLL = 2290000;
inline constexpr int32_t REFORGE = 2460000;
inline constexpr int32_t STOOL = 3010000;
inline constexpr int32_t PELT = 4000000;         // tradable
inline constexpr int32_t CHARM = 4000001;        // untradable
inline constexpr int32_t TICKET = 5210000;       // cash item
inline constexpr int32_t HP_FLASK = 2009000;
inline constexpr int32_t MP_FLASK = 2009001;
inline constexpr int32_t BIG_RED = 2000010;      // restores 1,000 HP
inline constexpr int32_t BIG_BLUE = 2000011;     // restores 1,000 MP
inline constexpr int32_t GIANT_RED = 2000012;    // restores 2,000,000,000 HP
}  // namespace items

// The helpers are public so that tables of cases can call them.
class InventoryWindowTest : public WidgetTest {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    // Enters the game state (the status messenger is its only start window).
    void enter_game();
    UIStateGame& state() { return dynamic_cast<UIStateGame&>(UI::get().get_state()); }
    // Opens (or toggles) the windows as their keys do.
    UIItemInventory& items_window();
    UIEquipInventory& equips_window();

    // Mouse and keyboard as the program window hands them to the UI.
    void move(Point<int16_t> p) { UI::get().send_cursor(p); }
    void press() { UI::get().send_cursor(true); }
    void release() { UI::get().send_cursor(false); }
    void click(Point<int16_t> p) {
        move(p);
        press();
        release();
    }
    void double_click(Point<int16_t> p) {
        move(p);
        UI::get().doubleclick();
    }
    // The screen point in the middle of a slot of the item window.
    Point<int16_t> item_slot(int16_t slot);
    Point<int16_t> equip_slot(int16_t slot);

    void add_item(InventoryType type, int16_t slot, int32_t id, int16_t count = 1);
    void add_equip(InventoryType type, int16_t slot, int32_t id, uint8_t level = 0, uint8_t reforges = 0,
                   uint8_t reforge_max = 0);

    // The message of the open notice; empty when none is active.
    std::string notice_text();
    // The status lines, newest first, each as "white: text" or "red: text".
    std::vector<std::string> status_lines();
    // The requests since the last call.
    std::vector<std::vector<uint8_t>> take_packets();

    InventoryHost* host = nullptr;
    InventoryLog log;
};

// A request's bytes with its 4-byte time (after the opcode) cut out.
std::vector<uint8_t> without_time(const std::vector<uint8_t>& packet);
// The expected bytes of a request: Wire(71).i8(1).i16(5).i16(-11).i16(1).
struct Wire {
    explicit Wire(int32_t opcode) { i16(opcode); }
    Wire& i8(int32_t value);
    Wire& i16(int32_t value);
    Wire& i32(int32_t value);
    operator std::vector<uint8_t>() const { return bytes; }
    std::vector<uint8_t> bytes;
};

}  // namespace pq::test

/*
 * Builds the world in which the inventory window tests run: small archives with made-up items, a
 * host that writes down what the windows ask of it, and helpers to open windows, fill slots and
 * read results. SetUp points the global archive roots at the shared archives, hands a new
 * InventoryHost to the UI and starts watching the drag sounds. A test then calls enter_game(),
 * acts through the cursor or a window, and compares the log with packets spelled out by Wire.
 * TearDown undoes this in an order that keeps the host alive until the windows are gone.
 */
#include "inventory_window_fixture.h"

#include "app/core/configuration.h"
#include "data/nx/nx_file.h"
#include "data/nx/nx_files.h"
#include "demodata/demo_archive_set.h"
#include "demodata/demo_contributors.h"
#include "features/flask/flask_state.h"
#include "ui/windows/hud/ui_status_messenger.h"
#include "ui/windows/notice/ui_notice.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <utility>

namespace pq::test {

namespace {

// The archives of the whole test program, written and opened once: the
// item caches keep what they read for the rest of the process.
struct InventoryArchives {
    // The process id in the name keeps test programs that run at the same time out of each other's
    // files.
    std::filesystem::path folder;
    // The root nodes below come from these files, which stay open until the destructor. Holding
    // them by pointer keeps each file at its address while the vector grows.
    std::vector<std::unique_ptr<NxFile>> files;
    NxNode ui, item, string, character, effect;

    InventoryArchives() {
        folder = std::filesystem::temp_directory_path() / ("pq_inventory_windows_" + std::to_string(getpid()));
        demo::DemoArchiveSet set;
        demo::add_inventory_windows(set);
        demo::add_flasks_pets(set);
        demo::add_account_forms(set);
        put_button_states(set.node("UI.nx", "Basic.img/BtCancel4"), 40, 18);
        put_picture(set.node("UI.nx", "UIWindow2.img/QuillFlask/autoTag"), 10, 8);

        struct Equip {
            const char* folder;
            int32_t id;
            const char* name;
            int32_t level;
        };
        // The boots ask for level 70, above the level 50 that SetUp gives the character; the other
        // pieces ask for 1.
        const Equip equips[] = {
            {"Weapon", items::SWORD, "Short Sword", 1},  {"Weapon", items::GREAT_SWORD, "Great Sword", 1},
            {"Cap", items::CAP, "Felt Cap", 1},          {"Coat", items::TUNIC, "Blue Tunic", 1},
            {"Shoes", items::HIGH_BOOTS, "High Boots", 70},
        };
        for (const Equip& e : equips) {
            const std::string image = std::string(e.folder) + "/" + image_name_of(e.id);
            auto& info = set.node("Character.nx", image + "/info");
            info["reqLevel"] = e.level;
            put_picture(info["icon"], 26, 26, 0, 26);
            set.node("String.nx", "Eqp.img/Eqp/" + std::string(e.folder) + "/" + std::to_string(e.id) + "/name") =
                e.name;
        }

        // One row becomes an icon and flags in Item.nx and a name in String.nx. The two restore
        // values are left out of most rows and are then 0, which writes no spec entry.
        struct Item {
            const char* folder;
            const char* text_path;  // under String.nx, before the id
            int32_t id;
            const char* name;
            bool untradable;
            bool cash;
            int32_t hp = 0;  // what it restores
            int32_t mp = 0;
        };
        const Item list[] = {
            {"Consume", "Consume.img/", items::POTION, "Red Tonic", false, false},
            {"Consume", "Consume.img/", items::HP_FLASK, "HP Flask", false, false},
            {"Consume", "Consume.img/", items::FOOD, "Pet Snack", false, false},
            {"Consume", "Consume.img/", items::ARROWS, "Arrows", false, false},
            {"Consume", "Consume.img/", items::STONE, "Whetstone", false, false},
            {"Consume", "Consume.img/", items::OTHER_SCROLL, "Polish", false, false},
            {"Consume", "Consume.img/", items::REFORGE, "Reforge Scroll", false, false},
            {"Install", "Ins.img/", items::STOOL, "Stool", false, false},
            {"Etc", "Etc.img/Etc/", items::PELT, "Pelt", false, false},
            {"Etc", "Etc.img/Etc/", items::CHARM, "Charm", true, false},
            {"Cash", "Cash.img/", items::TICKET, "Ticket", false, true},
            {"Consume", "Consume.img/", items::BIG_RED, "Big Red Tonic", false, false, 1000, 0},
            {"Consume", "Consume.img/", items::BIG_BLUE, "Big Blue Tonic", false, false, 0, 1000},
            {"Consume", "Consume.img/", items::GIANT_RED, "Giant Red Tonic", false, false, 2000000000, 0},
            // The cash items that open windows and prompts of their own.
            {"Cash", "Cash.img/", 5150001, "Appearance Ticket", false, true},
            {"Cash", "Cash.img/", 5030000, "Merchant Permit", false, true},
            {"Cash", "Cash.img/", 5039999, "Merchant Permit", false, true},
            {"Cash", "Cash.img/", 5140000, "Shop Permit", false, true},
            {"Cash", "Cash.img/", 5000000, "Pup", false, true},
            {"Cash", "Cash.img/", 5170000, "Pet Name Tag", false, true},
            {"Cash", "Cash.img/", 5071000, "Megaphone", false, true},
            {"Cash", "Cash.img/", 5072000, "Super Megaphone", false, true},
            {"Cash", "Cash.img/", 5073000, "Heart Megaphone", false, true},
            {"Cash", "Cash.img/", 5076000, "Item Megaphone", false, true},
            {"Cash", "Cash.img/", 5077000, "Triple Megaphone", false, true},
            {"Cash", "Cash.img/", 5079999, "Odd Megaphone", false, true},
            {"Cash", "Cash.img/", 5230000, "Owl", false, true},
            {"Cash", "Cash.img/", 5390000, "Avatar Megaphone", false, true},
        };
        for (const Item& i : list) {
            // Item.nx names its entries with eight digits and groups them by the first four, so
            // 5150001 becomes Cash/0515.img/05150001. String.nx uses the id without the zero. The
            // single zero in front is right only for ids of seven digits.
            const std::string padded = "0" + std::to_string(i.id);
            const std::string image = std::string(i.folder) + "/" + padded.substr(0, 4) + ".img/" + padded;
            auto& info = set.node("Item.nx", image + "/info");
            put_picture(info["icon"], 26, 26, 0, 26);
            put_picture(info["iconRaw"], 26, 26, 0, 26);
            if (i.untradable)
                info["tradeBlock"] = 1;
            if (i.cash)
                info["cash"] = 1;
            if (i.hp != 0)
                set.node("Item.nx", image + "/spec/hp") = i.hp;
            if (i.mp != 0)
                set.node("Item.nx", image + "/spec/mp") = i.mp;
            set.node("String.nx", std::string(i.text_path) + std::to_string(i.id) + "/name") = i.name;
        }
        set.node("Effect.nx", "ItemEff.img/" + std::to_string(items::POTION) + "/delay") = 100;
        set.node("Item.nx", "Consume/0200.img/02000000/spec/hp") = 50;

        // Everything has to be in the set by now: the files are written here and opened right
        // after, so later additions would not reach them.
        set.save(folder);
        const auto open = [this](const char* name) {
            files.push_back(std::make_unique<NxFile>((folder / name).string()));
            return files.back()->root();
        };
        ui = open("UI.nx");
        item = open("Item.nx");
        string = open("String.nx");
        character = open("Character.nx");
        effect = open("Effect.nx");
    }

    // The files are closed before their folder is removed; left to the members' own destructors,
    // they would still be open at that point. The error code form of remove_all reports a failure
    // without throwing, which would end the program from a destructor.
    ~InventoryArchives() {
        files.clear();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

// Built at the first call and kept until the program ends, so the tests after the first pay
// nothing for it.
InventoryArchives& archives() {
    static InventoryArchives instance;
    return instance;
}

// Packets hold signed bytes while the expected ones are unsigned. The cast keeps the bits, so -56
// becomes 200 and the two can be compared.
std::vector<uint8_t> unsigned_bytes(const std::vector<int8_t>& bytes) {
    std::vector<uint8_t> out;
    out.reserve(bytes.size());
    for (int8_t b : bytes)
        out.push_back(static_cast<uint8_t>(b));
    return out;
}

}  // namespace

// The game state starts with the status messenger alone; other windows appear when a test opens
// them. The table is static so that it outlives this call.
std::unique_ptr<UIState> InventoryHost::make_game_state() {
    static const UIStateGame::StartWindow start[] = {
        {UIElement::STATUSMESSENGER, "UIStatusMessenger", [](UIStateGame& s) { s.emplace<UIStatusMessenger>(); }},
    };
    return std::make_unique<UIStateGame>(start);
}

void InventoryHost::play_item_sound(int32_t item_id) {
    log_.actions.push_back("item sound " + std::to_string(item_id));
}

// The answer is a plain member of the host, so a test can choose whether the bullet is accepted.
// The call is logged either way.
bool InventoryHost::select_bullet(int32_t item_id) {
    log_.actions.push_back("bullet " + std::to_string(item_id));
    return bullet_fits;
}

void InventoryHost::use_item(int32_t item_id) {
    log_.actions.push_back("use " + std::to_string(item_id));
}

void InventoryHost::show_item_use_effect(int32_t item_id) {
    log_.actions.push_back("effect " + std::to_string(item_id));
}

// Nothing goes over a network: the packet ends in the log, where take_packets() finds it.
void InventoryHost::send_packet(PacketWriter packet) {
    log_.packets.push_back(unsigned_bytes(packet.bytes()));
}

// The roots are set before anything that might read from them, and the host is filled before the
// UI receives it. The flask figures and window positions are global, so they are set anew for each
// test.
void InventoryWindowTest::SetUp() {
    WidgetTest::SetUp();
    InventoryArchives& set = archives();
    nx_ui = set.ui;
    nx_item = set.item;
    nx_string = set.string;
    nx_character = set.character;
    nx_effect = set.effect;
    nx_etc = NxNode();
    Icon::reload_count_digits();
    flask_reset();
    Configuration::get<PosINV>().set_point({300, 160});
    // Left of the item window, so that the two never overlap.
    Configuration::get<PosEQINV>().set_point({40, 160});
    Configuration::get<PosNOTICE>().set_point({266, 240});

    auto owned = std::make_unique<InventoryHost>(log);
    // The UI owns the host after the move below; this raw pointer lets the tests change stats and
    // inventory and is valid until TearDown sets the host to null.
    host = owned.get();
    host->stats.set_stat(BasicStat::LEVEL, 50);
    for (InventoryType type : {InventoryType::EQUIP, InventoryType::USE, InventoryType::SETUP, InventoryType::ETC,
                               InventoryType::CASH})
        host->inventory.set_slotmax(type, 96);
    UI::get().set_host(std::move(owned));
    // The observer holds a pointer to this fixture, so TearDown must remove it before the fixture
    // is destroyed. Other widget sounds are ignored.
    set_widget_sound_observer([this](WidgetSound sound) {
        if (sound == WidgetSound::DRAG_START || sound == WidgetSound::DRAG_END)
            log.drag_sounds.push_back(sound);
    });
}

// The state is changed while the host still exists, because windows being closed may yet call it.
// The host is released only afterwards, and with it the object behind the host pointer.
void InventoryWindowTest::TearDown() {
    set_widget_sound_observer(nullptr);
    UI::get().change_state(0);
    UI::get().set_host(nullptr);
    flask_reset();
    WidgetTest::TearDown();
    nx_effect = NxNode();
}

void InventoryWindowTest::enter_game() {
    UI::get().change_state(1);
    UI::get().enable();
    UI::get().update();
}

// Opens the window with menu action 1 when the UI has none. A window that exists but was closed is
// returned as it is and not opened again. Failing to open throws, which fails the test instead of
// using a null pointer.
UIItemInventory& InventoryWindowTest::items_window() {
    auto* window = UI::get().get_element<UIItemInventory>();
    if (!window) {
        state().send_key(KeyType::MENU, 1, true, false);
        window = UI::get().get_element<UIItemInventory>();
    }
    if (!window)
        throw std::runtime_error("no item window");
    return *window;
}

// Works like items_window(), with menu action 0.
UIEquipInventory& InventoryWindowTest::equips_window() {
    auto* window = UI::get().get_element<UIEquipInventory>();
    if (!window) {
        state().send_key(KeyType::MENU, 0, true, false);
        window = UI::get().get_element<UIEquipInventory>();
    }
    if (!window)
        throw std::runtime_error("no equipment window");
    return *window;
}

// Slot positions are relative to the window, so its own position is added, and 16 pixels each way
// move the point off the slot's corner. The call opens the item window if there is none.
Point<int16_t> InventoryWindowTest::item_slot(int16_t slot) {
    UIItemInventory& window = items_window();
    return window.get_position() + window.slot_position(slot) + Point<int16_t>(16, 16);
}

Point<int16_t> InventoryWindowTest::equip_slot(int16_t slot) {
    UIEquipInventory& window = equips_window();
    return window.get_position() + window.slot_position(slot) + Point<int16_t>(16, 16);
}

// Writes straight into the host's inventory, as if the server had already sent the item, so no
// packet is logged.
void InventoryWindowTest::add_item(InventoryType type, int16_t slot, int32_t id, int16_t count) {
    host->inventory.add_item(type, slot, id, false, 0, count, "", 0);
}

void InventoryWindowTest::add_equip(InventoryType type, int16_t slot, int32_t id, uint8_t level, uint8_t reforges,
                                    uint8_t reforge_max) {
    // The reforge count starts at bit 54 and its maximum at bit 59, which leaves five bits for
    // each: a count above 31 would spill into the maximum. Both are widened to 64 bits first,
    // since shifting a plain int that far is undefined.
    const uint64_t bits = (uint64_t{reforges} << 54) | (uint64_t{reforge_max} << 59);
    host->inventory.add_equip(type, slot, id, false, 0, 7, level, EquipStats{}, "", 0, 0, 0, 0, bits);
}

// No notice, a closed one and one with an empty message all give the same empty text.
std::string InventoryWindowTest::notice_text() {
    auto* notice = dynamic_cast<UINotice*>(state().get(UIElement::NOTICE));
    return notice && notice->is_active() ? notice->get_message() : "";
}

// Any colour other than red is reported as white. Reading does not remove the lines, so a second
// call returns them again.
std::vector<std::string> InventoryWindowTest::status_lines() {
    std::vector<std::string> out;
    if (auto* messenger = UI::get().get_element<UIStatusMessenger>())
        for (const UIStatusMessenger::StatusInfo& info : messenger->get_status_infos())
            out.push_back(std::string(info.text.get_color() == Text::RED ? "red: " : "white: ") +
                          info.text.get_text());
    return out;
}

// The swap leaves the log empty, so each call returns just the packets sent since the one before.
std::vector<std::vector<uint8_t>> InventoryWindowTest::take_packets() {
    std::vector<std::vector<uint8_t>> out;
    out.swap(log.packets);
    return out;
}

// Cuts bytes 2 to 5, the time that differs from run to run, and keeps the two bytes of the packet
// number before it. A packet shorter than 6 bytes has no full time field and is returned
// unchanged.
std::vector<uint8_t> without_time(const std::vector<uint8_t>& packet) {
    if (packet.size() < 6)
        return packet;
    std::vector<uint8_t> out(packet.begin(), packet.begin() + 2);
    out.insert(out.end(), packet.begin() + 6, packet.end());
    return out;
}

// Keeps the low eight bits, so -1 is written as FF. The wider writers below rely on this to cut
// their values into bytes.
Wire& Wire::i8(int32_t value) {
    bytes.push_back(static_cast<uint8_t>(value & 0xFF));
    return *this;
}

// Low byte first: 266 is written as 0A 01. A value beyond 16 bits loses its upper part.
Wire& Wire::i16(int32_t value) {
    return i8(value).i8(value >> 8);
}

// Two halves, the lower one first, so 1 is written as 01 00 00 00.
Wire& Wire::i32(int32_t value) {
    return i16(value).i16(value >> 16);
}

}  // namespace pq::test

/*
 * Writes a small set of game archives into a temporary folder, opens them once for the whole
 * process, and points the global nodes at them before each shop test. SetUp installs nodes,
 * settings and a fresh UI; make_shop and open_with then place a shop in that UI and fill it, and
 * the mouse helpers drive it by window-relative points. The packet helpers drain what the host
 * recorded, in the same unsigned bytes that shop_request and shop_leave build for comparison. The
 * shop pointer refers to a window held by the UI state, so it must be dropped whenever that UI
 * goes.
 */
#include "shop_window_fixture.h"

#include "app/core/configuration.h"
#include "data/nx/nx_file.h"
#include "data/nx/nx_files.h"
#include "demodata/demo_archive_set.h"
#include "demodata/demo_contributors.h"
#include "ui/windows/hud/ui_status_messenger.h"
#include "ui/windows/notice/ui_enter_number.h"
#include "ui/windows/notice/ui_notice.h"
#include "ui/windows/notice/ui_yes_no.h"

#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <utility>

namespace pq::test {

namespace {

// The archives of the whole test program, written and opened once.
struct ShopArchives {
    // The process id in the name keeps test processes running side by side out of each other's
    // archives.
    std::filesystem::path folder;
    std::vector<std::unique_ptr<NxFile>> files;
    NxNode ui, ui_without_etc, item, string, character, npc;

    // Shared by both archive sets, so the bare one differs from the full one only by the picture
    // cleared afterwards.
    static void put_ui(demo::DemoArchiveSet& set) {
        demo::add_inventory_windows(set);
        demo::add_account_forms(set);
        demo::add_shop_window(set);
        put_button_states(set.node("UI.nx", "Basic.img/BtCancel4"), 40, 18);
    }

    ShopArchives() {
        folder = std::filesystem::temp_directory_path() / ("pq_shop_window_" + std::to_string(getpid()));
        demo::DemoArchiveSet set;
        put_ui(set);

        struct Equip {
            const char* folder;
            int32_t id;
            const char* name;
        };
        for (const Equip& e : {Equip{"Weapon", shop_items::SWORD, "Short Sword"}, Equip{"Cap", shop_items::CAP, "Felt Cap"}}) {
            auto& info = set.node("Character.nx", std::string(e.folder) + "/" + image_name_of(e.id) + "/info");
            put_picture(info["icon"], 26, 26, 0, 26);
            info["price"] = 500;
            // Names sit under the plain id, as in "Eqp.img/Eqp/Weapon/1302000/name".
            set.node("String.nx", "Eqp.img/Eqp/" + std::string(e.folder) + "/" + std::to_string(e.id) + "/name") =
                e.name;
        }
        struct Item {
            const char* folder;
            const char* text_path;
            int32_t id;
            const char* name;
            int32_t price;
        };
        const Item list[] = {
            {"Consume", "Consume.img/", shop_items::TONIC, "Red Tonic", 25},
            {"Consume", "Consume.img/", shop_items::BLUE_TONIC, "Blue Tonic", 50},
            {"Install", "Ins.img/", shop_items::STOOL, "Stool", 1},
            {"Etc", "Etc.img/Etc/", shop_items::PELT, "Pelt", 7},
            {"Etc", "Etc.img/Etc/", shop_items::TOKEN, "Token", 1},
            {"Etc", "Etc.img/Etc/", shop_items::LONG_NAME, "Abcdefghijklmnopqrstuvwxyza", 1},
            {"Etc", "Etc.img/Etc/", shop_items::LONGER_NAME, "Abcdefghijklmnopqrstuvwxyzabcd", 1},
            // 27 single bytes, then a two-byte character over bytes 28 and 29.
            {"Etc", "Etc.img/Etc/", shop_items::WIDE_NAME, "Abcdefghijklmnopqrstuvwxyza\xC3\xA9z", 1234567},
            {"Cash", "Cash.img/", shop_items::TICKET, "Ticket", 0},
        };
        for (const Item& i : list) {
            // Item images are filed by the first four digits of the id padded to eight: 4310000
            // becomes "04310000" and lands in "Etc/0431.img/04310000". One zero is enough because
            // the ids in the list have seven digits.
            const std::string padded = "0" + std::to_string(i.id);
            const std::string image = std::string(i.folder) + "/" + padded.substr(0, 4) + ".img/" + padded;
            auto& info = set.node("Item.nx", image + "/info");
            put_picture(info["icon"], 26, 26, 0, 26);
            put_picture(info["iconRaw"], 26, 26, 0, 26);
            info["price"] = i.price;
            // The text path is a separate column because the names are grouped differently from
            // the items: the stool is under "Install" in Item.nx but under "Ins.img/" in
            // String.nx.
            set.node("String.nx", std::string(i.text_path) + std::to_string(i.id) + "/name") = i.name;
        }

        const auto frames = [&set](const std::string& path, int count) {
            for (int f = 0; f < count; ++f)
                put_picture(set.node("Npc.nx", path + "/" + std::to_string(f)), 20, 30, 10, 30);
        };
        frames("9000000.img/stand", 3);
        frames("9000000.img/say", 5);
        set.node("Npc.nx", "9000000.img/info/shop") = 1;
        set.node("Npc.nx", "9000001.img/info/link") = "9000000";
        set.node("Npc.nx", "9000002.img/info/shop") = 1;
        frames("9000003.img/a", 2);
        frames("9000003.img/b", 2);

        set.save(folder);

        // The same interface without the "etc" picture of the category tabs.
        demo::DemoArchiveSet bare;
        put_ui(bare);
        bare.node("UI.nx", "UIWindow2.img/Item/Tab/disabled/2").clear_value();
        // A subfolder of the first set, so the destructor's single remove_all takes both.
        const std::filesystem::path bare_folder = folder / "bare";
        bare.save(bare_folder);

        // The file is stored before its root is read. Growing the vector moves only the pointers,
        // so files opened earlier stay at their address.
        const auto open = [this](const std::filesystem::path& path) {
            files.push_back(std::make_unique<NxFile>(path.string()));
            return files.back()->root();
        };
        ui = open(folder / "UI.nx");
        ui_without_etc = open(bare_folder / "UI.nx");
        item = open(folder / "Item.nx");
        string = open(folder / "String.nx");
        character = open(folder / "Character.nx");
        npc = open(folder / "Npc.nx");
    }

    // The archives are closed before their folder is deleted. The error code overload keeps a
    // failed delete from throwing out of a destructor.
    ~ShopArchives() {
        files.clear();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

// Built on the first call and kept until the program exits, so later tests reuse the open files.
ShopArchives& archives() {
    static ShopArchives instance;
    return instance;
}

}  // namespace

// The nodes are set before the UI is created, so windows built during the test find the test art.
void ShopTest::SetUp() {
    WidgetTest::SetUp();
    ShopArchives& set = archives();
    nx_ui = set.ui;
    nx_item = set.item;
    nx_string = set.string;
    nx_character = set.character;
    nx_npc = set.npc;
    // The configuration is shared by the whole process; setting it here keeps values left by
    // another test from deciding where the windows open.
    Configuration::get().set_shop_check(false);
    Configuration::get<PosSHOP>().set_point({100, 40});
    Configuration::get<PosNOTICE>().set_point({266, 240});
    ui = std::make_unique<UIFixture>();
    ui->state().put<UIStatusMessenger>();
    for (InventoryType type : {InventoryType::EQUIP, InventoryType::USE, InventoryType::SETUP, InventoryType::ETC,
                               InventoryType::CASH})
        inventory.set_slotmax(type, 96);
}

// The shop pointer is cleared before the UI that holds the window is destroyed, so it never
// dangles. The shop check is switched off again for tests that turned it on.
void ShopTest::TearDown() {
    shop_ = nullptr;
    ui.reset();
    Configuration::get().set_shop_check(false);
    nx_npc = NxNode();
    WidgetTest::TearDown();
}

// The bare art is in place only while the shop is being built. The full set returns before the
// method ends, so notices opened later have their art.
UIShop& ShopTest::make_shop(bool without_etc_tab) {
    if (without_etc_tab)
        nx_ui = archives().ui_without_etc;
    shop_ = ui->state().put<UIShop>(look, inventory);
    nx_ui = archives().ui;
    return *shop_;
}

// Keeps a shop that already exists, so a test can call make_shop(true) first and then fill that
// one. The tabs are built last, once all the goods are in.
void ShopTest::open_with(const std::vector<int32_t>& items, int32_t price, int16_t limit) {
    if (shop_ == nullptr)
        make_shop();
    shop_->reset(shop_npcs::KEEPER);
    shop_->set_currency(0);
    for (int32_t id : items)
        shop_->add_item(id, price, 0, 0, 0, limit);
    shop_->build_buy_tabs();
}

void ShopTest::add_item(InventoryType type, int16_t slot, int32_t id, int16_t count) {
    inventory.add_item(type, slot, id, false, 0, count, "", 0);
}

void ShopTest::add_equip(int16_t slot, int32_t id) {
    inventory.add_equip(InventoryType::EQUIP, slot, id, false, 0, 7, 0, EquipStats{}, "", 0, 0, 0, 0, 0);
}

// Adds the window's position: with the shop at {100, 40}, the point {40, 140} is sent as {140,
// 180}.
void ShopTest::move(Point<int16_t> relative) {
    shop_->send_cursor(false, shop_->get_position() + relative);
}

// Hovers first, then presses, then sends the same point unpressed, which serves as the release.
void ShopTest::click(Point<int16_t> relative) {
    move(relative);
    shop_->send_cursor(true, shop_->get_position() + relative);
    move(relative);
}

void ShopTest::click_button(uint16_t id) {
    const Button* button = shop_->get_button(id);
    if (button == nullptr)
        throw std::runtime_error("no shop button " + std::to_string(id));
    // Bounds taken from a zero origin are already window-relative, which is what click expects.
    // The middle of a box from 40 to 80 is 60.
    const Rectangle<int16_t> box = button->bounds({});
    click(Point<int16_t>(static_cast<int16_t>((box.left() + box.right()) / 2),
                         static_cast<int16_t>((box.top() + box.bottom()) / 2)));
}

// A notice that still exists but is no longer active counts as none.
UIElement* ShopTest::notice() {
    UIElement* window = ui->state().get(UIElement::NOTICE);
    return window && window->is_active() ? window : nullptr;
}

std::string ShopTest::notice_text() {
    // Casting null gives null, so a missing notice and one of another type both end in the empty
    // text.
    auto* window = dynamic_cast<UINotice*>(notice());
    return window ? window->get_message() : "";
}

// Presses the prompt's button directly, without the mouse. Throwing when no such prompt is open
// fails the test instead of dereferencing null.
void ShopTest::answer(bool yes) {
    auto* prompt = dynamic_cast<UIYesNo*>(notice());
    if (prompt == nullptr)
        throw std::runtime_error("no yes/no prompt");
    prompt->button_pressed(yes ? UIYesNo::BT_OK : UIYesNo::BT_CANCEL);
}

void ShopTest::enter(const std::string& text) {
    auto* prompt = dynamic_cast<UIEnterNumber*>(notice());
    if (prompt == nullptr)
        throw std::runtime_error("no count prompt");
    prompt->handle_string(text);
}

std::vector<std::string> ShopTest::status_lines() {
    std::vector<std::string> out;
    if (auto* messenger = UI::get().get_element<UIStatusMessenger>())
        for (const UIStatusMessenger::StatusInfo& info : messenger->get_status_infos())
            out.push_back(info.text.get_text());
    return out;
}

// Copies the signed bytes into unsigned ones, so a recorded -1 compares equal to 255. Clearing the
// host's list makes the next call return only newer packets.
std::vector<std::vector<uint8_t>> ShopTest::take_packets() {
    std::vector<std::vector<uint8_t>> out;
    for (const std::vector<int8_t>& packet : ui->host.packets)
        out.emplace_back(packet.begin(), packet.end());
    ui->host.packets.clear();
    return out;
}

// Fields are little-endian after the two opcode bytes: item 2000000 is 0x1E8480 and becomes 128,
// 132, 30, 0. The result has 11 bytes.
std::vector<uint8_t> shop_request(int8_t mode, int16_t slot, int32_t item, int16_t count) {
    const auto u = [](int32_t v, int shift) { return static_cast<uint8_t>((v >> shift) & 0xFF); };
    return {61, 0, static_cast<uint8_t>(mode), u(slot, 0), u(slot, 8), u(item, 0), u(item, 8), u(item, 16),
            u(item, 24), u(count, 0), u(count, 8)};
}

std::vector<uint8_t> shop_leave() {
    return {61, 0, 3};
}

}  // namespace pq::test

/*
 * Builds the surroundings each storage test runs in and turns short helper calls into window input
 * and comparable bytes. SetUp points the nx_ globals at archives that the first test writes and
 * opens, then creates the UI; open_with makes the window on demand and fills it. The mouse helpers
 * add the window's position to relative points. Requests collect in the host until take_packets
 * empties that record, and the request builders give the bytes to compare them with.
 */
#include "storage_window_fixture.h"

#include "app/core/configuration.h"
#include "data/nx/nx_file.h"
#include "data/nx/nx_files.h"
#include "demodata/demo_archive_set.h"
#include "demodata/demo_contributors.h"
#include "net/outgoing_opcodes.h"
#include "net/storage_request_mode.h"
#include "ui/windows/hud/ui_status_messenger.h"
#include "ui/windows/notice/ui_enter_number.h"
#include "ui/windows/notice/ui_notice.h"

#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <utility>

namespace pq::test {

namespace {

// The archives of the whole test program, written and opened once.
struct StorageArchives {
    std::filesystem::path folder;
    // Held by pointer so that an NxFile keeps its address while the vector grows.
    std::vector<std::unique_ptr<NxFile>> files;
    NxNode ui, ui_narrow, item, string, character, npc;

    static void put_ui(demo::DemoArchiveSet& set) {
        demo::add_account_forms(set);
        demo::add_shop_window(set);
        demo::add_demo_storage(set);
        put_button_states(set.node("UI.nx", "Basic.img/BtCancel4"), 40, 18);
    }

    StorageArchives() {
        // The process id keeps test programs running at the same time out of each other's folder.
        folder = std::filesystem::temp_directory_path() / ("pq_storage_window_" + std::to_string(getpid()));
        demo::DemoArchiveSet set;
        put_ui(set);

        struct Equip {
            const char* folder;
            int32_t id;
        };
        for (const Equip& e : {Equip{"Weapon", storage_items::SWORD}, Equip{"Cap", storage_items::CAP}}) {
            auto& info = set.node("Character.nx", std::string(e.folder) + "/" + image_name_of(e.id) + "/info");
            put_picture(info["icon"], 26, 26, 0, 26);
        }
        struct Item {
            const char* folder;
            int32_t id;
        };
        for (const Item& i : {Item{"Consume", storage_items::TONIC}, Item{"Consume", storage_items::BLUE_TONIC},
                              Item{"Install", storage_items::STOOL}, Item{"Etc", storage_items::PELT},
                              Item{"Cash", storage_items::TICKET}}) {
            // Item ids here have seven digits, and the path wants eight: 2000000 becomes
            // "02000000", whose first four digits name the image, giving
            // "Consume/0200.img/02000000/info".
            const std::string padded = "0" + std::to_string(i.id);
            auto& info = set.node("Item.nx", std::string(i.folder) + "/" + padded.substr(0, 4) + ".img/" + padded +
                                                 "/info");
            put_picture(info["icon"], 26, 26, 0, 26);
            put_picture(info["iconRaw"], 26, 26, 0, 26);
        }

        const auto frames = [&set](const std::string& path, int count) {
            for (int f = 0; f < count; ++f)
                put_picture(set.node("Npc.nx", path + "/" + std::to_string(f)), 20, 30, 10, 30);
        };
        frames("9100000.img/stand", 3);
        frames("9100000.img/say", 5);
        set.node("Npc.nx", "9100001.img/info/link") = "9100000";
        set.node("Npc.nx", "9100002.img/info/trunk") = 1;
        // A stand without pictures: its only child is a plain value.
        set.node("Npc.nx", "9100004.img/stand/0") = 1;
        set.save(folder);

        // The same interface without the wide background.
        demo::DemoArchiveSet narrow;
        put_ui(narrow);
        narrow.node("UI.nx", "UIWindow2.img/Trunk/FullBackgrnd").clear_value();
        // Inside the first folder, so the destructor's single remove_all deletes both sets.
        const std::filesystem::path narrow_folder = folder / "narrow";
        narrow.save(narrow_folder);

        const auto open = [this](const std::filesystem::path& path) {
            files.push_back(std::make_unique<NxFile>(path.string()));
            return files.back()->root();
        };
        ui = open(folder / "UI.nx");
        ui_narrow = open(narrow_folder / "UI.nx");
        item = open(folder / "Item.nx");
        string = open(folder / "String.nx");
        character = open(folder / "Character.nx");
        npc = open(folder / "Npc.nx");
    }

    ~StorageArchives() {
        files.clear();
        // With an error code a failed removal is ignored; an exception leaving the destructor
        // would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

StorageArchives& storage_archives() {
    // Built on the first call and destroyed at program exit, so the tests share one set of open
    // archives.
    static StorageArchives instance;
    return instance;
}

std::vector<uint8_t> storage_request_head(StorageRequestMode mode) {
    return {static_cast<uint8_t>(NPC_STORAGE & 0xFF), static_cast<uint8_t>(NPC_STORAGE >> 8),
            static_cast<uint8_t>(mode)};
}

// Writes the lowest byte first. For -500 in four bytes this gives 0C FE FF FF, and for 70 in two
// bytes 46 00.
void storage_put_le(std::vector<uint8_t>& out, int32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>((value >> (8 * i)) & 0xFF));
}

}  // namespace

void StorageTest::SetUp() {
    WidgetTest::SetUp();
    StorageArchives& set = storage_archives();
    nx_ui = set.ui;
    nx_item = set.item;
    nx_string = set.string;
    nx_character = set.character;
    nx_npc = set.npc;
    Configuration::get<PosSTORAGE>().set_point({100, 48});
    Configuration::get<PosNOTICE>().set_point({266, 240});
    // Created only after the nx_ globals and the two positions are set, so nothing in the UI
    // starts from a previous test's values.
    ui = std::make_unique<UIFixture>();
    ui->state().put<UIStatusMessenger>();
    for (InventoryType type : {InventoryType::EQUIP, InventoryType::USE, InventoryType::SETUP, InventoryType::ETC,
                               InventoryType::CASH})
        inventory.set_slotmax(type, 96);
}

void StorageTest::TearDown() {
    // The UI state holds the window, so this plain pointer is dropped before the UI goes. The UI
    // in turn goes before the nodes are cleared.
    storage_ = nullptr;
    ui.reset();
    nx_npc = NxNode();
    WidgetTest::TearDown();
}

// The narrow art is in nx_ui only while the window is constructed; it is put back at once, so
// later windows read the wide set again. The helpers then act on the window made last.
UIStorage& StorageTest::make_storage(bool narrow) {
    if (narrow)
        nx_ui = storage_archives().ui_narrow;
    storage_ = ui->state().put<UIStorage>(inventory);
    nx_ui = storage_archives().ui;
    return *storage_;
}

void StorageTest::open_with(const std::vector<UIStorage::StorageItem>& use_items, uint8_t shown_tab,
                            const std::vector<UIStorage::StorageItem>& equip_items, int32_t gold) {
    // An existing window is reused, so a narrow one made beforehand stays narrow.
    if (storage_ == nullptr)
        make_storage();
    storage_->reset(storage_npcs::KEEPER, 48, gold);
    // The lists follow the tab numbers: equip stacks go to tab 1, use stacks to tab 2, and the
    // other three stay empty.
    storage_->set_items({1, 2, 3, 4, 5}, {equip_items, use_items, {}, {}, {}});
    if (shown_tab != 1)
        storage_->change_tab(shown_tab);
}

// Changes the inventory alone. A test that adds an item while the window is open calls
// refresh_inventory itself.
void StorageTest::add_item(InventoryType type, int16_t slot, int32_t id, int16_t count) {
    inventory.add_item(type, slot, id, false, 0, count, "", 0);
}

void StorageTest::add_equip(int16_t slot, int32_t id) {
    inventory.add_equip(InventoryType::EQUIP, slot, id, false, 0, 7, 0, EquipStats{}, "", 0, 0, 0, 0, 0);
}

void StorageTest::move(Point<int16_t> relative) {
    storage_->send_cursor(false, storage_->get_position() + relative);
}

// The second move has the button up again, which ends the press at the same point.
void StorageTest::click(Point<int16_t> relative) {
    move(relative);
    storage_->send_cursor(true, storage_->get_position() + relative);
    move(relative);
}

void StorageTest::click_button(uint16_t id) {
    const Button* button = storage_->get_button(id);
    if (button == nullptr)
        throw std::runtime_error("no storage button " + std::to_string(id));
    // Bounds taken at the origin are window-relative, as click expects. A box from 100 to 140
    // across and 300 to 318 down is clicked at (120, 309).
    const Rectangle<int16_t> box = button->bounds({});
    click(Point<int16_t>(static_cast<int16_t>((box.left() + box.right()) / 2),
                         static_cast<int16_t>((box.top() + box.bottom()) / 2)));
}

void StorageTest::double_click(Point<int16_t> relative) {
    move(relative);
    storage_->doubleclick(storage_->get_position() + relative);
}

void StorageTest::right_click(Point<int16_t> relative) {
    move(relative);
    storage_->rightclick(storage_->get_position() + relative);
}

// Four columns with a pitch of 36, plus 18 to reach the middle: cell 9 is column 1, row 2, so (65,
// 192). Scrolling is not included; with the grid one row down, cell 20 shows list cell 24.
Point<int16_t> StorageTest::storage_cell(int16_t shown_cell) const {
    return {static_cast<int16_t>(11 + 36 * (shown_cell % 4) + 18), static_cast<int16_t>(102 + 36 * (shown_cell / 4) + 18)};
}

// Sixteen columns: cell 17 is column 1, row 1, so (240, 154). These points lie beyond the narrow
// window, which is 186 wide.
Point<int16_t> StorageTest::player_cell(int16_t cell) const {
    return {static_cast<int16_t>(186 + 36 * (cell % 16) + 18), static_cast<int16_t>(100 + 36 * (cell / 16) + 18)};
}

UIElement* StorageTest::notice() {
    UIElement* window = ui->state().get(UIElement::NOTICE);
    return window && window->is_active() ? window : nullptr;
}

// Casting a null notice gives null, so no notice and a notice of another type both return an empty
// string.
std::string StorageTest::notice_text() {
    auto* window = dynamic_cast<UINotice*>(notice());
    return window ? window->get_message() : "";
}

// Hands the text straight to the prompt without typing it; whether the number is accepted is left
// to the prompt.
void StorageTest::enter(const std::string& text) {
    auto* prompt = dynamic_cast<UIEnterNumber*>(notice());
    if (prompt == nullptr)
        throw std::runtime_error("no count prompt");
    prompt->handle_string(text);
}

// The host records signed bytes; the copy makes them unsigned, so -56 compares as 200. Tests also
// call this just to discard packets sent during their setup.
std::vector<std::vector<uint8_t>> StorageTest::take_packets() {
    std::vector<std::vector<uint8_t>> out;
    for (const std::vector<int8_t>& packet : ui->host.packets)
        out.emplace_back(packet.begin(), packet.end());
    ui->host.packets.clear();
    return out;
}

std::vector<uint8_t> storage_take_out_request(uint8_t tab, uint8_t index) {
    std::vector<uint8_t> out = storage_request_head(StorageRequestMode::TAKE_OUT);
    out.push_back(tab);
    out.push_back(index);
    return out;
}

// Eleven bytes in all. Slot 5, item 2000001 and count 15 follow the three head bytes as 05 00, 81
// 84 1E 00, 0F 00.
std::vector<uint8_t> storage_store_request(int16_t slot, int32_t item, int16_t count) {
    std::vector<uint8_t> out = storage_request_head(StorageRequestMode::STORE);
    storage_put_le(out, slot, 2);
    storage_put_le(out, item, 4);
    storage_put_le(out, count, 2);
    return out;
}

// The sign carries the direction: the tests expect a negative amount for storing and a positive
// one for taking out.
std::vector<uint8_t> storage_gold_request(int32_t amount) {
    std::vector<uint8_t> out = storage_request_head(StorageRequestMode::GOLD);
    storage_put_le(out, amount, 4);
    return out;
}

std::vector<uint8_t> storage_close_request() {
    return storage_request_head(StorageRequestMode::CLOSE);
}

}  // namespace pq::test

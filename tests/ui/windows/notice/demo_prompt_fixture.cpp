/*
 * Runs the game UI on generated demo archives and a recording host, so that prompt tests can drive
 * it as a player and a server would. Server input is built as packet bytes and passed to the real
 * handlers, while player input goes through clicks and keys. What the UI sends back collects in
 * the fixture's host log, from which take_packets() removes it. SetUp must have succeeded before
 * the helpers are used, and those that return a reference throw when their window is not there.
 */
#include "demo_prompt_fixture.h"

#include "../../../support/demo_archive_copy.h"
#include "../../../support/demo_set_fixture.h"
#include "../../../support/process_state.h"

#include "app/core/configuration.h"
#include "app/core/constants.h"
#include "data/nx/nx_files.h"
#include "net/handlers/world/npc_dialogue_handler.h"
#include "net/handlers/world/open_npc_shop_handler.h"
#include "net/packet_reader.h"
#include "ui/framework/notifications.h"
#include "ui/windows/inventory/ui_item_inventory.h"

#include <GLFW/glfw3.h>

#include <cctype>
#include <span>
#include <stdexcept>

namespace pq::test {

namespace {

// Little-endian packet bodies, as the server writes them.
struct Body {
    // PacketReader is given a pointer into this buffer, so the Body has to outlive the reader and
    // must not grow while it is read.
    std::vector<int8_t> bytes;
    Body& i8(int32_t v) {
        bytes.push_back(static_cast<int8_t>(v & 0xFF));
        return *this;
    }
    // The text follows a two-byte length, with no terminator: "How many tonics?" starts with 10 00
    // in hex.
    Body& str(const std::string& text) {
        i16(static_cast<int32_t>(text.size()));
        for (char c : text)
            bytes.push_back(static_cast<int8_t>(c));
        return *this;
    }
    Body& i16(int32_t v) {
        // The low byte goes first, so 258 becomes 02 01. Bits above the sixteenth are dropped.
        for (int shift = 0; shift < 16; shift += 8)
            bytes.push_back(static_cast<int8_t>((v >> shift) & 0xFF));
        return *this;
    }
    Body& i32(int32_t v) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<int8_t>((v >> shift) & 0xFF));
        return *this;
    }
};

}  // namespace

void DemoPromptTest::SetUp() {
    dir = std::make_unique<NxTempDir>();
    renew<Configuration>();
    renew<Constants>();
    put_demo_archives(dir->path());
    const InitError result = nx_init_files();
    // A failed assertion leaves only SetUp, with ui still null, so a derived SetUp has to check
    // HasFatalFailure() before going on.
    ASSERT_EQ(result.code, 0) << result.detail;
    Configuration::get<PosNOTICE>().set_point({266, 240});
    Configuration::get<PosSHOP>().set_point({150, 60});
    Configuration::get<PosINV>().set_point({470, 130});

    inventory = Inventory();
    for (InventoryType type : {InventoryType::EQUIP, InventoryType::USE, InventoryType::SETUP, InventoryType::ETC,
                               InventoryType::CASH})
        inventory.set_slotmax(type, 96);
    inventory.set_gold(demo_prompt_ids::GOLD);
    inventory.add_item(InventoryType::CASH, demo_prompt_ids::TAG_SLOT, demo_prompt_ids::PET_NAME_TAG, false, 0, 1,
                       "", 0);

    ui = std::make_unique<UIFixture>();
    renew<Notifications>();
    // The host records into ui->host, so the UI fixture must exist first. The inventory and look
    // are lent by address and stay owned by this fixture.
    auto host = std::make_unique<RecordingHost>(ui->host);
    host->inventory = &inventory;
    host->look = &look;
    // The empty span means that the game state starts without any start windows, so the tests
    // create the ones they need.
    host->game_state = [] { return std::make_unique<UIStateGame>(std::span<const UIStateGame::StartWindow>{}); };
    UI::get().set_host(std::move(host));
    UI::get().change_state(1);
    UI::get().enable();
    // Clears what the setup itself recorded, so a test finds only its own traffic in the log.
    ui->host = HostLog{};
}

// The order matters: windows go before the archives they draw from, and the archives are closed
// before the directory that holds their files is removed.
void DemoPromptTest::TearDown() {
    ui.reset();
    renew<Notifications>();
    close_game_archives();
    renew<Configuration>();
    renew<Constants>();
    dir.reset();
}

UIShop& DemoPromptTest::open_shop() {
    // The shop is one of the start windows, built hidden.
    UIShop* shop = UI::get().emplace<UIShop>(look, inventory);
    if (shop == nullptr)
        throw std::runtime_error("no shop");
    // Hidden first, so that the check after the handler proves that the packet opened the shop.
    shop->deactivate();
    // Corbin's shop as the demo server sends it, with the tonic alone.
    Body body;
    // The 1 is the number of item records, matching the single record on the next line.
    body.i32(demo_prompt_ids::GROCER).i16(1);
    body.i32(demo_prompt_ids::TONIC).i32(50).i32(0).i32(0).i16(0).i16(0).i32(0).i16(0).i16(0);
    body.i32(0);
    PacketReader reader(body.bytes.data(), body.bytes.size());
    OpenNpcShopHandler().handle(reader);
    if (!shop->is_active())
        throw std::runtime_error("the shop did not open");
    return *shop;
}

// Both clicks hit the same point in the row of the only item, with no UI update between them. The
// result is not checked here; prompt() tells whether a prompt came up.
void DemoPromptTest::ask_to_buy(UIShop& shop) {
    const Point<int16_t> row = shop.get_position() + Point<int16_t>(40, 140);
    click(row);
    click(row);
}

UINpcTalk& DemoPromptTest::ask_npc_number(int32_t default_number, int32_t minimum, int32_t maximum) {
    Body body;
    body.i8(4).i32(demo_prompt_ids::GROCER).i8(NpcDialogue::ASK_NUMBER).i8(0).str("How many tonics?");
    body.i32(default_number).i32(minimum).i32(maximum);
    PacketReader reader(body.bytes.data(), body.bytes.size());
    NpcDialogueHandler().handle(reader);
    auto* talk = UI::get().get_element<UINpcTalk>();
    if (talk == nullptr || !talk->is_active())
        throw std::runtime_error("no NPC talk");
    // The text is revealed over many updates, and callers get the window once that has ended. The
    // limit keeps a text that never finishes from hanging the test.
    for (int step = 0; step < 100000 && talk->is_revealing(); ++step)
        UI::get().update();
    return *talk;
}

void DemoPromptTest::click_button(const UINpcTalk& talk, uint16_t id) {
    const Button* button = talk.get_button(id);
    if (button == nullptr)
        throw std::runtime_error("no button " + std::to_string(id));
    // The bounds are taken at the window's position, so the middle of the box is already a screen
    // point that click() can use.
    const Rectangle<int16_t> box = button->bounds(talk.get_position());
    click(Point<int16_t>(static_cast<int16_t>((box.left() + box.right()) / 2),
                         static_cast<int16_t>((box.top() + box.bottom()) / 2)));
}

UIElement& DemoPromptTest::open_items_on_cash_tab() {
    game().send_key(KeyType::MENU, 1, true, false);
    auto* items = UI::get().get_element<UIItemInventory>();
    if (items == nullptr || !items->is_active())
        throw std::runtime_error("no item window");
    // SetUp put the pet name tag among the cash items, so it is on this tab.
    items->change_tab(InventoryType::CASH);
    return *items;
}

Point<int16_t> DemoPromptTest::item_slot(int16_t slot) {
    auto* items = UI::get().get_element<UIItemInventory>();
    if (items == nullptr)
        throw std::runtime_error("no item window");
    // The 16 pixels each way move the point from the slot's corner to its inside.
    return items->get_position() + items->slot_position(slot) + Point<int16_t>(16, 16);
}

// Gives null when there is no notice, when it is of another kind and when it is hidden, so a
// caller needs just one check.
UIEntryNotice* DemoPromptTest::prompt() {
    auto* window = dynamic_cast<UIEntryNotice*>(game().get(UIElement::NOTICE));
    return window && window->is_active() ? window : nullptr;
}

// The character arrives between press and release, as from a real keyboard. A typed value of 0
// stands for a key that produces no text.
void DemoPromptTest::key(int32_t glfw_key, uint32_t typed) {
    UI::get().send_key(glfw_key, true);
    if (typed != 0)
        UI::get().send_char(typed);
    UI::get().send_key(glfw_key, false);
}

void DemoPromptTest::type(const std::string& text) {
    for (char c : text) {
        // The character functions are undefined for negative values, which a plain char may hold.
        const auto u = static_cast<unsigned char>(c);
        if (std::isdigit(u))
            key(GLFW_KEY_0 + (c - '0'), u);
        else if (std::isalpha(u))
            key(GLFW_KEY_A + (std::tolower(u) - 'a'), u);
        else
            throw std::runtime_error("no key for this character");
    }
}

std::vector<std::vector<int8_t>> DemoPromptTest::take_packets() {
    std::vector<std::vector<int8_t>> out;
    // Swapping empties the log, so the next call returns only packets sent after this one.
    out.swap(ui->host.packets);
    return out;
}

}  // namespace pq::test

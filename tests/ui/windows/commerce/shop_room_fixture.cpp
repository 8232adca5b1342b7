/*
 * Gives the room tests a small game data set, an open UI and the means to act on a room and read
 * what it did. The data is written to real archive files once per process, and SetUp points the
 * global nodes at them before it makes the UI. The input helpers take window-relative points and
 * add the room's position, so tests need not know where a room stands. What a room sends, says or
 * draws is read back from the host, the chat bar and the drawn quads. The byte helpers at the end
 * build the packets that tests expect.
 */
#include "shop_room_fixture.h"

#include "../../../support/look_tables.h"

#include "app/core/configuration.h"
#include "data/nx/nx_file.h"
#include "data/nx/nx_files.h"
#include "ui/windows/notice/ui_enter_number.h"

#include <unistd.h>

#include <filesystem>
#include <stdexcept>

namespace pq::test {

namespace {

// Each name becomes a node under the main window art, so a button missing here has no picture in
// any room test.
const char* const SHOP_ROOM_BUTTONS[] = {"BtClose", "BtBuy",  "BtArrange", "BtEnter", "BtExit",     "BtCoin",
                                         "BtStart", "BtItem", "BtInfo",    "BtBan",   "BtBlackList"};

// Written once: the item data cache keeps what it read for the process.
struct ShopRoomArchives {
    std::filesystem::path folder;
    // Held by pointer, so that an NxFile stays at its address when the vector grows.
    std::vector<std::unique_ptr<NxFile>> files;
    NxNode ui, item, string, character;

    ShopRoomArchives() {
        // The process id keeps test processes that run side by side from writing over each other's
        // archives.
        folder = std::filesystem::temp_directory_path() / ("pq_shop_room_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);

        NxWriter ui_writer;
        auto& main = ui_writer.root()["UIWindow.img"]["PersonalShop"]["main"];
        put_picture(main["backgrnd"], 520, 560);
        put_picture(main["backgrnd2"], 10, 10);
        put_picture(main["backgrnd3"], 10, 10);
        put_picture(main["select"], 160, 36);
        put_picture(main["soldout"], 30, 12);
        // In a row under the lists, 45 pixels apart, clear of the rows and
        // the chat field.
        int32_t x = 10;
        // A negative origin moves a picture right and down, so each button sits at (x, 440). The
        // eleven of them start at 10 to 460, and the last ends at 500, inside the 520-pixel
        // background.
        for (const char* name : SHOP_ROOM_BUTTONS) {
            for (const char* state : {"normal", "mouseOver", "pressed", "disabled"})
                put_picture(main[name][state]["0"], 40, 20, -x, -440);
            x += 45;
        }
        auto& bar = ui_writer.root()["Basic.img"]["VScr16"];
        for (const char* part : {"prev", "next", "base"})
            put_picture(bar["disabled"][part], 11, 12);
        for (const char* part : {"prev0", "prev1", "next0", "next1", "thumb0", "thumb1"})
            put_picture(bar["enabled"][part], 11, 12);
        ui = save(ui_writer, "UI.nx");

        NxWriter item_writer;
        // The item archive names the tonic with eight digits, the string archive without the
        // leading zero. The short sword below is split the same way, as 01302000 and 1302000.
        auto& tonic = item_writer.root()["Consume"]["0200.img"]["02000000"]["info"];
        put_picture(tonic["icon"], 26, 26, 0, 26);
        put_picture(tonic["iconRaw"], 26, 26, 0, 26);
        item = save(item_writer, "Item.nx");

        NxWriter string_writer;
        string_writer.root()["Consume.img"]["2000000"]["name"] = "Red Tonic";
        string_writer.root()["Eqp.img"]["Eqp"]["Weapon"]["1302000"]["name"] = "Short Sword";
        string = save(string_writer, "String.nx");

        NxWriter character_writer;
        // One standing frame with a single body part. Its origin is the middle of its bottom edge,
        // 10 of 20 across and 30 of 30 down, and the neck lies 20 pixels above the navel.
        auto& body = character_writer.root()["00002000.img"]["stand1"]["0"]["body"];
        put_picture(body, 20, 30, 10, 30);
        body["z"] = "body";
        body["map"]["navel"] = NxVector{0, 0};
        body["map"]["neck"] = NxVector{0, -20};
        put_picture(character_writer.root()["Weapon"]["01302000.img"]["info"]["icon"], 26, 26, 0, 26);
        character = save(character_writer, "Character.nx");
    }

    // Writes the archive and opens it again from disk, so the tests read it through the same
    // NxFile code as real data. The writer must be complete and the folder must exist by then.
    NxNode save(const NxWriter& writer, const std::string& name) {
        const std::filesystem::path path = folder / name;
        writer.save(path.string());
        files.push_back(std::make_unique<NxFile>(path.string()));
        return files.back()->root();
    }

    ~ShopRoomArchives() {
        // The files are closed before their folder is removed; left to the member destructors,
        // that would happen after the removal. The error code overload keeps a failed removal from
        // throwing out of a destructor.
        files.clear();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

ShopRoomArchives& shop_room_archives() {
    // Built on the first call and destroyed at process exit, so all tests share one set.
    static ShopRoomArchives instance;
    return instance;
}

// An inventory icon as the item window makes it: its tab and slot.
class ShopRoomTestIcon : public Icon::NullType {
public:
    ShopRoomTestIcon(uint8_t type, int16_t slot) : type_(type), slot_(slot) {}
    Icon::IconType get_type() const override { return Icon::ITEM; }
    int16_t get_slot() const override { return slot_; }
    uint8_t get_inventory_type() const override { return type_; }

private:
    uint8_t type_;
    int16_t slot_;
};

}  // namespace

void ShopRoomTest::SetUp() {
    WidgetTest::SetUp();
    // The look tables are emptied here and again in TearDown, so nothing read from one test's data
    // carries over to the next.
    reset_look_tables();
    ShopRoomArchives& set = shop_room_archives();
    nx_ui = set.ui;
    nx_item = set.item;
    nx_string = set.string;
    nx_character = set.character;
    // Window positions are settings that outlast a test, so they are put back to fixed values
    // before any window is made.
    Configuration::get<PosHIREDMERCHANT>().set_point({100, 40});
    Configuration::get<PosPERSONALSHOP>().set_point({100, 40});
    Configuration::get<PosNOTICE>().set_point({266, 240});
    ui = std::make_unique<UIFixture>();
    chat_bar = ui->state().put<UIChatBar>(Point<int16_t>(512, 720));
    // The chat bar may start with lines of its own. Their number is kept so that chat_bar_lines
    // can leave them out.
    welcome_lines = chat_bar->get_lines().size();
}

void ShopRoomTest::TearDown() {
    // chat_bar points to an element that the UI state owns, so it is cleared before the UI goes.
    chat_bar = nullptr;
    ui.reset();
    reset_look_tables();
    WidgetTest::TearDown();
}

// A full click: the cursor arrives unpressed, presses and releases, all at one point.
void ShopRoomTest::click(UIShopRoom& room, Point<int16_t> relative) {
    const Point<int16_t> at = room.get_position() + relative;
    room.send_cursor(false, at);
    room.send_cursor(true, at);
    room.send_cursor(false, at);
}

// Clicks the middle of the button, so that the press goes through the room's own hit test. A box
// from 10 to 50 across and 440 to 460 down gives (30, 450). An unknown id throws, which fails the
// test with the id in the message.
void ShopRoomTest::click_button(UIShopRoom& room, uint16_t id) {
    const Button* button = room.get_button(id);
    if (button == nullptr)
        throw std::runtime_error("no room button " + std::to_string(id));
    const Rectangle<int16_t> box = button->bounds({});
    click(room, Point<int16_t>(static_cast<int16_t>((box.left() + box.right()) / 2),
                               static_cast<int16_t>((box.top() + box.bottom()) / 2)));
}

void ShopRoomTest::double_click(UIShopRoom& room, Point<int16_t> relative) {
    room.doubleclick(room.get_position() + relative);
}

void ShopRoomTest::wheel(UIShopRoom& room, Point<int16_t> relative, bool up) {
    // The cursor goes to the shared UI first, because send_scroll receives only the step: 1.0 for
    // up, -1.0 for down.
    UI::get().send_cursor(room.get_position() + relative);
    room.send_scroll(up ? 1.0 : -1.0);
}

void ShopRoomTest::escape(UIShopRoom& room) {
    room.send_key(0, true, true);
}

// Lets go of an inventory icon over the room at (60, 200), well above the button row. The icon has
// an empty texture and lives just for this call.
void ShopRoomTest::drop(UIShopRoom& room, uint8_t type, int16_t slot, int16_t count) {
    const Icon icon(std::make_unique<ShopRoomTestIcon>(type, slot), Texture(), count);
    room.send_icon(icon, room.get_position() + Point<int16_t>(60, 200));
}

std::string ShopRoomTest::prompt() {
    UIElement* window = ui->state().get(UIElement::NOTICE);
    auto* number = dynamic_cast<UIEnterNumber*>(window);
    // A cast of a null pointer gives null again, so no notice, a notice of another kind and a
    // closed count prompt all end in an empty string.
    return number && number->is_active() ? number->get_message() : "";
}

void ShopRoomTest::enter(const std::string& text) {
    auto* number = dynamic_cast<UIEnterNumber*>(ui->state().get(UIElement::NOTICE));
    // Throws where prompt() would return an empty string, so a test cannot go on as if its count
    // had been taken.
    if (number == nullptr || !number->is_active())
        throw std::runtime_error("no count prompt");
    number->handle_string(text);
}

// Empties the host's list, so each call returns what was sent since the last one. The signed bytes
// become unsigned on the way, -1 turning into 255, to match the expected packets.
std::vector<std::vector<uint8_t>> ShopRoomTest::take_packets() {
    std::vector<std::vector<uint8_t>> out;
    for (const std::vector<int8_t>& packet : ui->host.packets)
        out.emplace_back(packet.begin(), packet.end());
    ui->host.packets.clear();
    return out;
}

std::vector<std::string> ShopRoomTest::chat_bar_lines() const {
    std::vector<std::string> out;
    const auto& lines = chat_bar->get_lines();
    for (size_t i = welcome_lines; i < lines.size(); ++i)
        out.push_back(lines[i].text);
    return out;
}

std::vector<DrawnQuad> ShopRoomTest::glyphs_in(const UIShopRoom& room, Rectangle<int16_t> box) const {
    // The box is a copy, so shifting it to screen coordinates leaves the caller's alone. A glyph
    // counts by its top left corner, even if the rest of it reaches past the edge.
    box.shift(room.get_position());
    std::vector<DrawnQuad> out;
    for (const DrawnQuad& quad : drawn())
        if (quad.name == "glyph" && box.contains(quad.left_top()))
            out.push_back(quad);
    return out;
}

// Puts the two bytes that start a room packet before the given fields: {5} becomes {123, 0, 5}.
std::vector<uint8_t> room_request(std::vector<uint8_t> fields) {
    fields.insert(fields.begin(), {123, 0});
    return fields;
}

std::vector<uint8_t> le16(int16_t value) {
    // Made unsigned first so that the shift brings in zeros for negative values too: -2 is 0xFFFE
    // and gives 254, 255.
    const auto v = static_cast<uint16_t>(value);
    return {static_cast<uint8_t>(v & 0xFF), static_cast<uint8_t>(v >> 8)};
}

// Lowest byte first: 2000000 is 0x1E8480 and gives 128, 132, 30, 0.
std::vector<uint8_t> le32(int32_t value) {
    const auto v = static_cast<uint32_t>(value);
    return {static_cast<uint8_t>(v & 0xFF), static_cast<uint8_t>((v >> 8) & 0xFF),
            static_cast<uint8_t>((v >> 16) & 0xFF), static_cast<uint8_t>(v >> 24)};
}

}  // namespace pq::test

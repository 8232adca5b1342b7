/*
 * Puts a trade centre window on a recording backend and lets tests drive it like a player and a
 * server would. The first SetUp writes small demo archives to a temporary folder; later tests
 * reuse their root nodes through the nx_ globals. SetUp has to run before open, because the window
 * reads the market state, clock, positions and bag prepared there. From then on feed passes server
 * bytes into the shared TradeCenterMarket, the click, answer and enter helpers act on the window
 * or its prompts, and take_packets hands back what the host recorded. The free functions at the
 * end build expected request bytes and server listings.
 */
#include "trade_centre_fixture.h"

#include "app/core/configuration.h"
#include "app/game_clock.h"
#include "data/nx/nx_file.h"
#include "data/nx/nx_files.h"
#include "demodata/demo_archive_set.h"
#include "demodata/demo_contributors.h"
#include "net/packet_reader.h"
#include "ui/windows/notice/ui_enter_number.h"
#include "ui/windows/notice/ui_notice.h"
#include "ui/windows/notice/ui_yes_no.h"

#include <unistd.h>

#include <filesystem>
#include <stdexcept>

namespace pq::test {

namespace {

// Lives at namespace scope so the captureless lambda in SetUp can read it. SetUp puts it back to
// the same start value, so no test inherits another's time.
int64_t trade_centre_clock_ms = 0;

// Owns the archive folder, the open files and their root nodes. The nodes come from the files, so
// the files stay open for as long as this object lives.
struct TradeCentreArchives {
    std::filesystem::path folder;
    std::vector<std::unique_ptr<NxFile>> files;
    NxNode ui, item, string, character;

    TradeCentreArchives() {
        // The process id keeps test programs running at the same time out of each other's folders.
        folder = std::filesystem::temp_directory_path() / ("pq_trade_centre_" + std::to_string(getpid()));
        demo::DemoArchiveSet set;
        demo::add_inventory_windows(set);
        demo::add_account_forms(set);
        demo::add_trade_centre(set);
        put_button_states(set.node("UI.nx", "Basic.img/BtCancel4"), 40, 18);

        auto& sword = set.node("Character.nx", "Weapon/" + image_name_of(market_items::SWORD) + "/info");
        put_picture(sword["icon"], 26, 26, 0, 26);
        set.node("String.nx", "Eqp.img/Eqp/Weapon/" + std::to_string(market_items::SWORD) + "/name") = "Short Sword";
        struct Entry {
            const char* folder;
            const char* text_path;
            int32_t id;
            const char* name;
            const char* flag;
        };
        const Entry items[] = {
            {"Consume", "Consume.img/", market_items::TONIC, "Red Tonic", nullptr},
            {"Etc", "Etc.img/Etc/", market_items::PELT, "Pelt", nullptr},
            {"Etc", "Etc.img/Etc/", market_items::CHARM, "Bound Charm", "tradeBlock"},
            {"Etc", "Etc.img/Etc/", market_items::GIFT, "Gift Box", "cash"},
        };
        for (const Entry& e : items) {
            // Item ids are padded to eight digits and filed under the first four: 4002000 becomes
            // "04002000" in "0400.img". The String.nx path further down uses the id without
            // padding.
            const std::string padded = "0" + std::to_string(e.id);
            auto& info = set.node("Item.nx", std::string(e.folder) + "/" + padded.substr(0, 4) + ".img/" + padded +
                                                 "/info");
            put_picture(info["icon"], 26, 26, 0, 26);
            put_picture(info["iconRaw"], 26, 26, 0, 26);
            // A null flag leaves the item plain; otherwise the named property, such as
            // "tradeBlock", is set to 1.
            if (e.flag)
                info[e.flag] = 1;
            set.node("String.nx", std::string(e.text_path) + std::to_string(e.id) + "/name") = e.name;
        }
        // The archives must be on disk before the lambda below can open them.
        set.save(folder);
        const auto open = [this](const char* name) {
            files.push_back(std::make_unique<NxFile>((folder / name).string()));
            return files.back()->root();
        };
        ui = open("UI.nx");
        item = open("Item.nx");
        string = open("String.nx");
        character = open("Character.nx");
    }

    ~TradeCentreArchives() {
        // Closes the files before their folder is deleted. The error_code overload of remove_all
        // reports failure without throwing, which matters in a destructor.
        files.clear();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

TradeCentreArchives& trade_centre_archives() {
    // Built on the first call and destroyed at normal process exit, so the cost of writing the
    // archives is paid once.
    static TradeCentreArchives instance;
    return instance;
}

}  // namespace

void TradeCentreTest::SetUp() {
    WidgetTest::SetUp();
    TradeCentreArchives& set = trade_centre_archives();
    nx_ui = set.ui;
    nx_item = set.item;
    nx_string = set.string;
    nx_character = set.character;
    Configuration::get<PosQUILLTRADE>().set_point({100, 40});
    Configuration::get<PosNOTICE>().set_point({266, 240});
    // The market state is a singleton that outlives a test, so it is replaced here before any
    // window exists and again in TearDown.
    TradeCenterMarket::get() = TradeCenterMarket{};
    trade_centre_clock_ms = 5'000'000;
    GameClock::set_source([] { return trade_centre_clock_ms; });
    ui = std::make_unique<UIFixture>();
    for (InventoryType type : {InventoryType::EQUIP, InventoryType::USE, InventoryType::SETUP, InventoryType::ETC,
                               InventoryType::CASH})
        bag.set_slotmax(type, 96);
    // Needs the UIFixture created above. The reference cast throws std::bad_cast if the host is of
    // another type. The host gets a pointer to the bag, so items added later are visible to it.
    dynamic_cast<RecordingHost&>(UI::get().host()).inventory = &bag;
}

void TradeCentreTest::TearDown() {
    // The window belongs to the UI state, so the plain pointer is dropped before the UI goes away.
    window_ = nullptr;
    ui.reset();
    GameClock::set_source(nullptr);
    TradeCenterMarket::get() = TradeCenterMarket{};
    Configuration::get<PosQUILLTRADE>().set_point({390, 60});
    WidgetTest::TearDown();
}

UITradeCenter& TradeCentreTest::open() {
    window_ = ui->state().put<UITradeCenter>();
    window_->update();
    return *window_;
}

void TradeCentreTest::feed(const testserver::Packet& packet) {
    const std::vector<uint8_t>& body = packet.body();
    // Skips the two opcode bytes and reads the rest, so the body must hold at least two bytes. A
    // test may feed before open, in which case only the market state changes.
    PacketReader reader(reinterpret_cast<const int8_t*>(body.data()) + 2, body.size() - 2);
    trade_center_read_packet(reader);
    if (window_)
        window_->update();
}

void TradeCentreTest::add_item(InventoryType type, int16_t slot, int32_t id, int16_t count) {
    bag.add_item(type, slot, id, false, 0, count, "", 0);
}

void TradeCentreTest::add_equip(int16_t slot, int32_t id, uint8_t level) {
    bag.add_equip(InventoryType::EQUIP, slot, id, false, 0, 7, level, EquipStats{}, "", 0, 0, 0, 0, 0);
}

void TradeCentreTest::click_button(uint16_t id) {
    const Button* button = window_->get_button(id);
    // button_pressed is called directly, without the mouse, so this check stops a test from
    // pressing a button the player could not use.
    if (button == nullptr || !button->is_active())
        throw std::runtime_error("no usable trade centre button " + std::to_string(id));
    window_->button_pressed(id);
}

UIElement* TradeCentreTest::notice() {
    UIElement* element = ui->state().get(UIElement::NOTICE);
    return element && element->is_active() ? element : nullptr;
}

std::string TradeCentreTest::notice_text() {
    // Reads the message through UINotice; with no active notice, or one of another type, the cast
    // gives null and the text is empty.
    auto* box = dynamic_cast<UINotice*>(notice());
    return box ? box->get_message() : "";
}

void TradeCentreTest::answer(bool yes) {
    auto* prompt = dynamic_cast<UIYesNo*>(notice());
    if (prompt == nullptr)
        throw std::runtime_error("no yes/no prompt");
    prompt->button_pressed(yes ? UIYesNo::BT_OK : UIYesNo::BT_CANCEL);
}

void TradeCentreTest::enter(const std::string& text) {
    auto* prompt = dynamic_cast<UIEnterNumber*>(notice());
    if (prompt == nullptr)
        throw std::runtime_error("no number prompt");
    prompt->handle_string(text);
}

std::vector<std::vector<uint8_t>> TradeCentreTest::take_packets() {
    std::vector<std::vector<uint8_t>> out;
    // The host stores signed bytes; copying them as unsigned lets tests compare them with
    // market_request. Clearing afterwards means a packet is returned once.
    for (const std::vector<int8_t>& packet : ui->host.packets)
        out.emplace_back(packet.begin(), packet.end());
    ui->host.packets.clear();
    return out;
}

std::vector<std::string> TradeCentreTest::draw_names() {
    new_frame();
    window_->draw(1.0f);
    return drawn_names();
}

std::vector<DrawnQuad> TradeCentreTest::drawn_named(const std::string& label) {
    std::vector<DrawnQuad> out;
    for (const DrawnQuad& quad : drawn_pictures())
        if (quad.name == label)
            out.push_back(quad);
    return out;
}

std::vector<uint8_t> market_request(int8_t mode, std::initializer_list<std::pair<int64_t, int>> fields) {
    std::vector<uint8_t> out = {8, 1, static_cast<uint8_t>(mode)};
    // Writes each value in its given width, lowest byte first: {1500, 4} becomes DC 05 00 00.
    for (const auto& [value, width] : fields)
        for (int i = 0; i < width; ++i)
            out.push_back(static_cast<uint8_t>((value >> (8 * i)) & 0xFF));
    return out;
}

testserver::WireMarketListing market_listing(int32_t id, int32_t item_id, int16_t count) {
    testserver::WireMarketListing listing;
    listing.id = id;
    // Price and type follow from the ids: listing 2 of item 2002000 costs 2000 and has type 2.
    listing.price = 1000 * id;
    listing.item_type = static_cast<uint8_t>(item_id / 1000000);
    listing.item = testserver::wire_stack(item_id, count);
    return listing;
}

testserver::WireMarketListing market_auction(int32_t id, int32_t item_id, int32_t seconds_left) {
    // Starts as a fixed price listing, so the price is still 1000 times the id; kind 1 turns it
    // into an auction. Tests set bids and flags on the result themselves.
    testserver::WireMarketListing listing = market_listing(id, item_id);
    listing.kind = 1;
    listing.seconds_left = seconds_left;
    listing.min_bid = 1200;
    return listing;
}

testserver::WireMarketListing market_equip(int32_t id, uint8_t level) {
    testserver::WireMarketListing listing;
    listing.id = id;
    listing.price = 5000;
    listing.item_type = 1;
    listing.item = testserver::wire_equip(market_items::SWORD);
    listing.item.level = level;
    return listing;
}

}  // namespace pq::test

// The trade room: offers on the wire, prompts, confirmation and the wait
// notice, chat colours and limit, the entry's caret, the end messages, the
// report on the partner, and the window without art.
#include "../../../support/ui_frame_fixture.h"
#include "../../../support/ui_widget_fixture.h"

#include "app/core/configuration.h"
#include "character/inventory/inventory.h"
#include "data/cache/item_data.h"
#include "data/nx/nx_files.h"
#include "net/handlers/handler_registry.h"
#include "net/packet_dispatcher.h"
#include "testserver/room_wire.h"
#include "ui/widgets/icon.h"
#include "ui/windows/chat/ui_chat_bar.h"
#include "ui/windows/chat/ui_report.h"
#include "ui/windows/commerce/ui_trade.h"
#include "ui/windows/notice/ui_enter_number.h"
#include "ui/windows/notice/ui_wait_notice.h"
#include "ui/windows/notice/ui_yes_no.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace pq {
namespace {

// Ids of this file alone: the item data cache keeps records for the process.
constexpr int32_t TRADE_TEST_TONIC = 2000100;
// The item whose name is the long text below. ACellOutsideOneToNineIsIgnored also uses it as an
// offer that can be told apart from a tonic already lying in a cell.
constexpr int32_t TRADE_TEST_LONG_NAME = 2000101;
// "a" and eleven two-byte letters: byte 20 falls inside the tenth letter.
const std::string TRADE_TEST_LONG_TEXT = "a\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9";

// Buttons of the test art, window-relative: the five trade buttons clear of
// the cells.
struct TradeTestButton {
    const char* node;
    int32_t x;
    int32_t y;
};
// The art gives each button a picture of 40 by 20. The own cells end at x 260 (148 + 2 * 38 + 36)
// and at y 262 (150 + 2 * 38 + 36), so a button at x 300 or more, or at y 290, touches no cell and
// a click in its middle can only mean the button.
const TradeTestButton TRADE_TEST_BUTTONS[] = {
    {"BtTrade", 130, 290}, {"BtReset", 210, 290}, {"BtEnter", 370, 200}, {"BtClame", 370, 230}, {"BtCoin", 300, 260}};

// Stands in for the icon dragged out of an inventory tab. It answers the three questions a drop
// depends on, namely the kind of icon, the tab and the slot, and leaves the rest to NullType. The
// stack count isn't here: drop() gives it to the Icon itself.
class TradeTestIcon : public Icon::NullType {
public:
    TradeTestIcon(uint8_t type, int16_t slot) : type_(type), slot_(slot) {}
    Icon::IconType get_type() const override { return Icon::ITEM; }
    int16_t get_slot() const override { return slot_; }
    uint8_t get_inventory_type() const override { return type_; }

private:
    uint8_t type_;
    int16_t slot_;
};

// Written once per process: the item data cache keeps the icons it read.
struct TradeTestArchives {
    // Carries the process id, so that test processes running side by side don't write over each
    // other's archives.
    std::filesystem::path folder;
    // Keeps the archives open for as long as the nodes below are in use. An NxFile that went away
    // at the end of save() would leave its root node with nothing behind it.
    std::vector<std::unique_ptr<NxFile>> files;
    NxNode ui, empty_ui, item, string;

    // Builds the four archives in memory, writes them out and opens them again, so the window
    // reads its art and names the way it reads real files.
    TradeTestArchives() {
        folder = std::filesystem::temp_directory_path() / ("pq_trade_room_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        NxWriter ui_writer;
        auto& art = ui_writer.root()["UIWindow2.img"]["TradingRoom"];
        test::put_picture(art["backgrnd"], 420, 320);
        test::put_picture(art["backgrnd2"], 10, 10);
        // Every button gets a picture for its four states. The origin is the negated position: a
        // picture is drawn at the window's corner minus its origin, so BtTrade with origin (-130,
        // -290) shows at (130, 290).
        for (const TradeTestButton& button : TRADE_TEST_BUTTONS)
            for (const char* state : {"normal", "mouseOver", "pressed", "disabled"})
                test::put_picture(art[button.node][state]["0"], 40, 20, -button.x, -button.y);
        ui = save(ui_writer, "UI.nx");
        // An archive that opens properly but has no UIWindow2.img. The one unrelated node gives it
        // some content, and MissingArtGivesTheDefaultSizeAndInvisibleButtons uses it in place of
        // the art.
        NxWriter empty_writer;
        empty_writer.root()["Basic.img"]["none"] = 0;
        empty_ui = save(empty_writer, "Empty.nx");
        // Item data is filed under the id padded to eight digits, inside an image named after the
        // first four, while the names in String.nx are filed under the plain id. A new test item
        // needs both spellings.
        NxWriter item_writer;
        for (const char* id : {"02000100", "02000101"})
            test::put_picture(item_writer.root()["Consume"]["0200.img"][id]["info"]["icon"], 26, 26, 0, 26);
        item = save(item_writer, "Item.nx");
        NxWriter string_writer;
        string_writer.root()["Consume.img"]["2000100"]["name"] = "Red Tonic";
        string_writer.root()["Consume.img"]["2000101"]["name"] = TRADE_TEST_LONG_TEXT;
        string = save(string_writer, "String.nx");
    }

    // Writes one archive and returns the root of the reopened file. Names must differ between
    // calls, because they share one folder and the earlier files are still open.
    NxNode save(const NxWriter& writer, const std::string& name) {
        const std::filesystem::path path = folder / name;
        writer.save(path.string());
        files.push_back(std::make_unique<NxFile>(path.string()));
        return files.back()->root();
    }

    // The files are closed before their folder is deleted, since some systems refuse to delete an
    // open file. The error_code overload reports a failed removal instead of throwing, and an
    // exception leaving a destructor would end the process.
    ~TradeTestArchives() {
        files.clear();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

// Built at the first call and destroyed when the process ends, so the tests share one set of files
// and the folder goes away after the last of them.
TradeTestArchives& trade_test_archives() {
    static TradeTestArchives instance;
    return instance;
}

// Opens trade windows on the test art, drives them with clicks, drops and keys, and collects what
// they send and what they write to the chat log.
class TradeRoom : public test::WidgetTest {
protected:
    // The data nodes and the saved window positions are put in place before any window is made,
    // because a window takes its art and position while it is being built. The base set-up runs
    // first so that it can't undo them.
    void SetUp() override {
        WidgetTest::SetUp();
        const TradeTestArchives& set = trade_test_archives();
        nx_ui = set.ui;
        nx_item = set.item;
        nx_string = set.string;

        Configuration::get<PosTRADE>().set_point({200, 100});
        Configuration::get<PosNOTICE>().set_point({266, 240});
        ui = std::make_unique<test::UIFixture>();
        chat_bar = ui->state().put<UIChatBar>(Point<int16_t>(512, 720));
        // Remembers how many lines the chat bar holds from the start, so that new_chat_lines() can
        // pass over them.
        welcome_lines = chat_bar->get_lines().size();
        // OwnChatLinesAreSkyBlueAndTwelveAreKept relies on this name to tell the player's own
        // lines from the partner's.
        host().own_name = "Ann";
        host().inventory = &inventory;
    }

    // Undoes SetUp in reverse. chat_bar points to an element that the fixture owns, so it is
    // cleared before the fixture goes, and the base is torn down last.
    void TearDown() override {
        chat_bar = nullptr;
        ui.reset();
        WidgetTest::TearDown();
    }

    test::RecordingHost& host() { return static_cast<test::RecordingHost&>(UI::get().host()); }
    // Makes a fresh window in place of the one before, with empty cells and no partner. A pointer
    // from an earlier call must not be used afterwards, which is why the tests assign the result
    // again.
    UITrade* open_trade() { return UI::get().emplace<UITrade>(); }

    // Presses a button the way a player does: the cursor moves to the middle of its bounds, goes
    // down and comes up. Tests that call button_pressed() instead skip the cursor and reach the
    // handler directly. The ASSERT leaves only this helper, so after a failure the calling test
    // still runs on.
    void click(UITrade& trade, uint16_t id) {
        const Button* button = trade.get_button(id);
        ASSERT_NE(button, nullptr);
        const Rectangle<int16_t> box = button->bounds(trade.get_position());
        const Point<int16_t> at(static_cast<int16_t>((box.left() + box.right()) / 2),
                                static_cast<int16_t>((box.top() + box.bottom()) / 2));
        trade.send_cursor(false, at);
        trade.send_cursor(true, at);
        trade.send_cursor(false, at);
    }

    // An inventory icon dropped on a window-relative point.
    bool drop(UITrade& trade, uint8_t type, int16_t slot, int16_t count, Point<int16_t> relative) {
        const Icon icon(std::make_unique<TradeTestIcon>(type, slot), Texture(), count);
        return trade.send_icon(icon, trade.get_position() + relative);
    }
    // A point well inside a cell, 12 px right of and 10 px below its corner. Cells run row by row,
    // three to a row: cell 5 is column 2 of row 1, which gives (160 + 76, 160 + 38) = (236, 198).
    static Point<int16_t> own_cell(int32_t cell) {
        return {static_cast<int16_t>(160 + 38 * (cell % 3)), static_cast<int16_t>(160 + 38 * (cell / 3))};
    }
    static Point<int16_t> partner_cell(int32_t cell) {
        return {static_cast<int16_t>(26 + 38 * (cell % 3)), static_cast<int16_t>(160 + 38 * (cell / 3))};
    }

    // The notice on screen if it is of kind T, otherwise null. Notices share one slot, so a
    // different kind there fails the cast, an empty slot stays null through it, and a notice that
    // was closed but not yet removed counts as not shown.
    template <typename T>
    T* shown_notice() {
        auto* notice = dynamic_cast<T*>(ui->state().get(UIElement::NOTICE));
        return notice && notice->is_active() ? notice : nullptr;
    }
    void answer_yes() {
        UIYesNo* question = shown_notice<UIYesNo>();
        ASSERT_NE(question, nullptr);
        question->button_pressed(UIYesNo::BT_OK);
    }

    // Hands over the packets sent since the last call and forgets them, so a test can check one
    // step at a time. The bytes become unsigned on the way: a recorded -1 compares equal to 0xFF
    // in the expected list.
    std::vector<std::vector<uint8_t>> take_packets() {
        std::vector<std::vector<uint8_t>> out;
        for (const std::vector<int8_t>& packet : ui->host.packets)
            out.emplace_back(packet.begin(), packet.end());
        ui->host.packets.clear();
        return out;
    }
    // The pointers lead into the chat bar's own list, so they are good only until another line is
    // added. Call this again after each step that may write to the log.
    std::vector<const ChatLog::Line*> new_chat_lines() const {
        std::vector<const ChatLog::Line*> out;
        const auto& lines = chat_bar->get_lines();
        for (size_t i = welcome_lines; i < lines.size(); ++i)
            out.push_back(&lines[i]);
        return out;
    }

    // Declared before ui, so it is destroyed after it. The host keeps a pointer to this inventory
    // for as long as the fixture lives.
    Inventory inventory;
    std::unique_ptr<test::UIFixture> ui;
    UIChatBar* chat_bar = nullptr;
    size_t welcome_lines = 0;
};

using TradeBytes = std::vector<uint8_t>;

// The bytes expected for one item offer. Slot and count take two bytes, low byte first, and the
// cell is the wire number, which starts at 1. Five items from slot 7 of tab 2 into the third cell
// give 123, 0, 15, 2, 7, 0, 5, 0, 3. Going through uint16_t keeps the split into bytes plain for
// negative values too.
TradeBytes trade_item_request(uint8_t type, int16_t slot, int16_t count, uint8_t cell) {
    const auto s = static_cast<uint16_t>(slot);
    const auto c = static_cast<uint16_t>(count);
    return {123, 0, 15, type, static_cast<uint8_t>(s & 0xFF), static_cast<uint8_t>(s >> 8),
            static_cast<uint8_t>(c & 0xFF), static_cast<uint8_t>(c >> 8), cell};
}

// Checks both ends of the range: index 0 goes out as 1 and index 8 as 9. Both drops have a count
// of 1, so no prompt comes between the drop and the packet.
TEST_F(TradeRoom, OwnCellsAreNumberedFromOneOnTheWire) {
    UITrade* trade = open_trade();
    EXPECT_TRUE(drop(*trade, 2, 4, 1, own_cell(0)));
    EXPECT_TRUE(drop(*trade, 2, 5, 1, own_cell(8)));
    EXPECT_EQ(take_packets(), (std::vector<TradeBytes>{trade_item_request(2, 4, 1, 1), trade_item_request(2, 5, 1, 9)}));
}

// A true result means the window took the drop, not that it offered anything. The last two drops
// hit a good cell but name tab 0 or slot 0, which don't exist, so the icon's own data must be
// checked as well as the point.
TEST_F(TradeRoom, DropsOffTheOwnCellsAreIgnoredButHandled) {
    UITrade* trade = open_trade();
    EXPECT_TRUE(drop(*trade, 2, 4, 1, partner_cell(0)));
    EXPECT_TRUE(drop(*trade, 2, 4, 1, partner_cell(8)));
    EXPECT_TRUE(drop(*trade, 2, 4, 1, {300, 40})) << "outside every cell";
    EXPECT_TRUE(drop(*trade, 0, 4, 1, own_cell(0))) << "no inventory tab";
    EXPECT_TRUE(drop(*trade, 2, 0, 1, own_cell(0))) << "no slot";
    EXPECT_TRUE(take_packets().empty());
    EXPECT_EQ(shown_notice<UIEnterNumber>(), nullptr);
}

// The count in the packet is the amount offered, not the icon's count. An equip with count 3 and
// an item with count 0 both go out as 1, and only the stack of 5 opens the prompt.
TEST_F(TradeRoom, ASingleItemOrAnEquipGoesAtOnceAStackAsks) {
    struct Case {
        uint8_t type;
        int16_t count;
        bool asks;
    };
    for (const Case c : {Case{1, 3, false}, Case{2, 1, false}, Case{4, 0, false}, Case{2, 5, true}}) {
        SCOPED_TRACE("tab " + std::to_string(c.type) + " count " + std::to_string(c.count));
        UITrade* trade = open_trade();
        drop(*trade, c.type, 7, c.count, own_cell(2));
        if (!c.asks) {
            EXPECT_EQ(take_packets(), std::vector<TradeBytes>{trade_item_request(c.type, 7, 1, 3)});
            continue;
        }
        EXPECT_TRUE(take_packets().empty());
        UIEnterNumber* prompt = shown_notice<UIEnterNumber>();
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->get_message(), "How many would you like to trade?");
        EXPECT_EQ(prompt->get_field().get_text(), "1");
        prompt->handle_string("6");
        EXPECT_TRUE(take_packets().empty()) << "above the stack";
        // The refused answer sent nothing, so the item is dropped again and the prompt is looked
        // up anew instead of using the old pointer. The whole stack of 5 is the largest answer
        // accepted.
        drop(*trade, c.type, 7, c.count, own_cell(2));
        shown_notice<UIEnterNumber>()->handle_string("5");
        EXPECT_EQ(take_packets(), std::vector<TradeBytes>{trade_item_request(c.type, 7, 5, 3)});
    }
}

TEST_F(TradeRoom, TheGoldPromptIsCappedAndRefusedWithoutGoldOrAfterConfirming) {
    UITrade* trade = open_trade();
    inventory.set_gold(0);
    click(*trade, UITrade::BT_COIN);
    EXPECT_EQ(shown_notice<UIEnterNumber>(), nullptr) << "no gold";

    // More than a signed 32-bit amount can hold. The prompt still has to take 2147483647, which is
    // 0x7FFFFFFF and goes out low byte first as FF FF FF 7F.
    inventory.set_gold(5'000'000'000);
    click(*trade, UITrade::BT_COIN);
    UIEnterNumber* prompt = shown_notice<UIEnterNumber>();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->get_message(), "How much gold would you like to trade?");
    EXPECT_EQ(prompt->get_field().get_text(), "1");
    prompt->handle_string("2147483647");
    EXPECT_EQ(take_packets(), (std::vector<TradeBytes>{TradeBytes{123, 0, 16, 0xFF, 0xFF, 0xFF, 0x7F}}));

    // Confirming takes a partner, so one is set first. The packet of the confirmation is then
    // thrown away.
    trade->set_partner(0, "Maren", LookEntry{});
    trade->confirm();
    take_packets();
    // Now there is plenty of gold, so only the confirmation can be the reason for the refusal. The
    // wait notice must also survive the click, because a prompt would have taken its slot.
    click(*trade, UITrade::BT_COIN);
    EXPECT_EQ(shown_notice<UIEnterNumber>(), nullptr) << "after confirming";
    EXPECT_NE(shown_notice<UIWaitNotice>(), nullptr);
}

TEST_F(TradeRoom, TwoConfirmationsSendOneAndLeaveTheWaitNotice) {
    UITrade* trade = open_trade();
    EXPECT_EQ(trade->get_button(UITrade::BT_TRADE)->get_state(), Button::DISABLED);
    // Calls the handler directly, past the disabled button. The handler has to make its own check
    // for a partner, or a question would open here.
    trade->button_pressed(UITrade::BT_TRADE);
    EXPECT_EQ(trade->get_status(), "Waiting for the other player to accept...");
    EXPECT_EQ(shown_notice<UIYesNo>(), nullptr);

    trade->set_partner(1, "Maren", LookEntry{});
    EXPECT_EQ(trade->get_status(), "Trading with Maren");
    EXPECT_EQ(trade->get_button(UITrade::BT_TRADE)->get_state(), Button::NORMAL);
    click(*trade, UITrade::BT_TRADE);
    ASSERT_NE(shown_notice<UIYesNo>(), nullptr);
    EXPECT_EQ(shown_notice<UIYesNo>()->get_message(), "Are you sure you want to trade?");
    // The answer confirms the trade. The two calls after it try to confirm again, once past the
    // question and once through the button's handler, and neither may add a second packet.
    answer_yes();
    trade->confirm();
    trade->button_pressed(UITrade::BT_TRADE);
    EXPECT_EQ(take_packets(), (std::vector<TradeBytes>{TradeBytes{123, 0, 17}}));
    EXPECT_EQ(trade->get_button(UITrade::BT_TRADE)->get_state(), Button::DISABLED);
    ASSERT_NE(shown_notice<UIWaitNotice>(), nullptr);
    EXPECT_EQ(shown_notice<UIWaitNotice>()->get_message(), "Waiting for partner...");
    EXPECT_TRUE(trade->is_confirmed(false));
}

TEST_F(TradeRoom, ThePartnersConfirmationClosesOnlyTheWaitNotice) {
    UITrade* trade = open_trade();
    trade->set_partner(1, "Maren", LookEntry{});
    trade->confirm();
    ASSERT_NE(shown_notice<UIWaitNotice>(), nullptr);
    trade->set_partner_confirmed();
    // The closed notice leaves its slot during the update, so the slot is checked only after it.
    ui->state().update();
    EXPECT_EQ(ui->state().get(UIElement::NOTICE), nullptr);
    EXPECT_TRUE(trade->is_confirmed(true));

    // A count prompt opened over the wait notice stays for its answer.
    UITrade* second = open_trade();
    second->set_partner(1, "Maren", LookEntry{});
    second->confirm();
    // A stack of 5 opens the count prompt, which takes the slot from the wait notice. When the
    // partner confirms, the window must look at what kind of notice is there and not simply close
    // whatever fills the slot.
    drop(*second, 2, 3, 5, own_cell(4));
    ASSERT_NE(shown_notice<UIEnterNumber>(), nullptr);
    second->set_partner_confirmed();
    ui->state().update();
    EXPECT_NE(shown_notice<UIEnterNumber>(), nullptr);
}

// A line counts as the player's own when it starts with the name followed by " : ", spaces
// included, so "Ann: hi" stays black. Three lines and ten more make 13, one above the limit of 12;
// the oldest, "Ann : hi", drops out and "Ann: hi" becomes the front.
TEST_F(TradeRoom, OwnChatLinesAreSkyBlueAndTwelveAreKept) {
    UITrade* trade = open_trade();
    trade->add_chat("Ann : hi");
    trade->add_chat("Ann: hi");
    trade->add_chat("Maren : hello");
    ASSERT_EQ(trade->get_chat_lines().size(), 3u);
    EXPECT_EQ(trade->get_chat_lines()[0].get_color(), Text::SKY_BLUE);
    EXPECT_EQ(trade->get_chat_lines()[1].get_color(), Text::BLACK);
    EXPECT_EQ(trade->get_chat_lines()[2].get_color(), Text::BLACK);
    for (int i = 0; i < 10; ++i)
        trade->add_chat("line " + std::to_string(i));
    ASSERT_EQ(trade->get_chat_lines().size(), 12u);
    EXPECT_EQ(trade->get_chat_lines().front().get_text(), "Ann: hi");
    EXPECT_EQ(trade->get_chat_lines().back().get_text(), "line 9");
}

TEST_F(TradeRoom, ChatGoesOutOnEnterAndNothingWhenEmpty) {
    UITrade* trade = open_trade();
    // The entry has the focus as soon as the window opens, so the keys below reach it without a
    // click.
    ASSERT_EQ(UI::get().get_focused_textfield(), &trade->get_chat_field());
    UI::get().send_key(GLFW_KEY_ENTER, true);
    UI::get().send_key(GLFW_KEY_ENTER, false);
    EXPECT_TRUE(take_packets().empty());
    UI::get().send_char('h');
    UI::get().send_char('i');
    UI::get().send_key(GLFW_KEY_ENTER, true);
    UI::get().send_key(GLFW_KEY_ENTER, false);
    // The text goes out behind its length in two bytes, low byte first: 2, 0, then the letters.
    // The entry is emptied once it has been sent.
    EXPECT_EQ(take_packets(), (std::vector<TradeBytes>{TradeBytes{123, 0, 6, 2, 0, 'h', 'i'}}));
    EXPECT_TRUE(trade->get_chat_field().empty());
}

// A letter is 6 px wide here and the text starts at x + 281. "hello" puts the caret 30 px further
// on and nothing scrolls. Twenty letters would put it at x + 401, past the limit of x + 357, so
// the caret stops there and the text moves left by the 44 px too many.
TEST_F(TradeRoom, ALongEntryKeepsTheCaretInsideTheBox) {
    UITrade* trade = open_trade();
    const int16_t x = trade->get_position().x();
    trade->get_chat_field().change_text("hello");
    EXPECT_EQ(trade->chat_caret_x(), x + 241 + 40 + 30);
    EXPECT_EQ(trade->chat_text_x(), x + 241 + 40);
    trade->get_chat_field().change_text(std::string(20, 'w'));
    EXPECT_EQ(trade->chat_caret_x(), x + 361 - 4) << "R - 4";
    EXPECT_EQ(trade->chat_text_x(), x + 281 - (401 - 357));
}

// Code 2 names the partner if there is one and has a general wording otherwise. Codes 3 and 11
// share the closing line, and 7 is the only case here told as a normal line instead of an error.
TEST_F(TradeRoom, TheEndIsToldInTheChatLog) {
    struct Case {
        uint8_t code;
        std::string partner;
        std::string text;
        ChatLineType type;
    };
    const Case cases[] = {
        {1, "", "The trade was cancelled \xE2\x80\x94 the other player did not respond.", ChatLineType::ERROR},
        {2, "Maren", "Maren declined or cancelled the trade.", ChatLineType::ERROR},
        {2, "", "The other player declined or cancelled the trade.", ChatLineType::ERROR},
        {7, "Maren", "Trade completed successfully.", ChatLineType::NORMAL},
        {3, "Maren", "The trade has ended.", ChatLineType::ERROR},
        {11, "", "The trade has ended.", ChatLineType::ERROR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + c.partner);
        UITrade* trade = open_trade();
        if (!c.partner.empty())
            trade->set_partner(1, c.partner, LookEntry{});
        // With a partner set, this brings up the wait notice, so the loop also checks that showing
        // the result takes the notice away.
        trade->confirm();
        // Lines from the earlier cases are still in the log. Counting them first lets the check
        // ask for exactly one new line.
        const size_t before = new_chat_lines().size();
        trade->show_result(c.code);
        ui->state().update();
        EXPECT_EQ(ui->state().get(UIElement::NOTICE), nullptr);
        const auto lines = new_chat_lines();
        ASSERT_EQ(lines.size(), before + 1);
        EXPECT_EQ(lines.back()->text, c.text);
        EXPECT_EQ(lines.back()->type, c.type);
        take_packets();
    }
}

// Both ways send the same cancel packet and hide the window. Escape in the entry does so without a
// question, while the button sends nothing until the question is answered with yes.
TEST_F(TradeRoom, EscapeInTheEntryCancelsAtOnceTheButtonAsksFirst) {
    UITrade* trade = open_trade();
    UI::get().send_key(GLFW_KEY_ESCAPE, true);
    EXPECT_EQ(take_packets(), (std::vector<TradeBytes>{TradeBytes{123, 0, 10}}));
    EXPECT_FALSE(trade->is_active());
    EXPECT_NE(trade->get_chat_field().get_state(), Textfield::FOCUSED) << "the hidden entry takes no more keys";

    trade = open_trade();
    click(*trade, UITrade::BT_RESET);
    EXPECT_TRUE(take_packets().empty());
    ASSERT_NE(shown_notice<UIYesNo>(), nullptr);
    EXPECT_EQ(shown_notice<UIYesNo>()->get_message(), "Are you sure you want to cancel?");
    answer_yes();
    EXPECT_EQ(take_packets(), (std::vector<TradeBytes>{TradeBytes{123, 0, 10}}));
    EXPECT_FALSE(trade->is_active());
}

// set_item() counts cells from 0, so 9 is the first index out of range. A single item shows no
// count. The long name has 23 bytes, and a cut after 20 would split the tenth letter (bytes 19 and
// 20, counting from 0), so the cut moves back to 19 bytes before the two dots are added.
TEST_F(TradeRoom, OffersFillTheCellsAndNamesAreCutAtCharacters) {
    UITrade* trade = open_trade();
    trade->set_item(true, 4, TRADE_TEST_TONIC, 5);
    trade->set_item(false, 0, TRADE_TEST_LONG_NAME, 1);
    trade->set_item(false, 9, TRADE_TEST_TONIC, 1);
    EXPECT_EQ(trade->get_cell(true, 4).item_id, TRADE_TEST_TONIC);
    EXPECT_EQ(trade->get_cell(true, 4).count_text.get_text(), "x5");
    EXPECT_TRUE(trade->get_cell(true, 4).icon.is_valid());
    EXPECT_EQ(trade->get_cell(false, 0).count_text.get_text(), "");
    EXPECT_EQ(trade->get_cell(false, 0).name.get_text(), TRADE_TEST_LONG_TEXT.substr(0, 19) + "..");
    for (size_t cell = 1; cell < UITrade::CELLS; ++cell)
        EXPECT_EQ(trade->get_cell(false, cell).item_id, 0) << "cell 9 ignored, nothing else touched";

    trade->set_gold(false, 1234567);
    trade->set_gold(true, 500);
    trade->update();
    EXPECT_EQ(trade->get_gold_text(false).get_text(), "1,234,567");
    EXPECT_EQ(trade->get_gold_text(true).get_text(), "500");
}

// The art is swapped after SetUp but before the window is made, since the window reads it while it
// is being built. Trade and coin keep clickable areas of 70 by 24 and 120 by 20, given as left,
// right, top, bottom, while the enter and report buttons aren't made at all.
TEST_F(TradeRoom, MissingArtGivesTheDefaultSizeAndInvisibleButtons) {
    nx_ui = trade_test_archives().empty_ui;
    UITrade* trade = open_trade();
    EXPECT_EQ(trade->get_dimension(), Point<int16_t>(400, 310));
    ASSERT_NE(trade->get_button(UITrade::BT_TRADE), nullptr);
    EXPECT_EQ(trade->get_button(UITrade::BT_TRADE)->bounds({}), Rectangle<int16_t>(120, 190, 275, 299));
    EXPECT_EQ(trade->get_button(UITrade::BT_COIN)->bounds({}), Rectangle<int16_t>(148, 268, 247, 267));
    EXPECT_EQ(trade->get_button(UITrade::BT_ENTER), nullptr);
    EXPECT_EQ(trade->get_button(UITrade::BT_CLAME), nullptr);
    new_frame();
    trade->draw(1.0f);
    EXPECT_FALSE(drawn().empty()) << "the fallback labels";
}

// The trade room's report button: a report on the partner, toggled.
using ReportOpener = TradeRoom;

// Closing the report only hides it, so the lambda tells a hidden report from none and adds the
// name it is for. The alias gives these checks a suite name of their own on the same fixture.
TEST_F(ReportOpener, TheTradeRoomReportsThePartnerAndTogglesItsReport) {
    const auto shown_report = [] {
        UIReport* report = UI::get().get_element<UIReport>();
        return report == nullptr ? std::string("none")
                                 : (report->is_active() ? "shown " : "hidden ") + report->get_name();
    };
    UITrade* trade = open_trade();
    // Before a partner joined there is no one to report: the window cannot send.
    click(*trade, UITrade::BT_CLAME);
    EXPECT_EQ(shown_report(), "shown ");
    click(*trade, UITrade::BT_CLAME);
    EXPECT_EQ(shown_report(), "hidden ");

    trade->set_partner(1, "Maren", LookEntry{});
    click(*trade, UITrade::BT_CLAME);
    EXPECT_EQ(shown_report(), "shown Maren");
    click(*trade, UITrade::BT_CLAME);
    EXPECT_EQ(shown_report(), "hidden Maren");
    click(*trade, UITrade::BT_CLAME);
    EXPECT_EQ(shown_report(), "shown Maren");

    // A report left open on someone else gives way to the partner's.
    ui->state().put<UIReport>("Kim");
    click(*trade, UITrade::BT_CLAME);
    EXPECT_EQ(shown_report(), "shown Maren");
}


// Offers through the room packet (314 mode 15) into the window: the wire
// numbers the cells from 1 both ways, so the player's own drop comes back in
// the cell it was dropped on and the partner's nine cells all show.
class TradeCells : public TradeRoom {
protected:
    // The handlers are registered in this test's own dispatcher, so packets reach the window
    // without a connection. They find the open window through the UI, which the base has set up by
    // then.
    void SetUp() override {
        TradeRoom::SetUp();
        register_handlers(dispatcher);
    }
    // Delivers a packet as if the server had sent it. The body is copied because the dispatcher
    // reads signed bytes, and the window has changed by the time this returns.
    void server(const testserver::Packet& packet) {
        const std::vector<int8_t> bytes(packet.body().begin(), packet.body().end());
        dispatcher.dispatch(bytes.data(), bytes.size());
    }
    // The cells whose item the window holds, as "o3" (own) or "p8" (partner).
    static std::vector<std::string> held(const UITrade& trade) {
        std::vector<std::string> out;
        for (const bool partner : {false, true})
            for (size_t cell = 0; cell < UITrade::CELLS; ++cell)
                if (trade.get_cell(partner, cell).item_id == TRADE_TEST_TONIC)
                    out.push_back((partner ? "p" : "o") + std::to_string(cell));
        return out;
    }
    // The cells the tonic's icon is drawn in, named as above; "outside" for
    // an icon in no cell.
    std::vector<std::string> drawn_in(const UITrade& trade) {
        const Texture icon = ItemData::get(TRADE_TEST_TONIC).get_icon(false);
        new_frame();
        // The icon is drawn once by itself so that its picture can be given a name to search for.
        // The new frame after that drops this draw, otherwise it would be counted as one more icon
        // in the window.
        icon.draw(DrawParams(Point<int16_t>(0, 0)));
        name(icon, "tonic");
        new_frame();
        trade.draw(1.0f);
        std::vector<std::string> out;
        for (const test::DrawnQuad& quad : drawn_pictures()) {
            if (quad.name != "tonic")
                continue;
            const Point<int16_t> rel = quad.left_top() - trade.get_position();
            std::string where = "outside";
            for (const bool partner : {false, true})
                for (int32_t cell = 0; cell < static_cast<int32_t>(UITrade::CELLS); ++cell) {
                    // The cell's drawn square, 36 px on a 38 px pitch.
                    const int32_t left = (partner ? 14 : 148) + 38 * (cell % 3);
                    // Partner cell 5 is column 2 of row 1: left 14 + 76 = 90, top 150 + 38 = 188.
                    // The partner's cells end at x 126 and the own ones start at 148, so no
                    // picture fits a cell on both sides.
                    const int32_t top = 150 + 38 * (cell / 3);
                    // The whole picture has to lie in the square, not just its corner, so an icon
                    // that sticks out over an edge is reported as outside.
                    if (rel.x() >= left && quad.right - trade.get_position().x() <= left + 36 && rel.y() >= top &&
                        quad.bottom - trade.get_position().y() <= top + 36)
                        where = (partner ? "p" : "o") + std::to_string(cell);
                }
            out.push_back(where);
        }
        return out;
    }

    PacketDispatcher dispatcher;
};

TEST_F(TradeCells, EveryCellOnBothSidesShowsItsItemWhereItWasPut) {
    for (int32_t cell = 0; cell < static_cast<int32_t>(UITrade::CELLS); ++cell) {
        SCOPED_TRACE("cell index " + std::to_string(cell));
        const std::string name = std::to_string(cell);

        // The player's own: dropped on the cell, sent, and echoed by the
        // server with the cell the request named.
        UITrade* trade = open_trade();
        ASSERT_TRUE(drop(*trade, 2, 4, 1, own_cell(cell)));
        const std::vector<TradeBytes> sent = take_packets();
        ASSERT_EQ(sent.size(), 1u);
        // The cell is the last byte of the request. The echo uses the number that was sent, not
        // one worked out again, so a shift by one in either direction shows up as the wrong cell.
        const uint8_t wire_cell = sent[0].back();
        EXPECT_EQ(wire_cell, cell + 1);
        server(testserver::trade_item(0, wire_cell, TRADE_TEST_TONIC, 1));
        EXPECT_EQ(held(*trade), std::vector<std::string>{"o" + name});
        EXPECT_EQ(drawn_in(*trade), std::vector<std::string>{"o" + name});

        // The partner's, as the server numbers it.
        trade = open_trade();
        server(testserver::trade_item(1, static_cast<uint8_t>(cell + 1), TRADE_TEST_TONIC, 3));
        EXPECT_EQ(held(*trade), std::vector<std::string>{"p" + name});
        EXPECT_EQ(drawn_in(*trade), std::vector<std::string>{"p" + name});
        EXPECT_EQ(trade->get_cell(true, static_cast<size_t>(cell)).count, 3);
    }

    // All eighteen at once.
    UITrade* trade = open_trade();
    for (const uint8_t side : {0, 1})
        for (uint8_t wire_cell = 1; wire_cell <= UITrade::CELLS; ++wire_cell)
            server(testserver::trade_item(side, wire_cell, TRADE_TEST_TONIC, 1));
    const std::vector<std::string> all = {"o0", "o1", "o2", "o3", "o4", "o5", "o6", "o7", "o8",
                                          "p0", "p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8"};
    EXPECT_EQ(held(*trade), all);
    std::vector<std::string> drawn = drawn_in(*trade);
    // Pictures come in the order they were drawn, which isn't what is tested. Sorted by name, the
    // own cells come before the partner's, as in the expected list.
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, all);
}

// Wire cell 5 is index 4, hence "p4". Taking one from 0 gives an index below the range, and 10 and
// 255 lie above it. The bad offers carry a different item, so one that landed anywhere would be
// seen, even on top of the tonic.
TEST_F(TradeCells, ACellOutsideOneToNineIsIgnored) {
    UITrade* trade = open_trade();
    server(testserver::trade_item(1, 5, TRADE_TEST_TONIC, 2));
    for (const uint8_t side : {0, 1})
        for (const uint8_t wire_cell : {0, 10, 255}) {
            SCOPED_TRACE(std::to_string(side) + " " + std::to_string(wire_cell));
            server(testserver::trade_item(side, wire_cell, TRADE_TEST_LONG_NAME, 1));
            for (const bool partner : {false, true})
                for (size_t cell = 0; cell < UITrade::CELLS; ++cell)
                    EXPECT_NE(trade->get_cell(partner, cell).item_id, TRADE_TEST_LONG_NAME) << partner << cell;
            EXPECT_EQ(held(*trade), std::vector<std::string>{"p4"}) << "the other offers stay";
        }
    EXPECT_EQ(drawn_in(*trade), std::vector<std::string>{"p4"});
}

}  // namespace
}  // namespace pq

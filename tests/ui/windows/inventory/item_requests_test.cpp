// What the item window and its icons send for a double-click, a button, a
// drag onto the map, the window or the equipment window, and the prompts
// and notices on the way.
#include "inventory_window_fixture.h"

#include "data/nx/nx_files.h"
#include "nxwrite/nx_writer.h"
#include "ui/windows/commerce/ui_owl.h"
#include "ui/windows/notice/ui_enter_number.h"
#include "ui/windows/notice/ui_notice.h"
#include "ui/windows/notice/ui_yes_no.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace pq::test {
namespace {

// Adds the steps the tables share: showing a tab, dragging by two clicks, finding the open notice
// by its type and reading the requests without their time. A case's action gets the fixture by
// reference and works through these helpers.
class ItemRequests : public InventoryWindowTest {
public:
    // Shows a tab of the item window.
    UIItemInventory& show(InventoryType tab) {
        UIItemInventory& window = items_window();
        window.change_tab(tab);
        return window;
    }
    // Picks the item of a slot up and drops it at a screen point.
    void drag(int16_t slot, Point<int16_t> to) {
        // The first click leaves the icon attached to the cursor and the second one drops it, so
        // no button is held during the move. The slot's tab has to be shown already, because the
        // slot is found on screen.
        move(item_slot(slot));
        press();
        release();
        move(to);
        press();
        release();
    }
    // A point meant to be clear of the open windows, so that a drop there counts as a drop onto
    // the map.
    Point<int16_t> outside() { return {1000, 600}; }
    void female() {
        // Replaces the whole statistics, not just the gender. The level is therefore set to 50
        // again; without it a refusal could come from the level and not from the gender.
        CharStatsRecord record;
        record.female = true;
        record.set_stat(BasicStat::LEVEL, 50);
        host->stats = CharStats(record);
    }
    template <typename T>
    T* notice() {
        // Returns null when there is no notice, when it is of another kind or when it is closed. A
        // non-null result thus means that the wanted prompt is open now.
        auto* window = dynamic_cast<T*>(state().get(UIElement::NOTICE));
        return window && window->is_active() ? window : nullptr;
    }
    // The requests with their time fields (after the opcode) cut out.
    std::vector<std::vector<uint8_t>> sent() {
        // Reading empties the log, so a second call returns just the requests sent since the
        // first.
        std::vector<std::vector<uint8_t>> out;
        for (const std::vector<uint8_t>& packet : take_packets()) {
            // The opcode is the first two bytes, low byte first: 71 arrives as 71, 0. A packet too
            // short to hold one counts as opcode 0. For opcodes 76 and 94 the expected bytes have
            // an i32(0) right behind the opcode, which cutting out a time would remove.
            const int opcode = packet.size() >= 2 ? packet[0] | packet[1] << 8 : 0;
            // These requests carry no time.
            const bool timeless = opcode == 76 || opcode == 94;
            out.push_back(timeless ? packet : without_time(packet));
        }
        return out;
    }
};

// One row of the table: an action and all that may come of it. Fields left off at the end of a row
// are empty, so such a row expects no notice, no status line and no player action.
struct RequestCase {
    const char* name;
    std::function<void(ItemRequests&)> act;
    std::vector<std::vector<uint8_t>> packets;
    std::string notice;
    std::vector<std::string> status;
    std::vector<std::string> actions;
};

// A fresh game over a full set of items: each case of the table starts here.
void fresh_game(ItemRequests& t) {
    // Leaves the running game first, so that its windows are gone before the inventory under them
    // is replaced. The host itself stays and is refilled in place.
    UI::get().change_state(0);
    t.host->inventory = Inventory();
    for (InventoryType type : {InventoryType::EQUIP, InventoryType::USE, InventoryType::SETUP, InventoryType::ETC,
                               InventoryType::CASH})
        t.host->inventory.set_slotmax(type, 96);
    t.host->stats = CharStats();
    // Level 50 is enough for the level 1 weapons and too low for the level 70 boots.
    t.host->stats.set_stat(BasicStat::LEVEL, 50);
    t.host->bullet_fits = true;
    // Cleared after the old state is left, so nothing recorded on the way out counts for the new
    // case. The host keeps a reference to this log, and assigning to it keeps that reference
    // valid.
    t.log = InventoryLog();
    t.add_equip(InventoryType::EQUIP, 3, items::SWORD);
    t.add_equip(InventoryType::EQUIP, 4, items::TUNIC);
    t.add_equip(InventoryType::EQUIP, 5, items::HIGH_BOOTS);
    t.add_equip(InventoryType::EQUIP, 6, items::CAP);
    t.add_equip(InventoryType::EQUIPPED, 11, items::GREAT_SWORD);
    t.add_item(InventoryType::USE, 1, items::POTION, 30);
    t.add_item(InventoryType::USE, 2, items::FOOD, 5);
    t.add_item(InventoryType::USE, 3, items::ARROWS, 500);
    t.add_item(InventoryType::USE, 4, items::STONE, 2);
    t.add_item(InventoryType::USE, 5, items::OTHER_SCROLL, 1);
    t.add_item(InventoryType::SETUP, 1, items::STOOL, 1);
    t.add_item(InventoryType::ETC, 1, items::PELT, 5);
    t.add_item(InventoryType::ETC, 2, items::CHARM, 1);
    t.add_item(InventoryType::CASH, 1, items::TICKET, 1);
    t.host->inventory.set_gold(80000);
    // Entered last, so the windows open over the finished inventory. A case that adds an item
    // later has to show that item's tab afterwards.
    t.enter_game();
}

const std::string LEVEL_NOTICE = "You need a higher level to equip this item.";

TEST_F(ItemRequests, EachActionSendsItsBytes) {
    // A move request, opcode 71, holds the tab, the slot it leaves, the slot it goes to and the
    // count. Tabs are 1 for equip, 2 for use and 4 for etc. Worn slots are negative, so -11 is the
    // worn weapon, and a target of 0 means the map.
    const RequestCase cases[] = {
        RequestCase{"double-click equip",
                    [](ItemRequests& t) { t.double_click(t.item_slot(3)); },
                    {Wire(71).i8(1).i16(3).i16(-11).i16(1)}},
        RequestCase{"male-only item on a female character",
                    [](ItemRequests& t) {
                        // The top is refused without a word: the row expects no request, no notice
                        // and no status line.
                        t.female();
                        t.double_click(t.item_slot(4));
                    },
                    {}},
        RequestCase{"level 70 on level 50", [](ItemRequests& t) { t.double_click(t.item_slot(5)); }, {},
                    LEVEL_NOTICE},
        RequestCase{"level 70 on a GM",
                    [](ItemRequests& t) {
                        // Job 900 lifts the level limit. The same boots on the same level 50
                        // character now go to worn slot -7 and bring up no notice.
                        t.host->stats.change_job(900);
                        t.double_click(t.item_slot(5));
                    },
                    {Wire(71).i8(1).i16(5).i16(-7).i16(1)}},
        RequestCase{"empty slot", [](ItemRequests& t) { t.double_click(t.item_slot(9)); }, {}},
        RequestCase{"potion",
                    [](ItemRequests& t) {
                        t.show(InventoryType::USE);
                        t.double_click(t.item_slot(1));
                    },
                    {Wire(72).i16(1).i32(items::POTION)},
                    "",
                    {},
                    {"effect 2000000", "item sound 2000000"}},
        RequestCase{"food",
                    [](ItemRequests& t) {
                        t.show(InventoryType::USE);
                        t.double_click(t.item_slot(2));
                    },
                    {Wire(76).i32(0).i16(2).i32(items::FOOD)}},
        RequestCase{"ammunition that fits",
                    [](ItemRequests& t) {
                        t.show(InventoryType::USE);
                        t.double_click(t.item_slot(3));
                    },
                    {},
                    "",
                    {"white: Using Arrows"},
                    {"bullet 2060000"}},
        RequestCase{"ammunition that does not fit",
                    [](ItemRequests& t) {
                        // The host logs the question before giving its answer, so the "bullet"
                        // action appears in this row as well. Just the status line tells the two
                        // outcomes apart.
                        t.host->bullet_fits = false;
                        t.show(InventoryType::USE);
                        t.double_click(t.item_slot(3));
                    },
                    {},
                    "",
                    {"red: That ammo does not fit this weapon."},
                    {"bullet 2060000"}},
        RequestCase{"stone",
                    [](ItemRequests& t) {
                        t.show(InventoryType::USE);
                        t.double_click(t.item_slot(4));
                        EXPECT_TRUE(t.equips_window().is_active());
                    },
                    {},
                    "",
                    {"white: Drag the stone onto a worn item."}},
        RequestCase{"setup item",
                    [](ItemRequests& t) {
                        t.show(InventoryType::SETUP);
                        t.double_click(t.item_slot(1));
                    },
                    {},
                    "",
                    {},
                    {"use 3010000"}},
        RequestCase{"etc item", [](ItemRequests& t) {
                        t.show(InventoryType::ETC);
                        t.double_click(t.item_slot(1));
                    }, {}},
        RequestCase{"gather",
                    [](ItemRequests& t) {
                        t.show(InventoryType::ETC).button_pressed(UIItemInventory::BT_GATHER_SM);
                    },
                    {Wire(69).i8(4)}},
        RequestCase{"sort",
                    [](ItemRequests& t) {
                        UIItemInventory& window = t.show(InventoryType::USE);
                        // The sort button is offered only after a gather, so that state is set
                        // before the button is pressed.
                        window.set_sort(true);
                        window.button_pressed(UIItemInventory::BT_SORT_SM);
                    },
                    {Wire(70).i8(2)}},
        RequestCase{"a cash item onto the map",
                    [](ItemRequests& t) {
                        t.show(InventoryType::CASH);
                        t.drag(1, t.outside());
                    },
                    {},
                    "You can't drop this item."},
        RequestCase{"an untradable single onto the map, answered yes",
                    [](ItemRequests& t) {
                        t.show(InventoryType::ETC);
                        t.drag(2, t.outside());
                        auto* question = t.notice<UIYesNo>();
                        // A failed assertion leaves just this lambda. The loop goes on to compare
                        // the requests and notices of the case. The text checked next contains a
                        // backslash and the letter n, not a line break.
                        ASSERT_NE(question, nullptr);
                        EXPECT_EQ(question->get_message(),
                                  "This item can't be taken back once thrown away.\\nWill you still drop it?");
                        question->button_pressed(UIYesNo::BT_OK);
                    },
                    {Wire(71).i8(4).i16(2).i16(0).i16(1)}},
        RequestCase{"an untradable single onto the map, answered no",
                    [](ItemRequests& t) {
                        t.show(InventoryType::ETC);
                        t.drag(2, t.outside());
                        // Refusing closes the question, so the row expects neither a request nor
                        // an open notice.
                        t.notice<UIYesNo>()->button_pressed(UIYesNo::BT_CANCEL);
                    },
                    {}},
        RequestCase{"onto its own slot",
                    [](ItemRequests& t) {
                        t.show(InventoryType::ETC);
                        t.drag(1, t.item_slot(1));
                    },
                    {}},
        RequestCase{"onto another slot",
                    [](ItemRequests& t) {
                        t.show(InventoryType::ETC);
                        // Slot 7 is empty and the stack in slot 1 holds five, yet the request has
                        // a count of 1. Unlike a drop onto the map, a move inside the window asks
                        // for no number.
                        t.drag(1, t.item_slot(7));
                    },
                    {Wire(71).i8(4).i16(1).i16(7).i16(1)}},
        RequestCase{"a potion onto a flask",
                    [](ItemRequests& t) {
                        // The flask goes in after the game was entered. Showing the use tab
                        // afterwards gives it an icon that the potion can be dropped on.
                        t.add_item(InventoryType::USE, 6, items::HP_FLASK, 1);
                        t.show(InventoryType::USE);
                        t.drag(1, t.item_slot(6));
                        // This drop sends no move request, unlike the scroll and the second flask
                        // in the next rows. It must still end the drag, or the potion would stay
                        // on the cursor.
                        EXPECT_EQ(t.state().get_dragged_icon(), nullptr);
                    },
                    {}},
        RequestCase{"a scroll onto a flask",
                    [](ItemRequests& t) {
                        t.add_item(InventoryType::USE, 6, items::HP_FLASK, 1);
                        t.show(InventoryType::USE);
                        // A flask treats a scroll like any other item in the way: the result is an
                        // ordinary move from slot 5 to slot 6.
                        t.drag(5, t.item_slot(6));
                    },
                    {Wire(71).i8(2).i16(5).i16(6).i16(1)}},
        RequestCase{"a flask onto a flask",
                    [](ItemRequests& t) {
                        t.add_item(InventoryType::USE, 6, items::HP_FLASK, 1);
                        t.add_item(InventoryType::USE, 7, items::HP_FLASK, 1);
                        t.show(InventoryType::USE);
                        t.drag(7, t.item_slot(6));
                    },
                    {Wire(71).i8(2).i16(7).i16(6).i16(1)}},
        RequestCase{"onto its worn slot",
                    [](ItemRequests& t) {
                        t.equips_window();
                        // The sword dropped on its own worn slot sends the same request as a
                        // double-click on it, with the end sound as the last one.
                        t.drag(3, t.equip_slot(11));
                        EXPECT_EQ(t.log.drag_sounds.back(), WidgetSound::DRAG_END);
                    },
                    {Wire(71).i8(1).i16(3).i16(-11).i16(1)}},
        RequestCase{"onto another worn slot",
                    [](ItemRequests& t) {
                        t.equips_window();
                        // Slot 1 is where the cap is worn, so the sword is not put on. The sounds
                        // are compared as a whole, which works because each case starts with an
                        // empty log.
                        t.drag(3, t.equip_slot(1));
                        EXPECT_EQ(t.log.drag_sounds,
                                  (std::vector<WidgetSound>{WidgetSound::DRAG_START, WidgetSound::DRAG_END}));
                    },
                    {}},
        RequestCase{"a scroll onto a worn item",
                    [](ItemRequests& t) {
                        t.equips_window();
                        t.show(InventoryType::USE);
                        // A scroll on a worn item is not a move. It has its own request, opcode
                        // 86, with the scroll's slot first and the worn slot, negative, second.
                        t.drag(5, t.equip_slot(11));
                    },
                    {Wire(86).i16(5).i16(-11).i16(0)}},
    };
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets its own game, so the order of the rows does not matter and an open
        // notice or a drag can't leak into the next one.
        fresh_game(*this);
        c.act(*this);
        EXPECT_EQ(sent(), c.packets);
        EXPECT_EQ(notice_text(), c.notice);
        EXPECT_EQ(status_lines(), c.status);
        EXPECT_EQ(log.actions, c.actions);
    }
}

// The most that can be dropped is the smaller of the gold held and 50000, and the least is 10.
// With 9 gold the prompt does not open at all; with 80000 an entry of 5 sends nothing and 50001
// brings up a notice.
TEST_F(ItemRequests, GoldDropAsksForAtMostFiftyThousand) {
    struct Case {
        int64_t gold;
        const char* typed;  // null: no prompt
        std::vector<std::vector<uint8_t>> packets;
        std::string notice;
    };
    const Case cases[] = {
        {9, nullptr, {}, "You need at least 10 gold to drop."},
        {80000, "5", {}, ""},
        {80000, "10", {Wire(94).i32(0).i32(10)}, ""},
        {80000, "50001", {}, "You may only enter a number equal to or lower than 50000."},
        {12, "12", {Wire(94).i32(0).i32(12)}, ""},
    };
    enter_game();
    UIItemInventory& window = items_window();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        host->inventory.set_gold(c.gold);
        // A prompt left open by the previous case would keep the button from opening a new one,
        // and an old notice would be read as this case's. Both are removed before the press.
        UI::get().remove(UIElement::NOTICE);
        UI::get().update();
        window.button_pressed(UIItemInventory::BT_COIN_SM);
        if (c.typed) {
            auto* prompt = notice<UIEnterNumber>();
            ASSERT_NE(prompt, nullptr);
            EXPECT_EQ(prompt->get_message(), "How much gold will you drop?");
            // The prompt starts filled with the most allowed: 50000 for 80000 gold, and 12 for 12
            // gold.
            const std::string most = std::to_string(std::min<int64_t>(c.gold, 50000));
            EXPECT_EQ(prompt->get_field().get_text(), most);
            // A second press while the prompt is open opens nothing new.
            window.button_pressed(UIItemInventory::BT_COIN_SM);
            EXPECT_EQ(notice<UIEnterNumber>(), prompt);
            prompt->handle_string(c.typed);
        }
        EXPECT_EQ(sent(), c.packets);
        EXPECT_EQ(notice_text(), c.notice);
    }
}

// The prompt remembers the slot the drag began in and does not depend on the icon. The stack moves
// to slot 9 and the icon in slot 4 disappears while the prompt is open, and the answer still goes
// out for slot 4.
TEST_F(ItemRequests, ADroppedStackAsksHowManyAndKeepsItsSlotThroughARebuild) {
    add_item(InventoryType::ETC, 4, items::PELT, 5);
    enter_game();
    UIItemInventory& window = show(InventoryType::ETC);
    drag(4, outside());
    auto* prompt = notice<UIEnterNumber>();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->get_message(), "How many will you drop?");
    EXPECT_EQ(prompt->get_field().get_text(), "5");

    // The server moves the stack meanwhile: the icons are rebuilt.
    host->inventory.swap(InventoryType::ETC, 4, InventoryType::ETC, 9);
    // Mode 2 reports the move from slot 4 to slot 9. The check that follows makes sure the dragged
    // icon is really gone before the prompt is answered.
    window.modify(InventoryType::ETC, 4, 2, 9);
    ASSERT_EQ(window.get_icon(4), nullptr);

    prompt->handle_string("3");
    EXPECT_EQ(sent(), (std::vector<std::vector<uint8_t>>{Wire(71).i8(4).i16(4).i16(0).i16(3)}));
    EXPECT_FALSE(prompt->is_active());
}

// A piece at +10 takes no more stones, so the drop explains this and sends nothing. The hint at
// the scroll depends on the reforges: 2 of 3 used still leaves one, 3 of 3 does not.
TEST_F(ItemRequests, AStoneOnAFullPieceExplainsAndMayHintAtTheReforgeScroll) {
    struct Case {
        uint8_t used;
        uint8_t most;
        std::string text;
    };
    const Case cases[] = {
        {2, 3, "Great Sword is at +10 already. A Reforge Scroll can take it back to +0."},
        {3, 3, "Great Sword is at +10 already."},
    };
    add_item(InventoryType::USE, 4, items::STONE, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The piece is put on before the game is entered, so the equipment window opens with this
        // case's reforge counts.
        add_equip(InventoryType::EQUIPPED, 11, items::GREAT_SWORD, 10, c.used, c.most);
        enter_game();
        equips_window();
        show(InventoryType::USE);
        drag(4, equip_slot(11));
        EXPECT_EQ(notice_text(), c.text);
        EXPECT_TRUE(sent().empty());
        // Leaves the game so that the next case can enter it anew, with no notice open.
        UI::get().change_state(0);
    }
}

// The question gives the chance and, as the rest up to 100, the risk: 75 and 25. A value of 150 is
// held to 100 and 0, and a missing node counts as 60 and 40. With 2 of 3 reforges used, one reset
// is left.
TEST_F(ItemRequests, AReforgeScrollAsksWithTheChanceAndFindsTheScrollAgain) {
    struct Case {
        const char* name;
        int32_t chance;  // the archive value; -1: no node
        std::string question;
        std::function<void(ItemRequests&)> meanwhile;
        std::vector<std::vector<uint8_t>> packets;
    };
    const std::string tail = "%: the item is destroyed.\\nResets left: 1 of 3.";
    // For the rows in which nothing happens between the question and the answer.
    const auto stay = [](ItemRequests&) {};
    const Case cases[] = {
        {"75 percent", 75, "Reforge Great Sword (+10)?\\n75%: back to +0, keeps all stats.\\n25" + tail, stay,
         {Wire(86).i16(6).i16(-11).i16(0)}},
        {"clamped to 100", 150, "Reforge Great Sword (+10)?\\n100%: back to +0, keeps all stats.\\n0" + tail, stay,
         {Wire(86).i16(6).i16(-11).i16(0)}},
        {"missing node", -1, "Reforge Great Sword (+10)?\\n60%: back to +0, keeps all stats.\\n40" + tail, stay,
         {Wire(86).i16(6).i16(-11).i16(0)}},
        {"scroll moved", 75, "", [](ItemRequests& t) {
             t.host->inventory.swap(InventoryType::USE, 6, InventoryType::USE, 2);
         }, {Wire(86).i16(2).i16(-11).i16(0)}},
        {"no scroll left", 75, "", [](ItemRequests& t) { t.host->inventory.remove(InventoryType::USE, 6); }, {}},
        {"item taken off", 75, "", [](ItemRequests& t) {
             t.host->inventory.remove(InventoryType::EQUIPPED, 11);
         }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilt for every case, as some of them move or remove the scroll or take the worn item
        // off.
        host->inventory = Inventory();
        host->inventory.set_slotmax(InventoryType::USE, 24);
        add_item(InventoryType::USE, 6, items::REFORGE, 1);
        add_equip(InventoryType::EQUIPPED, 11, items::GREAT_SWORD, 10, 2, 3);
        NxWriter etc;
        if (c.chance >= 0)
            etc.root()["QuillBalance.img"]["reforgeSuccess"] = c.chance;
        else
            etc.root()["QuillBalance.img"]["other"] = 1;
        // A file per case: the earlier cases' files stay mapped, and Windows
        // does not rewrite a mapped file.
        nx_etc = open(etc, "Etc" + std::to_string(&c - cases) + ".nx");
        // The archive with this case's chance is in place before the game is entered and the
        // question is asked.
        enter_game();
        equips_window();
        show(InventoryType::USE);
        drag(6, equip_slot(11));
        auto* question = notice<UIYesNo>();
        ASSERT_NE(question, nullptr);
        // The last three rows are about what the answer does, so they leave the question's text
        // empty and it is not compared.
        if (!c.question.empty()) {
            EXPECT_EQ(question->get_message(), c.question);
        }
        EXPECT_TRUE(sent().empty());
        // The inventory changes without the window being told, so the answer can't rely on the
        // slots seen at the drop. A scroll moved from slot 6 to slot 2 is found there and sent as
        // 2. With the scroll or the worn item gone, nothing is sent.
        c.meanwhile(*this);
        question->button_pressed(UIYesNo::BT_OK);
        EXPECT_EQ(sent(), c.packets);
        UI::get().change_state(0);
    }
}

TEST_F(ItemRequests, AReforgeScrollOnAPieceBelowTenOrFullyReforgedExplains) {
    add_item(InventoryType::USE, 6, items::REFORGE, 1);
    // The two pieces fail for different reasons: the sword is below +10 with no reforge used, and
    // the cap is at +10 with all three used.
    add_equip(InventoryType::EQUIPPED, 11, items::GREAT_SWORD, 7, 0, 3);
    add_equip(InventoryType::EQUIPPED, 1, items::CAP, 10, 3, 3);
    enter_game();
    equips_window();
    show(InventoryType::USE);
    drag(6, equip_slot(11));
    EXPECT_EQ(notice_text(), "Great Sword is +7. Only a full item (+10) can be reforged.");
    // The return key closes the first notice, so the text read after the second drop belongs to
    // the cap.
    notice<UINotice>()->send_key(KeyAction::RETURN, true, false);
    drag(6, equip_slot(1));
    EXPECT_EQ(notice_text(), "Felt Cap was reforged 3 times already. That is the most.");
    // The log has not been read before in this test, so this covers both drops.
    EXPECT_TRUE(sent().empty());
}

TEST_F(ItemRequests, TheOwlOpensAFreshSearchEachTime) {
    fresh_game(*this);
    // Added to a running game, so the cash tab is shown next to give the item its icon.
    add_item(InventoryType::CASH, 2, 5230000, 1);
    show(InventoryType::CASH);
    // Drops whatever was sent up to here, so the next check sees just the request of the
    // double-click. That request is opcode 66 and nothing else.
    take_packets();
    double_click(item_slot(2));
    UIOwl* first = dynamic_cast<UIOwl*>(state().get(UIElement::OWL));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(take_packets(), std::vector<std::vector<uint8_t>>{Wire(66)});
    // Leaves a text in the search field before closing the window, so that an empty field after
    // the second double-click proves the search starts afresh.
    first->get_field().change_text("tonic");
    first->deactivate();

    double_click(item_slot(2));
    // Fetched again from the state, because the first pointer need not outlive the reopening.
    UIOwl* second = dynamic_cast<UIOwl*>(state().get(UIElement::OWL));
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->is_active());
    EXPECT_EQ(second->get_field().get_text(), "");
    EXPECT_EQ(take_packets(), std::vector<std::vector<uint8_t>>{Wire(66)});
    // The window it sends from holds the owl's slot and id.
    second->get_field().change_text("2000000");
    second->search();
    auto* prompt = notice<UIYesNo>();
    ASSERT_NE(prompt, nullptr);
    prompt->button_pressed(UIYesNo::BT_OK);
    // The search goes out after the confirmation as opcode 79 with the cash item's slot 2, its own
    // id and the id typed into the field.
    EXPECT_EQ(take_packets(), std::vector<std::vector<uint8_t>>{Wire(79).i16(2).i32(5230000).i32(2000000)});
}

}  // namespace
}  // namespace pq::test

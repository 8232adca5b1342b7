// The quest log's details panel on the recording backend: what it reads for
// each tab, its rewards and requirements, its buttons and their requests,
// its scrolling, and show_quest.
#include "quest_log_fixture.h"

#include "character/inventory/inventory.h"
#include "character/social/quest_log.h"
#include "ui/windows/notice/ui_yes_no.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq {
namespace {

using P = Point<int16_t>;

// The start and the finish check name different NPCs, so the id that the panel reports tells which
// of the two it read.
constexpr int32_t DETAILS_NPC_START = 9000001;
constexpr int32_t DETAILS_NPC_END = 9000002;

// The request bytes of opcode 107: the opcode, the mode, the quest id and,
// for modes 1 and 2, the NPC id (little-endian).
std::vector<int8_t> quest_action_bytes(int8_t mode, int16_t quest, std::optional<int32_t> npc) {
    // The quest id is split by hand into two signed bytes. Quest 3071 is 0x0BFF, so it goes out as
    // -1, 11.
    std::vector<int8_t> out = {107, 0, mode, static_cast<int8_t>(quest & 0xFF), static_cast<int8_t>(quest >> 8)};
    // Without an NPC the message ends after the quest id and is five bytes long; with one it is
    // nine.
    if (npc)
        for (int shift = 0; shift < 32; shift += 8)
            out.push_back(static_cast<int8_t>((*npc >> shift) & 0xFF));
    return out;
}

// Tests fill the quest data and the host's quest log first and open the window afterwards, so that
// its lists are built from both. Then they open an entry, either directly through open_entry() or
// with simulated clicks.
class QuestDetails : public test::QuestLogTest {
protected:
    void SetUp() override {
        QuestLogTest::SetUp();
        // The tracked quests are stored in the global Configuration, so they are emptied before
        // and after each test, or one test's list would be seen by the next.
        Configuration::get<TrackedQuests>().set_string("");
    }
    void TearDown() override {
        Configuration::get<TrackedQuests>().set_string("");
        QuestLogTest::TearDown();
    }

    // The panel art: a 300 x 400 background and the six buttons, each
    // 40 x 16 with its art at the place the panel gives it.
    void write_panel_art() {
        // The window's own background is 280 wide and the panel's is 300, so the two cannot be
        // mistaken for each other by size.
        auto& list = art.root()["UIWindow2.img"]["Quest"]["list"];
        test::put_picture(list["backgrnd"], 280, 400);
        auto& info = art.root()["UIWindow2.img"]["Quest"]["quest_info"];
        test::put_picture(info["backgrnd"], 300, 400);
        // Every button gets a picture for each look. The size of 40 x 16 is what makes a click 5
        // pixels inside the corner hit the button.
        for (const char* name : {"BtAccept", "BtFinish", "BtClose", "BtQuestDeliveryComplete", "BtNPC", "BtGiveup"})
            for (const char* state : {"normal", "mouseOver", "pressed", "disabled"})
                test::put_picture(info[name][state]["0"], 40, 16);
    }

    // A quest whose texts differ by the node they come from.
    void two_sided(int32_t id) {
        const std::string key = std::to_string(id);
        info(key)["name"] = "Quest " + key;
        info(key)["0"] = "before " + key;
        info(key)["1"] = "during " + key;
        start(key)["npc"] = DETAILS_NPC_START;
        finish(key)["npc"] = DETAILS_NPC_END;
        // The dialogue nodes run the other way round from the info nodes: "0" holds what the
        // in-progress tab shows and "1" what the available and the completed tab show.
        quest.root()["Say.img"][key]["0"]["0"] = "say during";
        quest.root()["Say.img"][key]["1"]["0"] = "say before";
    }

    // Opens the entry of a quest in a tab, as a click on its row would.
    void open_entry(UIQuestLog& log, int16_t tab, int16_t id) {
        // The tab has to change before the lookup, since the index is taken from that tab's list
        // as it stands then.
        log.change_tab(tab);
        const auto find = [id](const std::vector<UIQuestLog::QuestEntry>& list) {
            for (size_t i = 0; i < list.size(); ++i)
                if (list[i].id == id)
                    return static_cast<int16_t>(i);
            // A missing quest gives -1, an index outside any list, so the test fails at its own
            // checks instead of opening another quest.
            return int16_t{-1};
        };
        switch (tab) {
            case UIQuestLog::AVAILABLE:
                // The available tab has two lists, and the flag passed to show_details() tells
                // which of them the index belongs to. The recommended list is searched first, and
                // the plain one is used when the quest is not found there.
                if (const int16_t i = find(log.get_recommended()); i >= 0)
                    log.show_details(i, true);
                else
                    log.show_details(find(log.get_available()), false);
                return;
            case UIQuestLog::IN_PROGRESS:
                log.show_details(find(log.get_in_progress()), false);
                return;
            case UIQuestLog::COMPLETED:
                log.show_details(find(log.get_completed()), false);
                return;
            default:
                log.show_details(find(log.get_not_available()), false);
                return;
        }
    }

    // A click on the first list row (moved over first, then pressed).
    static void click_first_row(UIQuestLog& log) {
        // The point is 40 pixels in and 8 below the top of the list, which falls on the first row.
        const P row = log.get_position() + P(40, UIQuestLog::LIST_TOP + 8);
        log.send_cursor(false, row);
        log.send_cursor(true, row);
        log.send_cursor(false, row);
    }
    // A click on a panel button at its place in the open panel.
    static void click_panel_button(UIQuestLog& log, uint16_t id) {
        const Button* button = log.get_button(id);
        // A failed ASSERT leaves just this helper, not the test that called it, so the test goes
        // on without the click.
        ASSERT_NE(button, nullptr);
        // The bounds are taken relative to the panel's origin and not the window's, because the
        // buttons move with the panel.
        const Rectangle<int16_t> bounds = button->bounds(log.details_origin());
        const P inside = bounds.get_left_top() + P(5, 5);
        log.send_cursor(false, inside);
        log.send_cursor(true, inside);
        log.send_cursor(false, inside);
    }
    static std::vector<uint16_t> enabled_panel_buttons(const UIQuestLog& log) {
        // The ids come out in the order of the list below, whatever the order on screen. An
        // expected list has to follow the same order to compare equal.
        std::vector<uint16_t> out;
        for (uint16_t id : {UIQuestLog::BT_GIVE_UP, UIQuestLog::BT_NPC, UIQuestLog::BT_START, UIQuestLog::BT_FINISH,
                            UIQuestLog::BT_CLOSE_DETAILS, UIQuestLog::BT_FINISH_DELIVERY})
            if (const Button* b = log.get_button(id); b && b->is_active())
                out.push_back(id);
        return out;
    }
    // Joins name and amount with a bar, so that a whole reward list can be compared in one step:
    // an item with three pieces reads "Item 4000002|x3". A line without an amount ends in the bar.
    static std::vector<std::string> names_of(const std::vector<UIQuestLog::RewardLine>& lines) {
        std::vector<std::string> out;
        for (const auto& line : lines)
            out.push_back(line.name.get_text() + "|" + line.amount.get_text());
        return out;
    }
    std::vector<std::vector<int8_t>>& packets() { return ui->host.packets; }
};

TEST_F(QuestDetails, EachTabReadsItsOwnTextsDialogueAndNpc) {
    two_sided(3001);  // startable
    two_sided(3002);  // started
    two_sided(3003);  // completed
    // Quest 3001 is left out of the quest log, which makes it one that can still be started.
    host().quests.add_started(3002, "");
    host().quests.add_completed(3003, 0);
    UIQuestLog& log = open_log();

    const struct {
        int16_t tab;
        int16_t id;
        const char* text;
        const char* say;
        int32_t npc;
    } cases[] = {
        {UIQuestLog::AVAILABLE, 3001, "before 3001", "say before", DETAILS_NPC_START},
        {UIQuestLog::IN_PROGRESS, 3002, "during 3002", "say during", DETAILS_NPC_END},
        {UIQuestLog::COMPLETED, 3003, "before 3003", "say before", DETAILS_NPC_START},
    };
    for (const auto& c : cases) {
        open_entry(log, c.tab, c.id);
        ASSERT_TRUE(log.is_details_open()) << c.tab;
        EXPECT_EQ(log.get_details_title().get_text(), "Quest " + std::to_string(c.id)) << c.tab;
        EXPECT_EQ(log.get_details_text().get_text(), c.text) << c.tab;
        // The size is asserted before the first line is read, so an empty dialogue ends the test
        // instead of reading past the end.
        ASSERT_EQ(log.get_say_lines().size(), 1u) << c.tab;
        EXPECT_EQ(log.get_say_lines()[0].text, c.say) << c.tab;
        EXPECT_EQ(log.get_npc_id(), c.npc) << c.tab;
    }
}

TEST_F(QuestDetails, MissingNodesLeaveTheListNameAndAPlaceholder) {
    host().quests.add_started(3010, "");
    named(3010, "Bare");
    // Only the name: no description, dialogue, check or act.
    UIQuestLog& log = open_log();
    open_entry(log, UIQuestLog::IN_PROGRESS, 3010);
    EXPECT_EQ(log.get_details_title().get_text(), "Bare");
    EXPECT_EQ(log.get_details_text().get_text(), "No description available.");
    EXPECT_TRUE(log.get_rewards().empty());
    EXPECT_TRUE(log.get_requirements().empty());
    // No check node names an NPC, and the panel reports that as id 0.
    EXPECT_EQ(log.get_npc_id(), 0);

    // An index outside the list closes the panel.
    log.show_details(5, false);
    EXPECT_FALSE(log.is_details_open());
    EXPECT_EQ(log.get_selected_row(), -1);
}

TEST_F(QuestDetails, ANotAvailableRowOpensThatListsOwnEntry) {
    named(3020, "Answered");
    named(3021, "Silent");
    // The NPC of 3021 does not answer, which moves that quest to the not available tab. The other
    // started quest is there so that an index applied to the wrong list would show "Answered".
    finish("3021")["npc"] = 9000077;
    host().unresponsive_npcs.insert(9000077);
    host().quests.add_started(3020, "");
    host().quests.add_started(3021, "");
    UIQuestLog& log = open_log();
    log.change_tab(UIQuestLog::NOT_AVAILABLE);
    ASSERT_EQ(log.get_not_available().size(), 1u);
    click_first_row(log);
    ASSERT_TRUE(log.is_details_open());
    EXPECT_EQ(log.get_details_title().get_text(), "Silent");
}

TEST_F(QuestDetails, RewardsAreSortedIntoFixedSelectiveAndRandom) {
    named(3030, "Rewarded");
    host().quests.add_completed(3030, 0);
    auto& act = quest.root()["Act.img"]["3030"]["1"];
    act["exp"] = 120;
    act["money"] = 0;  // not listed
    act["pop"] = 2;
    act["buffItemID"] = 2022000;
    // The count and prop decide where an item goes. No prop, 0 or a negative one other than -1
    // makes it fixed, -1 selective and a positive one random. A count of 0 is shown as x1, and a
    // negative count leaves the item out.
    const struct {
        int32_t id;
        int32_t count;
        std::optional<int32_t> prop;
    } items[] = {{4000000, 0, std::nullopt}, {4000001, -2, std::nullopt}, {4000002, 3, -1},
                 {4000003, 1, 5},            {4000004, 2, 0},           {4000005, 1, -7}};
    for (size_t i = 0; i < std::size(items); ++i) {
        auto& node = act["item"][std::to_string(i)];
        node["id"] = items[i].id;
        node["count"] = items[i].count;
        if (items[i].prop)
            node["prop"] = *items[i].prop;
    }
    // The three skills cover the choice of level: a master level above 0 is shown, so the first
    // reads Lv.10 and not Lv.3; a master level of 0 falls back to the skill level, Lv.4; with
    // neither, the amount stays empty.
    act["skill"]["0"]["id"] = 1001;
    act["skill"]["0"]["masterLevel"] = 10;
    act["skill"]["0"]["skillLevel"] = 3;
    act["skill"]["1"]["id"] = 1002;
    act["skill"]["1"]["masterLevel"] = 0;
    act["skill"]["1"]["skillLevel"] = 4;
    act["skill"]["2"]["id"] = 1003;
    // The act node "1" is preferred to "0".
    quest.root()["Act.img"]["3030"]["0"]["exp"] = 999;
    UIQuestLog& log = open_log();
    open_entry(log, UIQuestLog::COMPLETED, 3030);

    // EXP must read +120 and not +999, which stands in the node that is not preferred. The order
    // is fixed as well: EXP, fame and buff first, then items, then skills.
    EXPECT_EQ(names_of(log.get_rewards()),
              (std::vector<std::string>{"EXP|+120", "Fame|+2", "Buff Item 2022000|x1", "Item 4000000|x1",
                                        "Item 4000004|x2", "Item 4000005|x1", "Skill 1001|Lv.10", "Skill 1002|Lv.4",
                                        "Skill 1003|"}));
    EXPECT_EQ(names_of(log.get_rewards_selective()), (std::vector<std::string>{"Item 4000002|x3"}));
    EXPECT_EQ(names_of(log.get_rewards_random()), (std::vector<std::string>{"Item 4000003|x1"}));
}

TEST_F(QuestDetails, RequirementsTurnGreenExactlyAtTheCount) {
    // Both quests get the same needs and the same progress, so a difference in their lines can
    // come just from the tab they are shown in.
    for (int32_t id : {3040, 3041}) {
        const std::string key = std::to_string(id);
        named(id, "Hunt " + key);
        auto& need = finish(key);
        need["item"]["0"]["id"] = 4000010;
        need["item"]["0"]["count"] = 3;
        need["item"]["1"]["id"] = 4000011;
        need["item"]["1"]["count"] = 4;
        need["mob"]["0"]["id"] = 100100;
        need["mob"]["0"]["count"] = 2;
        need["mob"]["1"]["id"] = 0;  // takes no slot of the progress
        need["mob"]["2"]["id"] = 100101;
        need["mob"]["2"]["count"] = 5;
        // The progress holds three digits per monster, so "002004" means 2 and 4. The entry with
        // id 0 is skipped when the groups are handed out, and the second group goes to 100101, not
        // to the empty entry.
        host().quests.add_started(static_cast<int16_t>(id), "002004");
    }
    // The second quest's NPC does not answer: its row is on the fourth tab.
    finish("3041")["npc"] = 9000077;
    host().unresponsive_npcs.insert(9000077);
    // The host is given a pointer to this local object, so it must stay alive for as long as the
    // panel reads requirements.
    Inventory inventory;
    // Three pieces of each item are held against needs of 3 and 4, which puts one requirement
    // exactly at its count and the other one short of it.
    inventory.add_item(InventoryType::ETC, 1, 4000010, false, 0, 3, "", 0);
    inventory.add_item(InventoryType::ETC, 2, 4000011, false, 0, 3, "", 0);
    host().inventory = &inventory;
    UIQuestLog& log = open_log();

    // The lines are collected anew at each call, because the panel replaces them when another
    // entry is opened.
    const auto lines = [&log] {
        std::vector<std::pair<std::string, Text::Color>> out;
        for (const auto& line : log.get_requirements())
            out.emplace_back(line.name.get_text(), line.name.get_color());
        return out;
    };
    open_entry(log, UIQuestLog::IN_PROGRESS, 3040);
    EXPECT_EQ(lines(), (std::vector<std::pair<std::string, Text::Color>>{
                           {"Item 4000010 3/3", Text::BRIGHT_GREEN},
                           {"Item 4000011 3/4", Text::BLACK},
                           {"Monster 100100 2/2", Text::BRIGHT_GREEN},
                           {"Monster 100101 4/5", Text::BLACK}}));

    open_entry(log, UIQuestLog::NOT_AVAILABLE, 3041);
    EXPECT_EQ(lines(), (std::vector<std::pair<std::string, Text::Color>>{
                           {"Item 4000010 3/3", Text::BRIGHT_GREEN},
                           {"Item 4000011 3/4", Text::BLACK},
                           {"Monster 100100 0/2", Text::BLACK},
                           {"Monster 100101 0/5", Text::BLACK}}))
        << "kills count only in the in-progress tab";
}

TEST_F(QuestDetails, HeaderLinesForAreaLevelAndJobs) {
    // A job listed twice appears once. Job 0 means any job, but counts just when no other job
    // stands beside it. Text that is no number is skipped, and if nothing is left the whole line
    // stays empty, without its "Job: " label.
    const struct {
        const char* name;
        std::vector<std::string> jobs;
        std::string line;
    } cases[] = {
        {"repeats", {"100", "200", "100"},
         "Job: " + UIQuestLog::job_text(100) + ", " + UIQuestLog::job_text(200)},
        {"any only", {"0"}, "Job: Any"},
        {"any and one", {"0", "300"}, "Job: " + UIQuestLog::job_text(300)},
        {"not numbers", {"abc", "310"}, "Job: " + UIQuestLog::job_text(310)},
        {"none", {"abc"}, ""},
    };
    // The cases take the ids 3050 to 3054 in order. The second loop starts again at 3050, so the
    // two must walk the cases in the same order.
    int32_t id = 3050;
    for (const auto& c : cases) {
        const std::string key = std::to_string(id);
        named(id, c.name);
        info(key)["parent"] = "Town";
        info(key)["area"] = 4;
        start(key)["lvmin"] = 12;
        for (size_t i = 0; i < c.jobs.size(); ++i)
            start(key)["job"][std::to_string(i)] = c.jobs[i];
        host().quests.add_completed(static_cast<int16_t>(id), 0);
        ++id;
    }
    UIQuestLog& log = open_log();
    id = 3050;
    for (const auto& c : cases) {
        open_entry(log, UIQuestLog::COMPLETED, static_cast<int16_t>(id++));
        EXPECT_EQ(log.get_details_job().get_text(), c.line) << c.name;
        EXPECT_EQ(log.get_details_area().get_text(), "Town - Area 4") << c.name;
        EXPECT_EQ(log.get_details_level().get_text(), "Level 12+") << c.name;
    }
}

TEST_F(QuestDetails, ButtonsShownByTab) {
    write_panel_art();
    startable(3060, "Offer");
    named(3061, "Errand");
    named(3062, "Delivery");
    // The needed item is the one difference that matters between the two started quests, and it is
    // what brings up the delivery button for 3062.
    finish("3062")["item"]["0"]["id"] = 4000010;
    finish("3062")["item"]["0"]["count"] = 1;
    named(3063, "Done");
    named(3064, "Stuck");
    finish("3064")["npc"] = 9000077;
    host().unresponsive_npcs.insert(9000077);
    host().quests.add_started(3061, "");
    host().quests.add_started(3062, "");
    host().quests.add_started(3064, "");
    host().quests.add_completed(3063, 0);
    UIQuestLog& log = open_log();
    using B = UIQuestLog;
    // Give up appears just for quests in progress: 3064 is started too, but its silent NPC puts it
    // on the fourth tab, where the NPC button and the close button remain.
    const struct {
        int16_t tab;
        int16_t id;
        std::vector<uint16_t> shown;
    } cases[] = {
        {B::AVAILABLE, 3060, {B::BT_NPC, B::BT_START, B::BT_CLOSE_DETAILS}},
        {B::IN_PROGRESS, 3061, {B::BT_GIVE_UP, B::BT_NPC, B::BT_FINISH, B::BT_CLOSE_DETAILS}},
        {B::IN_PROGRESS, 3062, {B::BT_GIVE_UP, B::BT_NPC, B::BT_FINISH, B::BT_CLOSE_DETAILS, B::BT_FINISH_DELIVERY}},
        {B::COMPLETED, 3063, {B::BT_NPC, B::BT_CLOSE_DETAILS}},
        {B::NOT_AVAILABLE, 3064, {B::BT_NPC, B::BT_CLOSE_DETAILS}},
    };
    for (const auto& c : cases) {
        open_entry(log, c.tab, c.id);
        EXPECT_EQ(enabled_panel_buttons(log), c.shown) << c.id;
    }

    // The close button closes the panel and turns every panel button off.
    open_entry(log, B::IN_PROGRESS, 3061);
    // The click goes through the cursor, so this also checks that the button is where its bounds
    // say it is.
    click_panel_button(log, B::BT_CLOSE_DETAILS);
    EXPECT_FALSE(log.is_details_open());
    EXPECT_EQ(log.get_selected_row(), -1);
    EXPECT_TRUE(enabled_panel_buttons(log).empty());
}

TEST_F(QuestDetails, StartCompleteAndForfeitRequests) {
    write_panel_art();
    startable(3070, "Offer");
    named(3071, "Delivery");
    finish("3071")["item"]["0"]["id"] = 4000010;
    finish("3071")["item"]["0"]["count"] = 1;
    finish("3071")["npc"] = DETAILS_NPC_END;
    host().quests.add_started(3071, "");
    UIQuestLog& log = open_log();

    click_first_row(log);  // tab 0: the offer
    ASSERT_TRUE(log.is_details_open());
    click_panel_button(log, UIQuestLog::BT_START);
    // The request carries mode 1 and the NPC that gives the quest. 3070 is 0x0BFE, so its two id
    // bytes are -2 and 11.
    EXPECT_EQ(packets(), (std::vector<std::vector<int8_t>>{quest_action_bytes(1, 3070, QUEST_GIVER)}));

    packets().clear();
    log.change_tab(UIQuestLog::IN_PROGRESS);
    click_first_row(log);
    ASSERT_TRUE(log.is_details_open());
    // Both finish buttons lead to the same request, mode 2 with the finishing NPC. The second
    // click works because the panel is still open after the first.
    click_panel_button(log, UIQuestLog::BT_FINISH);
    click_panel_button(log, UIQuestLog::BT_FINISH_DELIVERY);
    EXPECT_EQ(packets(), (std::vector<std::vector<int8_t>>{quest_action_bytes(2, 3071, DETAILS_NPC_END),
                                                            quest_action_bytes(2, 3071, DETAILS_NPC_END)}));

    // Forfeit asks first: No sends nothing, Yes sends mode 3.
    for (bool yes : {false, true}) {
        packets().clear();
        // The panel stays open after the answer No, so the second round can press the same button
        // again without selecting the quest anew.
        click_panel_button(log, UIQuestLog::BT_GIVE_UP);
        auto* question = UI::get().get_element<UIYesNo>();
        ASSERT_NE(question, nullptr);
        question->button_pressed(yes ? UIYesNo::BT_OK : UIYesNo::BT_CANCEL);
        if (yes) {
            // Mode 3 ends after the quest id, so no NPC is expected here.
            EXPECT_EQ(packets(), (std::vector<std::vector<int8_t>>{quest_action_bytes(3, 3071, std::nullopt)}));
        } else {
            EXPECT_TRUE(packets().empty());
        }
    }
}

TEST_F(QuestDetails, AnInvalidSelectionSendsNothing) {
    write_panel_art();
    startable(3080, "Offer");
    named(3081, "Errand");
    host().quests.add_started(3081, "");
    UIQuestLog& log = open_log();
    using B = UIQuestLog;
    // A rebuilt list cleared the selection behind an open panel.
    click_first_row(log);
    log.load_lists();
    for (uint16_t id : {B::BT_START, B::BT_FINISH, B::BT_FINISH_DELIVERY, B::BT_GIVE_UP})
        log.button_pressed(id);
    // The wrong tab for the button.
    log.change_tab(B::IN_PROGRESS);
    click_first_row(log);
    // The selection itself is valid this time. A quest in progress is selected, and Start must
    // still send nothing, as it belongs to the available tab.
    log.button_pressed(B::BT_START);
    log.change_tab(B::AVAILABLE);
    click_first_row(log);
    log.button_pressed(B::BT_FINISH);
    log.button_pressed(B::BT_GIVE_UP);
    EXPECT_TRUE(packets().empty());
    // Give up must not even ask, so besides the packets the question window has to be missing too.
    EXPECT_EQ(UI::get().get_element<UIYesNo>(), nullptr);
}

TEST_F(QuestDetails, BodyScrollStaysWithinItsHeight) {
    write_panel_art();
    named(3090, "Long");
    named(3091, "Short");
    std::string story;
    // Sixty lines make the body taller than the 400 pixel panel, so that there is something to
    // scroll.
    for (int i = 0; i < 60; ++i)
        story += "A line of the story that goes on.\n";
    info("3090")["0"] = story;
    host().quests.add_completed(3090, 0);
    host().quests.add_completed(3091, 0);
    UIQuestLog& log = open_log();
    // The panel's origin is known before the panel is opened, so one point serves both quests.
    const P inside = log.details_origin() + P(100, 200);

    open_entry(log, UIQuestLog::COMPLETED, 3090);
    new_frame();
    log.draw(1.0f);
    // The furthest scroll is the body's height less the panel's height plus 80. It is worked out
    // after a frame has been drawn.
    const int32_t top = log.get_details_height() - log.details_size().y() + 80;
    // With a limit of 0 or less the checks below would pass or fail without testing any scrolling,
    // so the test stops here.
    ASSERT_GT(top, 0);
    // The wheel acts on the part under the cursor, so the cursor has to be placed over the panel
    // before scrolling.
    log.send_cursor(false, inside);
    // One step moves the body by 20, so 200 steps could reach 4000. The scroll has to stop at top
    // instead.
    for (int i = 0; i < 200; ++i)
        log.send_scroll(-1.0);
    EXPECT_EQ(log.get_details_scroll(), top);
    // At 20 pixels a step this comes to 2e10, more than an int32 can hold, so the result has to be
    // limited before it becomes an integer. It must end at 0, neither negative nor wrapped around.
    log.send_scroll(1e9);
    EXPECT_EQ(log.get_details_scroll(), 0);
    log.send_scroll(-1.0);
    EXPECT_EQ(log.get_details_scroll(), 20);
    // Outside the panel the wheel moves the list, not the body.
    log.send_cursor(false, log.get_position() + P(40, 100));
    log.send_scroll(-1.0);
    EXPECT_EQ(log.get_details_scroll(), 20);

    open_entry(log, UIQuestLog::COMPLETED, 3091);
    new_frame();
    log.draw(1.0f);
    log.send_cursor(false, inside);
    // Five steps down would make 100 if the short body could move. Its limit has to count as 0,
    // not as a negative number.
    log.send_scroll(-5.0);
    EXPECT_EQ(log.get_details_scroll(), 0) << "a short body does not scroll";
}

TEST_F(QuestDetails, PanelSlidesOutAndIsInRange) {
    write_panel_art();
    named(3100, "Done");
    host().quests.add_completed(3100, 0);
    UIQuestLog& log = open_log();
    const P inside = log.details_origin() + P(100, 200);
    // The point lies outside the closed window, so it must not count as in range until the panel
    // opens there.
    EXPECT_FALSE(log.is_in_range(inside));
    open_entry(log, UIQuestLog::COMPLETED, 3100);
    EXPECT_TRUE(log.is_in_range(inside));
    // The slide is still at its start, yet the point checked above is already in range: the range
    // follows whether the panel is open, not how far it has slid.
    EXPECT_FLOAT_EQ(log.get_details_slide(), 0.0f);
    // Nine updates are enough to slide the panel fully out, and the value has to end at 1 without
    // passing it.
    for (int i = 0; i < 9; ++i)
        log.update();
    EXPECT_FLOAT_EQ(log.get_details_slide(), 1.0f);
    log.send_key(0, true, true);  // Escape closes the panel
    EXPECT_FALSE(log.is_details_open());
    EXPECT_FALSE(log.is_in_range(inside));
    log.update();
    // Closing takes the panel out of range at once, while the slide runs back in steps of 0.06, so
    // after one update 0.94 is left.
    EXPECT_NEAR(log.get_details_slide(), 0.94f, 1e-5f);
}

TEST_F(QuestDetails, ShowQuestOpensTheCompletedTab) {
    named(3110, "Done");
    named(3111, "Going");
    host().quests.add_completed(3110, 0);
    host().quests.add_started(3111, "");
    UIQuestLog& log = open_log();

    // A quest that is still in progress is not in the completed list. The tab changes all the
    // same, but no panel opens.
    log.show_quest(3111);
    EXPECT_EQ(log.get_tab(), UIQuestLog::COMPLETED);
    EXPECT_FALSE(log.is_details_open());

    log.show_quest(3110);
    EXPECT_EQ(log.get_tab(), UIQuestLog::COMPLETED);
    ASSERT_TRUE(log.is_details_open());
    EXPECT_EQ(log.get_details_title().get_text(), "Done");
    // The quest is the sole completed one, so it has to be selected as row 0 of that list.
    EXPECT_EQ(log.get_selected_row(), 0);
}

}  // namespace
}  // namespace pq

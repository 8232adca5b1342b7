// The quest helper on the recording backend: its saved list, tracking rules,
// progress lines, entry clicks and drops, placement, minimising and the
// automatic fill.
#include "quest_log_fixture.h"

#include "app/core/constants.h"
#include "character/inventory/inventory.h"
#include "character/social/quest_log.h"
#include "ui/windows/quest/ui_quest_helper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace pq {
namespace {

using P = Point<int16_t>;

constexpr int16_t HELPER_WIDTH = 200;

class QuestHelper : public test::QuestLogTest {
protected:
    void SetUp() override {
        QuestLogTest::SetUp();
        Configuration::get<TrackedQuests>().set_string("");
        Configuration::get<PosQUESTHELPER>().set_point({40, 50});
    }
    void TearDown() override {
        helpers.clear();
        Configuration::get<TrackedQuests>().set_string("");
        Configuration::get<PosQUESTHELPER>().set_point({560, 100});
        QuestLogTest::TearDown();
    }

    // The QuestAlarm art: a 200 wide window with a 24 high top, 10 high
    // centre tiles and a 6 high bottom; the buttons; a 12 x 14 delete icon.
    void write_helper_art() {
        auto& alarm = art.root()["UIWindow2.img"]["QuestAlarm"];
        test::put_picture(alarm["backgrndmin"], HELPER_WIDTH, 20);
        test::put_picture(alarm["backgrndmax"], HELPER_WIDTH, 24);
        test::put_picture(alarm["backgrndcenter"], HELPER_WIDTH, 10);
        test::put_picture(alarm["backgrndbottom"], HELPER_WIDTH, 6);
        for (const char* name : {"BtQ", "BtAuto", "BtMax", "BtMin", "BtDelete"})
            for (const char* state : {"normal", "mouseOver", "pressed", "disabled"})
                test::put_picture(alarm[name][state]["0"], 12, 14);
    }
    // The archives are written once, before the first helper.
    UIQuestHelper& make_helper() {
        if (!archives_open) {
            archives_open = true;
            nx_quest = open(quest, "Quest.nx");
            nx_ui = open(art, "UI.nx");
            nx_string = open(strings, "String.nx");
        }
        helpers.push_back(std::make_unique<UIQuestHelper>(host().quests));
        return *helpers.back();
    }
    std::vector<int16_t> tracked_ids(const UIQuestHelper& helper) {
        std::vector<int16_t> out;
        for (const auto& entry : helper.get_tracked())
            out.push_back(entry.quest_id);
        return out;
    }
    static std::string saved() { return Configuration::get<TrackedQuests>().get_string(); }
    void start_named(std::initializer_list<int16_t> ids) {
        for (int16_t id : ids) {
            named(id, "Quest named " + std::to_string(id));
            host().quests.add_started(id, "");
        }
    }
    // A press at from, held while moving to to, released there.
    static void press_and_release(UIQuestHelper& helper, P from, P to) {
        helper.send_cursor(true, from);
        helper.send_cursor(true, to);
        helper.send_cursor(false, to);
    }
    static P title_of(const UIQuestHelper& helper, size_t index) {
        return helper.get_entry_bounds().at(index).title_box.get_left_top() + P(2, 2);
    }
    void draw(const UIQuestHelper& helper) {
        new_frame();
        helper.draw(1.0f);
    }

    NxWriter strings;
    bool archives_open = false;
    std::vector<std::unique_ptr<UIQuestHelper>> helpers;
};

TEST_F(QuestHelper, AnEmptyListShowsTheCountAndAPlaceholder) {
    write_helper_art();
    UIQuestHelper& helper = make_helper();
    draw(helper);
    EXPECT_EQ(helper.get_title_text().get_text(), "Quest Helper (0/5)");
    EXPECT_EQ(helper.content_height(), 28);
    // The window is 24 + 30 (28 rounded up to tiles) + 6 high.
    EXPECT_EQ(helper.get_dimension(), P(HELPER_WIDTH, 60));

    // The grey placeholder starts 15 right of and 22 below the corner: 7
    // right of and 21 below the white title, which starts at (8, 1).
    const auto first_glyph = [this](float red) {
        P place{INT16_MAX, INT16_MAX};
        for (const test::DrawnQuad& quad : drawn())
            if (quad.name == "glyph" && std::abs(quad.color.r() - red) < 0.05f)
                place = {std::min(place.x(), quad.left), std::min(place.y(), quad.top)};
        return place;
    };
    const P title = first_glyph(1.0f);
    const P placeholder = first_glyph(0.5f);
    ASSERT_NE(title.x(), INT16_MAX);
    ASSERT_NE(placeholder.x(), INT16_MAX);
    EXPECT_NEAR(placeholder.x() - title.x(), 7, 1);
    EXPECT_NEAR(placeholder.y() - title.y(), 21, 1);
    EXPECT_GE(title.x(), helper.corner().x() + 8);
}

TEST_F(QuestHelper, TheSavedListIsReadEntryByEntry) {
    for (int16_t id : {7, 12, 9, 4464})
        host().quests.add_started(id, "");
    // 70000 would wrap to 4464, which is started: it must be skipped.
    Configuration::get<TrackedQuests>().set_string(",  7,12abc,abc,0,-3,70000,7,9");
    UIQuestHelper& helper = make_helper();
    EXPECT_EQ(tracked_ids(helper), (std::vector<int16_t>{7, 12, 9}));
    EXPECT_EQ(UIQuestHelper::parse_tracked("99999999999999999999,32767,32768,-0,+5"),
              (std::vector<int16_t>{32767, 5}));
}

TEST_F(QuestHelper, SixStartedIdsKeepTheFirstFive) {
    start_named({1, 2, 3, 4, 5, 6});
    Configuration::get<TrackedQuests>().set_string("6,5,4,3,2,1");
    UIQuestHelper& helper = make_helper();
    EXPECT_EQ(tracked_ids(helper), (std::vector<int16_t>{6, 5, 4, 3, 2}));
}

TEST_F(QuestHelper, TrackRefusesWhatItCannotFollow) {
    start_named({1, 2, 3, 4, 5, 6});
    host().quests.add_started(8, "");  // started, but without a name
    UIQuestHelper& helper = make_helper();
    for (int16_t id : {1, 2})
        helper.track(id);
    const std::string before = saved();
    EXPECT_EQ(before, "1,2");
    for (int16_t id : {int16_t{8}, int16_t{2}, int16_t{0}, int16_t{-4}})
        helper.track(id);
    EXPECT_EQ(tracked_ids(helper), (std::vector<int16_t>{1, 2}));
    EXPECT_EQ(saved(), before);

    for (int16_t id : {3, 4, 5})
        helper.track(id);
    helper.track(6);
    EXPECT_EQ(tracked_ids(helper), (std::vector<int16_t>{1, 2, 3, 4, 5})) << "a sixth";
    EXPECT_EQ(saved(), "1,2,3,4,5");
}

TEST_F(QuestHelper, AnUnstartedEntryLeavesOnRefreshAndIsSaved) {
    start_named({1});
    named(2, "Not started");
    UIQuestHelper& helper = make_helper();
    helper.track(1);
    helper.track(2);
    EXPECT_EQ(saved(), "1,2");
    helper.refresh();
    EXPECT_EQ(tracked_ids(helper), (std::vector<int16_t>{1}));
    EXPECT_EQ(saved(), "1");
    helper.untrack(1);
    EXPECT_EQ(saved(), "");
}

TEST_F(QuestHelper, ProgressLinesCountItemsMonstersAndTheNpc) {
    named(30, "Hunt");
    auto& need = finish("30");
    need["item"]["0"]["id"] = 4000010;
    need["item"]["0"]["count"] = 3;
    need["item"]["1"]["id"] = 4000011;
    need["item"]["1"]["count"] = 0;
    need["item"]["2"]["id"] = 4000012;
    need["item"]["2"]["count"] = 2;
    need["mob"]["0"]["id"] = 100100;
    need["mob"]["0"]["count"] = 1;
    need["mob"]["1"]["id"] = 0;  // takes no slot of the progress
    need["mob"]["2"]["id"] = 100101;
    need["mob"]["2"]["count"] = 5;
    need["npc"] = 9000001;
    strings.root()["Mob.img"]["100100"]["name"] = "Slime";
    strings.root()["Npc.img"]["9000001"]["name"] = "Mara";
    named(31, "Errand");
    finish("31");
    host().quests.add_started(30, "001002");
    host().quests.add_started(31, "");
    Inventory inventory;
    inventory.add_item(InventoryType::ETC, 1, 4000010, false, 0, 3, "", 0);
    inventory.add_item(InventoryType::ETC, 2, 4000012, false, 0, 1, "", 0);
    host().inventory = &inventory;
    UIQuestHelper& helper = make_helper();
    helper.track(30);
    helper.track(31);

    std::vector<std::pair<std::string, Text::Color>> lines;
    for (const Text& line : helper.get_tracked()[0].lines)
        lines.emplace_back(line.get_text(), line.get_color());
    EXPECT_EQ(lines, (std::vector<std::pair<std::string, Text::Color>>{{"Item 4000010 3/3", Text::GREY},
                                                                       {"Item 4000011 0/0", Text::GREY},
                                                                       {"Item 4000012 1/2", Text::WHITE},
                                                                       {"Slime 1/1", Text::GREY},
                                                                       {"Monster 100101 2/5", Text::WHITE},
                                                                       {"Talk to Mara", Text::WHITE}}));
    EXPECT_EQ(helper.get_tracked()[0].title.get_text(), "Hunt");
    // No objective: the status line instead, and a 33 high entry.
    EXPECT_TRUE(helper.get_tracked()[1].lines.empty());
    EXPECT_EQ(helper.get_tracked()[1].status.get_text(), "In progress...");
    EXPECT_EQ(helper.content_height(), 8 + (18 + 15 * 6 + 8) + (33 + 8));

    // A refresh reads the counts again.
    inventory.add_item(InventoryType::ETC, 3, 4000012, false, 0, 1, "", 0);
    host().quests.add_started(30, "001005");
    helper.refresh();
    EXPECT_EQ(helper.get_tracked()[0].lines[2].get_text(), "Item 4000012 2/2");
    EXPECT_EQ(helper.get_tracked()[0].lines[2].get_color(), Text::GREY);
    EXPECT_EQ(helper.get_tracked()[0].lines[4].get_text(), "Monster 100101 5/5");
}

TEST_F(QuestHelper, AShortPressCollapsesALongOneDrops) {
    write_helper_art();
    start_named({1, 2});
    finish("1")["npc"] = 9000001;
    strings.root()["Npc.img"]["9000001"]["name"] = "Mara";
    UIQuestHelper& helper = make_helper();
    helper.track(1);
    helper.track(2);
    draw(helper);
    const P first = title_of(helper, 0);
    press_and_release(helper, first, first + P(3, 4));  // squared distance 25
    EXPECT_TRUE(helper.get_tracked()[0].collapsed);
    press_and_release(helper, first, first + P(4, 3));
    EXPECT_FALSE(helper.get_tracked()[0].collapsed);
    // 26 away, on no entry: a drop that changes nothing.
    press_and_release(helper, first, first + P(-5, -1));
    EXPECT_FALSE(helper.get_tracked()[0].collapsed);
    EXPECT_EQ(tracked_ids(helper), (std::vector<int16_t>{1, 2}));
}

TEST_F(QuestHelper, DropsReorderWithoutSaving) {
    write_helper_art();
    start_named({1, 2, 3, 4});
    UIQuestHelper& helper = make_helper();
    for (int16_t id : {1, 2, 3, 4})
        helper.track(id);
    const std::string before = saved();
    const struct {
        size_t from;
        size_t onto;
        P shift;
        std::vector<int16_t> order;
    } cases[] = {
        {0, 2, {}, {2, 3, 1, 4}},         // A on C
        {3, 1, {}, {1, 4, 2, 3}},         // D on B
        {1, 1, {10, 0}, {1, 2, 3, 4}},    // on itself
        {1, 1, {-20, 0}, {1, 2, 3, 4}},   // beside every entry
    };
    for (const auto& c : cases) {
        helper.untrack(1);
        helper.untrack(2);
        helper.untrack(3);
        helper.untrack(4);
        for (int16_t id : {1, 2, 3, 4})
            helper.track(id);
        const std::string listed = saved();
        draw(helper);
        press_and_release(helper, title_of(helper, c.from), title_of(helper, c.onto) + c.shift);
        EXPECT_EQ(tracked_ids(helper), c.order) << c.from << " on " << c.onto;
        EXPECT_EQ(saved(), listed) << "a drop is not saved";
    }
    EXPECT_EQ(before, "1,2,3,4");
}

TEST_F(QuestHelper, TheDefaultPlaceIsBesideTheRightEdge) {
    write_helper_art();
    Configuration::get<PosQUESTHELPER>().set_point({560, 100});
    UIQuestHelper& placed = make_helper();
    const int32_t ui_width = Constants::get().get_uiwidth();
    EXPECT_EQ(placed.get_position(), P(static_cast<int16_t>(std::max(0, ui_width - HELPER_WIDTH - 16)), 90));
    Configuration::get<PosQUESTHELPER>().set_point({561, 100});
    EXPECT_EQ(make_helper().get_position(), P(561, 100));
}

TEST_F(QuestHelper, MinimisedItIgnoresEntryClicks) {
    write_helper_art();
    start_named({1});
    UIQuestHelper& helper = make_helper();
    helper.track(1);
    draw(helper);
    const P title = title_of(helper, 0);
    const P delete_box = helper.get_entry_bounds()[0].delete_box.get_left_top() + P(1, 1);
    helper.button_pressed(UIQuestHelper::BT_MIN);
    EXPECT_TRUE(helper.is_minimised());
    EXPECT_EQ(helper.get_dimension(), P(HELPER_WIDTH, 20));
    draw(helper);
    EXPECT_EQ(helper.get_title_text().get_text(), "Quest Helper (1/5)");
    press_and_release(helper, title, title);
    helper.send_cursor(true, delete_box);
    EXPECT_FALSE(helper.get_tracked()[0].collapsed);
    EXPECT_EQ(tracked_ids(helper), (std::vector<int16_t>{1}));

    // Expanded again, the delete icon removes the entry.
    helper.button_pressed(UIQuestHelper::BT_MAX);
    draw(helper);
    helper.send_cursor(true, delete_box);
    EXPECT_TRUE(helper.get_tracked().empty());
    EXPECT_EQ(saved(), "");
}

TEST_F(QuestHelper, AutoKeepsTheFiveHighestStartedQuests) {
    start_named({10, 11, 12, 13, 14, 15, 16});
    host().quests.add_started(20, "");  // unnamed: skipped
    UIQuestHelper& helper = make_helper();
    helper.track(10);
    helper.button_pressed(UIQuestHelper::BT_AUTO);
    EXPECT_EQ(tracked_ids(helper), (std::vector<int16_t>{16, 15, 14, 13, 12}));
    EXPECT_EQ(saved(), "16,15,14,13,12");
}

TEST_F(QuestHelper, ASecondHelperOfTheRunReadsTheSavedList) {
    start_named({1, 2});
    named(3, "Third");
    UIQuestHelper& first = make_helper();
    first.track(2);
    first.track(1);
    // A return to the login screen builds a new helper: it starts from the
    // saved list, and its first save keeps it.
    UIQuestHelper& second = make_helper();
    EXPECT_EQ(tracked_ids(second), (std::vector<int16_t>{2, 1}));
    host().quests.add_started(3, "");
    second.track(3);
    EXPECT_EQ(saved(), "2,1,3");
}

TEST_F(QuestHelper, EscapeHidesOnAPress) {
    UIQuestHelper& helper = make_helper();
    helper.send_key(0, false, true);
    EXPECT_TRUE(helper.is_active());
    helper.send_key(0, true, true);
    EXPECT_FALSE(helper.is_active());
    helper.toggle_active();
    EXPECT_TRUE(helper.is_active());
}

}  // namespace
}  // namespace pq

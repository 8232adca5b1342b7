// The skill book: what each tab lists and how its rows read (generated
// archives, the built-in pool or a custom pool), then the window's SP
// buttons, scrolling, cursor, keys and macro panel over a recording host.
#include "character/player/skill_pool.h"
#include "character/social/skill_book.h"
#include "character/stats/char_stats.h"
#include "data/cache/skill_class_table.h"
#include "data/cache/skill_data.h"
#include "data/nx/nx_files.h"
#include "character/player/skill_macros.h"
#include "gameplay/custom_skills/skill_kinds.h"
#include "ui/framework/ui.h"
#include "ui/framework/ui_state_game.h"
#include "ui/windows/character/skill_book_icons.h"
#include "ui/windows/character/skill_row.h"
#include "ui/windows/character/ui_skill_book.h"

#include "../../../support/ui_frame_fixture.h"
#include "../../../support/ui_widget_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

// Named, not anonymous: the tests compile in batches, and the suite named
// SkillMacros would hide the game's class from the next file.
namespace pq::skill_book_test {

// Skills this file gives data to. The skill cache keeps a record for the
// rest of the run, so every test writes the same data for them.
constexpr int32_t LEARNED_ATTACK = 1001004;
// Gets a name in the strings but no entry in the skill archive; it only serves the test that
// shortens names.
constexpr int32_t LONG_NAMED = 1009990;
constexpr int32_t CUSTOM_SWORD = 10001;
constexpr int32_t CUSTOM_BOW = 10002;
constexpr int32_t CUSTOM_BASED = 10003;
// This and the next id both end in 0012, one custom and one built-in, to show that the rule
// against raising such skills spares the custom one.
constexpr int32_t CUSTOM_ENDING_12 = 10012;
constexpr int32_t PLAIN_ENDING_12 = 1000012;

// One bit stands for one weapon type. The types used with these masks, 130 for the sword and 145
// for the bow, lie the same 15 places apart as the bits.
constexpr uint32_t SWORD_MASK = 1u << 0;
constexpr uint32_t BOW_MASK = 1u << 15;

// Thirty characters of three bytes each, each wider than a Latin letter.
std::string wide_name() {
    // Gives 90 bytes for 30 characters, so a cut by bytes would usually split one of them.
    std::string name;
    for (int i = 0; i < 30; ++i)
        name += "\xE6\xBC\xA2";  // a CJK ideograph
    return name;
}

// Writes levels 1 up to and including the given count, which becomes the skill's last level. A
// cooldown of 0 leaves the "cooltime" entry out altogether instead of storing a zero.
void put_levels(NxWriter::Node& skill, int levels, int32_t cooldown = 0) {
    for (int level = 1; level <= levels; ++level) {
        auto& node = skill["level"][std::to_string(level)];
        node["damage"] = 100;
        if (cooldown > 0)
            node["cooltime"] = cooldown;
    }
}

// Sets up a first-job warrior with one learned skill over generated archives. The skill pool
// decides the mode: the built-in pool gives job tabs, a pool of custom skills gives one tab for
// each weapon class. Tests that swap the pool do so before opening the book, or make the book list
// its rows again afterwards.
class SkillBookTest : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        fx = std::make_unique<test::UIFixture>();
        // The pool is shared by the whole program and replacing it can fail, so a failure stops
        // the test here. A pool left by another test would change which tabs exist.
        ASSERT_TRUE(replace_skill_pool(builtin_skill_pool()));
        reset_skill_kinds();

        NxWriter ui;
        auto& main = ui.root()["UIWindow2.img"]["Skill"]["main"];
        test::put_picture(main["backgrnd"], 174, 299);
        for (const char* name : {"skill0", "skill1", "skillBlank"})
            test::put_picture(main[name], 144, 34);
        test::put_picture(main["line"], 140, 1);
        test::put_button_states(main["BtSpUp"], 12, 12);
        test::put_button_states(main["BtMacro"], 40, 16);
        test::put_button_states(ui.root()["Basic.img"]["BtClose3"], 12, 12);
        nx_ui = open(ui, "UI.nx");
        // Naming the row pictures lets a test count them among the drawn ones, as the slider test
        // does with "skillBlank".
        name(nx_ui["UIWindow2.img"]["Skill"]["main"]["skill1"], "skill1");
        name(nx_ui["UIWindow2.img"]["Skill"]["main"]["skill0"], "skill0");
        name(nx_ui["UIWindow2.img"]["Skill"]["main"]["skillBlank"], "skillBlank");

        // No icons: cached skill records would outlive this test's archive.
        NxWriter skill;
        auto& warrior = skill.root()["100.img"]["skill"];
        put_levels(warrior["1001004"], 3);
        put_levels(warrior["1001005"], 3);
        put_levels(warrior["1000012"], 3);
        // Custom ids are stored under seven digits with leading zeros, so 10001 is found as
        // "0010001".
        auto& custom = skill.root()["001.img"]["skill"];
        put_levels(custom["0010001"], 3);
        // The cooldown of 10 is what the icon test measures its remaining 5 against.
        put_levels(custom["0010002"], 3, 10);
        put_levels(custom["0010003"], 3);
        // Makes CUSTOM_BASED depend on CUSTOM_SWORD: until that one is learned, the book treats
        // this skill as locked.
        custom["0010003"]["quillBase"] = CUSTOM_SWORD;
        put_levels(custom["0010012"], 3);
        nx_skill = open(skill, "Skill.nx");

        NxWriter strings;
        auto& text = strings.root()["Skill.img"];
        for (const auto& [job, book] : std::vector<std::pair<const char*, const char*>>{
                 {"000", "Beginner"}, {"100", "Warrior"}, {"110", "Fighter"}, {"120", "Page"}, {"130", "Spearman"}})
            text[job]["bookName"] = book;
        text["1001004"]["name"] = "Power Strike";
        text["1009990"]["name"] = wide_name();
        nx_string = open(strings, "String.nx");

        stats().set_stat(BasicStat::JOB, 100);
        stats().set_stat(BasicStat::LEVEL, 15);
        // Having points to spend matters to the raising tests: a refusal there must come from the
        // level, the base or the id, not from a lack of points.
        stats().set_stat(BasicStat::SKILL_POINTS, 3);
        stats().set_weapon_type(0);
        // The one learned skill, at level 1 of 3. It can still be raised, dragged and used, while
        // the unlearned 1001005 listed next to it serves as the contrast.
        skills.set_skill(LEARNED_ATTACK, 1, 3, 0);
        // The host gets a pointer to the fixture's own skill book, so a later set_skill() is seen
        // by host and window alike. TearDown destroys the UI while this object still exists.
        host().skills = &skills;
    }
    void TearDown() override {
        // window points into the UI that the next line destroys, so it is cleared first. The pool
        // is put back only when no window is left that lists it.
        window = nullptr;
        fx.reset();
        ASSERT_TRUE(replace_skill_pool(builtin_skill_pool()));
        reset_skill_kinds();
        WidgetTest::TearDown();
    }

    test::RecordingHost& host() { return dynamic_cast<test::RecordingHost&>(UI::get().host()); }
    // Returns the host's own statistics and not a copy. open_book() hands the same object to the
    // window, which is why a weapon or job set here reaches an open book.
    CharStats& stats() { return host().stats; }
    // The second field is the skill's class and the third its weapon mask. The function returns
    // void because ASSERT_TRUE needs that, so a failure ends this helper but not the test that
    // called it.
    static void custom_pool() {
        ASSERT_TRUE(replace_skill_pool({{CUSTOM_SWORD, 0, SWORD_MASK, 0, 1},
                                        {CUSTOM_BOW, 0, BOW_MASK, 0, 1},
                                        {CUSTOM_BASED, 0, SWORD_MASK, 0, 1},
                                        {CUSTOM_ENDING_12, 0, BOW_MASK, 0, 1},
                                        {PLAIN_ENDING_12, 0, SWORD_MASK, 0, 1}}));
    }
    UISkillBook& open_book() {
        window = fx->state().put<UISkillBook>(stats(), skills);
        return *window;
    }
    // Lists every row of the tab, including those scrolled out of view, so the result does not
    // depend on the offset.
    std::vector<int32_t> row_ids() const {
        std::vector<int32_t> ids;
        for (const auto& row : window->get_rows())
            ids.push_back(row->get_id());
        return ids;
    }
    // Turns a point relative to the window into a screen point from its current position.
    Point<int16_t> at(int16_t x, int16_t y) const { return window->get_position() + Point<int16_t>(x, y); }
    void click(Point<int16_t> cursor) {
        window->send_cursor(true, cursor);
        window->send_cursor(false, cursor);
    }
    // Bytes of the packets sent so far with that opcode.
    std::vector<std::vector<int8_t>> sent(int16_t opcode) const {
        // The low byte is masked because it is signed: unmasked, a byte of 0x80 or more would
        // spread ones over the high byte and the comparison would fail.
        std::vector<std::vector<int8_t>> out;
        for (const auto& packet : fx->host.packets)
            if (packet.size() >= 2 && static_cast<int16_t>((packet[0] & 0xFF) | (packet[1] << 8)) == opcode)
                out.push_back(packet);
        return out;
    }

    std::unique_ptr<test::UIFixture> fx;
    SkillBook skills;
    UISkillBook* window = nullptr;
};

using SkillBookRows = SkillBookTest;

TEST_F(SkillBookRows, AFirstJobWarriorOpensOnTheSecondJobWithItsPaths) {
    open_book();
    // Job 100 is a first job, yet the book opens one tab further on. The title and the three path
    // labels come from the book names of 110, 120 and 130.
    EXPECT_EQ(window->get_tab(), 2);
    EXPECT_EQ(window->get_title().get_text(), "Fighter  (Lv. 30)");
    ASSERT_EQ(window->get_path_labels().size(), 3u);
    EXPECT_EQ(window->get_path_labels()[0].get_text(), "Fighter");
    EXPECT_EQ(window->get_path_labels()[1].get_text(), "Page");
    EXPECT_EQ(window->get_path_labels()[2].get_text(), "Spearman");
}

TEST_F(SkillBookRows, TabsListThePoolAndTheSharedSkillsInKeyOrder) {
    open_book();
    // Eight skills are listed though only 1001004 is learned: a job tab shows what can be learned
    // as well. The beginner tab at the end differs and comes out empty.
    window->change_tab(1);
    EXPECT_EQ(row_ids(), (std::vector<int32_t>{1000000, 1000001, 1000002, 1001003, 1001004, 1001005, 11000000,
                                               15000000}));
    // The second path: its own pool rows interleaved with the skills it
    // shares with the first path, each at its key's place.
    window->change_tab(2);
    window->send_cursor(true, at(-90, 34 + 18 + 5));
    window->send_cursor(false, at(-90, 34 + 18 + 5));
    // The x of -90 lies left of the window, where the path labels are. The y is one label height
    // of 18 below the first label at 34, plus 5 to land inside, which hits the second path.
    EXPECT_EQ(window->get_selected_path(), 1);
    // The knight's skill that the second job of every warrior path lists
    // comes last, by its key.
    EXPECT_EQ(row_ids(), (std::vector<int32_t>{1100000, 1200001, 1100002, 1200003, 1101004, 1201005, 1201006,
                                               1101007, 11101005}));
    // The beginner tab lists only learned beginner skills.
    window->change_tab(0);
    EXPECT_TRUE(row_ids().empty());
}

TEST_F(SkillBookRows, WeaponRequirementTexts) {
    struct Case {
        SkillPoolEntry entry;
        const char* text;
    };
    // In hexadecimal 0x0C03 sets bits 0, 1, 10 and 11 and reads as two kinds, while the wider
    // 0x7C07 is summed up as "Melee". The fourth case has class 1 and reads "Any" in spite of its
    // bow mask. For a custom id the bow bit gives "Bow", and a mask matching no custom class gives
    // an empty text.
    const Case cases[] = {
        {{1001004, 0, 0x7C07, 0, 1}, "Melee"},
        {{1001004, 0, 0x0C03, 0, 1}, "Sword/Axe"},
        {{1001004, 0, 0xFFD8F, 0, 1}, "Any"},
        {{1001004, 1, 0x8000, 0, 1}, "Any"},
        {{10001, 0, 0x8000, 0, 1}, "Bow"},
        {{10001, 0, 0x2, 0, 1}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(weapon_requirement_text(&c.entry), c.text) << c.entry.weapon_mask;
    // A skill without a pool entry has no requirement to show.
    EXPECT_EQ(weapon_requirement_text(nullptr), "Any");

    // A passive (class 4) skill shows no weapon at all.
    ASSERT_TRUE(replace_skill_pool({{LEARNED_ATTACK, 4, 0x8000, 0, 1}}));
    EXPECT_EQ(SkillRow(LEARNED_ATTACK, 1, 145, 0).get_weapon_text().get_text(), "");
    // An attack that does not suit the weapon reads in red.
    ASSERT_TRUE(replace_skill_pool({{LEARNED_ATTACK, 0, 0x0C03, 0, 1}}));
    // Weapon type 145 belongs to bit 15, which 0x0C03 does not set, so the text turns crimson.
    // Type 130 belongs to bit 0, which is set, and the same text stays grey.
    const SkillRow unfit(LEARNED_ATTACK, 1, 145, 0);
    EXPECT_EQ(unfit.get_weapon_text().get_text(), "Sword/Axe");
    EXPECT_EQ(unfit.get_weapon_text().get_color(), Text::CRIMSON);
    EXPECT_EQ(SkillRow(LEARNED_ATTACK, 1, 130, 0).get_weapon_text().get_color(), Text::MEDIUM_GREY);
}

TEST_F(SkillBookRows, CustomModeListsTheClassOfTheWeaponInHand) {
    custom_pool();
    stats().set_weapon_type(145);
    open_book();
    // The tab follows the weapon type set before opening: 145 is a bow, and bows have tab 1.
    EXPECT_EQ(window->get_tab(), 1);
    EXPECT_EQ(row_ids(), (std::vector<int32_t>{CUSTOM_BOW, CUSTOM_ENDING_12}));
    EXPECT_EQ(window->get_title().get_text(), "Bow skills");
    EXPECT_EQ(window->get_weapon_hint().get_text(), "Bow in hand");
    EXPECT_EQ(window->get_weapon_hint().get_color(), Text::NAVY_BLUE);

    // Looking at another class's tab is allowed; the hint then says what is missing instead of
    // what is held.
    window->change_tab(0);
    EXPECT_EQ(row_ids(), (std::vector<int32_t>{CUSTOM_SWORD, CUSTOM_BASED, PLAIN_ENDING_12}));
    EXPECT_EQ(window->get_weapon_hint().get_text(), "Needs a sword in hand");
    EXPECT_EQ(window->get_weapon_hint().get_color(), Text::BROWN);
    // CUSTOM_SWORD is not learned, so its level is 0. The 3 is the number of levels put_levels()
    // wrote.
    EXPECT_EQ(window->get_rows()[0]->get_level_text().get_text(), "Lv 0 / 3");
}

// A row whose weapon mask is 0 fits every weapon; a mask that names weapons
// still marks the others, as the skill check refuses them.
using SkillAnyWeapon = SkillBookTest;

TEST_F(SkillAnyWeapon, TheBookMarksAMaskOfZeroAsFittingEveryWeapon) {
    struct Case {
        uint32_t mask;
        int32_t weapon;
        const char* text;
        Text::Color color;
    };
    // The mask of 0 is tried with four weapon types. The last two cases keep one mask and change
    // only the weapon, so the colour change is due to the weapon.
    const Case cases[] = {
        {0, 130, "Any", Text::MEDIUM_GREY},          {0, 145, "Any", Text::MEDIUM_GREY},
        {0, 147, "Any", Text::MEDIUM_GREY},          {0, 161, "Any", Text::MEDIUM_GREY},
        {SWORD_MASK, 130, "Sword", Text::MEDIUM_GREY}, {SWORD_MASK, 145, "Sword", Text::CRIMSON},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mask) + " with " + std::to_string(c.weapon));
        // The pool and the weapon are set before the book is built, and each case gets a new
        // window.
        ASSERT_TRUE(replace_skill_pool({{LEARNED_ATTACK, skill_class::ATTACK, c.mask, 0, 1}}));
        stats().set_weapon_type(c.weapon);
        open_book();
        // The book opens on the second job's tab, while the only skill in the pool belongs to the
        // first.
        window->change_tab(1);
        ASSERT_EQ(row_ids(), std::vector<int32_t>{LEARNED_ATTACK});
        const Text& weapon = window->get_rows()[0]->get_weapon_text();
        EXPECT_EQ(weapon.get_text(), c.text);
        EXPECT_EQ(weapon.get_color(), c.color);
    }
    // A custom skill with a mask of 0 names no weapon either.
    const SkillPoolEntry custom{CUSTOM_SWORD, skill_class::ATTACK, 0, 0, 1};
    EXPECT_EQ(weapon_requirement_text(&custom), "Any");
}

// In the custom classes' book a skill for every weapon is listed on every
// class's tab, beside that class's own skills.
TEST_F(SkillAnyWeapon, TheCustomBookListsAMaskOfZeroOnEveryClassTab) {
    ASSERT_TRUE(replace_skill_pool({{CUSTOM_SWORD, 0, SWORD_MASK, 0, 1}, {CUSTOM_BOW, 0, 0, 0, 1}}));
    stats().set_weapon_type(130);
    open_book();
    // The bow-named id carries a mask of 0 here. Tab 0 lists it after the sword skill, and the
    // other two tabs list it alone.
    const std::vector<int32_t> expected[] = {{CUSTOM_SWORD, CUSTOM_BOW}, {CUSTOM_BOW}, {CUSTOM_BOW}};
    for (uint16_t tab = 0; tab < 3; ++tab) {
        SCOPED_TRACE(tab);
        window->change_tab(tab);
        EXPECT_EQ(row_ids(), expected[tab]);
    }
}

TEST_F(SkillBookRows, RaisingFollowsLevelsBasesAndTheTwelfthSkillRule) {
    custom_pool();
    stats().set_weapon_type(130);
    open_book();
    // Only built-in skills ending in 0012 are never raised.
    EXPECT_FALSE(window->can_raise(PLAIN_ENDING_12));
    EXPECT_TRUE(window->can_raise(CUSTOM_ENDING_12));
    // A custom skill whose base is not learned is locked.
    EXPECT_FALSE(window->check_required(CUSTOM_BASED));
    // The locked base is the only obstacle: points are available and the skill is still below its
    // last level.
    EXPECT_FALSE(window->can_raise(CUSTOM_BASED));
    // Learning the base at level 1 is enough to unlock the skill that needs it.
    skills.set_skill(CUSTOM_SWORD, 1, 3, 0);
    EXPECT_TRUE(window->check_required(CUSTOM_BASED));
    // At the last level nothing is raised.
    skills.set_skill(CUSTOM_SWORD, 3, 3, 0);
    EXPECT_FALSE(window->can_raise(CUSTOM_SWORD));
}

TEST_F(SkillBookRows, LongNamesAreCutBetweenCharactersToFit) {
    const SkillRow row(LONG_NAMED, 0, 0, 0);
    const std::string& shown = row.get_name().get_text();
    EXPECT_LE(row.get_name().width(), SkillRow::NAME_WIDTH);
    // Guards the subtractions below, which are unsigned and would wrap for a text shorter than the
    // two dots.
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown.substr(shown.size() - 2), "..");
    // Whole three-byte characters before the dots.
    EXPECT_EQ((shown.size() - 2) % 3, 0u);
    // The part before the dots must match the start of the name byte for byte. A cut after k
    // characters leaves 3 * k + 2 bytes in all.
    EXPECT_EQ(wide_name().compare(0, shown.size() - 2, shown, 0, shown.size() - 2), 0);
    EXPECT_EQ(SkillRow(LEARNED_ATTACK, 1, 0, 0).get_name().get_text(), "Power Strike");
}

TEST_F(SkillBookRows, ACustomCooldownCoversTheIcon) {
    custom_pool();
    stats().set_weapon_type(145);
    skills.set_skill(CUSTOM_BOW, 1, 3, 0);
    open_book();
    // Collects the plain boxes whose corner is at the first row's icon, which is where the
    // cooldown cover is drawn. CUSTOM_BOW is first on the bow tab.
    const auto boxes_at_icon = [this] {
        std::vector<test::DrawnQuad> boxes;
        for (const test::DrawnQuad& quad : drawn_pictures())
            if (quad.name == "box" && quad.left_top() == at(13, 95))
                boxes.push_back(quad);
        return boxes;
    };
    // 5 of the 10 are left, so the second box covers 32 * 5 / 10 = 16 pixels in height, over a
    // first box that covers the whole 32 by 32 icon.
    host().cooldowns[CUSTOM_BOW] = 5;
    new_frame();
    window->draw(1.0f);
    std::vector<test::DrawnQuad> boxes = boxes_at_icon();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].width(), 32);
    EXPECT_EQ(boxes[0].height(), 32);
    EXPECT_EQ(boxes[1].height(), 16);

    host().cooldowns[CUSTOM_BOW] = 0;
    new_frame();
    window->draw(1.0f);
    EXPECT_TRUE(boxes_at_icon().empty());
}

using SkillBookWindow = SkillBookTest;

TEST_F(SkillBookWindow, SpButtonsFollowPointsAndLevels) {
    open_book();
    window->change_tab(1);
    // Finds the row of a skill among the four in view and returns the state of the button beside
    // it. The buttons belong to visible places and not to skills, hence the offset. A skill out of
    // view gives NUM_STATES, which matches neither expected state.
    const auto state_of = [this](int32_t id) {
        for (std::size_t r = 0; r < 4; ++r)
            if (window->get_rows()[window->get_offset() + r]->get_id() == id)
                return window->get_button(static_cast<uint16_t>(UISkillBook::BT_SPUP0 + r))->get_state();
        return Button::NUM_STATES;
    };
    window->set_offset(2);  // 1000002, 1001003, 1001004, 1001005
    EXPECT_EQ(state_of(LEARNED_ATTACK), Button::NORMAL);
    // The skill is now at its last level. It stands at index 4 of the list, so an offset of 2
    // keeps it in view on the third visible row.
    skills.set_skill(LEARNED_ATTACK, 3, 3, 0);
    window->update_skills();
    window->set_offset(2);
    EXPECT_EQ(state_of(LEARNED_ATTACK), Button::DISABLED);
    // The level goes back to 1 before the points are taken away, so that the second DISABLED can
    // only be caused by having no points.
    skills.set_skill(LEARNED_ATTACK, 1, 3, 0);
    stats().set_stat(BasicStat::SKILL_POINTS, 0);
    window->update_stat(BasicStat::SKILL_POINTS, 0);
    window->set_offset(2);
    EXPECT_EQ(state_of(LEARNED_ATTACK), Button::DISABLED);
    EXPECT_EQ(window->get_sp_text().get_text(), "0");
}

TEST_F(SkillBookWindow, AClickSendsOneRequestAndAHoldRepeatsUnderTheLock) {
    open_book();
    window->change_tab(1);
    window->set_offset(4);  // row 0 shows 1001004
    const Point<int16_t> button = at(137, 115);
    click(button);
    // The request is ten bytes long, with the skill's id in the last four, low byte first:
    // 0x000F462C is 1001004.
    const auto requests = sent(90);
    ASSERT_EQ(requests.size(), 1u);
    ASSERT_EQ(requests[0].size(), 10u);
    EXPECT_EQ(std::vector<int8_t>(requests[0].begin() + 6, requests[0].end()),
              (std::vector<int8_t>{0x2C, 0x46, 0x0F, 0x00}));  // 1001004
    // Sending a request locks the buttons for a number of steps, so that a further one waits for
    // the answer. update_skills() stands for that answer and clears the lock.
    EXPECT_EQ(window->get_sp_lock(), UISkillBook::SP_LOCK_STEPS);

    // A hold without a click: the mouse is down over the button.
    window->update_skills();
    EXPECT_EQ(window->get_sp_lock(), 0);
    fx->host.packets.clear();
    // The mouse is moved and pressed through the UI and not through the window. The window sees no
    // click, so the requests counted below come from update() noticing the held button.
    UI::get().send_cursor(button);
    UI::get().send_cursor(true);
    std::vector<int32_t> counts;
    window->update();  // takes hold of the button: count 0
    for (int32_t count = 1; count <= 310; ++count) {
        // Comparing the number of packets around each update() tells on which step a request went
        // out.
        const std::size_t before = fx->host.packets.size();
        window->update();
        if (fx->host.packets.size() != before)
            counts.push_back(count);
        if (count == 55)
            window->update_skills();  // the server's answer releases the lock
    }
    // The UI keeps the state of the mouse, so the button is let go before the test ends.
    UI::get().send_cursor(false);
    // The first repeat comes after 50 steps. The answer at step 55 lifts the lock, so the next
    // follows only 10 steps later, at 60. No further answer comes, and from there the requests are
    // 60 or more steps apart.
    EXPECT_EQ(counts, (std::vector<int32_t>{50, 60, 120, 180, 240, 302}));
}

TEST_F(SkillBookWindow, RowsBlanksAndTheSlider) {
    custom_pool();
    stats().set_weapon_type(145);
    open_book();  // two bow rows
    new_frame();
    window->draw(1.0f);
    int blanks = 0;
    for (const std::string& name : drawn_names())
        blanks += name == "skillBlank";
    // Four places are in view and two skills are listed, which leaves two blanks. With nothing to
    // scroll, the slider is off.
    EXPECT_EQ(blanks, 2);
    EXPECT_FALSE(window->get_button(UISkillBook::BT_SPUP0 + 2)->is_active());
    EXPECT_FALSE(window->get_slider().is_enabled());

    // The built-in first-job tab has eight rows: offsets 0 to 4.
    ASSERT_TRUE(replace_skill_pool(builtin_skill_pool()));
    // Changing the tab makes the open window list its rows from the new pool.
    window->change_tab(1);
    EXPECT_TRUE(window->get_slider().is_enabled());
    window->send_scroll(1.0);
    EXPECT_EQ(window->get_offset(), 0);
    // Six steps down from 0 must stop at 4, the last offset that still fills all four places: 8 -
    // 4. The upward scroll before it shows the same limit at the top.
    for (int i = 0; i < 6; ++i)
        window->send_scroll(-1.0);
    EXPECT_EQ(window->get_offset(), 4);
}

TEST_F(SkillBookWindow, PressingOnARowAndMovingOnShowsNoTooltipAndOnlyLearnedActiveSkillsDrag) {
    open_book();
    window->change_tab(1);
    window->set_offset(4);  // 1001004 learned, 1001005 not
    const Point<int16_t> first_row = at(20, 100);
    // Pressing a learned active skill picks up its icon, which the cursor state shows.
    EXPECT_EQ(window->send_cursor(true, first_row), Cursor::CARRYING);
    // The next event, held or not, is not taken as a hover.
    EXPECT_EQ(window->send_cursor(true, at(20, 140)), Cursor::CLICKING);
    window->send_cursor(false, at(20, 140));
    // Makes the UI let go of the icon picked up above, so that the next press is judged by its own
    // row. With an offset of 4, row 4 is the one that was dragged.
    UI::get().clear_dragged_icon(&const_cast<SkillRow&>(*window->get_rows()[4]).get_icon());
    EXPECT_NE(window->send_cursor(true, at(20, 140)), Cursor::CARRYING);  // 1001005 unlearned
    window->send_cursor(false, at(200, 400));
}

TEST_F(SkillBookWindow, DoubleClickUsesOnlyALearnedListedSkill) {
    open_book();
    window->change_tab(1);
    window->set_offset(4);
    window->doubleclick(at(20, 100));         // 1001004
    window->doubleclick(at(20, 140));         // 1001005, unlearned
    // The rows begin at y 93 and are 40 high, so 93 + 160 = 253 is the first point below the four
    // in view.
    window->doubleclick(at(20, 93 + 40 * 4));  // below the rows
    EXPECT_EQ(fx->host.moves_used, (std::vector<int32_t>{LEARNED_ATTACK}));
}

TEST_F(SkillBookWindow, TabCyclesTheModesTabsAndEscapeCloses) {
    open_book();
    window->change_tab(0);
    std::vector<uint16_t> tabs;
    // The job book has tabs 0 to 4, so the fifth press wraps round to 0. The custom book has three
    // and wraps on the third press.
    for (int i = 0; i < 5; ++i) {
        window->send_key(KeyAction::TAB, true, false);
        tabs.push_back(window->get_tab());
    }
    EXPECT_EQ(tabs, (std::vector<uint16_t>{1, 2, 3, 4, 0}));

    custom_pool();
    // The window was built with the built-in pool; this call makes it notice the new mode and its
    // smaller number of tabs.
    window->update_skills();
    window->change_tab(0);
    tabs.clear();
    for (int i = 0; i < 3; ++i) {
        window->send_key(KeyAction::TAB, true, false);
        tabs.push_back(window->get_tab());
    }
    EXPECT_EQ(tabs, (std::vector<uint16_t>{1, 2, 0}));

    window->send_key(0, true, true);
    EXPECT_FALSE(window->is_active());

    // With the macro panel's name field focused, Escape still closes.
    window->make_active();
    window->set_macro_panel(true);
    ASSERT_EQ(UI::get().get_focused_textfield(), &window->get_name_field());
    // The key goes to the focused text field, which has to pass it on for the window to close.
    window->get_name_field().send_key(KeyType::ACTION, KeyAction::ESCAPE, true);
    EXPECT_FALSE(window->is_active());
}

TEST_F(SkillBookWindow, ACustomWeaponChangeRebuildsOnTheNextStepKeepingTheOffset) {
    // Eight skills that suit both sword and bow give the tab enough rows to scroll by two.
    std::vector<SkillPoolEntry> pool;
    for (int32_t i = 0; i < 8; ++i)
        pool.push_back({10100 + i, 0, SWORD_MASK | BOW_MASK, 0, 1});
    ASSERT_TRUE(replace_skill_pool(pool));
    stats().set_weapon_type(130);
    open_book();
    window->send_scroll(-1.0);
    window->send_scroll(-1.0);
    ASSERT_EQ(window->get_offset(), 2);
    // Type 140 is another sword, so the rows stay the same and an offset of 2 is still valid. No
    // update_skills() is called: update() has to notice the change by itself.
    stats().set_weapon_type(140);
    window->update();
    EXPECT_EQ(window->get_offset(), 2);
    EXPECT_EQ(window->get_weapon_hint().get_text(), "Sword in hand");
}

TEST_F(SkillBookWindow, ARebuildDuringADragLeavesNoIconBehind) {
    // The real game state, which carries a dragged icon and draws it.
    host().game_state = [] {
        return std::make_unique<UIStateGame>(std::span<const UIStateGame::StartWindow>{});
    };
    // Builds the game state through the factory set above. The window is then placed in that
    // state, not in the fixture's, so the UI's own cursor calls reach it.
    UI::get().change_state(1);
    window = UI::get().emplace<UISkillBook>(stats(), skills);
    ASSERT_NE(window, nullptr);
    window->change_tab(1);
    window->set_offset(4);
    UI::get().send_cursor(at(20, 100));
    UI::get().send_cursor(true);
    ASSERT_EQ(UI::get().get_cursor().get_state(), Cursor::CARRYING);
    // The server's answer rebuilds the rows while the icon is carried; the
    // UI must not keep the destroyed icon (ASan watches the draw and drop).
    window->update_skills();
    UI::get().draw(1.0f);
    // Moves away from the window and drops, so the release also runs after the rows have been
    // rebuilt.
    UI::get().send_cursor(at(400, 400));
    UI::get().send_cursor(false);
}

TEST_F(SkillBookWindow, ClosingWithTheNameFieldFocusedGivesTheKeyboardBack) {
    open_book();
    window->set_macro_panel(true);
    ASSERT_EQ(UI::get().get_focused_textfield(), &window->get_name_field());
    // Hiding the window has to release the focus; otherwise typed keys would still go to a field
    // nobody sees.
    window->button_pressed(UISkillBook::BT_CLOSE);
    EXPECT_EQ(UI::get().get_focused_textfield(), nullptr);
    // The macro panel stays open while the window is hidden, so showing the window again returns
    // the focus to its name field. Hiding it by toggling must release the focus just as the close
    // button does.
    window->toggle_active();
    EXPECT_EQ(UI::get().get_focused_textfield(), &window->get_name_field());
    window->toggle_active();
    EXPECT_EQ(UI::get().get_focused_textfield(), nullptr);
}

using SkillMacros = SkillBookTest;

TEST_F(SkillMacros, DroppingASkillFillsACellAndSelectsItsMacro) {
    open_book();
    window->set_macro_panel(true);
    const Icon learned(std::make_unique<UISkillBook::SkillIcon>(LEARNED_ATTACK), Texture(), -1);
    const Icon passive(std::make_unique<UISkillBook::SkillIcon>(1000000), Texture(), -1);
    // The test needs a skill that is passive according to its data; this stops it early if that
    // does not hold.
    ASSERT_TRUE(SkillData::get(1000000).is_passive());
    // Written with the namespace because the plain name means the test suite at this place.
    pq::SkillMacros& macros = host().macros;

    // A return of true means the drop is finished, not that the cell was filled: a passive skill
    // is refused and the cell stays 0. A drop beside the window returns true too and changes
    // nothing.
    EXPECT_TRUE(window->send_icon(passive, window->get_position() + window->macro_cell(2, 3) + Point<int16_t>(5, 5)));
    EXPECT_EQ(macros.get(2)->skills[3], 0);
    EXPECT_TRUE(window->send_icon(learned, at(-50, -50)));
    EXPECT_EQ(window->get_selected_macro(), 0);
    window->send_icon(learned, window->get_position() + window->macro_cell(2, 3) + Point<int16_t>(5, 5));
    EXPECT_EQ(macros.get(2)->skills[3], LEARNED_ATTACK);
    EXPECT_EQ(window->get_selected_macro(), 2);

    // A filled cell of another macro only selects it; a second click clears it.
    macros.get(4)->skills[0] = LEARNED_ATTACK;
    const Point<int16_t> cell = window->get_position() + window->macro_cell(4, 0) + Point<int16_t>(5, 5);
    // Macro 2 is selected at this point, so the first click on a cell of macro 4 moves the
    // selection and keeps the skill.
    click(cell);
    EXPECT_EQ(window->get_selected_macro(), 4);
    EXPECT_EQ(macros.get(4)->skills[0], LEARNED_ATTACK);
    click(cell);
    EXPECT_EQ(macros.get(4)->skills[0], 0);
}

TEST_F(SkillMacros, TypedNamesSurviveReselectionAndSaveSendsAllFive) {
    open_book();
    window->set_macro_panel(true);
    Textfield& field = window->get_name_field();
    // Thirteen characters are typed and the field takes twelve, so the final "r" is lost.
    for (char c : std::string("Thirteen char"))
        field.send_char(static_cast<uint32_t>(c));
    EXPECT_EQ(field.get_text(), "Thirteen cha");
    // The typed name must be stored when the selection changes, before the field shows the next
    // macro's name; going back to macro 0 brings it up again.
    window->select_macro(1);
    EXPECT_EQ(field.get_text(), "");
    window->select_macro(0);
    EXPECT_EQ(field.get_text(), "Thirteen cha");
    host().macros.get(1)->skills = {LEARNED_ATTACK, 0, 0, 0, 0, 0};
    host().macros.get(1)->shout = true;

    // The macro panel is attached to the right edge of the book, so its points start one
    // background width further right.
    const Point<int16_t> panel = window->get_position() + Point<int16_t>(window->background_size().x(), 0);
    click(panel + Point<int16_t>(60, 285));
    EXPECT_FALSE(window->is_macro_panel_open());
    const auto saves = sent(110);
    ASSERT_EQ(saves.size(), 1u);
    // The opcode 110 in two bytes, then the number of macros.
    std::vector<int8_t> expected = {110, 0, 5};
    const auto put_int = [&expected](int32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            expected.push_back(static_cast<int8_t>((value >> shift) & 0xFF));
    };
    // Each macro is a two-byte name length, the name, one byte for the shout and six skill ids of
    // four bytes. Empty macros are sent as well, so the packet has 3 + 5 * 27 + 12 = 150 bytes.
    for (int32_t i = 0; i < 5; ++i) {
        const std::string name = i == 0 ? "Thirteen cha" : "";
        expected.push_back(static_cast<int8_t>(name.size()));
        expected.push_back(0);
        expected.insert(expected.end(), name.begin(), name.end());
        expected.push_back(i == 1 ? 1 : 0);
        for (int32_t cell = 0; cell < 6; ++cell)
            put_int(i == 1 && cell == 0 ? LEARNED_ATTACK : 0);
    }
    EXPECT_EQ(saves[0], expected);
}

TEST_F(SkillMacros, UsingAMacroQueuesItsFilledCellsAndIgnoresBadIndexes) {
    pq::SkillMacros macros;
    // Empty cells lie between the two skills and after them. The queue must skip these, because
    // take_next() uses 0 to say that nothing is left.
    macros.set(1, "Go!", false, {1001004, 0, 1001005, 0, 0, 0});
    macros.use(1);
    EXPECT_EQ(macros.take_next(), 1001004);
    EXPECT_EQ(macros.take_next(), 1001005);
    EXPECT_EQ(macros.take_next(), 0);
    macros.use(1);
    // Valid indexes run from 0 to 4. Using 7 or -1 adds nothing, so the queue keeps the two skills
    // of macro 1, and set(5) stores nothing.
    macros.use(7);
    macros.use(-1);
    EXPECT_EQ(macros.get_queue().size(), 2u);
    macros.set(5, "x", true, {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(macros.get(5), nullptr);
    // Clears the queue and the macros themselves, names included.
    macros.clear();
    EXPECT_FALSE(macros.has_queued());
    EXPECT_EQ(macros.get(1)->name, "");
}

TEST_F(SkillMacros, ClosingThePanelWithItsButtonForgetsTheTypedName) {
    open_book();
    host().macros.set(0, "Stored", false, {});
    window->set_macro_panel(true);
    window->get_name_field().send_char('!');
    EXPECT_EQ(window->get_name_field().get_text(), "Stored!");
    // Closing the panel with its button drops the edit, unlike changing the selection, which keeps
    // it. Reopening therefore shows the stored name again.
    window->button_pressed(UISkillBook::BT_MACRO);
    EXPECT_EQ(window->get_dimension(), window->background_size());
    window->button_pressed(UISkillBook::BT_MACRO);
    EXPECT_EQ(window->get_name_field().get_text(), "Stored");
    // The open panel adds its width to the window and sets the height; closed, the window is just
    // as large as its background.
    EXPECT_EQ(window->get_dimension().x(), window->background_size().x() + UISkillBook::PANEL_WIDTH);
    EXPECT_EQ(window->get_dimension().y(), UISkillBook::PANEL_HEIGHT);
}

}  // namespace pq::skill_book_test

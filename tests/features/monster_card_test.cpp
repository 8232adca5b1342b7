// The monster card: its rows read from the monster's record, the boss badge
// and notes, drop lines, defence notes, number texts, its place beside the
// cursor, its opening by a double click and its hiding on a map change.
#include "monster_windows_fixture.h"

#include "character/player/skill_pool.h"
#include "features/monster_card/ui_monster_card.h"
#include "ui/framework/ui_state_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pq::test {
namespace {

// The records are written under the id with a leading zero to seven digits, so 100300 is
// "0100300.img". CARD_MISSING has no record.
constexpr int32_t CARD_BOSS_NO_BADGE = 100300;
constexpr int32_t CARD_BOSS = 100100;
constexpr int32_t CARD_PLAIN = 100200;
constexpr int32_t CARD_HOSTILE = 100400;
constexpr int32_t CARD_MISSING = 9999999;

// Writes the notes as children "0" to count - 1, each with its own number in the text, so a test
// can tell which ones were shown and in what order.
void card_notes(NxWriter::Node& boss, int count) {
    for (int i = 0; i < count; ++i)
        boss[std::to_string(i)] = "Note " + std::to_string(i);
}

class MonsterCard : public MonsterWindowTest {
protected:
    // Fields left out here are meant to be missing: the card shows them as 0.
    void write_mobs(NxWriter& mobs) override {
        NxWriter::Node& quiet = mobs.root()["0100300.img"]["info"];
        quiet["boss"] = int64_t{1};
        quiet["level"] = int64_t{40};
        // The record is flagged as a boss, so its notes are shown, although no badge is expected
        // for it.
        card_notes(quiet["card"]["boss"], 2);

        NxWriter::Node& boss = mobs.root()["0100100.img"]["info"];
        boss["boss"] = int64_t{1};
        boss["level"] = int64_t{55};
        boss["maxHP"] = int64_t{1234567};
        // These two defences come back in the expected notes of several tests, 300 as "hits lose
        // 150-180" and 98 as "magic loses 49-59". Change them and those texts must follow.
        boss["PDDamage"] = int64_t{300};
        boss["MDDamage"] = int64_t{98};
        boss["exp"] = int64_t{4500};
        boss["card"]["attack"]["0"]["damage"] = int64_t{1500};
        boss["card"]["attack"]["0"]["kind"] = "fire";
        // Three children, read as 0 to 2: "1" is missing and skipped, "3"
        // lies beyond the count.
        boss["card"]["attack"]["2"]["damage"] = int64_t{2200};
        // A number where a text is expected: the attack keeps its value but gets no label.
        boss["card"]["attack"]["2"]["kind"] = int64_t{7};
        boss["card"]["attack"]["3"]["damage"] = int64_t{9999};
        // Five notes, of which the card shows the first three.
        card_notes(boss["card"]["boss"], 5);

        NxWriter::Node& plain = mobs.root()["0100200.img"]["info"];
        plain["level"] = int64_t{12};
        plain["maxHP"] = int64_t{-1234};
        plain["PADamage"] = int64_t{80};
        // Notes on a monster without the boss flag, to prove that the flag and not the notes opens
        // the band.
        card_notes(plain["card"]["boss"], 2);
        NxWriter::Node& drops = plain["card"]["drops"];
        // One child for each way a drop line can be read: plain, indented by two leading spaces,
        // indented but blank, empty, a number, and plain again. The last one shows by its height
        // how much room the others took.
        drops["0"] = "Gold";
        drops["1"] = "  Herbs";
        drops["2"] = "  ";
        drops["3"] = "";
        drops["4"] = int64_t{5};
        drops["5"] = "Shell";

        NxWriter::Node& hostile = mobs.root()["0100400.img"]["info"];
        // The lowest 32-bit value, whose positive counterpart does not fit 32 bits, so a plain
        // 32-bit negation would fail on it.
        hostile["maxHP"] = int64_t{INT32_MIN};
        // 2^40 does not fit 32 bits; the card shows 2,147,483,647 for it.
        hostile["exp"] = int64_t{1} << 40;
    }

    // Replaces the card of the previous call and destroys it. References and row pointers taken
    // from that card must not be used afterwards.
    UIMonsterCard& open_card(int32_t id, Point<int16_t> cursor = {400, 300}) {
        card = std::make_unique<UIMonsterCard>(id, "Mob " + std::to_string(id), cursor);
        return *card;
    }
    // The rows as "x,y text".
    std::vector<std::string> row_lines() const {
        // Positions are relative to the card, not to the screen, so the lines are the same
        // wherever the card opens.
        std::vector<std::string> out;
        for (const CardRow& row : card->get_rows())
            out.push_back(std::to_string(row.position.x()) + "," + std::to_string(row.position.y()) + " " +
                          row.text.get_text());
        return out;
    }
    // The first row with exactly this text, or null. The pointer leads into the open card's rows
    // and is good only until the card is built again or replaced.
    const CardRow* row_with(const std::string& text) const {
        for (const CardRow& row : card->get_rows())
            if (row.text.get_text() == text)
                return &row;
        return nullptr;
    }

    std::unique_ptr<UIMonsterCard> card;
};

TEST_F(MonsterCard, BossBadgeAndNotesBand) {
    // The band grows by 16 a note over a base of 10: two notes give 42 and three give 58.
    // CARD_PLAIN's 42 is not compared, as the loop moves on once it finds no notes expected.
    const struct {
        int32_t id;
        bool badge;
        int16_t band_height;
        std::vector<std::string> notes;
    } cases[] = {
        {CARD_BOSS_NO_BADGE, false, 42, {"Note 0", "Note 1"}},
        {CARD_BOSS, true, 58, {"Note 0", "Note 1", "Note 2"}},
        {CARD_PLAIN, false, 42, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        UIMonsterCard& shown = open_card(c.id);
        EXPECT_EQ(shown.shows_badge(), c.badge);
        std::vector<std::string> notes;
        // Rows carry no kind, so the notes are told apart by their colour.
        for (const CardRow& row : shown.get_rows())
            if (row.text.get_color() == Text::DEEP_BROWN)
                notes.push_back(row.text.get_text());
        EXPECT_EQ(notes, c.notes);
        if (c.notes.empty()) {
            EXPECT_EQ(shown.get_band_y(), -1) << "notes of a monster that is no boss are not shown";
            continue;
        }
        EXPECT_EQ(shown.get_band_height(), c.band_height);
        // The band is the last thing on the card; 12 pixels of margin follow it.
        EXPECT_EQ(shown.get_dimension().y(), shown.get_band_y() + c.band_height + 12);
    }
    UIMonsterCard& boss = open_card(CARD_BOSS);
    // The badge is placed from the right: it starts 24 pixels plus the level text's width left of
    // x 238, so a longer level pushes it further left.
    EXPECT_EQ(boss.get_badge_x(), 238 - boss.get_level_text().width() - 24);
    EXPECT_EQ(boss.get_level_text().get_text(), "Lv 55");
}

TEST_F(MonsterCard, RowsOfAnAttackListAndDefenceNotes) {
    open_card(CARD_BOSS);
    std::vector<std::string> texts;
    for (const CardRow& row : card->get_rows())
        texts.push_back(row.text.get_text());
    // Rows follow each other as label, value and, where there is one, note. The second attack adds
    // a value only, which is why the defence labels stand at 6 and 9 and the EXP value at 13.
    EXPECT_EQ(texts[0], "Max HP");
    EXPECT_EQ(texts[1], "1,234,567");
    EXPECT_EQ(texts[2], "Attack");
    EXPECT_EQ(texts[3], "1,500");
    EXPECT_EQ(texts[4], "fire");
    EXPECT_EQ(texts[5], "2,200") << "the second attack has no label; its kind is no text";
    EXPECT_EQ(texts[6], "Weapon def");
    EXPECT_EQ(texts[7], "300");
    // Half of 300 is 150 and 0.6 of it is 180.
    EXPECT_EQ(texts[8], "hits lose 150-180");
    EXPECT_EQ(texts[10], "98");
    EXPECT_EQ(texts[11], "magic loses 49-59");
    EXPECT_EQ(texts[13], "4,500");

    const CardRow* value = row_with("1,500");
    const CardRow* note = row_with("fire");
    ASSERT_TRUE(value && note);
    // A value sits one pixel higher than the label and note of its line, 47 against 48.
    EXPECT_EQ(value->position, Point<int16_t>(96, 47));
    // The note starts 6 pixels behind the value: 96 + width + 6.
    EXPECT_EQ(note->position, Point<int16_t>(static_cast<int16_t>(value->text.width() + 102), 48));
    ASSERT_NE(row_with("2,200"), nullptr);
    // Each further attack takes a line of its own, 16 below the one before: 47 + 16 = 63.
    EXPECT_EQ(row_with("2,200")->position.y(), 63);
    EXPECT_EQ(row_with("9,999"), nullptr);
    // Max HP, two attacks and two defences are five lines, so EXP is the sixth, at 112.
    EXPECT_EQ(row_with("EXP")->position.y(), 32 + 5 * 16);
}

TEST_F(MonsterCard, DropLinesAreIndentedOrPlainAndEmptyOnesAddNothing) {
    UIMonsterCard& shown = open_card(CARD_PLAIN);
    // Max HP, the touch attack, two defences and EXP take five lines from 32.
    const int16_t drops_top = 32 + 5 * 16;
    // With drops_top at 112 the dividing line lies at 115, the heading at 120 and the first drop
    // at 137.
    EXPECT_EQ(shown.get_line_y(), drops_top + 3);
    ASSERT_NE(row_with("Drops"), nullptr);
    EXPECT_EQ(row_with("Drops")->position, Point<int16_t>(14, drops_top + 8));

    const CardRow* gold = row_with("Gold");
    const CardRow* herbs = row_with("Herbs");
    const CardRow* shell = row_with("Shell");
    ASSERT_TRUE(gold && herbs && shell);
    EXPECT_EQ(gold->position, Point<int16_t>(22, drops_top + 25));
    EXPECT_EQ(gold->text.get_color(), Text::DARK_SLATE);
    // A drop takes its text height plus 3, but at least 16, so the next position has to be worked
    // out from the font and cannot be a fixed number.
    const int16_t gold_step = std::max<int16_t>(static_cast<int16_t>(gold->text.height() + 3), 16);
    // The two leading spaces are cut from the text and turned into an indent of 12 pixels, from x
    // 22 to 34, and a paler colour.
    EXPECT_EQ(herbs->position, Point<int16_t>(34, drops_top + 25 + gold_step));
    EXPECT_EQ(herbs->text.get_color(), Text::DIM_GREY);
    const int16_t herbs_step = std::max<int16_t>(static_cast<int16_t>(herbs->text.height() + 3), 16);
    // Two spaces alone: an empty indented row that still moves y by 16; the
    // empty text and the number add nothing.
    const int16_t blank_y = static_cast<int16_t>(herbs->position.y() + herbs_step);
    const std::vector<std::string> lines = row_lines();
    // The row's text is empty, so its line ends right after the space that row_lines() puts behind
    // the position.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "34," + std::to_string(blank_y) + " "), lines.end());
    // Shell follows the blank row by a single step of 16, which shows that the empty text and the
    // number between them took no room.
    EXPECT_EQ(shell->position, Point<int16_t>(22, blank_y + 16));
}

TEST_F(MonsterCard, NumbersAndDefenceNotes) {
    // The groups of three count from the right and the sign is no digit: 999 stays as it is and
    // -1234 becomes "-1,234".
    const struct {
        int64_t n;
        const char* text;
    } numbers[] = {{0, "0"}, {999, "999"}, {1000, "1,000"}, {-1234, "-1,234"}, {1234567, "1,234,567"},
                   {INT32_MIN, "-2,147,483,648"}, {INT32_MAX, "2,147,483,647"}};
    for (const auto& c : numbers)
        EXPECT_EQ(UIMonsterCard::format_number(c.n), c.text);

    using Rule = UIMonsterCard::DefenceRule;
    // Under SHARE a hit keeps 100 / (d + 100), told to the nearest 5%: 50 gives 66.7, shown as 65,
    // and 1 gives 99, shown as 100. 98, 100 and 102 all land on 50 and read "half". The largest
    // defence leaves almost nothing and still reads 5%. Under SUBTRACTED, 3 gives 1.5 and 1.8,
    // both rounded to 2, so one number replaces the range. Zero and below give no note.
    const struct {
        int32_t defence;
        bool magic;
        Rule rule;
        const char* note;
    } defences[] = {
        {0, false, Rule::SHARE, ""},
        {-5, true, Rule::SHARE, ""},
        {98, false, Rule::SHARE, "hits do half"},
        {100, true, Rule::SHARE, "magic does half"},
        {102, true, Rule::SHARE, "magic does half"},
        {300, false, Rule::SHARE, "hits do about 25%"},
        {1, true, Rule::SHARE, "magic does about 100%"},
        {50, false, Rule::SHARE, "hits do about 65%"},
        {INT32_MAX, false, Rule::SHARE, "hits do about 5%"},
        // Half the defence off the top of a hit's range, 0.6 of it off the
        // bottom, rounded.
        {0, false, Rule::SUBTRACTED, ""},
        {-5, true, Rule::SUBTRACTED, ""},
        {1, false, Rule::SUBTRACTED, "hits lose 1"},
        {3, true, Rule::SUBTRACTED, "magic loses 2"},
        {300, false, Rule::SUBTRACTED, "hits lose 150-180"},
        {98, true, Rule::SUBTRACTED, "magic loses 49-59"},
        {INT32_MAX, false, Rule::SUBTRACTED, "hits lose 1,073,741,824-1,288,490,188"},
    };
    for (const auto& c : defences)
        EXPECT_EQ(UIMonsterCard::describe_defence(c.defence, c.magic, c.rule), c.note) << c.defence;

    // The same extremes again, this time read from a record, so the path from the data to the row
    // is covered as well as the formatting.
    open_card(CARD_PLAIN);
    EXPECT_NE(row_with("-1,234"), nullptr);
    open_card(CARD_HOSTILE);
    EXPECT_NE(row_with("-2,147,483,648"), nullptr);
    EXPECT_NE(row_with("2,147,483,647"), nullptr) << "an EXP beyond 32 bits is kept to the largest";
}

TEST_F(MonsterCard, AMissingRecordOpensWithZeros) {
    UIMonsterCard& shown = open_card(CARD_MISSING);
    const std::vector<std::string> lines = row_lines();
    // Guards the read of lines[4] in the comparison below.
    ASSERT_GT(lines.size(), 4u);
    // The note at index 4 stands behind the value, so its x depends on the font's width for "0".
    // It is therefore compared with itself here, and its text is checked on its own below.
    EXPECT_EQ(lines, (std::vector<std::string>{"14,32 Max HP", "96,31 0", "14,48 Attack", "96,47 0",
                                                     lines[4], "14,64 Weapon def", "96,63 0", "14,80 Magic def",
                                                     "96,79 0", "14,96 EXP", "96,95 0"}));
    // Without an attack list the card has a single attack line, marked "touch".
    EXPECT_EQ(shown.get_rows()[4].text.get_text(), "touch");
    // Five lines of 16 from y 32, then the margin of 12: 124 in all.
    EXPECT_EQ(shown.get_dimension(), Point<int16_t>(272, 32 + 5 * 16 + 12));
    // A line_y of 0 means no drops and a band_y of -1 no notes; neither is a real position here.
    EXPECT_EQ(shown.get_line_y(), 0);
    EXPECT_EQ(shown.get_band_y(), -1);
    EXPECT_FALSE(shown.shows_badge());
    EXPECT_EQ(shown.get_level_text().get_text(), "Lv 0");

    // Built again over a boss, a monster with drops, then the missing record: the
    // card is the missing record's alone.
    shown.build(CARD_BOSS, "Golem");
    shown.build(CARD_PLAIN, "Snail");
    shown.build(CARD_MISSING, "Mob 9999999");
    EXPECT_EQ(row_lines(), lines);
    EXPECT_EQ(shown.get_line_y(), 0);
    EXPECT_EQ(shown.get_band_y(), -1);
}

TEST_F(MonsterCard, OpensBesideTheCursorAndStaysOnTheScreen) {
    const Point<int16_t> screen = ui_screen_size();
    // The height is measured from a real card, since the card is centred on the cursor by half of
    // it.
    const int16_t h = open_card(CARD_MISSING).get_dimension().y();
    // At (400, 300) the card starts 28 right of the cursor, at 428. Near the right edge it flips
    // and its right side ends 28 left of the cursor. For (-50, 0) both results would be negative,
    // x being -50 + 28 = -22, and each is brought up to 4.
    const struct {
        const char* what;
        Point<int16_t> cursor;
        Point<int16_t> at;
    } cases[] = {
        {"right of the cursor", {400, 300}, {428, static_cast<int16_t>(300 - h / 2)}},
        {"left near the right edge", {static_cast<int16_t>(screen.x() - 100), 300},
         {static_cast<int16_t>(screen.x() - 100 - 272 - 28), static_cast<int16_t>(300 - h / 2)}},
        {"4 above the bottom", {400, static_cast<int16_t>(screen.y() - 5)},
         {428, static_cast<int16_t>(screen.y() - h - 4)}},
        {"4 inside the top-left corner", {-50, 0}, {4, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(open_card(CARD_MISSING, c.cursor).get_position(), c.at);
    }
}

TEST_F(MonsterCard, AMapChangeCloseOrEscapeHidesIt) {
    // The host's map number must be set before the card opens, because update() hides the card
    // once the number differs from the one it opened on.
    recording_host().map = 100000000;
    UIMonsterCard& shown = open_card(CARD_BOSS);
    shown.update();
    EXPECT_TRUE(shown.is_active());
    recording_host().map = 100000001;
    shown.update();
    EXPECT_FALSE(shown.is_active());

    UIMonsterCard& other = open_card(CARD_BOSS);
    other.button_pressed(UIMonsterCard::BT_CLOSE);
    EXPECT_FALSE(other.is_active());
    UIMonsterCard& third = open_card(CARD_BOSS);
    // Letting Escape go does nothing; only the press hides the card.
    third.send_key(0, false, true);
    EXPECT_TRUE(third.is_active());
    third.send_key(0, true, true);
    EXPECT_FALSE(third.is_active());
}

// The game state's double click on a monster where no window lies.
class CardMobHost : public RecordingHost {
public:
    using RecordingHost::RecordingHost;
    // Answers with whatever the test put in `mob`, wherever the point lies. An empty optional
    // stands for no monster there.
    std::optional<StageMob> find_mob_at(Point<int16_t>) override { return mob; }
    std::optional<StageMob> mob;
};

TEST_F(MonsterCard, ADoubleClickOnAMonsterOpensANewCardAndAClickElsewhereHidesIt) {
    auto made = std::make_unique<CardMobHost>(host());
    // Set before change_state(), so that it is in place when the game state is needed. The empty
    // span means no start windows, which leaves the screen free for clicks on monsters.
    made->game_state = [] { return std::make_unique<UIStateGame>(std::span<const UIStateGame::StartWindow>()); };
    // Taken before the host is moved into the UI. The move hands over the pointer and not the
    // object, so the reference holds for as long as the UI keeps this host.
    CardMobHost& mobs = *made;
    UI::get().set_host(std::move(made));
    UI::get().change_state(1);

    // The double click carries no position of its own; it acts where the cursor was last sent.
    UI::get().send_cursor(Point<int16_t>(300, 300));
    UI::get().doubleclick();
    EXPECT_EQ(UI::get().get_element<UIMonsterCard>(), nullptr) << "no monster there";

    mobs.mob = StageMob{CARD_BOSS, "Stone Golem"};
    UI::get().doubleclick();
    UIMonsterCard* first = UI::get().get_element<UIMonsterCard>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->get_name_text().get_text(), "Stone Golem");
    // 28 right of the cursor at 300.
    EXPECT_EQ(first->get_position().x(), 328);

    mobs.mob = StageMob{CARD_PLAIN, "Snail"};
    // The first card covers x 328 to 600, so at x 100 the double click falls beside it and reaches
    // the monster.
    UI::get().send_cursor(Point<int16_t>(100, 600));
    UI::get().doubleclick();
    // The card is looked up again, as the pointer to the first one may no longer be good.
    UIMonsterCard* second = UI::get().get_element<UIMonsterCard>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->get_name_text().get_text(), "Snail");
    EXPECT_TRUE(second->is_active());

    // The second card opened at x 128 and is 272 wide, so x 1000 is clear of it. A press and
    // release there is the click elsewhere that hides it.
    UI::get().send_cursor(Point<int16_t>(1000, 100));
    UI::get().send_cursor(true);
    UI::get().send_cursor(false);
    EXPECT_FALSE(second->is_active());
}

// The card a double click opens tells what the damage roll does with the
// monster's defences: in the custom-class mode a hit keeps 100 / (d + 100)
// of itself, otherwise half to 0.6 of the defence comes off each hit; a
// monster of a monster battle rolls with its defences capped at 20.
class MonsterCardShare : public MonsterCard {
protected:
    // The skill pool is shared by the whole program. Left in custom-class mode it would change the
    // defence notes of every card test that runs later.
    void TearDown() override {
        get_skill_pool() = builtin_skill_pool();
        MonsterCard::TearDown();
    }
};

TEST_F(MonsterCardShare, TheDefenceRowsSayWhatTheRollDoesInEachMode) {
    auto made = std::make_unique<CardMobHost>(host());
    made->game_state = [] { return std::make_unique<UIStateGame>(std::span<const UIStateGame::StartWindow>()); };
    CardMobHost& mobs = *made;
    UI::get().set_host(std::move(made));
    UI::get().change_state(1);
    UI::get().send_cursor(Point<int16_t>(300, 300));

    // The boss's record holds weapon defence 300 and magic defence 98.
    const struct {
        // The cap comes before the rule: in a battle 300 and 98 both become 20, and the value
        // shown is the capped one. Subtracted, that is 10 to 12; as a share, 100 / 120 = 83.3%,
        // told as 85%.
        const char* what;
        bool custom_mode;
        bool battle;
        const char* weapon;
        const char* weapon_note;
        const char* magic;
        const char* magic_note;
    } cases[] = {
        {"subtracted", false, false, "300", "hits lose 150-180", "98", "magic loses 49-59"},
        {"subtracted, capped", false, true, "20", "hits lose 10-12", "20", "magic loses 10-12"},
        {"a share", true, false, "300", "hits do about 25%", "98", "magic does half"},
        {"a share, capped", true, true, "20", "hits do about 85%", "20", "magic does about 85%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the built-in pool, so a custom pool from the case before cannot
        // linger.
        get_skill_pool() = builtin_skill_pool();
        if (c.custom_mode)
            get_skill_pool() = {SkillPoolEntry{10000, 0, 0, 0, 1}};
        // The mode follows from the pool's contents. Checking it here keeps a wrong pool from
        // looking like a wrong note.
        ASSERT_EQ(is_custom_class_mode(), c.custom_mode);
        // The third field marks a monster of a monster battle.
        mobs.mob = StageMob{CARD_BOSS, "Stone Golem", c.battle};
        // The card of the previous case is still open, but it starts at x 328, so the cursor at
        // 300 stays clear of it and each double click reaches the monster.
        UI::get().doubleclick();
        UIMonsterCard* shown = UI::get().get_element<UIMonsterCard>();
        ASSERT_NE(shown, nullptr);
        std::vector<std::string> texts;
        for (const CardRow& row : shown->get_rows())
            texts.push_back(row.text.get_text());
        // Row 11 is the highest index read below.
        ASSERT_GT(texts.size(), 11u);
        EXPECT_EQ(texts[6], "Weapon def");
        EXPECT_EQ(texts[7], c.weapon);
        EXPECT_EQ(texts[8], c.weapon_note);
        EXPECT_EQ(texts[9], "Magic def");
        EXPECT_EQ(texts[10], c.magic);
        EXPECT_EQ(texts[11], c.magic_note);
        // Each note keeps to its own line.
        for (size_t note : {size_t{8}, size_t{11}})
            EXPECT_EQ(shown->get_rows()[note].text.height(), shown->get_rows()[note - 2].text.height()) << texts[note];
    }
}

}  // namespace
}  // namespace pq::test

// QuickBar.txt: which skill and item keys the status bar's quick slots show,
// per character, with the defaults when the file says nothing.
#include "ui/windows/keys/quick_bar_layout.h"

#include "../../../support/app_temp_dir.h"
#include "../../../support/key_config_archives.h"

#include "ui/widgets/key_mapping.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace pq {
// Named, not anonymous: the test files compile in batches.
namespace quick_bar_file_cases {

using namespace test::key_items;

constexpr int32_t SKILL = static_cast<int32_t>(KeyType::SKILL);
constexpr int32_t ITEM = static_cast<int32_t>(KeyType::ITEM);
constexpr int32_t PLAYER = 101;

class QuickBarFile : public ::testing::Test {
protected:
    void SetUp() override {
        test::use_key_config_archives();
        reset_quick_bar_layout();
    }
    void TearDown() override { reset_quick_bar_layout(); }

    static void write(const std::string& text) { test::write_file(QUICK_BAR_FILE, text); }
    static std::string read() { return test::read_file(QUICK_BAR_FILE); }

    test::AppTempDir dir;
};

TEST_F(QuickBarFile, WithoutAFilePotionsAndSkillsWithACooldownAreShown) {
    EXPECT_TRUE(quick_bar_shown(PLAYER, 2, ITEM, TONIC));
    EXPECT_TRUE(quick_bar_shown(PLAYER, 2, ITEM, 2009999));
    EXPECT_FALSE(quick_bar_shown(PLAYER, 2, ITEM, ELIXIR));
    EXPECT_FALSE(quick_bar_shown(PLAYER, 2, ITEM, 1999999));
    EXPECT_TRUE(quick_bar_shown(PLAYER, 30, SKILL, COOLDOWN_SKILL));
    EXPECT_FALSE(quick_bar_shown(PLAYER, 30, SKILL, PLAIN_SKILL));
    // Neither other types nor empty actions are ever shown.
    EXPECT_FALSE(quick_bar_shown(PLAYER, 2, static_cast<int32_t>(KeyType::MENU), 1));
    EXPECT_FALSE(quick_bar_shown(PLAYER, 2, ITEM, 0));
    EXPECT_FALSE(std::filesystem::exists(QUICK_BAR_FILE));
}

TEST_F(QuickBarFile, ATogglesWritesOneLineThatTheNextTogglesFlips) {
    toggle_quick_bar(PLAYER, 30, SKILL, PLAIN_SKILL);
    EXPECT_EQ(read(), "101 30 1 1001003 1\n");
    EXPECT_TRUE(quick_bar_shown(PLAYER, 30, SKILL, PLAIN_SKILL));
    toggle_quick_bar(PLAYER, 30, SKILL, PLAIN_SKILL);
    EXPECT_EQ(read(), "101 30 1 1001003 0\n");
    EXPECT_FALSE(quick_bar_shown(PLAYER, 30, SKILL, PLAIN_SKILL));

    // Other mappings are ignored; nothing is written for them.
    toggle_quick_bar(PLAYER, 18, static_cast<int32_t>(KeyType::MENU), 0);
    set_quick_bar(PLAYER, 19, ITEM, 0, true);
    EXPECT_EQ(read(), "101 30 1 1001003 0\n");
}

TEST_F(QuickBarFile, LinesAreWrittenByPlayerThenKeyForEveryCharacter) {
    write("7 40 2 2000000 0\n");
    set_quick_bar(PLAYER, 5, ITEM, TONIC, false);
    set_quick_bar(PLAYER, 3, ITEM, TONIC_2, true);
    EXPECT_EQ(read(), "7 40 2 2000000 0\n101 3 2 2000001 1\n101 5 2 2000000 0\n");
}

TEST_F(QuickBarFile, AnEntryAppliesOnlyToTheBindingItWasMadeFor) {
    set_quick_bar(PLAYER, 5, ITEM, TONIC_2, false);
    EXPECT_FALSE(quick_bar_shown(PLAYER, 5, ITEM, TONIC_2));
    // Key 5 now holds another potion: the default decides again.
    EXPECT_TRUE(quick_bar_shown(PLAYER, 5, ITEM, TONIC_3));
    // So does another character's key 5.
    EXPECT_TRUE(quick_bar_shown(PLAYER + 1, 5, ITEM, TONIC_2));
}

TEST_F(QuickBarFile, MalformedLinesAreSkippedAndTheLaterLineWins) {
    write("101 2 2 2000000\n"          // four numbers
          "101 3 2 2000000 0 extra\n"  // a sixth word
          "101 4 2 2000000 5\n"        // any number but 0 is shown
          "x 6 2 2000000 0\n"          // no number
          "101\t7  2 2000000\t0\r\n"   // any whitespace
          "101 8 2 2000000 0\n"
          "101 8 2 2000000 1\n"
          "99999999999 9 2 2000000 0\n");
    EXPECT_TRUE(quick_bar_shown(PLAYER, 2, ITEM, TONIC));
    EXPECT_FALSE(quick_bar_shown(PLAYER, 3, ITEM, TONIC));
    EXPECT_TRUE(quick_bar_shown(PLAYER, 4, ITEM, TONIC));
    EXPECT_TRUE(quick_bar_shown(PLAYER, 6, ITEM, TONIC));
    EXPECT_FALSE(quick_bar_shown(PLAYER, 7, ITEM, TONIC));
    EXPECT_TRUE(quick_bar_shown(PLAYER, 8, ITEM, TONIC));
    const QuickBarLayout& layout = quick_bar_layout();
    ASSERT_EQ(layout.size(), 1u);
    EXPECT_EQ(layout.at(PLAYER).size(), 4u);
}

TEST_F(QuickBarFile, TheFileIsReadOnce) {
    write("101 2 2 2000000 0\n");
    EXPECT_FALSE(quick_bar_shown(PLAYER, 2, ITEM, TONIC));
    write("101 2 2 2000000 1\n");
    EXPECT_FALSE(quick_bar_shown(PLAYER, 2, ITEM, TONIC));
}

TEST_F(QuickBarFile, AFileThatCannotBeReplacedKeepsItsContent) {
    write("101 2 2 2000000 1\n");
    // A folder in the way of the temporary file makes the write fail.
    std::filesystem::create_directory(std::string(QUICK_BAR_FILE) + ".tmp");
    testing::internal::CaptureStderr();
    set_quick_bar(PLAYER, 2, ITEM, TONIC, false);
    EXPECT_FALSE(save_quick_bar_layout());
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("QuickBar.txt"), std::string::npos) << log;
    EXPECT_EQ(read(), "101 2 2 2000000 1\n");
    // The choice still holds for the rest of the run.
    EXPECT_FALSE(quick_bar_shown(PLAYER, 2, ITEM, TONIC));
}

}  // namespace quick_bar_file_cases
}  // namespace pq

/*
 * Exercises the store of buddy nicknames and memos together with the text file behind it. Tests
 * either write the file by hand and load it, or change the store and look at both the memory and
 * the file, since each setter saves by itself. The store is one object for the whole process, so a
 * load from a fresh folder has to come first in every test to drop what the last one left.
 */
#include "character/social/buddy_memos.h"

#include "../../support/nx_temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace pq {
namespace {

// Binary mode keeps line ends as they are, so two reads compare byte for byte.
std::string read_file(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The stream is a temporary that closes at the end of the statement, so the text is on disk before
// a reload follows.
void write_file(const std::string& name, const std::string& text) {
    std::ofstream(name, std::ios::binary) << text;
}

std::vector<std::string> file_lines() {
    std::vector<std::string> lines;
    std::ifstream in(BuddyMemos::FILE_NAME);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Every test works in a fresh folder, with the store read from it (empty).
class BuddyMemosTest : public ::testing::Test {
protected:
    // The fixture's folder is a member and so exists before SetUp runs; loading there finds no
    // file and empties the shared store.
    void SetUp() override { memos().load(); }

    static BuddyMemos& memos() { return BuddyMemos::get(); }

    // The store as read back from the file.
    static void reload() { memos().load(); }

    static void expect_entry(int32_t id, const std::string& nickname, const std::string& memo,
                             const std::string& label = "") {
        EXPECT_EQ(memos().get_nickname(id), nickname) << label;
        EXPECT_EQ(memos().get_memo(id), memo) << label;
    }

    test::NxTempDir dir;
};

TEST_F(BuddyMemosTest, LinesOfTheFile) {
    struct Case {
        const char* file;
        int32_t id;
        const char* nickname;  // both empty: the id is not stored
        const char* memo;
    };
    // The first two bars split a line and later ones belong to the memo, so "17|a|b|c" gives "a"
    // and "b|c". Ids are read leniently: " 17abc" counts as 17, while a line starting with "x"
    // stores nothing under 17. Seven two-byte characters are 14 bytes, one over the nickname limit
    // of 13, so six of them (12 bytes) stay.
    const Case cases[] = {
        {"17|Bob|best healer\n", 17, "Bob", "best healer"},
        {"17|Bob\n", 17, "Bob", ""},
        {"17||note\n", 17, "", "note"},
        {"17||\n", 17, "", ""},
        {"17|a|b|c\n", 17, "a", "b|c"},
        {"x|Bob|memo\n", 17, "", ""},
        {" 17abc|Bob|\n", 17, "Bob", ""},
        {"-5|Neg|m\n", -5, "Neg", "m"},
        {"99999999999|Big|m\n", -1, "", ""},
        {"17|Bob|memo\r\n", 17, "Bob", "memo"},
        {"17|Bob|memo", 17, "Bob", "memo"},  // no line end after the last line
        {"\n\njust text\n17|Bob|x\n", 17, "Bob", "x"},
        {"17|Old|one\n17|New|two\n", 17, "New", "two"},
        // The older form sets the nickname and keeps a memo read before.
        {"17=Bob\n", 17, "Bob", ""},
        {"17|Old|kept\n17=Bob\n", 17, "Bob", "kept"},
        {"17=\n", 17, "", ""},
        {"17|Old|kept\n17=\n", 17, "Old", "kept"},
        {"=Bob\n", 0, "", ""},
        // Cut to the limits, at character boundaries.
        {"17|abcdefghijklmnopqrst|\n", 17, "abcdefghijklm", ""},
        {"17|\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84|\n", 17,
         "\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84", ""},
        {"17=abcdefghijklmnopq\n", 17, "abcdefghijklm", ""},
    };
    // The rows share one store, so a load must replace its content: the row "17||" expects nothing
    // for 17 although the row before it stored a note there.
    for (const Case& c : cases) {
        write_file(BuddyMemos::FILE_NAME, c.file);
        reload();
        expect_entry(c.id, c.nickname, c.memo, c.file);
        EXPECT_EQ(memos().has_nickname(c.id), c.nickname[0] != '\0') << c.file;
    }
}

TEST_F(BuddyMemosTest, MissingFileGivesAnEmptyStore) {
    write_file(BuddyMemos::FILE_NAME, "17|Bob|x\n");
    reload();
    std::filesystem::remove(BuddyMemos::FILE_NAME);
    // Loading without a file must drop the entry read a moment ago, not keep it.
    reload();
    expect_entry(17, "", "");
}

TEST_F(BuddyMemosTest, LongTextsAreCutToTheirLimits) {
    const std::string nickname(20, 'n');
    const std::string memo(100, 'm');
    memos().set(17, nickname, memo);
    expect_entry(17, nickname.substr(0, 13), memo.substr(0, 80));
    // No save() is called here: set() has already written the file, and with the shortened texts.
    EXPECT_EQ(file_lines(), std::vector<std::string>{"17|" + nickname.substr(0, 13) + "|" + memo.substr(0, 80)});
    reload();
    expect_entry(17, nickname.substr(0, 13), memo.substr(0, 80));
}

TEST_F(BuddyMemosTest, MultiByteTextsAreNeverCutInsideACharacter) {
    struct Case {
        std::string given;
        std::string nickname;
    };
    const std::string a_umlaut = "\xC3\x84";         // 2 bytes
    const std::string kanji = "\xE6\x97\xA5";         // 3 bytes
    const std::string emoji = "\xF0\x9F\x98\x80";     // 4 bytes
    // A nickname holds at most 13 bytes and ends on a whole character. Five characters of 3 bytes
    // make 15, so four (12 bytes) stay; ten letters and a 4-byte character make 14, so only the
    // letters stay.
    const Case cases[] = {
        {a_umlaut + a_umlaut + a_umlaut + a_umlaut + a_umlaut + a_umlaut + a_umlaut,
         a_umlaut + a_umlaut + a_umlaut + a_umlaut + a_umlaut + a_umlaut},
        {kanji + kanji + kanji + kanji + kanji, kanji + kanji + kanji + kanji},
        {"abcdefghijkl" + kanji, "abcdefghijkl"},
        {"abcdefghi" + emoji, "abcdefghi" + emoji},  // exactly 13 bytes
        {"abcdefghij" + emoji, "abcdefghij"},
    };
    for (const Case& c : cases) {
        memos().set(17, c.given, "m");
        EXPECT_EQ(memos().get_nickname(17), c.nickname) << c.given;
        reload();
        EXPECT_EQ(memos().get_nickname(17), c.nickname) << c.given;
    }

    std::string memo = "a";
    for (int i = 0; i < 27; ++i) memo += kanji;  // 82 bytes
    memos().set(17, "", memo);
    // The limit of 80 bytes would fall inside a character: 1 + 26 x 3 = 79 fits, the next one
    // would end at 82.
    EXPECT_EQ(memos().get_memo(17), memo.substr(0, 79));
}

TEST_F(BuddyMemosTest, SeparatorsAndLineBreaksSurviveASaveAndReload) {
    // A bar in a nickname would shift the fields on the next load, so it is removed; in a memo it
    // can stay, as the memo is the last field. Line breaks are removed from both, because one line
    // is one buddy.
    memos().set(17, "B|o\nb", "first line\r\nsecond|part");
    memos().set(18, "Plain", "a|b");
    expect_entry(17, "Bob", "first linesecond|part");
    reload();
    expect_entry(17, "Bob", "first linesecond|part");
    expect_entry(18, "Plain", "a|b");
    EXPECT_EQ(file_lines().size(), 2u);
}

TEST_F(BuddyMemosTest, EmptyTextsRemoveTheBuddy) {
    memos().set(17, "Bob", "healer");
    memos().set(18, "Eve", "");
    // With both texts empty the buddy is erased from the store and loses its line in the file.
    memos().set(17, "", "");
    expect_entry(17, "", "");
    EXPECT_EQ(file_lines(), std::vector<std::string>{"18|Eve|"});

    // Cleaning can leave nothing, too.
    memos().set(18, "|\n", "\r\n");
    EXPECT_TRUE(file_lines().empty());
}

TEST_F(BuddyMemosTest, SingleFieldSetters) {
    memos().set_nickname(17, "Bob");
    expect_entry(17, "Bob", "");
    memos().set_memo(17, "heals");
    expect_entry(17, "Bob", "heals");
    memos().set_memo(18, "tank|x");
    expect_entry(18, "", "tank|x");
    memos().set_nickname(18, "T|om");
    expect_entry(18, "Tom", "tank|x");

    memos().clear_nickname(17);
    expect_entry(17, "", "heals");
    // The nickname is already gone, so emptying the memo leaves nothing and the line of 17
    // disappears.
    memos().set_memo(17, "");
    EXPECT_EQ(file_lines(), std::vector<std::string>{"18|Tom|tank|x"});
    memos().set_nickname(18, "");
    // Clearing a nickname that is already empty must leave the memo alone.
    memos().clear_nickname(18);
    reload();
    expect_entry(18, "", "tank|x");
}

TEST_F(BuddyMemosTest, ClearingAnUnknownNicknameWritesNothing) {
    memos().clear_nickname(17);
    EXPECT_FALSE(std::filesystem::exists(BuddyMemos::FILE_NAME));
}

TEST_F(BuddyMemosTest, FailedSaveLeavesTheOldFile) {
    memos().set(17, "Bob", "healer");
    const std::string before = read_file(BuddyMemos::FILE_NAME);
    // The temporary file cannot be created where a folder holds its name.
    std::filesystem::create_directory(std::string(BuddyMemos::FILE_NAME) + ".tmp");

    memos().set(17, "Robert", "changed");
    // The save goes through the temporary name first, so a failure there never touches the real
    // file.
    EXPECT_FALSE(memos().save());
    EXPECT_EQ(read_file(BuddyMemos::FILE_NAME), before);
    // The store keeps the change for this run.
    expect_entry(17, "Robert", "changed");

    // The folder is empty, so remove() can delete it and free the name for the next save.
    std::filesystem::remove(std::string(BuddyMemos::FILE_NAME) + ".tmp");
    EXPECT_TRUE(memos().save());
    reload();
    expect_entry(17, "Robert", "changed");
    EXPECT_FALSE(std::filesystem::exists(std::string(BuddyMemos::FILE_NAME) + ".tmp"));
}

}  // namespace
}  // namespace pq

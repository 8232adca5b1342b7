/*
 * Drives the one process-wide Configuration through loads and saves of a Settings file, and checks
 * the values, the text and the file modes that come out. Entries and number parsing are tested on
 * their own first; the later tests use a fixture that installs a password store in memory and
 * loads before the test body runs. Since the Configuration outlives each test, a value set in one
 * stays until a load puts it back. A second fixture on top of the first covers the modes of
 * rewritten files and skips where the file system keeps none.
 */
#include "app/core/configuration.h"
#include "app/core/settings.h"
#include "character/social/buddy_memos.h"
#include "platform/text_line_end.h"
#include "ui/windows/keys/quick_bar_layout.h"
#include "ui/windows/quest/quest_tracker_data.h"

#include "../../support/app_temp_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace pq {
namespace {

using test::AppTempDir;
using test::read_file;
using test::read_text_file;
using test::write_file;

// A password store held in memory, so tests see what the save hands over.
class MemoryPasswordStore : public PasswordStore {
public:
    // The slot is borrowed, not owned: it must outlive the store, and a test can look into it
    // after the Configuration has taken the store over. With available false both calls fail.
    explicit MemoryPasswordStore(std::string* slot, bool available = true) : slot_(slot), available_(available) {}
    bool read(std::string& password) override {
        // An empty slot counts as no password, the same as a store that is not there. The argument
        // is then left untouched.
        if (!available_ || slot_->empty())
            return false;
        password = *slot_;
        return true;
    }
    bool write(const std::string& password) override {
        // A refused write leaves the slot as it was, so a test can tell it from a write of an
        // empty password.
        if (!available_)
            return false;
        *slot_ = password;
        return true;
    }

private:
    std::string* slot_;
    bool available_;
};

// Splits at LF only, so a CR would stay in its line. A closing LF adds no empty item: "a\n\nb\n"
// gives "a", "" and "b", the same as without the last LF. A check of the file's very end therefore
// needs the text itself.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

// Fixture for tests that go through the shared Configuration. The password store writes into a
// string of the fixture, where the tests read what a save handed over.
class ConfigurationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store has to be in place before the load, because the load asks it for the password.
        Configuration::get().set_password_store(std::make_unique<MemoryPasswordStore>(&stored_password_));
        // With no Settings file yet, this load puts the registered settings back to their
        // defaults, whatever an earlier test left in them.
        Configuration::get().load();
    }
    // The store points into this fixture, while the Configuration lives on. Left installed, it
    // would hold a dangling pointer once the test object is gone.
    void TearDown() override { Configuration::get().set_password_store(nullptr); }

    // Replaces the whole file and loads it. Registered settings that the text does not name fall
    // back to their defaults rather than keeping the last test step's value.
    void load_text(const std::string& text) {
        write_file("Settings", text);
        Configuration::get().load();
    }

    AppTempDir dir_;
    std::string stored_password_;
};

// Leading blanks and one sign are accepted, then digits up to the first other character, so
// "120fps" is 120 and "0x10" is 0. The fallback, -1 here, stands for no digits at all or a value
// outside 32 bits. The range is judged by value and not by length: a long run of zeros before 12
// still gives 12.
TEST(ParseIntOr, ConvertsLikeTheSettingsExpect) {
    struct Case {
        const char* text;
        int32_t expected;
    } cases[] = {
        {"120", 120},       {"  42", 42},         {"\t-7", -7},          {"+15", 15},
        {"120fps", 120},    {"0x10", 0},          {"", -1},              {"abc", -1},
        {"-", -1},          {" + 3", -1},         {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"2147483648", -1}, {"-2147483649", -1},  {"99999999999999999999", -1},
        {"000000000000000000012", 12},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parse_int_or(c.text, -1), c.expected) << "text: '" << c.text << "'";
}

// Reads never fail: text without a number gives 0, and a number outside the type's range stops at
// the nearest limit. "300" is 255 as a byte but 300 as a short, and "-1" is 0 for both.
TEST(SettingEntry, TypedReads) {
    struct ByteCase {
        const char* text;
        uint8_t byte;
        uint16_t shrt;
    } numbers[] = {
        {"50", 50, 50},     {"300", 255, 300},     {"-1", 0, 0},         {"abc", 0, 0},
        {"70000", 255, 65535}, {"255", 255, 255},  {"65536", 255, 65535}, {"120fps", 120, 120},
    };
    for (const ByteCase& c : numbers) {
        SettingEntry e("Key", c.text);
        EXPECT_EQ(e.get_byte(), c.byte) << c.text;
        EXPECT_EQ(e.get_short(), c.shrt) << c.text;
    }

    // Only the exact text "true" counts as true. Another case, a blank on either side or "1" reads
    // as false.
    for (const char* text : {"True", "TRUE", "1", " true", "true ", "", "false"})
        EXPECT_FALSE(SettingEntry("Key", text).get_bool()) << text;
    EXPECT_TRUE(SettingEntry("Key", "true").get_bool());

    // The closing bracket and the blank after the comma are optional. Without a comma y is 0, and
    // with nothing before the comma both coordinates take the number after it. Each one is held to
    // 16 bits, so 40000 becomes 32767 and -40000 becomes -32768.
    struct PointCase {
        const char* text;
        int16_t x;
        int16_t y;
    } points[] = {
        {"(104, 104)", 104, 104}, {"(104,104)", 104, 104}, {"(104, 104", 104, 104},
        {"(12,-5)", 12, -5},      {"(170, -1)", 170, -1},  {"(a, b)", 0, 0},
        {"(5)", 5, 0},            {",7)", 7, 7},           {"(40000,-40000)", 32767, -32768},
        {"", 0, 0},
    };
    for (const PointCase& c : points) {
        Point<int16_t> p = SettingEntry("Key", c.text).get_point();
        EXPECT_EQ(p.x(), c.x) << c.text;
        EXPECT_EQ(p.y(), c.y) << c.text;
    }
}

// A written point has no blank after its comma, though the read accepts one. The same entry is
// reused throughout, so each setter is also seen to replace the text of the one before, whatever
// its type.
TEST(SettingEntry, TypedWrites) {
    SettingEntry e("Key", "");
    e.set_point({-12, 300});
    EXPECT_EQ(e.get_string(), "(-12,300)");
    EXPECT_EQ(e.get_point(), (Point<int16_t>(-12, 300)));
    e.set_byte(255);
    EXPECT_EQ(e.get_string(), "255");
    e.set_short(65535);
    EXPECT_EQ(e.get_string(), "65535");
    e.set_bool(true);
    EXPECT_EQ(e.get_string(), "true");
    e.set_bool(false);
    EXPECT_EQ(e.get_string(), "false");
}

// A value takes one line of the file, so a line break inside it would turn its rest into a setting
// of its own: "a\nWidth = 1" would add a Width line. An equals sign is allowed, because a loaded
// line is split at its first " = " only.
TEST(SettingEntry, RefusesLineBreaks) {
    SettingEntry e("Key", "old");
    EXPECT_FALSE(e.set_string("a\nWidth = 1"));
    EXPECT_FALSE(e.set_string("a\r"));
    EXPECT_EQ(e.get_string(), "old");
    EXPECT_TRUE(e.set_string("new = value"));
    EXPECT_EQ(e.get_string(), "new = value");
}

TEST_F(ConfigurationTest, DefaultsWithoutAFileAndNoFileIsCreated) {
    EXPECT_EQ(Configuration::get<ServerIP>().get_string(), "127.0.0.1");
    EXPECT_EQ(Configuration::get<ServerPort>().get_string(), "9484");
    EXPECT_EQ(Configuration::get<CipherKey>().get_string(), "");
    EXPECT_EQ(Configuration::get<FPSCap>().get_byte(), 120);
    EXPECT_EQ(Configuration::get<DefaultRegion>().get_byte(), 5);
    EXPECT_EQ(Configuration::get<Width>().get_short(), 1920);
    EXPECT_TRUE(Configuration::get<VSync>().get_bool());
    EXPECT_EQ(Configuration::get<PosOPTIONMENU>().get_point(), (Point<int16_t>(170, -1)));
    // The type's name and the key in the file can differ: DefaultAccount is stored as "Account".
    EXPECT_EQ(Configuration::get<DefaultAccount>().get_name(), "Account");
    EXPECT_FALSE(std::filesystem::exists("Settings"));
}

TEST_F(ConfigurationTest, SaveWritesSectionsInTheirFixedLayout) {
    ASSERT_TRUE(Configuration::get().save());
    const std::string text = read_text_file("Settings");
    const std::vector<std::string> lines = lines_of(text);

    // The order of sections and of keys within them is part of the format, as are the empty line
    // that closes a section and the blank after the equals sign of an empty value.
    const std::vector<std::string> head = {
        "# Connection",      "ServerIP = 127.0.0.1", "ServerPort = 9484", "CipherKey = ",
        "SaveLogin = false", "Account = ",           "Password = ",       "GuestLogin = ",
        "World = 0",         "Channel = 0",          "Character = 0",     "Region = 5",
        "",
        "# Display",         "Width = 1920",         "Height = 1080",     "Fullscreen = false",
        "VSync = true",      "",
    };
    // This must stop the test when it fails, since the range built next would otherwise run past
    // the end of the lines.
    ASSERT_GE(lines.size(), head.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + head.size()), head);

    std::vector<std::string> headers;
    for (const std::string& line : lines)
        if (line.rfind("# ", 0) == 0)
            headers.push_back(line);
    EXPECT_EQ(headers, (std::vector<std::string>{"# Connection", "# Display", "# Audio", "# Quality", "# Input",
                                                 "# Warnings", "# Permissions", "# Fonts", "# MiniMap", "# Misc",
                                                 "# Other", "# Window Positions"}));

    // Untouched defaults are written in the text they were registered with, not formatted anew.
    // That is why "(0, 0)" keeps its blank here while PosEQINV below has none.
    EXPECT_NE(text.find("\n# Other\nFPSCap = 120\nKeyConfigLayout = Full\nShowFPS = false\n\n# Window Positions\n"
                        "PosADDBUDDY = (0, 0)\n"),
              std::string::npos);
    EXPECT_NE(text.find("PosEQINV = (250,160)\n"), std::string::npos);
    // The last line is the last position, with no empty line after it.
    EXPECT_EQ(lines.back(), "PosUSERLIST = (104, 104)");
    // Checked on the text, because the list of lines looks the same with and without a final line
    // end.
    EXPECT_EQ(text.substr(text.size() - 2), ")\n");
    // Run-only positions never reach the file.
    EXPECT_EQ(text.find("PosWHISPER"), std::string::npos);

    // Every registered key appears exactly once, and positions are sorted.
    std::vector<std::string> keys;
    std::vector<std::string> positions;
    for (const std::string& line : lines) {
        // Headers and empty lines have no " = " and are passed over. A setting with an empty value
        // still has it, as in "CipherKey = ", so its key is counted.
        size_t eq = line.find(" = ");
        if (eq == std::string::npos)
            continue;
        keys.push_back(line.substr(0, eq));
        if (line.rfind("Pos", 0) == 0)
            positions.push_back(line.substr(0, eq));
    }
    // std::unique only finds equal neighbours, hence the sorting. It is done on a copy.
    std::vector<std::string> unique = keys;
    std::sort(unique.begin(), unique.end());
    EXPECT_EQ(std::unique(unique.begin(), unique.end()), unique.end());
    // Registering or removing a setting changes this number, and for a saved position the 49 below
    // as well. The other 49 keys are the settings that are not positions.
    EXPECT_EQ(keys.size(), 98u);
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
    EXPECT_EQ(positions.size(), 49u);
}

// The values cover an address, a point with a negative part, a byte, a list with a comma and plain
// text, so each kind has to survive writing, reading and writing again.
TEST_F(ConfigurationTest, WrittenFileLoadsAndSavesBackByteIdentical) {
    Configuration::get<ServerIP>().set_string("10.1.2.3");
    Configuration::get<PosMINIMAP>().set_point({-12, 300});
    Configuration::get<FPSCap>().set_byte(60);
    Configuration::get<TrackedQuests>().set_string("1000,-2");
    Configuration::get<DefaultAccount>().set_string("someone");
    ASSERT_TRUE(Configuration::get().save());
    const std::string first = read_file("Settings");

    // Without this load the second save would only repeat what is still in memory and prove
    // nothing about reading.
    Configuration::get().load();
    EXPECT_EQ(Configuration::get<ServerIP>().get_string(), "10.1.2.3");
    EXPECT_EQ(Configuration::get<PosMINIMAP>().get_string(), "(-12,300)");
    EXPECT_EQ(Configuration::get<FPSCap>().get_byte(), 60);
    ASSERT_TRUE(Configuration::get().save());
    EXPECT_EQ(read_file("Settings"), first);
}

TEST_F(ConfigurationTest, MessyFileKeepsEveryValidValue) {
    // A line counts only when it holds " = " with a registered key before it. "# Display = 1" has
    // the separator but names no setting, " = x" has an empty key, and "=" has no blanks around
    // it. The last line has no line end and is still read.
    load_text(
        "garbage line without equals\r\n"
        "ServerIP = 10.0.0.5\r\n"
        "ServerIP = 10.0.0.6\r\n"
        "ServerPort=9999\r\n"
        "Width = wide\r\n"
        "Height = \r\n"
        "FPSCap = 300\r\n"
        "# Display = 1\r\n"
        "NotASetting = 5\r\n"
        "=\r\n"
        " = x\r\n"
        "KeyConfigLayout = Laptop \r\n"
        "ScreenshotFolder = shots = here\r\n"
        "\r\n"
        "PosMINIMAP = (12,-5)");
    EXPECT_EQ(Configuration::get<ServerIP>().get_string(), "10.0.0.5");      // first line wins
    EXPECT_EQ(Configuration::get<ServerPort>().get_string(), "9484");        // no blanks around '='
    EXPECT_EQ(Configuration::get<Width>().get_short(), 0);                   // no number
    EXPECT_EQ(Configuration::get<Width>().get_string(), "wide");
    EXPECT_EQ(Configuration::get<Height>().get_string(), "1080");            // empty value skipped
    EXPECT_EQ(Configuration::get<FPSCap>().get_byte(), 255);                 // saturates
    EXPECT_EQ(Configuration::get<KeyConfigLayout>().get_string(), "Laptop "); // trailing blank kept
    EXPECT_EQ(Configuration::get<ScreenshotFolder>().get_string(), "shots = here");
    EXPECT_EQ(Configuration::get<PosMINIMAP>().get_point(), (Point<int16_t>(12, -5)));
    EXPECT_EQ(Configuration::get<Fullscreen>().get_string(), "false");       // missing: default

    // The next save writes only registered settings, each in its own section,
    // and no carriage return is left inside a value.
    ASSERT_TRUE(Configuration::get().save());
    const std::string text = read_text_file("Settings");
    EXPECT_EQ(text.find("garbage"), std::string::npos);
    EXPECT_EQ(text.find("NotASetting"), std::string::npos);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    // The address follows its header directly, so the second ServerIP line and the garbage left no
    // trace in the section.
    EXPECT_NE(text.find("# Connection\nServerIP = 10.0.0.5\n"), std::string::npos);
}

TEST_F(ConfigurationTest, LoadResetsValuesTheFileNoLongerHolds) {
    load_text("Width = 800\n");
    EXPECT_EQ(Configuration::get<Width>().get_short(), 800);
    // Width is missing from this second file. A load that only applied the lines it found would
    // leave it at 800.
    load_text("Height = 600\n");
    EXPECT_EQ(Configuration::get<Width>().get_short(), 1920);
    EXPECT_EQ(Configuration::get<Height>().get_short(), 600);
}

// PosWHISPER is held in memory but is not among the settings read or written. A load therefore
// neither takes the file's (1,1) nor puts the first value back.
TEST_F(ConfigurationTest, UnregisteredPositionsLastOneRun) {
    auto& whisper = Configuration::get<PosWHISPER>();
    EXPECT_EQ(whisper.get_point(), (Point<int16_t>(300, 200)));
    whisper.set_point({5, 6});
    EXPECT_EQ(Configuration::get<PosWHISPER>().get_point(), (Point<int16_t>(5, 6)));
    load_text("PosWHISPER = (1,1)\n");
    EXPECT_EQ(Configuration::get<PosWHISPER>().get_point(), (Point<int16_t>(5, 6)));
}

// A failed save is reported by its result alone. The old file stays whole, and the changed value
// stays in memory rather than being rolled back.
TEST_F(ConfigurationTest, FailedSaveKeepsTheOldFile) {
    write_file("Settings", "Width = 800\n");
    std::filesystem::create_directory("Settings.tmp");  // the temporary file cannot be created
    Configuration::get<Width>().set_short(1024);
    EXPECT_FALSE(Configuration::get().save());
    EXPECT_EQ(read_file("Settings"), "Width = 800\n");
    EXPECT_EQ(Configuration::get<Width>().get_short(), 1024);
}

TEST_F(ConfigurationTest, PasswordGoesToTheStoreNeverToTheFile) {
    load_text("SaveLogin = true\nPassword = fromfile\n");
    // The store is still empty at this point, so the password from the file is used. The save
    // below moves it to the store and leaves the key in the file with an empty value.
    EXPECT_EQ(Configuration::get<DefaultPassword>().get_string(), "fromfile");
    ASSERT_TRUE(Configuration::get().save());
    EXPECT_NE(read_text_file("Settings").find("\nPassword = \n"), std::string::npos);
    EXPECT_EQ(read_file("Settings").find("fromfile"), std::string::npos);
    EXPECT_EQ(stored_password_, "fromfile");

    // The store wins over the file at the next load.
    write_file("Settings", "SaveLogin = true\nPassword = other\n");
    Configuration::get().load();
    EXPECT_EQ(Configuration::get<DefaultPassword>().get_string(), "fromfile");

    // An empty password clears the store.
    Configuration::get<DefaultPassword>().set_string("");
    // Saving an empty password hands the store an empty text, which replaces the old password
    // instead of leaving it there.
    ASSERT_TRUE(Configuration::get().save());
    EXPECT_EQ(stored_password_, "");
}

// Without a remembered login no password is taken from the store or an old
// file, and a save leaves the store empty.
TEST_F(ConfigurationTest, APasswordIsKeptOnlyWhileTheLoginIsRemembered) {
    // SaveLogin decides first, then the store, then the file. Only the exact value "true"
    // remembers, so "True" and a missing line both count as not remembered, and the save then also
    // empties a store that held "earlier". When it does remember, "earlier" from the store beats
    // "fromfile".
    struct Case {
        const char* name;
        const char* file;
        const char* stored_before;
        const char* password_after_load;
        const char* stored_after_save;
    } cases[] = {
        {"not remembered", "SaveLogin = false\nPassword = fromfile\n", "earlier", "", ""},
        {"no SaveLogin line", "Password = fromfile\n", "earlier", "", ""},
        {"not exactly true", "SaveLogin = True\nPassword = fromfile\n", "earlier", "", ""},
        {"not remembered, empty store", "SaveLogin = false\nPassword = fromfile\n", "", "", ""},
        {"remembered", "SaveLogin = true\nPassword = fromfile\n", "earlier", "earlier", "earlier"},
        {"remembered, empty store", "SaveLogin = true\nPassword = fromfile\n", "", "fromfile", "fromfile"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the load, which is when the store is read.
        stored_password_ = c.stored_before;
        load_text(c.file);
        EXPECT_EQ(Configuration::get<DefaultPassword>().get_string(), c.password_after_load);
        ASSERT_TRUE(Configuration::get().save());
        EXPECT_EQ(stored_password_, c.stored_after_save);
        EXPECT_EQ(read_file("Settings").find("fromfile"), std::string::npos);
    }
}

TEST_F(ConfigurationTest, ForgettingTheLoginDropsThePasswordForGood) {
    stored_password_ = "earlier";
    load_text("SaveLogin = true\n");
    ASSERT_EQ(Configuration::get<DefaultPassword>().get_string(), "earlier");

    // Only the flag changes here, not the password. The save has to clear the password in memory
    // as well as in the store, or the second save below, with the flag on again, would store it
    // once more.
    Configuration::get<SaveLogin>().set_bool(false);
    ASSERT_TRUE(Configuration::get().save());
    EXPECT_EQ(stored_password_, "");
    EXPECT_EQ(Configuration::get<DefaultPassword>().get_string(), "");

    // Remembering again later does not bring the old password back.
    Configuration::get<SaveLogin>().set_bool(true);
    ASSERT_TRUE(Configuration::get().save());
    EXPECT_EQ(stored_password_, "");
}

TEST_F(ConfigurationTest, UnavailableStoreKeepsThePasswordOutOfBoth) {
    // The new store refuses everything but points at the same slot, so a write that got through
    // would show in the last check.
    Configuration::get().set_password_store(std::make_unique<MemoryPasswordStore>(&stored_password_, false));
    Configuration::get<SaveLogin>().set_bool(true);
    Configuration::get<DefaultPassword>().set_string("secret");
    // A store that refuses the password does not fail the save. The password is then kept in
    // neither place, with no fallback to the file.
    ASSERT_TRUE(Configuration::get().save());
    EXPECT_EQ(read_file("Settings").find("secret"), std::string::npos);
    EXPECT_EQ(stored_password_, "");
}

// The file is written with the system's text line end on every line, the
// last one included.
TEST_F(ConfigurationTest, SaveEndsEveryLineTheSystemsWay) {
    ASSERT_TRUE(Configuration::get().save());
    // The raw bytes are compared with a text put together from the file's own lines and the
    // system's line end, so one line ending in another way makes the two differ.
    const std::string bytes = read_file("Settings");
    const std::string eol = platform::text_line_end();
    std::string expected;
    for (const std::string& line : lines_of(read_text_file("Settings")))
        expected += line + eol;
    EXPECT_EQ(bytes, expected);
    // Takes the line end and the one byte before it: the last two bytes for LF, the last three for
    // CR LF. The bracket there shows that the file closes with a single line end.
    EXPECT_EQ(bytes.substr(bytes.size() - eol.size() - 1), ")" + eol);
}

// Files edited by hand or copied between systems: LF, CR LF, both mixed and
// a last line without a line end all read alike.
TEST_F(ConfigurationTest, LoadReadsAnyMixOfLineEnds) {
    const char* files[] = {
        "# Connection\nServerIP = 10.0.0.7\nServerPort = 8585\n\n# Misc\nScreenshotFolder = shots\n",
        "# Connection\r\nServerIP = 10.0.0.7\r\nServerPort = 8585\r\n\r\n# Misc\r\nScreenshotFolder = shots\r\n",
        "# Connection\r\nServerIP = 10.0.0.7\nServerPort = 8585\r\n\n# Misc\r\nScreenshotFolder = shots",
        "# Connection\nServerIP = 10.0.0.7\r\nServerPort = 8585\n\r\n# Misc\nScreenshotFolder = shots\r\n",
    };
    for (const char* file : files) {
        // Printed in escaped form, so that a failure shows which mix of CR and LF was loaded.
        SCOPED_TRACE(testing::PrintToString(std::string(file)));
        load_text(file);
        EXPECT_EQ(Configuration::get<ServerIP>().get_string(), "10.0.0.7");
        EXPECT_EQ(Configuration::get<ServerPort>().get_short(), 8585);
        EXPECT_EQ(Configuration::get<ScreenshotFolder>().get_string(), "shots");
    }
}

TEST_F(ConfigurationTest, RunTimeValues) {
    auto& c = Configuration::get();
    EXPECT_EQ(c.get_title(), "Brackenholme");
    EXPECT_EQ(c.get_version(), "0.1");
    EXPECT_EQ(c.get_login_music(), "BgmUI.img/Title");
    EXPECT_TRUE(c.get_rank_pending());
    c.set_machine_ids("0123456789AB", "1A2B3C4D");
    EXPECT_EQ(c.get_machine_serial(), "1A2B3C4D");
    // The serial goes into the combined id with its pairs of digits in reverse order: 1A 2B 3C 4D
    // becomes 4D 3C 2B 1A, after the first id and an underscore.
    EXPECT_EQ(c.get_combined_id(), "0123456789AB_4D3C2B1A");
    ASSERT_TRUE(c.save());
    // The ids belong to the run and are not saved.
    EXPECT_EQ(read_file("Settings").find("1A2B3C4D"), std::string::npos);
}

// A save replaces the Settings file through a temporary file and a rename:
// the file keeps the mode it had (it holds the server's key and the
// account), and a new one gets the mode a new file gets in its folder.
class SettingsMode : public ConfigurationTest {
protected:
    void SetUp() override {
        ConfigurationTest::SetUp();
        write_file("probe", "");
        // The mode of a new file depends on the process and the folder, so it is measured on a
        // probe instead of being written down as a number.
        default_mode_ = std::filesystem::status("probe").permissions();
        std::filesystem::permissions("probe", PRIVATE);
        // Setting a mode can have no effect without raising an error, so it is read back. Where it
        // did not take, the tests below could prove nothing and are skipped.
        const bool has_modes = std::filesystem::status("probe").permissions() == PRIVATE;
        std::filesystem::remove("probe");
        if (!has_modes)
            GTEST_SKIP() << "this file system keeps no owner, group and other modes";
    }
    // The saved width goes with the file.
    void TearDown() override {
        // The file has to go before the load, so that Width returns to its default for the tests
        // that follow in the same process.
        std::filesystem::remove("Settings");
        Configuration::get().load();
        ConfigurationTest::TearDown();
    }

    // The mode in octal, as the failure message shows it.
    static std::string mode_of(const std::filesystem::path& path) {
        return octal(std::filesystem::status(path).permissions());
    }
    // The four digits are padded with zeros, so owner read and write shows as "0600". Even
    // perms::unknown, six octal digits, fits the buffer with its end mark.
    static std::string octal(std::filesystem::perms mode) {
        char text[8];
        std::snprintf(text, sizeof(text), "%04o", static_cast<unsigned>(mode));
        return text;
    }

    static constexpr std::filesystem::perms PRIVATE =
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
    std::filesystem::perms default_mode_ = std::filesystem::perms::none;
};

TEST_F(SettingsMode, ARewriteKeepsTheModeAndANewFileGetsTheDefault) {
    using std::filesystem::perms;
    struct Case {
        const char* name;
        // Nothing: there is no file before the save.
        std::optional<perms> before;
    };
    // The first two modes differ from each other, so a save that gave each file one fixed mode
    // would fail a case. The last case has no mode to keep and expects the one measured on the
    // probe.
    const Case cases[] = {
        {"0600", PRIVATE},
        {"0640", PRIVATE | perms::group_read},
        {"new", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without a file, so the mode checked cannot come from the case before.
        std::filesystem::remove("Settings");
        if (c.before) {
            write_file("Settings", "Width = 800\n");
            std::filesystem::permissions("Settings", *c.before);
        }
        // Changed in memory without a load, so the 1024 found in the file afterwards can only come
        // from the save and not from the 800 written above.
        Configuration::get<Width>().set_short(1024);
        ASSERT_TRUE(Configuration::get().save());
        EXPECT_NE(read_text_file("Settings").find("\nWidth = 1024\n"), std::string::npos);
        EXPECT_EQ(mode_of("Settings"), octal(c.before.value_or(default_mode_)));
        EXPECT_FALSE(std::filesystem::exists("Settings.tmp"));
        // The next save keeps it too.
        ASSERT_TRUE(Configuration::get().save());
        EXPECT_EQ(mode_of("Settings"), octal(c.before.value_or(default_mode_)));
    }
}


// Whatever already stands at the temporary name (a file left by an earlier
// run that someone holds open, or a link to another file) never receives
// the new contents: the save writes a file of its own there.
TEST_F(SettingsMode, TheNewContentsGoOnlyIntoAFileOfTheSavesOwn) {
    write_file("Settings", "Width = 800\n");
    std::filesystem::permissions("Settings", PRIVATE);
    write_file("elsewhere", "");

    struct Case {
        const char* name;
        std::function<void()> place;
    };
    // Each save has to leave the temporary name free, or making the link in the second case would
    // throw because the name is taken.
    const Case cases[] = {
        {"a left-over file", [] { write_file("Settings.tmp", ""); }},
        {"a link to another file", [] { std::filesystem::create_symlink("elsewhere", "Settings.tmp"); }},
    };
    short width = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.place();
        // Opened before the save, this stream stays on the file that stood at the name, or on the
        // link's target, even after the name is given to another file. Reading it afterwards shows
        // whether the save wrote into that file.
        std::ifstream held("Settings.tmp", std::ios::binary);
        ASSERT_TRUE(held);
        // A new width for each case, 1001 and then 1002, so the text looked for cannot be left
        // from the save before.
        Configuration::get<Width>().set_short(++width);
        ASSERT_TRUE(Configuration::get().save());

        const std::string saved = "\nWidth = " + std::to_string(width) + "\n";
        EXPECT_NE(read_text_file("Settings").find(saved), std::string::npos);
        // The left-over file was made with the default mode, so a save that simply reused it would
        // show here too.
        EXPECT_EQ(mode_of("Settings"), octal(PRIVATE));
        const std::string seen{std::istreambuf_iterator<char>(held), std::istreambuf_iterator<char>()};
        EXPECT_TRUE(seen.empty()) << "the held file received " << seen.size() << " bytes";
        EXPECT_TRUE(read_text_file("elsewhere").empty()) << "the link was followed";
        EXPECT_FALSE(std::filesystem::exists("Settings.tmp"));
    }
    std::filesystem::remove("elsewhere");
}

// The other files the program rewrites the same way keep their modes too.
TEST_F(SettingsMode, TheOtherRewrittenFilesKeepTheirModes) {
    using std::filesystem::perms;
    // One rewritten file with the two steps the loop needs. The save step returns whether the file
    // was written, so the loop can treat the three alike.
    struct Writer {
        const char* file;
        // Forgets what an earlier save left in memory, so that the file is read anew.
        std::function<void()> reset;
        std::function<bool()> save;
    };
    const Writer writers[] = {
        {QUICK_BAR_FILE, [] { reset_quick_bar_layout(); }, [] { return save_quick_bar_layout(); }},
        {QUEST_TRACKER_FILE, [] { reset_quest_tracker_data(); },
         [] {
             // The result here comes from the file's content: quest 7 with default flags is
             // written as "7 0 0".
             save_quest_tracker_setting(7, QuestTrackerFlags{});
             return read_file(QUEST_TRACKER_FILE) == "7 0 0\n";
         }},
        {BuddyMemos::FILE_NAME, [] { BuddyMemos::get().load(); }, [] { return BuddyMemos::get().save(); }},
    };
    for (const Writer& writer : writers) {
        SCOPED_TRACE(writer.file);
        for (const perms mode : {PRIVATE, PRIVATE | perms::group_read}) {
            SCOPED_TRACE(octal(mode));
            // The file must exist with its mode before the save, or there would be no mode to
            // keep. It is also put there before the reset, because the memos' reset is a load that
            // reads it.
            write_file(writer.file, "");
            std::filesystem::permissions(writer.file, mode);
            writer.reset();
            ASSERT_TRUE(writer.save());
            EXPECT_EQ(mode_of(writer.file), octal(mode));
            std::filesystem::remove(writer.file);
        }
        // Runs once more with the file gone, so that what the saves left in memory does not reach
        // later tests.
        writer.reset();
    }
}

}  // namespace
}  // namespace pq

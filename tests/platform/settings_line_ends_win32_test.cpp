#include "app/core/configuration.h"
#include "app/core/settings.h"

#include "../support/app_temp_dir.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace pq {
namespace {

using test::AppTempDir;
using test::read_file;
using test::write_file;

// Each case runs the settings in a folder of its own; a fresh process's
// settings come back after.
class SettingsLineEnds : public ::testing::Test {
protected:
    void SetUp() override {
        dir_.emplace();
        Configuration::get().load();
    }
    void TearDown() override {
        dir_.reset();
        Configuration::get().load();
    }

    std::optional<AppTempDir> dir_;
};

// Every line of the written file, empty lines and the last one included,
// ends in CR LF, and no CR or LF stands alone.
TEST_F(SettingsLineEnds, TheFileIsWrittenWithCrLfAndReadsBackTheSame) {
    Configuration::get<ServerIP>().set_string("127.0.0.9");
    Configuration::get<Width>().set_short(1024);
    Configuration::get<KeyConfigLayout>().set_string("Laptop ");
    Configuration::get<PosMINIMAP>().set_point({-12, 300});
    ASSERT_TRUE(Configuration::get().save());

    const std::string bytes = read_file("Settings");
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    size_t lines = 0;
    size_t bare_lf = 0;
    size_t lone_cr = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ++lines;
            bare_lf += i == 0 || bytes[i - 1] != '\r';
        } else if (bytes[i] == '\r') {
            lone_cr += i + 1 == bytes.size() || bytes[i + 1] != '\n';
        }
    }
    EXPECT_GT(lines, 100u);
    EXPECT_EQ(bare_lf, 0u) << "lines ending in LF alone, of " << lines;
    EXPECT_EQ(lone_cr, 0u);
    EXPECT_NE(bytes.find("\r\n\r\n# Display\r\nWidth = 1024\r\n"), std::string::npos);
    EXPECT_EQ(bytes.rfind("# Connection\r\nServerIP = 127.0.0.9\r\n", 0), 0u);

    Configuration::get().load();
    EXPECT_EQ(Configuration::get<ServerIP>().get_string(), "127.0.0.9");
    EXPECT_EQ(Configuration::get<Width>().get_short(), 1024);
    EXPECT_EQ(Configuration::get<KeyConfigLayout>().get_string(), "Laptop ");
    EXPECT_EQ(Configuration::get<PosMINIMAP>().get_point(), (Point<int16_t>(-12, 300)));
    // A second save writes the same bytes: nothing was read with a CR in it.
    ASSERT_TRUE(Configuration::get().save());
    EXPECT_EQ(read_file("Settings"), bytes);
}

// A file written elsewhere (LF) or edited by hand (both kinds mixed) reads
// like one written here; the next save gives it CR LF throughout.
TEST_F(SettingsLineEnds, LfAndMixedFilesReadRight) {
    const char* files[] = {
        "# Connection\nServerIP = 127.0.0.9\nAccount = tester7\n\n# Display\nWidth = 1024\nPosMINIMAP = (3,4)\n",
        "# Connection\r\nServerIP = 127.0.0.9\nAccount = tester7\r\n\n# Display\r\nWidth = 1024\nPosMINIMAP = (3,4)",
        "ServerIP = 127.0.0.9\r\nAccount = tester7\n\r\nWidth = 1024\r\nPosMINIMAP = (3,4)\n",
    };
    for (const char* file : files) {
        SCOPED_TRACE(testing::PrintToString(std::string(file)));
        write_file("Settings", file);
        Configuration::get().load();
        EXPECT_EQ(Configuration::get<ServerIP>().get_string(), "127.0.0.9");
        EXPECT_EQ(Configuration::get<DefaultAccount>().get_string(), "tester7");
        EXPECT_EQ(Configuration::get<Width>().get_short(), 1024);
        EXPECT_EQ(Configuration::get<PosMINIMAP>().get_point(), (Point<int16_t>(3, 4)));

        ASSERT_TRUE(Configuration::get().save());
        const std::string bytes = read_file("Settings");
        EXPECT_NE(bytes.find("\r\nAccount = tester7\r\n"), std::string::npos);
        EXPECT_NE(bytes.find("\r\nPosMINIMAP = (3,4)\r\n"), std::string::npos);
    }
}

}  // namespace
}  // namespace pq

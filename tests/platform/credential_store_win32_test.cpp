#include "platform/credential_store.h"

#include "app/core/configuration.h"
#include "app/core/settings.h"

#include "../support/app_temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace pq::platform {
namespace {

using test::AppTempDir;
using test::read_file;
using test::write_file;

// Each case starts without a saved password; whatever the user's store held
// before comes back afterwards.
class CredentialStoreWin : public ::testing::Test {
protected:
    void SetUp() override {
        had_password_ = read_saved_password(saved_before_);
        ASSERT_TRUE(write_saved_password(""));
    }
    void TearDown() override {
        write_saved_password(had_password_ ? saved_before_ : "");
        // The settings of the working directory as a fresh process reads them.
        Configuration::get().load();
    }

    bool had_password_ = false;
    std::string saved_before_;
};

TEST_F(CredentialStoreWin, KeepsThePasswordByteForByte) {
    const std::string passwords[] = {
        "abcdEF12",
        "p\xc3\xa4ss w\xc3\xb6rd \xe2\x9c\x93",  // UTF-8 as typed
        std::string(500, 'x'),
        "with = and # and \\ and \"quotes\"",
    };
    for (const std::string& password : passwords) {
        ASSERT_TRUE(write_saved_password(password));
        std::string read;
        ASSERT_TRUE(read_saved_password(read));
        EXPECT_EQ(read, password);
    }
}

TEST_F(CredentialStoreWin, AnEmptyPasswordRemovesTheSavedOne) {
    std::string read = "untouched";
    EXPECT_FALSE(read_saved_password(read));
    EXPECT_EQ(read, "untouched");
    // Removing what is not there succeeds.
    EXPECT_TRUE(write_saved_password(""));

    ASSERT_TRUE(write_saved_password("first"));
    ASSERT_TRUE(write_saved_password("second"));
    ASSERT_TRUE(read_saved_password(read));
    EXPECT_EQ(read, "second");
    ASSERT_TRUE(write_saved_password(""));
    EXPECT_FALSE(read_saved_password(read));
}

// The settings keep the password in the Credential Manager: the file's line
// stays empty, and the next start reads it back from the store.
TEST_F(CredentialStoreWin, SettingsSaveThePasswordOutsideTheFile) {
    AppTempDir dir;
    Configuration& config = Configuration::get();
    config.set_password_store(nullptr);
    write_file("Settings", "SaveLogin = true\nAccount = tester7\nPassword = fromfile\n");
    config.load();
    config.get<DefaultPassword>().set_string("secret word");
    ASSERT_TRUE(config.save());
    const std::string file = test::read_text_file("Settings");
    EXPECT_EQ(file.find("secret"), std::string::npos) << file;
    EXPECT_EQ(file.find("fromfile"), std::string::npos) << file;
    EXPECT_NE(file.find("Password = \n"), std::string::npos) << file;
    // Nor any other file the program wrote.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
        if (entry.is_regular_file()) {
            EXPECT_EQ(read_file(entry.path()).find("secret"), std::string::npos) << entry.path();
        }
    }

    std::string stored;
    ASSERT_TRUE(read_saved_password(stored));
    EXPECT_EQ(stored, "secret word");
    config.load();
    EXPECT_EQ(config.get<DefaultPassword>().get_string(), "secret word");

    config.get<DefaultPassword>().set_string("");
    ASSERT_TRUE(config.save());
    EXPECT_FALSE(read_saved_password(stored));
    config.load();
    EXPECT_EQ(config.get<DefaultPassword>().get_string(), "");
}

}  // namespace
}  // namespace pq::platform

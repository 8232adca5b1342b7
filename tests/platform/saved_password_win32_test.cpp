#include "app/core/configuration.h"
#include "app/core/settings.h"
#include "platform/credential_store.h"
#include "platform/executable_time.h"

#include "../support/app_process.h"
#include "../support/app_temp_dir.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace pq {
namespace {

using test::AppTempDir;
using test::read_file;
using test::write_file;

// The password in the Credential Manager, or nothing.
std::optional<std::string> stored_password() {
    std::string password;
    if (!platform::read_saved_password(password))
        return std::nullopt;
    return password;
}

// Each case runs the settings in a folder of its own with the Credential
// Manager as their store; whatever the user's store held comes back after.
class SavedPassword : public ::testing::Test {
protected:
    void SetUp() override {
        saved_before_ = stored_password();
        dir_.emplace();
        Configuration::get().set_password_store(nullptr);
    }
    void TearDown() override {
        platform::write_saved_password(saved_before_.value_or(""));
        dir_.reset();
        // The settings of the working directory as a fresh process reads them.
        Configuration::get().load();
    }

    void load_text(const std::string& text) {
        write_file("Settings", text);
        Configuration::get().load();
    }

    std::optional<std::string> saved_before_;
    std::optional<AppTempDir> dir_;
};

// A password left by an old Settings file or an earlier run is neither read
// nor kept unless the login is remembered; the first save removes it.
TEST_F(SavedPassword, WithoutARememberedLoginTheStoreEndsEmpty) {
    struct Case {
        const char* name;
        const char* file;
        const char* in_store;  // null: nothing saved before
    } cases[] = {
        {"old file, not remembered", "SaveLogin = false\nAccount = tester7\nPassword = fromfile\n", nullptr},
        {"old file without SaveLogin", "Account = tester7\nPassword = fromfile\n", nullptr},
        {"earlier run, not remembered", "SaveLogin = false\nPassword = \n", "earlier"},
        {"both, not remembered", "SaveLogin = false\nPassword = fromfile\n", "earlier"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(platform::write_saved_password(c.in_store ? c.in_store : ""));
        load_text(c.file);
        EXPECT_EQ(Configuration::get<DefaultPassword>().get_string(), "");
        ASSERT_TRUE(Configuration::get().save());
        EXPECT_EQ(stored_password(), std::nullopt);
        const std::string file = read_file("Settings");
        EXPECT_EQ(file.find("fromfile"), std::string::npos) << file;
        EXPECT_EQ(file.find("earlier"), std::string::npos) << file;
        // The account is still remembered by the file alone.
        if (std::string(c.file).find("tester7") != std::string::npos) {
            EXPECT_NE(file.find("Account = tester7"), std::string::npos) << file;
        }
    }
}

// While the login is remembered the password stays in the store from one
// run to the next; forgetting the login removes it for good.
TEST_F(SavedPassword, ARememberedLoginKeepsItUntilForgotten) {
    ASSERT_TRUE(platform::write_saved_password(""));
    load_text("SaveLogin = true\nAccount = tester7\nPassword = fromfile\n");
    // The old file's line moves into the store and out of the file.
    ASSERT_TRUE(Configuration::get().save());
    EXPECT_EQ(stored_password(), "fromfile");
    EXPECT_EQ(read_file("Settings").find("fromfile"), std::string::npos);

    Configuration::get().load();
    EXPECT_EQ(Configuration::get<DefaultPassword>().get_string(), "fromfile");
    ASSERT_TRUE(Configuration::get().save());
    EXPECT_EQ(stored_password(), "fromfile");

    Configuration::get<SaveLogin>().set_bool(false);
    ASSERT_TRUE(Configuration::get().save());
    EXPECT_EQ(stored_password(), std::nullopt);

    // Remembering the login again does not bring the password back.
    Configuration::get<SaveLogin>().set_bool(true);
    ASSERT_TRUE(Configuration::get().save());
    EXPECT_EQ(stored_password(), std::nullopt);
    Configuration::get().load();
    EXPECT_EQ(Configuration::get<DefaultPassword>().get_string(), "");
}

// The password the start-up case leaves in the store for its child.
constexpr const char* start_password = "kept from the last run";

// The child half of the start-up case: this program again, whose first use
// of the settings builds them from the Settings file and the store.
TEST(SavedPasswordAtStart, DISABLED_FirstUseReadsTheStore) {
    EXPECT_EQ(Configuration::get<DefaultPassword>().get_string(), start_password);
}

// A program that starts with a remembered login and a saved password reads
// the password while the settings are first being built.
TEST_F(SavedPassword, AStartWithARememberedLoginReadsItBack) {
    ASSERT_TRUE(platform::write_saved_password(start_password));
    write_file("Settings", "SaveLogin = true\nAccount = tester7\n");
    const test::ProgramRun run = test::run_program(
        platform::executable_path(),
        {"--gtest_filter=SavedPasswordAtStart.DISABLED_FirstUseReadsTheStore", "--gtest_also_run_disabled_tests"}, "",
        60);
    EXPECT_FALSE(run.timed_out);
    EXPECT_EQ(run.exit_code, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("[  PASSED  ] 1 test"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace pq

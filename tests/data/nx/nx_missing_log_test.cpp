// The missing-node log reads its environment variable once per process, so
// each case runs this test program again as a child process with the
// variable set, where NxMissingLogChild.Lookups makes the misses.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "data/nx/nx_file.h"
#include "data/nx/nx_missing_log.h"
#include "nx_test_archive.h"
#include "platform/executable_time.h"

#include "../../support/app_process.h"
#include "../../support/process_state.h"

namespace pq {
namespace {

std::string read_text(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the child case in the current folder with LARKSPIRE_NX_MISSING_LOG set
// to log (unset when null); returns the child's exit status.
// What the child printed goes to child.out.
int run_child(const char* log) {
    const test::ScopedEnv child("PQ_NX_LOG_CHILD", std::string("1"));
    const test::ScopedEnv variable("LARKSPIRE_NX_MISSING_LOG",
                                   log == nullptr ? std::nullopt : std::optional<std::string>(log));
    const test::ProgramRun run =
        test::run_program(platform::executable_path(), {"--gtest_filter=NxMissingLogChild.Lookups"}, "");
    std::ofstream("child.out", std::ios::binary) << run.out << run.err;
    return run.exit_code;
}

void write_archives() {
    NxWriter w;
    w.root()["Cap"]["info"]["islot"] = "Cp";
    w.root()["Weapon"]["info"]["price"] = 1;
    w.save("Character.nx");
    std::filesystem::create_directory("sub");
    NxWriter item;
    item.root()["Consume"] = 1;
    item.save("sub/Item.nx");

    // A damaged archive whose node "a" lists the root and itself as children.
    NxWriter loop;
    loop.root()["a"]["b"] = 1;
    std::vector<uint8_t> bytes = loop.bytes();
    const uint32_t first_child = 0;
    const uint16_t child_count = 2;
    std::memcpy(bytes.data() + 52 + 20 + 4, &first_child, 4);
    std::memcpy(bytes.data() + 52 + 20 + 8, &child_count, 2);
    test::nx_write_file("Loop.nx", bytes.data(), bytes.size());
}

TEST(NxMissingLogChild, Lookups) {
    if (std::getenv("PQ_NX_LOG_CHILD") == nullptr) {
        GTEST_SKIP() << "runs only as the child of the NxMissingLog cases";
    }
    NxFile character("Character.nx");
    NxFile item("sub/Item.nx");
    NxNode root = character.root();

    EXPECT_TRUE(root["Cap"]["info"]["islot"].exists());  // hits log nothing
    EXPECT_FALSE(root["Cap"]["info"]["icon"].exists());
    EXPECT_FALSE(root["Cap"]["info"]["icon"].exists());      // same line again: not repeated
    EXPECT_FALSE(root.resolve("Cap/info/icon/0").exists());  // only the first missing step
    EXPECT_FALSE(root["Weapon"]["info"]["icon"].exists());   // same name, other parent
    EXPECT_FALSE(root.resolve("Hair/00030000.img/default").exists());
    EXPECT_FALSE(root["Weapon"][""].exists());
    // Several names in one pass: the misses in the names' order, a line
    // already written not again.
    const auto found = root["Cap"]["info"].find_children(NxChildNames{"islot", "zz", "price", "icon"});
    EXPECT_TRUE(found[0].exists());
    EXPECT_FALSE(item.root()["Etc"].exists());

    NxFile loop("Loop.nx");
    EXPECT_FALSE(loop.root()["a"]["a"]["zz"].exists());
}

class NxMissingLogTest : public ::testing::Test {
protected:
    void SetUp() override { write_archives(); }
    test::NxTempDir dir;
};

TEST_F(NxMissingLogTest, WritesOneLinePerDistinctMissingPath) {
    test::nx_write_file("missing.txt", "earlier line\n", 13);
    ASSERT_EQ(run_child(dir.file("missing.txt").c_str()), 0) << read_text("child.out");
    std::string log = read_text("missing.txt");
    const std::string expected =
        "earlier line\n"
        "Character.nx: Cap/info/icon\n"
        "Character.nx: Weapon/info/icon\n"
        "Character.nx: Hair\n"
        "Character.nx: Weapon/\n"
        "Character.nx: Cap/info/zz\n"
        "Character.nx: Cap/info/price\n"
        "Item.nx: Etc\n";
    EXPECT_EQ(log.substr(0, expected.size()), expected);
    // The looping archive's parent chain is cut off instead of followed forever.
    std::string last = log.substr(expected.size());
    EXPECT_TRUE(last.starts_with("Loop.nx: a/a/a/")) << last.substr(0, 40);
    EXPECT_TRUE(last.ends_with("a/zz\n"));
    EXPECT_LT(last.size(), 1000u);
}

TEST_F(NxMissingLogTest, NothingIsWrittenWithoutTheVariable) {
    ASSERT_EQ(run_child(nullptr), 0) << read_text("child.out");
    ASSERT_EQ(run_child(""), 0) << read_text("child.out");
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
        std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "Character.nx" || name == "Loop.nx" || name == "sub" || name == "child.out") << name;
    }
}

TEST_F(NxMissingLogTest, AnUnwritableLogDoesNotDisturbLookups) {
    ASSERT_EQ(run_child("/nonexistent-folder/missing.txt"), 0) << read_text("child.out");
}

}  // namespace
}  // namespace pq

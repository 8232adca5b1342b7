/*
 * Runs the start-up step that opens the whole set of archives and fills the global roots, with
 * files missing, broken, optional or present. Each test writes small archives into a temporary
 * folder, calls nx_init_files and inspects the returned code, the detail text and the roots. The
 * roots and the list behind nx_files() outlive a test: the fixture clears the roots, while the
 * list keeps growing, so its size is compared with a value taken beforehand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "data/nx/nx_files.h"
#include "nx_test_archive.h"

namespace pq {
namespace {

// Ties a file name to the global root it should fill, so tests can loop over the whole set.
struct Root {
    const char* file;
    NxNode* root;
    bool required;
};

// The order matters: the required rows, read from top to bottom, must match nx_required_files.
const Root all_roots[] = {
    {"Base.nx", &nx_base, true},           {"Character.nx", &nx_character, true}, {"Effect.nx", &nx_effect, true},
    {"Etc.nx", &nx_etc, true},             {"Item.nx", &nx_item, true},           {"Map.nx", &nx_map, true},
    {"MapPretty.nx", &nx_map_pretty, false}, {"MapLatest.nx", &nx_map_latest, false}, {"Map001.nx", &nx_map001, false},
    {"Mob.nx", &nx_mob, true},             {"Morph.nx", &nx_morph, true},         {"Npc.nx", &nx_npc, true},
    {"Quest.nx", &nx_quest, true},         {"Reactor.nx", &nx_reactor, true},     {"Skill.nx", &nx_skill, true},
    {"Sound.nx", &nx_sound, true},         {"String.nx", &nx_string, true},       {"TamingMob.nx", &nx_taming_mob, true},
    {"UI.nx", &nx_ui, true},
};

class NxFilesTest : public ::testing::Test {
protected:
    // Roots set by an earlier test would otherwise make no_root_set() fail and optional archives
    // look present.
    void SetUp() override {
        for (const Root& r : all_roots) {
            *r.root = NxNode{};
        }
    }

    // Writes an archive whose root has one child "file" holding the file name,
    // so that every root can be told apart.
    static void write_archive(const std::string& name) {
        NxWriter w;
        w.root()["file"] = name;
        w.save(name);
    }

    // Names in the exception list are skipped, which leaves them missing or free for the test to
    // fill with something else.
    static void write_required(const std::vector<std::string>& except = {}) {
        for (const char* name : nx_required_files) {
            if (std::find(except.begin(), except.end(), name) == except.end()) {
                write_archive(name);
            }
        }
    }

    static void write_garbage(const std::string& name) {
        test::nx_write_file(name, "not an archive", 14);
    }

    static bool no_root_set() {
        for (const Root& r : all_roots) {
            if (r.root->exists()) {
                return false;
            }
        }
        return true;
    }

    // Created before SetUp and the test body run, so the bare file names used throughout land in
    // this folder.
    test::NxTempDir dir;
};

TEST_F(NxFilesTest, RequiredTableListsTheSixteenArchivesInOrder) {
    std::vector<std::string> required;
    for (const Root& r : all_roots) {
        if (r.required) {
            required.push_back(r.file);
        }
    }
    EXPECT_EQ(std::vector<std::string>(nx_required_files.begin(), nx_required_files.end()), required);
}

TEST_F(NxFilesTest, AllRequiredPresentOpensEveryRootAndLeavesOptionalOnesEmpty) {
    write_required();
    size_t before = nx_files().size();

    InitError result = nx_init_files();

    EXPECT_EQ(result.code, 0);
    EXPECT_STREQ(result.detail, "");
    EXPECT_EQ(nx_files().size(), before + 16);
    for (const Root& r : all_roots) {
        if (r.required) {
            // The child holds the archive's own name, so a root filled from the wrong file would
            // be noticed.
            EXPECT_EQ((*r.root)["file"].get_string(), r.file);
        } else {
            EXPECT_FALSE(r.root->exists()) << r.file;
            // Lookups can be chained on an empty root without checking each step.
            EXPECT_FALSE((*r.root)["Map"]["Map0"].exists());
        }
    }
}

TEST_F(NxFilesTest, OptionalArchivesOpenWhenPresent) {
    write_required();
    write_archive("MapLatest.nx");
    write_archive("Map001.nx");

    ASSERT_EQ(nx_init_files().code, 0);
    EXPECT_EQ(nx_map_latest["file"].get_string(), "MapLatest.nx");
    EXPECT_EQ(nx_map001["file"].get_string(), "Map001.nx");
    EXPECT_FALSE(nx_map_pretty.exists());
    // root() leads back to the node's own archive, even with several archives open.
    EXPECT_EQ(nx_map001["file"].root(), nx_map001);
    EXPECT_NE(nx_map001, nx_map_latest);
}

TEST_F(NxFilesTest, FirstMissingRequiredFileInTableOrderIsReported) {
    struct Case {
        std::vector<std::string> missing;
        const char* detail;
    };
    // The third case lists Character.nx first but expects Base.nx: the table decides, not the
    // order of the list.
    const Case cases[] = {
        {{"Base.nx"}, "Base.nx"},
        {{"UI.nx"}, "UI.nx"},
        {{"Character.nx", "Base.nx"}, "Base.nx"},
        {{"TamingMob.nx", "Mob.nx"}, "Mob.nx"},
    };
    for (const Case& c : cases) {
        // A fresh folder for each case, so that files written for the previous one can't stand in
        // for a missing archive.
        test::NxTempDir case_dir;
        write_required(c.missing);
        // Even an optional archive that is present must stay closed, since the check for missing
        // files comes before any opening.
        write_archive("MapLatest.nx");
        size_t before = nx_files().size();

        InitError result = nx_init_files();

        EXPECT_EQ(result.code, init_code::MISSING_FILE);
        EXPECT_STREQ(result.detail, c.detail);
        EXPECT_EQ(nx_files().size(), before) << "nothing may be opened";
        EXPECT_TRUE(no_root_set());
    }
}

TEST_F(NxFilesTest, AFolderInPlaceOfAnArchiveIsMissing) {
    write_required({"Skill.nx"});
    // The name exists but isn't a regular file, which counts as missing rather than as a broken
    // archive.
    std::filesystem::create_directory("Skill.nx");
    InitError result = nx_init_files();
    EXPECT_EQ(result.code, init_code::MISSING_FILE);
    EXPECT_STREQ(result.detail, "Skill.nx");
}

TEST_F(NxFilesTest, ArchiveThatIsNotPkg4FailsWithTheReadersMessage) {
    write_required({"Item.nx"});
    write_garbage("Item.nx");

    InitError result = nx_init_files();

    EXPECT_EQ(result.code, init_code::NX);
    // The detail starts with a space because the client prints it right after its own sentence, as
    // in "Could not initialize NX. Item.nx is not...". The detail for a missing file is the bare
    // name.
    EXPECT_STREQ(result.detail, " Item.nx is not a PKG4 NX file");
    // Archives before the bad one were opened, the later ones were not.
    EXPECT_TRUE(nx_etc.exists());
    EXPECT_FALSE(nx_item.exists());
    EXPECT_FALSE(nx_ui.exists());
}

// Optional means that the file may be absent. Once it is there, it has to open.
TEST_F(NxFilesTest, BrokenOptionalArchiveFailsLikeARequiredOne) {
    write_required();
    write_garbage("Map001.nx");
    InitError result = nx_init_files();
    EXPECT_EQ(result.code, init_code::NX);
    EXPECT_STREQ(result.detail, " Map001.nx is not a PKG4 NX file");
}

TEST_F(NxFilesTest, DamagedArchiveFailsWithCode2) {
    write_required();
    NxWriter w;
    std::vector<uint8_t> bytes = w.bytes();
    // The first 40 bytes keep the tag, so the file passes as PKG4 and fails on its header instead.
    bytes.resize(40);
    test::nx_write_file("Sound.nx", bytes.data(), bytes.size());
    InitError result = nx_init_files();
    EXPECT_EQ(result.code, init_code::NX);
    EXPECT_STREQ(result.detail, " Sound.nx is a damaged NX file: the header is cut short");
}

TEST_F(NxFilesTest, EachFailureKeepsItsOwnDetailText) {
    write_required();
    write_garbage("Npc.nx");
    InitError first = nx_init_files();
    // Repaired so that the second run gets past Npc.nx and stops at UI.nx.
    write_archive("Npc.nx");
    write_garbage("UI.nx");
    InitError second = nx_init_files();
    // Read only after the second failure: the first result's text must not have been overwritten
    // by it.
    EXPECT_STREQ(first.detail, " Npc.nx is not a PKG4 NX file");
    EXPECT_STREQ(second.detail, " UI.nx is not a PKG4 NX file");
}

TEST_F(NxFilesTest, RetryOpensTheSetAgainAndKeepsTheFirst) {
    write_required();
    size_t before = nx_files().size();
    ASSERT_EQ(nx_init_files().code, 0);
    NxNode first_ui = nx_ui;

    ASSERT_EQ(nx_init_files().code, 0);

    // Two full sets of 16, because a retry adds archives and doesn't replace the ones already
    // open.
    EXPECT_EQ(nx_files().size(), before + 32);
    EXPECT_NE(nx_ui, first_ui);
    // With no optional archives in the folder, UI.nx is the last one opened and so sits at the
    // back of the list.
    EXPECT_EQ(nx_ui, nx_files().back()->root());
    // The first set stays mapped: its nodes still read.
    EXPECT_EQ(first_ui["file"].get_string(), "UI.nx");
}

TEST_F(NxFilesTest, AddFileGivesTheDefaultNodeForAnAbsentFile) {
    write_archive("Here.nx");
    EXPECT_TRUE(nx_file_exists("Here.nx"));
    EXPECT_FALSE(nx_file_exists("Gone.nx"));
    size_t before = nx_files().size();
    // An absent file gives an empty node and adds nothing to the list, so callers needn't test for
    // it first.
    EXPECT_FALSE(nx_add_file("Gone.nx").exists());
    EXPECT_EQ(nx_files().size(), before);
    EXPECT_EQ(nx_add_file("Here.nx")["file"].get_string(), "Here.nx");
    EXPECT_EQ(nx_files().size(), before + 1);
}

TEST_F(NxFilesTest, LoadAllDoesNothingWithoutBase) {
    // The other fifteen archives are present, yet without Base.nx none of them may be opened.
    write_required({"Base.nx"});
    nx_load_all();
    EXPECT_TRUE(no_root_set());
}

}  // namespace
}  // namespace pq

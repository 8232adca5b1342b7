#include "data/nx/nx_files.h"
#include "platform/file_mapping.h"

#include "../support/nx_temp_dir.h"
#include "nxwrite/nx_writer.h"

#include <gtest/gtest.h>

#include <string>

#include <windows.h>

namespace pq {
namespace {

NxNode* const ALL_ROOTS[] = {&nx_base,     &nx_character,  &nx_effect,     &nx_etc,       &nx_item,
                             &nx_map,      &nx_map_pretty, &nx_map_latest, &nx_map001,    &nx_mob,
                             &nx_morph,    &nx_npc,        &nx_quest,      &nx_reactor,   &nx_skill,
                             &nx_sound,    &nx_string,     &nx_taming_mob, &nx_ui};

// Another program's handle on a file of the working directory, open for
// writing with the given sharing, closed with the object.
class OtherWriter {
public:
    OtherWriter(const wchar_t* name, DWORD share)
        : handle_(CreateFileW(name, GENERIC_WRITE, share, nullptr, OPEN_EXISTING, 0, nullptr)) {}
    ~OtherWriter() {
        if (is_open()) {
            CloseHandle(handle_);
        }
    }
    OtherWriter(const OtherWriter&) = delete;
    OtherWriter& operator=(const OtherWriter&) = delete;

    bool is_open() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};

// The required archives in a fresh working directory, each root holding its
// file name; every root and opened archive is dropped again afterwards.
class ArchiveShare : public ::testing::Test {
protected:
    void SetUp() override {
        reset_archives();
        for (const char* name : nx_required_files) {
            NxWriter writer;
            writer.root()["file"] = std::string(name);
            writer.save(name);
        }
    }

    // The archives are closed before the folder is removed.
    void TearDown() override { reset_archives(); }

    static void reset_archives() {
        for (NxNode* root : ALL_ROOTS) {
            *root = NxNode{};
        }
        nx_files().clear();
    }

    test::NxTempDir dir;
};

TEST_F(ArchiveShare, ArchiveOpenForWritingElsewhereIsPresentAndReads) {
    const OtherWriter writer(L"Base.nx", FILE_SHARE_READ | FILE_SHARE_WRITE);
    ASSERT_TRUE(writer.is_open());

    EXPECT_TRUE(nx_file_exists("Base.nx"));
    const InitError result = nx_init_files();
    EXPECT_EQ(result.code, init_code::SUCCESS) << result.detail;
    EXPECT_EQ(nx_base["file"].get_string(), "Base.nx");
    EXPECT_EQ(nx_ui["file"].get_string(), "UI.nx");
}

TEST_F(ArchiveShare, MappingSharesWithWritersAndStaysReadOnly) {
    const OtherWriter writer(L"Map.nx", FILE_SHARE_READ | FILE_SHARE_WRITE);
    ASSERT_TRUE(writer.is_open());
    FileMapping mapping;
    mapping.open("Map.nx");
    ASSERT_TRUE(mapping.is_open());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(mapping.data()), 4), "PKG4");

    // The view cannot be written through.
    MEMORY_BASIC_INFORMATION info{};
    ASSERT_NE(VirtualQuery(mapping.data(), &info, sizeof info), 0u);
    EXPECT_EQ(info.Protect, static_cast<DWORD>(PAGE_READONLY));

    // A second writer may still come while the archive is mapped.
    const OtherWriter later(L"Map.nx", FILE_SHARE_READ | FILE_SHARE_WRITE);
    EXPECT_TRUE(later.is_open());
}

// A program that refuses every other reader keeps the archive from the
// client, which then reports it as missing.
TEST_F(ArchiveShare, ArchiveLockedAgainstReadersIsMissing) {
    const OtherWriter writer(L"Base.nx", 0);
    ASSERT_TRUE(writer.is_open());

    EXPECT_FALSE(nx_file_exists("Base.nx"));
    const InitError result = nx_init_files();
    EXPECT_EQ(result.code, init_code::MISSING_FILE);
    EXPECT_STREQ(result.detail, "Base.nx");
    EXPECT_FALSE(nx_base.exists());
}

}  // namespace
}  // namespace pq

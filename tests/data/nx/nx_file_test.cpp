/*
 * Opens single archives through NxFile and checks the counts, the error texts and the life of the
 * object across close and reopen. Files are written through dir.file() but opened by bare name,
 * which relies on the temporary folder being the current one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/nx/nx_file.h"
#include "nx_test_archive.h"

namespace pq {
namespace {

class NxFileTest : public ::testing::Test, protected test::NxArchiveTest {};

// Returns the message of a failed open. The fixed text for a success makes an unexpected one show
// up as a plain mismatch.
std::string open_error(const std::string& path) {
    try {
        NxFile file(path);
    } catch (const std::exception& error) {
        return error.what();
    }
    return "(opened)";
}

TEST_F(NxFileTest, OpensAnArchiveAndReportsItsCounts) {
    NxWriter w;
    w.root()["a"] = "text";
    w.root()["b"] = NxPixels::solid(1, 1, 1, 2, 3);
    w.root()["c"] = w.audio(std::string("abc"));
    w.save(dir.file("A.nx"));

    NxFile file("A.nx");
    ASSERT_TRUE(file.is_open());
    EXPECT_EQ(file.path(), "A.nx");
    // The root counts as a node too: root, a, b and c.
    EXPECT_EQ(file.node_count(), 4u);
    EXPECT_EQ(file.string_count(), 5u);  // "", a, b, c, text
    EXPECT_EQ(file.bitmap_count(), 1u);
    EXPECT_EQ(file.audio_count(), 1u);
    EXPECT_EQ(file.string_at(0), "");
    EXPECT_EQ(file.root()["a"].get_string(), "text");
    // An index past the five strings is answered with a value, not an exception.
    EXPECT_EQ(file.string_at(99), "");
}

TEST_F(NxFileTest, OpeningErrorsNameThePathAsGiven) {
    // Padded to 64 bytes, so the wrong tag is what gets it refused, not a lack of data.
    const std::string pkg3 = "PKG3" + std::string(60, '\0');
    test::nx_write_file(dir.file("pkg3.nx"), pkg3.data(), pkg3.size());
    test::nx_write_file(dir.file("short.nx"), "PK", 2);
    test::nx_write_file(dir.file("empty.nx"), "", 0);
    std::filesystem::create_directory(dir.file("folder.nx"));

    struct Case {
        std::string path;
        std::string message;
    };
    // Messages repeat the path exactly as passed, with "./sub/.." left in. An empty file fails at
    // the mapping step, before its tag can be looked at.
    const Case cases[] = {
        {"missing.nx", "Failed to open file missing.nx"},
        {"./sub/../missing.nx", "Failed to open file ./sub/../missing.nx"},
        {"folder.nx", "Failed to open file folder.nx"},
        {"pkg3.nx", "pkg3.nx is not a PKG4 NX file"},
        {"short.nx", "short.nx is not a PKG4 NX file"},
        {"empty.nx", "Failed to create file mapping of file empty.nx"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(open_error(c.path), c.message);
    }
}

TEST_F(NxFileTest, PathThatIsNotUtf8IsABadConversion) {
    // The byte 0xff never occurs in UTF-8, and 0xc0 0xaf is an overlong form of '/', which
    // decoders must refuse.
    EXPECT_THROW(NxFile("bad\xff.nx"), std::range_error);
    EXPECT_EQ(open_error("bad\xff.nx"), "bad conversion");
    EXPECT_EQ(open_error("over\xc0\xaflong.nx"), "bad conversion");
}

TEST_F(NxFileTest, NonAsciiPathOpens) {
    NxWriter w;
    w.root()["k"] = 3;
    w.save(dir.file("\xc3\xa9t\xc3\xa9.nx"));
    NxFile file("\xc3\xa9t\xc3\xa9.nx");
    EXPECT_EQ(file.root()["k"].to_int32(), 3);
}

TEST_F(NxFileTest, CloseForgetsTheArchiveAndIsRepeatable) {
    NxWriter w;
    w.save(dir.file("A.nx"));
    NxFile file("A.nx");
    file.close();
    EXPECT_FALSE(file.is_open());
    EXPECT_FALSE(file.root().exists());
    EXPECT_EQ(file.node_count(), 0u);
    // Closing twice is allowed, and the object can be opened again afterwards.
    file.close();
    EXPECT_FALSE(file.is_open());
    file.open("A.nx");
    EXPECT_TRUE(file.root().exists());
}

TEST_F(NxFileTest, FailedReopenLeavesTheObjectEmpty) {
    NxWriter w;
    w.save(dir.file("A.nx"));
    NxFile file("A.nx");
    // The earlier archive is given up even though the new one can't be opened, so a caller can't
    // fall back on the old nodes.
    EXPECT_THROW(file.open("missing.nx"), std::runtime_error);
    EXPECT_FALSE(file.is_open());
}

TEST_F(NxFileTest, AnArchiveWithOnlyARootOpens) {
    NxWriter w;
    NxNode root = open(w);
    EXPECT_TRUE(root.exists());
    EXPECT_EQ(root.size(), 0);
    EXPECT_EQ(root.name(), "");
}

}  // namespace
}  // namespace pq

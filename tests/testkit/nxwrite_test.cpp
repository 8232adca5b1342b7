/*
 * Checks the path from a JSON-like description to an archive and back: the description fills an
 * NxWriter, the writer saves a file, and NxFile reads it again through the client's own reader.
 * The remaining tests look at the text of parse errors, the order and number of children, and the
 * nxwrite command run as a child process.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

#include "../support/nx_temp_dir.h"
#include "data/nx/nx_file.h"
#include "nx_tool_run.h"
#include "nxwrite/nx_description.h"
#include "nxwrite/nx_writer.h"

namespace pq {
namespace {

class NxWriteTest : public ::testing::Test {
protected:
    // Takes the full round trip, so a value is checked as the reader sees it and not as the writer
    // holds it. The file is a member and stays open while the test uses the returned node.
    NxNode build(const std::string& description) {
        NxWriter w;
        // The folder passed here belongs to descriptions that name other files, as the $audio
        // value with clip.bin does.
        nx_apply_description(w, description, dir.path().string());
        w.save("Described.nx");
        file.open("Described.nx");
        return file.root();
    }

    // Returns the message so that a table can compare it. A description that parses gives "(no
    // error)", which then shows up as an ordinary mismatch; an exception of another type fails the
    // test.
    std::string error_of(const std::string& description) {
        try {
            NxWriter w;
            nx_apply_description(w, description);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "(no error)";
    }

    test::NxTempDir dir;
    NxFile file;
};

TEST_F(NxWriteTest, DescriptionGivesEveryValueType) {
    test::nx_write_file("clip.bin", "\x01\x02\x03", 3);
    // Besides the value types this covers the looser syntax: a comment, and a comma after the last
    // member of info. An object with a $ key is a value and can still have children, as icon has
    // its origin.
    NxNode root = build(R"({
        // a comment
        "Item.img": {"0200": {"info": {
            "price": 100,
            "min": -9223372036854775808,
            "ratio": 1.5,
            "exp": -2e3,
            "name": "Red \"Potion\" \u00e9 \ud83d\ude00",
            "flag": true,
            "origin": {"$vector": [-3, 4]},
            "icon": {"$bitmap": {"width": 2, "height": 1, "fill": [1, 2, 3, 4]}, "origin": {"$vector": [1, 1]}},
            "a": {"$bitmap": {"width": 5, "height": 5, "pattern": 9, "share": "p"}},
            "b": {"$bitmap": {"share": "p"}},
            "none": null,
            "$$dollar": {"$int": 5, "$real": 2.0},
            "odd": {"$raw": {"type": 9, "bytes": [1, 0, 0, 0, 0, 0, 0, 0]}},
        }}},
        "frames": [10, {"$string": "x"}, {"deep": 1}],
        "snd": {"$audio": {"hex": "00ff10"}},
        "text": {"$audio": {"text": "RIFF"}},
        "file": {"$audio": {"file": "clip.bin"}},
        "sized": {"$audio": {"size": 300}}
    })");

    NxNode info = root.resolve("Item.img/0200/info");
    EXPECT_EQ(info["price"].get_integer(), 100);
    // The digits without their sign are one above the largest int64_t, so this value can be read
    // only if the sign is taken into account before the range check.
    EXPECT_EQ(info["min"].get_integer(), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(info["ratio"].get_real(), 1.5);
    EXPECT_EQ(info["exp"].get_real(), -2000.0);
    EXPECT_EQ(info["name"].get_string(), "Red \"Potion\" \xc3\xa9 \xf0\x9f\x98\x80");
    EXPECT_EQ(info["flag"].get_integer(), 1);
    EXPECT_EQ(info["origin"].get_vector(), (NxNode::Vector{-3, 4}));
    NxBitmap icon = info["icon"].get_bitmap();
    ASSERT_TRUE(icon);
    EXPECT_EQ(std::vector<uint8_t>(icon.data(), icon.data() + icon.length()),
              (std::vector<uint8_t>{1, 2, 3, 4, 1, 2, 3, 4}));
    EXPECT_EQ(info["icon"]["origin"].x(), 1);
    // The entry b has no size or pixels of its own: the share name p makes it refer to the bitmap
    // that a defined.
    EXPECT_EQ(info["a"].get_bitmap(), info["b"].get_bitmap());
    const uint8_t* a = info["a"].get_bitmap().data();
    // 5 * 5 pixels of 4 bytes each make the 100 bytes compared.
    EXPECT_EQ(std::vector<uint8_t>(a, a + 100), NxPixels::pattern(5, 5, 9).bgra);
    EXPECT_TRUE(info["none"].exists());
    EXPECT_EQ(info["none"].data_type(), NxNode::NONE);
    // The doubled $ in the description stands for a plain one, so this is a child's name and not a
    // value key.
    EXPECT_EQ(info["$dollar"].data_type(), NxNode::REAL);  // the later value key wins
    EXPECT_EQ(info["odd"].data_type(), 9);
    // A list becomes children named by their index, counted from 0.
    EXPECT_EQ(root["frames"][0].get_integer(), 10);
    EXPECT_EQ(root["frames"][1].get_string(), "x");
    EXPECT_EQ(root["frames"][2]["deep"].get_integer(), 1);
    NxAudio snd = root["snd"].to_audio();
    // The first byte is zero, so the expected string needs its length of 3; without it the literal
    // would end at once.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(snd.data()), snd.length()), std::string("\x00\xff\x10", 3));
    EXPECT_EQ(root["text"].to_audio().length(), 4u);
    EXPECT_EQ(root["file"].to_audio().length(), 3u);
    EXPECT_EQ(root["sized"].to_audio().length(), 300u);
}

TEST_F(NxWriteTest, DescriptionErrorsNameTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"{\n\"a\": 1,\n\"b\" 2}", "line 3: expected ':'"},
        {"{\"a\": 99999999999999999999}", "line 1: bad or out-of-range integer 99999999999999999999"},
        {"{\n\n\"v\": {\"$vector\": [1]}}", "line 3: $vector must be [x, y]"},
        {"{\"x\": {\"$colour\": 1}}", "line 1: unknown value key $colour"},
        {"{\"b\": {\"$bitmap\": {\"height\": 2}}}", "line 1: missing \"width\""},
        {"{\"a\": \"open", "line 1: unterminated string"},
        {"{} {}", "line 1: unexpected text after the end"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(error_of(c.text), c.error) << c.text;
    }
}

TEST_F(NxWriteTest, ChildrenAreSortedAsTheReaderNeeds) {
    NxWriter w;
    for (const char* name : {"b", "\xff", "a", "ab", "A", ""}) {
        w.root()[name] = 1;
    }
    w.save("Sorted.nx");
    file.open("Sorted.nx");
    std::vector<std::string> names;
    for (NxNode child : file.root()) {
        names.push_back(child.name());
    }
    // Names compare as unsigned bytes: 0xff comes last, while as a signed char it would be -1 and
    // come before A. The empty name is first, and a comes before the longer ab.
    EXPECT_EQ(names, (std::vector<std::string>{"", "A", "a", "ab", "b", "\xff"}));
}

TEST_F(NxWriteTest, RejectsMoreChildrenThanTheFormatHolds) {
    NxWriter w;
    for (int i = 0; i < 65536; ++i) {
        // The access alone creates the child. The names 0 to 65535 make 65536 children, one more
        // than a 16-bit count holds; the error comes when the bytes are built, not when the child
        // is added.
        w.root()["wide"][std::to_string(i)];
    }
    EXPECT_THROW(w.bytes(), std::length_error);
}

TEST_F(NxWriteTest, CommandWritesTheDescribedArchive) {
    test::nx_write_file("desc.json", "{\"a\": {\"b\": 7}}", 15);
    test::ToolResult ok = test::run_tool(test::nxwrite() + " desc.json Out.nx");
    ASSERT_EQ(ok.status, 0) << ok.out;
    file.open("Out.nx");
    EXPECT_EQ(file.root().resolve("a/b").get_integer(), 7);

    // A dash as the input name makes the command read the description from standard input.
    test::ToolResult stdin_run = test::run_tool("echo '{\"c\": 1}' | " + test::nxwrite() + " - In.nx");
    EXPECT_EQ(stdin_run.status, 0) << stdin_run.out;

    test::nx_write_file("bad.json", "{\"a\" 1}", 8);
    test::ToolResult bad = test::run_tool(test::nxwrite() + " bad.json Bad.nx");
    EXPECT_EQ(bad.status, 1);
    // The command puts its own name and the input file before the parser's message, which has just
    // the line.
    EXPECT_EQ(bad.out, "nxwrite: bad.json: line 1: expected ':'\n");
    EXPECT_EQ(test::run_tool(test::nxwrite()).status, 2);
}

}  // namespace
}  // namespace pq

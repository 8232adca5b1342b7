/*
 * Runs nxtool as a child process on small archives written for the test and compares its exit
 * status and printed text with literals. The fixture writes Item.nx with NxWriter before each
 * test, so most expected texts depend on the nodes set in SetUp. Archives and extracted files go
 * by bare names, which the writer, the child and the code reading the result must resolve against
 * the same working directory.
 */
#include <gtest/gtest.h>

#include <stb_image.h>

#include <fstream>
#include <sstream>
#include <string>

#include "../support/nx_temp_dir.h"
#include "nx_tool_run.h"
#include "nxwrite/nx_writer.h"

namespace pq {
namespace {

class NxToolTest : public ::testing::Test {
protected:
    // The nodes are set in no particular order, yet dump and ls list them by name: Bgm, Item.img,
    // odd, and under info icon comes before price.
    void SetUp() override {
        NxWriter w;
        auto& info = w.root()["Item.img"]["0200"]["info"];
        info["price"] = 100;
        info["ratio"] = 1.5;
        info["name"] = "Red \"Potion\"\n";
        info["origin"] = NxVector{3, -4};
        info["icon"] = NxPixels::solid(2, 1, 10, 20, 30, 255);
        // Naming a child creates it without a value, so dump and ls both print the bare name.
        w.root()["Item.img"]["0200"]["none"];
        w.root()["Bgm"] = w.audio(std::string("abc"));
        // A type number that the tool has no special text for: it prints as type 9 and the dump
        // still ends with status 0.
        w.root()["odd"].raw(9, {});
        w.save("Item.nx");
    }

    test::NxTempDir dir;
};

TEST_F(NxToolTest, DumpPrintsEveryNodeWithItsValue) {
    test::ToolResult result = test::run_tool(test::nxtool() + " dump Item.nx");
    ASSERT_EQ(result.status, 0) << result.out;
    // The whole output is compared, so indentation (two spaces a level), order and number format
    // are all fixed here; 1.5, for example, prints with six decimals.
    EXPECT_EQ(result.out,
              "Bgm: audio 3 bytes fnv1a 0x1a47e90b\n"
              "Item.img\n"
              "  0200\n"
              "    info\n"
              "      icon: bitmap 2x1 fnv1a 0x35228bfd\n"
              "      name: string \"Red \\\"Potion\\\"\\x0a\"\n"
              "      origin: vector (3, -4)\n"
              "      price: integer 100\n"
              "      ratio: real 1.500000\n"
              "    none\n"
              "odd: type 9\n");
}

TEST_F(NxToolTest, NamesAreEscapedLikeValues) {
    NxWriter w;
    // A raw newline in a name would break the layout of one line for each node, so control
    // characters print as two hex digits and a backslash is doubled.
    auto& odd = w.root()["two\nlines"];
    odd["tab\there"] = 1;
    odd["back\\slash"];
    odd["bell\x07"] = "v";
    w.save("Names.nx");
    test::ToolResult dump = test::run_tool(test::nxtool() + " dump Names.nx");
    ASSERT_EQ(dump.status, 0) << dump.out;
    EXPECT_EQ(dump.out,
              "two\\x0alines\n"
              "  back\\\\slash\n"
              "  bell\\x07: string \"v\"\n"
              "  tab\\x09here: integer 1\n");
    test::ToolResult ls = test::run_tool(test::nxtool() + " ls Names.nx");
    EXPECT_EQ(ls.out, "two\\x0alines (3 children)\n");
}

TEST_F(NxToolTest, DumpOfAPathStartsAtThatNode) {
    test::ToolResult result = test::run_tool(test::nxtool() + " dump Item.nx Item.img/0200/info/price");
    ASSERT_EQ(result.status, 0) << result.out;
    EXPECT_EQ(result.out, "price: integer 100\n");
}

TEST_F(NxToolTest, LsListsChildrenWithTheirCounts) {
    test::ToolResult root = test::run_tool(test::nxtool() + " ls Item.nx");
    EXPECT_EQ(root.out, "Bgm: audio 3 bytes fnv1a 0x1a47e90b\nItem.img (1 children)\nodd: type 9\n");
    test::ToolResult item = test::run_tool(test::nxtool() + " ls Item.nx Item.img/0200");
    EXPECT_EQ(item.out, "info (5 children)\nnone\n");
}

TEST_F(NxToolTest, ExtractWritesBitmapsAsPngAndAudioAsBytes) {
    ASSERT_EQ(test::run_tool(test::nxtool() + " extract Item.nx Item.img/0200/info/icon icon.png").status, 0);
    int width = 0, height = 0, channels = 0;
    // Asking for 4 channels makes the decoded size 2 * 1 * 4 = 8 bytes, whatever layout the PNG
    // has.
    unsigned char* pixels = stbi_load("icon.png", &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(width, 2);
    EXPECT_EQ(height, 1);
    // Stored blue, green, red, alpha; PNG holds red, green, blue, alpha.
    EXPECT_EQ(std::vector<unsigned char>(pixels, pixels + 8), (std::vector<unsigned char>{30, 20, 10, 255, 30, 20, 10, 255}));
    stbi_image_free(pixels);

    ASSERT_EQ(test::run_tool(test::nxtool() + " extract Item.nx Bgm bgm.bin").status, 0);
    std::ifstream in("bgm.bin", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(), "abc");
}

TEST_F(NxToolTest, ErrorsAreReported) {
    struct Case {
        std::string args;
        int status;
        std::string out;
    };
    // Status 1 goes with a node, file or type that does not fit the command, 2 with missing
    // arguments or an unknown command. An empty out leaves the text unchecked.
    const Case cases[] = {
        {"ls Item.nx Nope/x", 1, "nxtool: no node Nope/x in Item.nx\n"},
        {"dump Missing.nx", 1, "nxtool: Failed to open file Missing.nx\n"},
        {"extract Item.nx Item.img out.png", 1, "nxtool: Item.img is neither a bitmap nor audio\n"},
        {"extract Item.nx", 2, ""},
        {"frob Item.nx", 2, ""},
    };
    for (const Case& c : cases) {
        test::ToolResult result = test::run_tool(test::nxtool() + " " + c.args);
        EXPECT_EQ(result.status, c.status) << c.args;
        if (!c.out.empty()) {
            EXPECT_EQ(result.out, c.out) << c.args;
        }
    }
}

}  // namespace
}  // namespace pq

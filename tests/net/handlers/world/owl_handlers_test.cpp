// The owl search's answers (70): result rows and the server's item list
// reach an open owl window; cut or overlong results change nothing.
#include "../../../support/stage_handler_fixture.h"

#include "data/nx/nx_file.h"
#include "data/nx/nx_files.h"
#include "demodata/demo_archive_set.h"
#include "net/handlers/world/owl_result_handler.h"
#include "net/packet_reader.h"
#include "testserver/packet.h"
#include "ui/windows/commerce/ui_owl.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;

// An item only this program's owl tests read, with its records.
constexpr int32_t OWL_HANDLER_ITEM = 2391006;

// Holds the two small archives that the owl tests read, written to a temporary folder and kept
// open while this object lives. The process id in the folder name keeps test programs running at
// the same time out of each other's files.
struct OwlHandlerArchives {
    std::filesystem::path folder;
    std::unique_ptr<NxFile> item_file, string_file;

    OwlHandlerArchives() {
        folder = std::filesystem::temp_directory_path() / ("pq_owl_handlers_" + std::to_string(getpid()));
        demo::DemoArchiveSet set;
        set.node("String.nx", "Consume.img/2391006/name") = "Elixir";
        set.node("Item.nx", "Consume/0239.img/02391006/info/price") = 5;
        // The set has to be on disk before the two NxFile objects open their files from the
        // folder.
        set.save(folder);
        item_file = std::make_unique<NxFile>((folder / "Item.nx").string());
        string_file = std::make_unique<NxFile>((folder / "String.nx").string());
    }
    ~OwlHandlerArchives() {
        // Both files are closed before their folder is deleted. The error_code overload of
        // remove_all reports a failure through its argument, so a folder that cannot be removed
        // throws nothing out of the destructor.
        item_file.reset();
        string_file.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

// One shop row of a result packet.
void owl_shop(Packet& packet, const std::string& name, int32_t sort_value, int8_t channel) {
    // The order on the wire is text1, visit_b (11), text2 ("Owner"), number1 (3), number2 (1),
    // sort_value, visit_a (22) and channel. The fixed values differ from each other so that
    // swapped fields show up in the row checks.
    packet.str(name).i32(11).str("Owner").i32(3).i32(1).i32(sort_value).i32(22).i8(channel);
}

// The count is written as given and not taken from the names, so a packet can promise more rows
// than it holds: a count of 3 with two names ends where the third row should begin.
Packet owl_results(int32_t count, const std::vector<std::string>& names) {
    Packet packet(70);
    packet.i8(6).i32(0).i32(OWL_HANDLER_ITEM).i32(count);
    for (const std::string& name : names)
        owl_shop(packet, name, 10, 0);
    return packet;
}

class OwlHandlers : public test::StageHandlerTest {
protected:
    OwlHandlers() {
        // Being static, the archives are written by the first test and shared by the later ones.
        // The global roots are set again for each test because the destructor empties them.
        static OwlHandlerArchives archives;
        nx_item = archives.item_file->root();
        nx_string = archives.string_file->root();
        reset_owl_names();
    }
    ~OwlHandlers() override {
        nx_item = NxNode();
        nx_string = NxNode();
        reset_owl_names();
    }

    // Puts the window into the UI state, where the handler finds it. A test that leaves this call
    // out runs without an owl window.
    UIOwl& open_owl() { return *ui.state().put<UIOwl>(int16_t{6}, int32_t{5230000}); }
    std::vector<std::string> shop_names(const UIOwl& owl) {
        std::vector<std::string> names;
        for (const UIOwl::ShopRow& row : owl.get_results())
            names.push_back(row.text1);
        return names;
    }
};

TEST_F(OwlHandlers, ResultsFillAnOpenOwlWindow) {
    UIOwl& owl = open_owl();
    Packet packet(70);
    packet.i8(6).i32(0).i32(OWL_HANDLER_ITEM).i32(2);
    owl_shop(packet, "First", 30, 0);
    owl_shop(packet, "Second", 20, 2);
    EXPECT_EQ(dispatch(packet), "");
    EXPECT_TRUE(owl.in_result_mode());
    EXPECT_EQ(owl.get_searched_item(), OWL_HANDLER_ITEM);
    ASSERT_EQ(owl.get_results().size(), 2u);
    const UIOwl::ShopRow& row = owl.get_results()[1];
    EXPECT_EQ(row.text1, "Second");
    EXPECT_EQ(row.visit_b, 11);
    EXPECT_EQ(row.text2, "Owner");
    EXPECT_EQ(row.number1, 3);
    EXPECT_EQ(row.number2, 1);
    EXPECT_EQ(row.sort_value, 20);
    EXPECT_EQ(row.visit_a, 22);
    EXPECT_EQ(row.channel, 2);

    // A later result replaces the rows; a count of 0 or less reads nothing more.
    EXPECT_EQ(dispatch(owl_results(-3, {})), "");
    EXPECT_TRUE(owl.get_results().empty());
    EXPECT_TRUE(owl.in_result_mode());
}

TEST_F(OwlHandlers, WithoutTheWindowTheRowsAreNotRead) {
    // A count with no rows behind it would be an error if it were read.
    EXPECT_EQ(dispatch(owl_results(5, {})), "");
    // The result packet does not open a window by itself.
    EXPECT_EQ(UI::get().get_element<UIOwl>(), nullptr);
    EXPECT_EQ(dispatch(std::move(Packet(70).i8(7).i8(1).i32(OWL_HANDLER_ITEM))), "");
}

TEST_F(OwlHandlers, CutOrOverlongResultsKeepThePreviousOnes) {
    UIOwl& owl = open_owl();
    // In search mode a cut result leaves search mode.
    const std::string printed = dispatch(owl_results(3, {"One", "Two"}));
    EXPECT_NE(printed.find("Opcode [70] Error:"), std::string::npos) << printed;
    EXPECT_FALSE(owl.in_result_mode());
    EXPECT_TRUE(owl.get_results().empty());

    ASSERT_EQ(dispatch(owl_results(1, {"Kept"})), "");
    const struct {
        int32_t count;
        // The rows run out at the third, the second and the first one in turn. The count of
        // 2147483647 must end in the same error line as the small ones, after the single row that
        // is there.
        std::vector<std::string> names;
    } cases[] = {{3, {"One", "Two"}}, {2147483647, {"One"}}, {1, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        const std::string error = dispatch(owl_results(c.count, c.names));
        EXPECT_NE(error.find("Opcode [70] Error:"), std::string::npos) << error;
        EXPECT_EQ(shop_names(owl), std::vector<std::string>{"Kept"});
        EXPECT_TRUE(owl.in_result_mode());
    }
    // A row cut anywhere inside changes nothing either.
    const Packet whole = owl_results(1, {"Whole"});
    // The body begins with the two opcode bytes, while a cut counts the bytes after them. The loop
    // therefore runs from an empty payload to one that lacks just its last byte.
    for (size_t cut = 0; cut < whole.body().size() - 2; ++cut) {
        const std::string error = dispatch(whole, cut);
        EXPECT_NE(error.find("Opcode [70] Error:"), std::string::npos) << cut;
        EXPECT_EQ(shop_names(owl), std::vector<std::string>{"Kept"}) << cut;
    }
}

TEST_F(OwlHandlers, TheItemListLeavesUnknownItemsOut) {
    UIOwl& owl = open_owl();
    // Three ids are announced and sent, and 2399999 has no name in the archive. The two known ones
    // stay in their order, and the repeated id is listed twice.
    EXPECT_EQ(dispatch(std::move(Packet(70).i8(7).i8(3).i32(OWL_HANDLER_ITEM).i32(2399999).i32(OWL_HANDLER_ITEM))),
              "");
    EXPECT_EQ(owl.get_server_items(), (std::vector<UIOwl::NameEntry>{{"Elixir", OWL_HANDLER_ITEM},
                                                                      {"Elixir", OWL_HANDLER_ITEM}}));
    // Two ids are announced and one follows, so reading fails and the list from the packet before
    // stays.
    const std::string cut = dispatch(std::move(Packet(70).i8(7).i8(2).i32(2399999)));
    EXPECT_NE(cut.find("Opcode [70] Error:"), std::string::npos) << cut;
    EXPECT_EQ(owl.get_server_items().size(), 2u);
}

}  // namespace
}  // namespace pq

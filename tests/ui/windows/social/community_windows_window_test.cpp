// The user list on each of its tabs and the social and farm chat windows in
// a real game window, drawn from the demo art, found by pixel probes.
#include "ui/windows/chat/ui_chat.h"
#include "ui/windows/chat/ui_farm_chat.h"
#include "ui/windows/chat/ui_rank.h"
#include "ui/windows/chat/ui_social_chat.h"
#include "ui/windows/social/ui_user_list.h"

#include "app/core/configuration.h"
#include "data/nx/nx_files.h"
#include "demodata/demo_archive_set.h"
#include "demodata/demo_contributors.h"
#include "ui/framework/ui.h"

#include "../../../support/stage_window_fixture.h"
#include "../../../support/ui_frame_fixture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace pq::demo {
// Both add their art to the set they are given, so they are called before it is saved.
void add_buddy_windows(DemoArchiveSet& set);
void add_community_windows(DemoArchiveSet& set);
}  // namespace pq::demo

namespace pq {
namespace {

using test::Rgb;

// The demo's community art, written once per process and kept open.
NxNode community_ui_archive() {
    // The function-local static runs this block on the first call only; later tests get the same
    // node back.
    static const NxNode ui = [] {
        demo::DemoArchiveSet set;
        demo::add_buddy_windows(set);
        demo::add_community_windows(set);
        // The process id in the folder name keeps test processes that run at the same time from
        // writing over each other's archive.
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("pq_community_windows_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        set.save(folder);
        const NxNode root = nx_add_file((folder / "UI.nx").string());
        // With an error code argument remove_all reports a failure instead of throwing, so a
        // folder that cannot be deleted does not fail the test. It is removed only after the
        // archive has been opened; on POSIX systems the data of an open file remains available
        // after its name is gone.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        return root;
    }();
    return ui;
}

// Allows a difference of up to 12 in each channel. 0x3F8FD8 splits into 63, 143 and 216, so a red
// value from 51 to 75 passes.
bool near_colour(Rgb p, uint32_t hex) {
    const int r = static_cast<int>((hex >> 16) & 0xFF);
    const int g = static_cast<int>((hex >> 8) & 0xFF);
    const int b = static_cast<int>(hex & 0xFF);
    return std::abs(p.r - r) <= 12 && std::abs(p.g - g) <= 12 && std::abs(p.b - b) <= 12;
}

// Windows are built as plain local objects, drawn into the real game window and judged by how many
// pixels of a box have the expected colour.
class CommunityWindowsWindow : public test::StageWindowTest {
protected:
    void SetUp() override {
        StageWindowTest::SetUp();
        // A skip or fatal failure in the base's SetUp only returns from that function, so it has
        // to be checked here before the rest is set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        nx_ui = community_ui_archive();
        UI::get().set_host(std::make_unique<test::RecordingHost>(log));
        Configuration::get<PosSOCIALCHAT>().set_point({200, 100});
        Configuration::get<PosFARMCHAT>().set_point({200, 100});
        Configuration::get().set_rank_pending(false);
    }

    void TearDown() override {
        // After a skip, none of this class's own settings were made, so there is nothing to undo;
        // the base's TearDown runs in either case. The host is dropped here, before the log it was
        // built with is destroyed.
        if (!IsSkipped()) {
            UI::get().set_host(nullptr);
            nx_ui = NxNode();
            Configuration::get().set_rank_pending(true);
        }
        StageWindowTest::TearDown();
    }

    // How many pixels of the box [left, right) x [top, bottom) of the UI
    // space show the colour.
    int count(const UIElement& window, int left, int top, int right, int bottom, uint32_t hex) {
        // Every call draws the window afresh and reads the captured picture. The box is relative
        // to the window's position, so negative offsets reach art that sticks out above or to the
        // left of it.
        capture([&] { window.draw(1.0f); });
        const Point<int16_t> p = window.get_position();
        return count_in(pixels, {0, 0}, p.x() + left, p.y() + top, p.x() + right, p.y() + bottom,
                        [hex](Rgb c) { return near_colour(c, hex); });
    }

    test::HostLog log;
};

TEST_F(CommunityWindowsWindow, TheUserListShowsEachTabsArt) {
    struct Probe {
        uint16_t tab;
        const char* what;
        int left, top, right, bottom;
        uint32_t colour;
    };
    // Each box is expected to be at least half filled with its colour, which leaves room for text
    // or icons on top. The chosen tab's box is 56 by 14, or 784 pixels, so 392 are enough.
    const Probe probes[] = {
        {UIUserList::FRIEND, "the chosen tab", 14, 28, 70, 42, 0x3F8FD8},
        {UIUserList::FRIEND, "the default group's header", 60, 118, 240, 132, 0x2E6B4F},
        {UIUserList::PARTY, "the party title", 120, 58, 250, 74, 0x8E3FB5},
        {UIUserList::PARTY, "the empty member row", 120, 135, 240, 149, 0xE8E8FF},
        {UIUserList::BOSS, "the boss background", 240, 340, 270, 385, 0x5A1E1E},
        {UIUserList::BOSS, "a boss icon", 32, 82, 48, 98, 0x9A8A6A},
        {UIUserList::BLACKLIST, "the block list's panel", 120, 64, 250, 110, 0x303030},
        {UIUserList::BLACKLIST, "the block list's row", 100, 132, 240, 146, 0xD0D0D0},
    };
    for (const Probe& probe : probes) {
        // The tab is chosen when the list is built, so each probe gets its own window, which is
        // gone again before the next.
        UIUserList list(probe.tab);
        const int area = (probe.right - probe.left) * (probe.bottom - probe.top);
        EXPECT_GE(count(list, probe.left, probe.top, probe.right, probe.bottom, probe.colour), area / 2) << probe.what;
    }
}

TEST_F(CommunityWindowsWindow, TheChatWindowsShowTheirArt) {
    UIChat entry;
    EXPECT_EQ(entry.get_position(), Point<int16_t>(50, 46));
    // The minimum counts are well below the box sizes, because other art covers part of each box:
    // this one holds 96 * 80 = 7680 pixels and needs 3000.
    EXPECT_GE(count(entry, 14, 40, 110, 120, 0xBFDDF2), 3000) << "the entry window's first card";
    // The box lies from 12 to 2 pixels above the window's top edge, since the ribbon sticks out
    // over it.
    EXPECT_GE(count(entry, 30, -12, 200, -2, 0xE05A8A), 1000) << "its ribbon";
    // A digit's thin strokes cover little of the 10 by 14 box, so 8 of its 140 pixels are enough.
    EXPECT_GE(count(entry, 86, 160, 96, 174, 0x1A3F6E), 8) << "the first counter's digit";

    UIRank rank;
    EXPECT_EQ(rank.get_position(), Point<int16_t>(261, 170));
    EXPECT_GE(count(rank, 14, 40, 100, 120, 0xDCD2F2), 3000) << "the rank tab's card";

    UISocialChat room;
    EXPECT_GE(count(room, 20, 40, 200, 280, 0xF4F8F2), 20000) << "the room's chat paper";
    // The rim is looked for in a strip only 4 pixels wide along the window's left edge.
    EXPECT_GE(count(room, 0, 40, 4, 300, 0xFFB000), 200) << "the cover's rim";

    UIFarmChat farm;
    EXPECT_GE(count(farm, 20, 40, 240, 220, 0xF6FBEA), 20000) << "the farm chat's paper";
    EXPECT_GE(count(farm, 100, 4, 250, 24, 0x7FAF3F), 1000) << "its frame";
}

}  // namespace
}  // namespace pq

// The ranking window: rank texts and colours, the rows read from the
// player's statistics on every frame, and its saved place.
#include "app/core/configuration.h"
#include "character/stats/char_stats.h"
#include "data/nx/nx_files.h"
#include "net/handlers/login/login_records.h"
#include "ui/framework/ui.h"
#include "ui/windows/character/ui_ranking.h"

#include "testserver/login_wire.h"
#include "testserver/packet.h"

#include "../../../support/ui_frame_fixture.h"
#include "../../../support/ui_widget_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq {
namespace {

// Supplies the pictures the ranking window draws and sets its saved place to a known point. The
// rows themselves come from the statistics held by the recording host.
class Ranking : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        fx = std::make_unique<test::UIFixture>();
        // The saved place is shared configuration and is read when a window is built, so it has to
        // be set before open_window(). TearDown sets it again, because a drag in a test changes
        // it.
        Configuration::get<PosRANKING>().set_point({100, 50});
        NxWriter ui;
        test::put_picture(ui.root()["UIWindow2.img"]["Ranking"]["backgrnd"], 303, 340);
        test::put_picture(ui.root()["UIWindow2.img"]["MemoInGame"]["Get"]["line"], 200, 1);
        test::put_button_states(ui.root()["Basic.img"]["BtClose3"], 12, 12);
        nx_ui = open(ui, "UI.nx");
        // Gives the divider picture a name, so that the drawing test can pick the dividers out of
        // everything drawn. It works on the opened archive and so must follow the assignment
        // above.
        name(nx_ui["UIWindow2.img"]["MemoInGame"]["Get"]["line"], "line");
    }
    void TearDown() override {
        fx.reset();
        Configuration::get<PosRANKING>().set_point({100, 50});
        WidgetTest::TearDown();
    }
    test::RecordingHost& host() { return dynamic_cast<test::RecordingHost&>(UI::get().host()); }
    // Builds a fresh window each time. A reference from an earlier call must not be used after the
    // next one.
    UIRanking& open_window() { return *fx->state().put<UIRanking>(); }

    std::unique_ptr<test::UIFixture> fx;
};

TEST_F(Ranking, RankTextsAndColours) {
    struct Case {
        CharStats::Rank rank;
        const char* text;
        Text::Color color;
    };
    // A plus or minus adds the direction and its colour, while '=' and 0 add nothing. Rank 0 and
    // below read "Unranked" whatever the direction says, so {0, '+'} is grey and not green.
    const Case cases[] = {
        {{5, '+'}, "#5  (up)", Text::DARK_GREEN}, {{12, '-'}, "#12  (down)", Text::RED},
        {{7, '='}, "#7", Text::BLACK},            {{7, 0}, "#7", Text::BLACK},
        {{0, '+'}, "Unranked", Text::MEDIUM_GREY}, {{-3, '-'}, "Unranked", Text::MEDIUM_GREY},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rank_text(c.rank), c.text) << c.rank.rank;
        EXPECT_EQ(rank_color(c.rank), c.color) << c.rank.rank;
    }
}

TEST_F(Ranking, TheCharacterListRecordKeepsItsRanksAndTheGameEntryHasNone) {
    testserver::WireChar wire;
    wire.id = 77;
    wire.stats.name = "Bo";
    wire.has_ranks = true;
    // The moves are signed counts on the wire, and only their sign reaches the text: 4 becomes
    // "(up)" and -1 becomes "(down)".
    wire.rank = 12;
    wire.rank_move = 4;
    wire.rank2 = 3;
    wire.rank2_move = -1;
    testserver::Packet packet(0);
    testserver::put_char(packet, wire);
    // Drops the two bytes that stand before the entry in the packet. The copy must also outlive
    // the reader, which is given a pointer into it.
    const std::vector<int8_t> bytes(packet.body().begin() + 2, packet.body().end());
    PacketReader reader(bytes.data(), bytes.size());
    const CharStats listed(parse_char_entry(reader).stats);
    const auto rows = UIRanking::rows_of(listed);
    EXPECT_EQ(rows[1].value, "#12  (up)");
    EXPECT_EQ(rows[1].color, Text::DARK_GREEN);
    EXPECT_EQ(rows[2].value, "#3  (down)");
    EXPECT_EQ(rows[2].color, Text::RED);

    // The game entry's record carries no ranking.
    const auto entered = UIRanking::rows_of(CharStats(CharStatsRecord{}));
    EXPECT_EQ(entered[1].value, "Unranked");
    EXPECT_EQ(entered[2].value, "Unranked");
    EXPECT_EQ(entered[2].color, Text::MEDIUM_GREY);
}

TEST_F(Ranking, RowsFollowTheStatisticsOnTheNextFrame) {
    CharStatsRecord record;
    record.name = "Ann";
    // 70000 does not fit in 16 bits and must still be shown in full. Fame does wrap to a signed
    // 16-bit value: 40000 - 65536 = -25536.
    record.set_stat(BasicStat::LEVEL, 70000);
    record.set_stat(BasicStat::FAME, 40000);
    host().stats = CharStats(record);
    UIRanking& window = open_window();
    const auto rows = UIRanking::rows_of(host().stats);
    const std::vector<std::string> labels = {rows[0].label, rows[1].label, rows[2].label, rows[3].label,
                                             rows[4].label};
    EXPECT_EQ(labels, (std::vector<std::string>{"Job", "Overall Rank", "Job Rank", "Level", "Fame"}));
    EXPECT_EQ(rows[0].value, host().stats.get_job_name());
    EXPECT_EQ(rows[3].value, "70000");
    EXPECT_EQ(rows[4].value, std::to_string(40000 - 65536));

    new_frame();
    window.draw(1.0f);
    EXPECT_EQ(window.get_title().get_text(), "Ann");
    std::vector<test::DrawnQuad> lines;
    for (const test::DrawnQuad& q : drawn_pictures())
        if (q.name == "line")
            lines.push_back(q);
    // One divider for each of the five rows.
    ASSERT_EQ(lines.size(), 5u);
    const Point<int16_t> at = window.get_position();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Rows are 42 pixels apart and the divider sits 26 below a row's top: y is 96 + 26 = 122
        // for the first row, 164 for the second and 290 for the last. The 200-pixel picture is
        // stretched to 255.
        EXPECT_EQ(lines[i].left_top(), at + Point<int16_t>(24, static_cast<int16_t>(96 + 42 * i + 26)));
        EXPECT_EQ(lines[i].width(), 255);
    }

    host().stats.set_stat(BasicStat::LEVEL, 71);
    EXPECT_EQ(UIRanking::rows_of(host().stats)[3].value, "71");
    // The host's statistics are replaced while the window stays open. The title must follow on the
    // next draw, so the window may not keep a copy of the name.
    host().stats = CharStats(CharStatsRecord{});
    new_frame();
    window.draw(1.0f);
    EXPECT_EQ(window.get_title().get_text(), "");
}

TEST_F(Ranking, ADraggedPlaceIsSavedAndEscapeCloses) {
    UIRanking& window = open_window();
    EXPECT_EQ(window.get_position(), Point<int16_t>(100, 50));
    EXPECT_EQ(window.get_dimension(), Point<int16_t>(303, 340));
    // The press is 10 pixels right and 20 down from the corner (100, 50), inside the 25-pixel
    // strip. Moving to (150, 90) shifts the window by (40, 20), to (140, 70).
    window.send_cursor(true, {110, 70});
    window.send_cursor(true, {150, 90});
    window.send_cursor(false, {150, 90});
    EXPECT_EQ(window.get_position(), Point<int16_t>(140, 70));
    EXPECT_EQ(Configuration::get<PosRANKING>().get_point(), Point<int16_t>(140, 70));
    EXPECT_EQ(open_window().get_position(), Point<int16_t>(140, 70));

    // Below the 25-pixel strip nothing drags.
    UIRanking& again = open_window();
    // With the window at (140, 70) this press is 30 pixels below its top, past the strip, so the
    // same kind of movement leaves it in place.
    again.send_cursor(true, {150, 100});
    again.send_cursor(true, {180, 120});
    again.send_cursor(false, {180, 120});
    EXPECT_EQ(again.get_position(), Point<int16_t>(140, 70));

    again.send_key(0, true, true);
    EXPECT_FALSE(again.is_active());
}

}  // namespace
}  // namespace pq

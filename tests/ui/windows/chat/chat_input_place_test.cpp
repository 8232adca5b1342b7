// The chat bar's input row lies inside the status bar's 84-pixel strip at
// the bottom left, and the status bar is drawn over it: with the demo art,
// nothing the bar draws reaches into the input field, its caret, what is
// typed or the closed box's newest line, at every screen size the client
// offers.
#include "app/core/constants.h"
#include "character/stats/char_stats.h"
#include "data/nx/nx_files.h"
#include "demodata/demo_archive_set.h"
#include "demodata/demo_contributors.h"
#include "gameplay/stage/stage.h"
#include "render/graphics_gl.h"
#include "ui/framework/ui.h"
#include "ui/windows/chat/ui_chat_bar.h"
#include "ui/windows/hud/ui_status_bar.h"

#include "../../../support/process_state.h"
#include "../../../support/ui_frame_fixture.h"
#include "../../../support/ui_widget_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// Named: the test programs compile in batches, where another file's
// helpers of the same names would clash with these.
namespace pq::chat_input_place {
namespace {

using test::DrawnQuad;
using test::VIEW_SIZES;
using test::ViewSize;

class ChatInputPlace : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        ui = std::make_unique<test::UIFixture>();
        test::renew<Stage>();
        demo::DemoArchiveSet set;
        demo::add_chat_bar(set);
        demo::add_hud_status_bar(set);
        demo::add_hud_menus(set);
        nx_ui = open(set.archive("UI.nx"), "UI.nx");

        stats.set_stat(BasicStat::LEVEL, 120);
        stats.set_stat(BasicStat::JOB, 100);
        stats.set_stat(BasicStat::HP, 50);
        stats.set_stat(BasicStat::MP, 50);
        stats.set_stat(BasicStat::SKILL_POINTS, 3);
        stats.set_total(EquipStat::MAXHP, 100);
        stats.set_total(EquipStat::MAXMP, 100);
    }
    void TearDown() override {
        ui.reset();
        test::renew<Stage>();
        test::renew<Constants>();
        GraphicsGL::get().reinit();
        WidgetTest::TearDown();
    }

    template <typename Draw>
    std::vector<DrawnQuad> drawn_by(Draw&& draw) {
        new_frame();
        draw();
        return drawn();
    }

    // The highest y the status bar draws at over the columns left to right.
    static int16_t top_over(const std::vector<DrawnQuad>& bar, int16_t left, int16_t right) {
        int16_t top = INT16_MAX;
        for (const DrawnQuad& d : bar)
            if (d.right > left && d.left < right && d.bottom > d.top)
                top = std::min(top, d.top);
        return top;
    }

    std::unique_ptr<test::UIFixture> ui;
    CharStats stats;
};

TEST_F(ChatInputPlace, NothingOfTheStatusBarCoversTheInputRow) {
    for (const ViewSize size : VIEW_SIZES) {
        use_view(size);
        const Point<int16_t> screen = ui_screen_size();
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) + " shown as " +
                     std::to_string(screen.x()) + "x" + std::to_string(screen.y()));

        UIStatusBar bar(stats);
        auto* chat = ui->state().put<UIChatBar>(Point<int16_t>(512, screen.y()));
        chat->add_line("Maren: gather by the well, jpqy", ChatLineType::NORMAL);
        const std::vector<DrawnQuad> bar_quads = drawn_by([&] { bar.draw(0.0f); });
        ASSERT_FALSE(bar_quads.empty());

        // Typing: the field, the typed glyphs and the caret.
        chat->start_typing();
        for (char c : std::string("Typed gjpqy"))
            UI::get().send_char(static_cast<uint8_t>(c));
        chat->update();
        const Textfield& input = chat->get_input();
        ASSERT_EQ(input.get_text(), "Typed gjpqy");
        ASSERT_TRUE(input.is_marker_visible());
        const Rectangle<int16_t> field = input.get_bounds();
        EXPECT_EQ(field.bottom(), screen.y() - 39);
        const std::vector<DrawnQuad> typed = drawn_by([&] { input.draw(chat->get_position()); });
        const bool has_caret =
            std::any_of(typed.begin(), typed.end(), [](const DrawnQuad& d) { return d.name != "glyph"; });
        ASSERT_TRUE(has_caret);
        ASSERT_GT(typed.size(), 1u);

        const int16_t bar_top = top_over(bar_quads, field.left(), field.right());
        EXPECT_LE(field.bottom(), bar_top) << "the bar reaches up to " << bar_top;
        EXPECT_GE(field.top(), 0);
        for (const DrawnQuad& d : typed) {
            EXPECT_LE(d.bottom, bar_top) << d.name << " at " << d.left << "," << d.top;
            EXPECT_GE(d.left, field.left() - 1);
            EXPECT_LE(d.right, field.right());
        }

        // Closed, the newest line shows in the same row.
        chat->set_open(false);
        const std::vector<DrawnQuad> preview = drawn_by([&] { chat->draw(0.0f); });
        size_t glyphs = 0;
        for (const DrawnQuad& d : preview) {
            if (d.name != "glyph")
                continue;
            ++glyphs;
            EXPECT_LE(d.bottom, top_over(bar_quads, d.left, d.right)) << "preview glyph at " << d.left;
        }
        EXPECT_GT(glyphs, 10u);
        ui->state().remove(UIElement::CHATBAR);
    }
}

}  // namespace
}  // namespace pq::chat_input_place

// The guide's talk list as the demo server sends it when "guide" is said in
// the chat, through the client's handler into the talk window, drawn with
// the demo's art: each quest mark stands before its own line.

#include <gtest/gtest.h>

#include "../../support/demo_archive_copy.h"
#include "../../support/demo_set_fixture.h"
#include "../../support/stage_handler_fixture.h"
#include "data/nx/nx_files.h"
#include "render/graphics_gl.h"
#include "render/quad.h"
#include "render/texture.h"
#include "testserver/scenario.h"
#include "ui/framework/ui.h"
#include "ui/windows/npc/ui_npc_talk.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace pq {
namespace {

using testserver::Scenario;

// A drawn quad's box.
struct TalkQuadBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

TalkQuadBox talk_quad_box(const Quad& q) { return {q.vertices[0].x, q.vertices[0].y, q.vertices[2].x, q.vertices[2].y}; }

class NpcTalkMarks : public test::StageHandlerTest {
protected:
    void SetUp() override {
        test::put_demo_archives(dir.path());
        const InitError result = nx_init_files();
        ASSERT_EQ(result.code, 0) << result.detail;
    }
    void TearDown() override { test::close_game_archives(); }

    // The scenario's answer to the chat line "guide".
    static std::vector<testserver::Packet> guide_answer() {
        std::ifstream file(std::string(PQ_SOURCE_DIR) + "/testkit/demodata/demo_server.scenario");
        const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        const Scenario scenario =
            Scenario::parse(text, {{"port", "45677"}, {"redirect_port", "45678"}, {"host", "127.0.0.1"}});
        const std::vector<uint8_t> chat = {49, 0, 5, 0, 'g', 'u', 'i', 'd', 'e'};
        for (const Scenario::Step& step : scenario.steps())
            if (step.kind == Scenario::Step::Kind::ON && step.reply_to == chat)
                return step.packets;
        return {};
    }

    // Where the texture was put in the atlas; the quads that show it start there.
    static bool shows(const Quad& q, const Texture& texture) {
        const GraphicsGL::Offset* offset = GraphicsGL::get().find_offset(texture.get_bitmap().id());
        return offset != nullptr && q.vertices[0].u == offset->left && q.vertices[0].v == offset->top;
    }
};

TEST_F(NpcTalkMarks, EachMarkStandsBeforeItsOwnLine) {
    const std::vector<testserver::Packet> answer = guide_answer();
    ASSERT_FALSE(answer.empty()) << "the scenario does not answer \"guide\"";
    for (const testserver::Packet& packet : answer)
        EXPECT_EQ(dispatch(packet), "");
    UINpcTalk* talk = UI::get().get_element<UINpcTalk>();
    ASSERT_NE(talk, nullptr);
    // "(start) A Walk in the Meadow" and "(In Progress) Slime Trouble".
    ASSERT_EQ(talk->selections().size(), 3u);
    ASSERT_EQ(talk->selections()[0].mark, UINpcTalk::SelectionMark::START);
    ASSERT_EQ(talk->selections()[1].mark, UINpcTalk::SelectionMark::IN_PROGRESS);

    // The first frame puts the pictures into the atlas.
    GraphicsGL& gl = GraphicsGL::get();
    gl.begin_frame();
    talk->draw(1.0f);
    gl.begin_frame();
    talk->draw(1.0f);
    const std::vector<Quad> quads = gl.quads();

    const Texture marks[] = {Texture(nx_ui.resolve("UIWindow.img/QuestIcon/0/0")),
                             Texture(nx_ui.resolve("UIWindow.img/QuestIcon/1/0"))};
    std::vector<TalkQuadBox> mark_boxes(2);
    size_t after_marks = 0;
    for (size_t i = 0; i < quads.size(); ++i)
        for (size_t m = 0; m < 2; ++m)
            if (shows(quads[i], marks[m])) {
                mark_boxes[m] = talk_quad_box(quads[i]);
                after_marks = i + 1;
            }
    ASSERT_GT(after_marks, 0u) << "no mark drawn";

    // The text follows the list: its glyphs, right of the bullets, line by
    // line; a line starts where the glyphs go back to the left.
    const int text_left = talk->get_position().x() + 166;
    const int16_t font_rows = gl.font_region();
    std::vector<std::vector<TalkQuadBox>> lines;
    int last_left = 1 << 30;
    for (size_t i = after_marks; i < quads.size(); ++i) {
        const Quad& q = quads[i];
        if (q.vertices[0].v == 0 || q.vertices[0].v > font_rows)
            continue;
        const TalkQuadBox glyph = talk_quad_box(q);
        if (glyph.left < text_left - 2)
            continue;
        if (glyph.left < last_left)
            lines.emplace_back();
        lines.back().push_back(glyph);
        last_left = glyph.left;
    }
    // "What can I do for you?" and the three items.
    ASSERT_EQ(lines.size(), 4u);

    for (size_t m = 0; m < 2; ++m) {
        SCOPED_TRACE("mark of item " + std::to_string(m));
        const std::vector<TalkQuadBox>& line = lines[m + 1];
        int top = line.front().top;
        int bottom = line.front().bottom;
        int first = line.front().left;
        for (const TalkQuadBox& glyph : line) {
            top = std::min(top, glyph.top);
            bottom = std::max(bottom, glyph.bottom);
            first = std::min(first, glyph.left);
        }
        const TalkQuadBox& mark = mark_boxes[m];
        const int middle = (mark.top + mark.bottom) / 2;
        EXPECT_GE(middle, top) << "the mark stands above its line";
        EXPECT_LE(middle, bottom) << "the mark stands below its line";
        EXPECT_LE(mark.right, first) << "the mark runs into its line's text";
    }
    // Marked rows next to each other keep their marks apart.
    EXPECT_LE(mark_boxes[0].bottom, mark_boxes[1].top);
}

}  // namespace
}  // namespace pq

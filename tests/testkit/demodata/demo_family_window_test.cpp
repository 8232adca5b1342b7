// The family window over the demo art with the demo server's family record:
// every word and figure the window draws at its fixed places stays inside
// the window's background, off its border.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../../support/ui_frame_fixture.h"
#include "../../support/ui_widget_fixture.h"
#include "app/core/configuration.h"
#include "character/social/family_privileges.h"
#include "demodata/demo_archive_set.h"
#include "net/handlers/social/family_handler.h"
#include "net/packet_reader.h"
#include "testserver/scenario.h"
#include "ui/framework/ui.h"
#include "ui/windows/guild/ui_family.h"

namespace pq::demo {
// The family window's contributor, listed in the registry only.
void add_guild_social_windows(DemoArchiveSet& set);
}  // namespace pq::demo

namespace pq {
namespace {

// Draws the family window from generated art, fills it with the scenario's scripted answer and
// compares the left and right edges of each glyph quad with those of the background quad. SetUp
// puts the demo archive behind nx_ui and gives the background bitmap a name, by which the test
// later finds it among the drawn quads. The window has to exist before the answer is handled, and
// the answer has to be handled before the frame is drawn. Privileges and the saved window position
// are shared state, reset on both sides of the test.
class DemoFamilyWindow : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        reset_family_state();
        fx_ = std::make_unique<test::UIFixture>();
        demo::DemoArchiveSet set;
        demo::add_guild_social_windows(set);
        nx_ui = open(set.archive("UI.nx"), "UI.nx");
        name(nx_ui["UIWindow2.img"]["Family"]["backgrnd"], "backgrnd");
    }
    void TearDown() override {
        // Released before the base class tears down, the reverse of the order in SetUp.
        fx_.reset();
        reset_family_state();
        WidgetTest::TearDown();
    }
    static void reset_family_state() {
        family_privileges_reset();
        Configuration::get<PosFAMILY>().set_point({200, 100});
    }

    // Hands the demo server's answer to the family record request (146) to
    // the client's handler.
    static void answer_family_request() {
        std::ifstream file(std::string(PQ_SOURCE_DIR) + "/testkit/demodata/demo_server.scenario");
        ASSERT_TRUE(file);
        const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        const testserver::Scenario scenario = testserver::Scenario::parse(
            text, {{"port", "45677"}, {"redirect_port", "45678"}, {"host", "127.0.0.1"}});
        // The opcode as two bytes, low byte first. A rule's reply_to must equal these bytes
        // exactly; a longer request with the same start does not match.
        const std::vector<uint8_t> request = {146, 0};
        for (const testserver::Scenario::Step& step : scenario.steps()) {
            if (step.kind != testserver::Scenario::Step::Kind::ON || step.reply_to != request)
                continue;
            for (const testserver::Packet& packet : step.packets) {
                if (packet.opcode() != 95)
                    continue;
                const std::vector<uint8_t>& body = packet.body();
                // The reader starts past the two opcode bytes and points into the packet's own
                // body, so the scenario must stay alive until the handler returns.
                PacketReader reader(reinterpret_cast<const int8_t*>(body.data()) + 2, body.size() - 2);
                FamilyHandler().handle(reader);
                return;
            }
        }
        // Reached when no matching rule holds a packet with opcode 95. FAIL leaves only this
        // function, so the caller wraps the call in ASSERT_NO_FATAL_FAILURE to stop as well.
        FAIL() << "the scenario does not answer the family record request";
    }

    std::unique_ptr<test::UIFixture> fx_;
};

TEST_F(DemoFamilyWindow, TheRecordsTextsStayInsideTheBackground) {
    UIFamily* family = UI::get().emplace<UIFamily>();
    ASSERT_NE(family, nullptr);
    ASSERT_NO_FATAL_FAILURE(answer_family_request());
    ASSERT_EQ(family->get_family_name(), "Oak");
    // The record's figures, and a privilege's rows beside them.
    family->button_pressed(UIFamily::RIGHT);

    new_frame();
    family->draw(1.0f);
    const std::vector<test::DrawnQuad> quads = drawn();
    const test::DrawnQuad* back = nullptr;
    // Points into quads, which must therefore stay unchanged while back is used; if several quads
    // carry the name, the last one drawn is kept.
    for (const test::DrawnQuad& quad : quads)
        if (quad.name == "backgrnd")
            back = &quad;
    ASSERT_NE(back, nullptr);
    bool any_glyph = false;
    for (const test::DrawnQuad& quad : quads) {
        if (quad.name != "glyph")
            continue;
        any_glyph = true;
        // Both comparisons are strict: with a background starting at x 200, a glyph at 200 fails
        // and one at 201 passes. The messages give positions relative to the window.
        EXPECT_GT(quad.left, back->left) << "a glyph at " << quad.left - back->left << ", " << quad.top - back->top;
        EXPECT_LT(quad.right, back->right) << "a glyph reaching " << quad.right - back->left << " of the "
                                           << back->width() << " px wide window, at y " << quad.top - back->top
                                           << " (reputation " << family->get_reputation().get_text() << ")";
    }
    // Without this, a window that drew no text would pass the loop above.
    EXPECT_TRUE(any_glyph) << "the window drew no text";
}

}  // namespace
}  // namespace pq

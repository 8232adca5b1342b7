/*
 * Sets up and takes down a game UI whose art, host and settings belong to one test. SetUp renews
 * the shared singletons, puts a recording host and a game state into UI, and then has write_ui
 * build a small archive, open it as nx_ui and label its pictures. Tests act through the UI
 * singleton and look up what was drawn by those labels, either after a fresh draw or from the
 * frame already recorded. TearDown drops the UI fixture and renews the same singletons, so
 * settings changed by one test do not reach the next.
 */
#include "notice_fixture.h"

#include "../../../support/process_state.h"

#include "app/core/configuration.h"
#include "app/core/constants.h"
#include "data/nx/nx_files.h"
#include "render/graphics_gl.h"
#include "ui/framework/notifications.h"

#include <span>
#include <utility>

namespace pq::test {

void NoticeTest::SetUp() {
    WidgetTest::SetUp();
    renew<Configuration>();
    renew<Constants>();
    ui = std::make_unique<UIFixture>();
    renew<Notifications>();
    auto recording = std::make_unique<NoticeHost>(ui->host, stage);
    // The factory is set while `recording` still owns the host, because the pointer is empty once
    // it has been moved into UI.
    recording->game_state = [] {
        return std::make_unique<UIStateGame>(std::span<const UIStateGame::StartWindow>{});
    };
    UI::get().set_host(std::move(recording));
    UI::get().change_state(1);
    write_ui();
    // Setup may have logged calls already, so the log is emptied last. It is assigned in place, so
    // the log object handed to NoticeHost stays the same one.
    ui->host = HostLog{};
}

void NoticeTest::TearDown() {
    ui.reset();
    renew<Notifications>();
    renew<Configuration>();
    renew<Constants>();
    WidgetTest::TearDown();
}

void NoticeTest::write_ui(uint16_t tall_width) {
    NxWriter writer;
    NxWriter::Node& frame = writer.root()["Basic.img"]["Notice6"];
    put_picture(frame["t"], FRAME_WIDTH, TOP_H);
    put_picture(frame["c"], FRAME_WIDTH, 8);
    put_picture(frame["c_box"], FRAME_WIDTH, C_BOX_H);
    put_picture(frame["box"], FRAME_WIDTH, BOX_H);
    put_picture(frame["box2"], FRAME_WIDTH, 10);
    put_picture(frame["s"], FRAME_WIDTH, S_H);
    put_picture(frame["s_box"], FRAME_WIDTH, 8);
    put_button_states(writer.root()["Basic.img"]["BtOK4"], 40, 18);
    put_button_states(writer.root()["Basic.img"]["BtCancel4"], 40, 18);
    NxWriter::Node& fade = writer.root()["UIWindow.img"]["FadeYesNo"];
    put_picture(fade["card"], CARD_W, CARD_H);
    put_picture(fade["cardTall"], tall_width, TALL_H);
    put_button_states(fade["BtYes"], 56, 20);
    put_button_states(fade["BtNo"], 56, 20);
    put_picture(fade["backgrnd"], LIST_W, LIST_H);
    put_picture(fade["icon0"], 20, 20);
    put_button_states(fade["BtOK"], 12, 12);
    put_button_states(fade["BtCancel"], 12, 12);
    put_picture(writer.root()["UIWindow.img"]["Notice"]["0"], 250, 110);
    // The count of files goes into the name: with two entries in `files` the archive is called
    // UI2.nx.
    nx_ui = open(writer, "UI" + std::to_string(files.size()) + ".nx");

    // Labels go on nodes read back from the opened archive, not on the writer's. For buttons just
    // the normal state gets one, so looking up "ok4" asks for the button in that state.
    const NxNode basic = nx_ui["Basic.img"];
    for (const char* piece : {"t", "c", "c_box", "box", "box2", "s", "s_box"})
        name(basic["Notice6"][piece], piece);
    name(basic["BtOK4"]["normal"]["0"], "ok4");
    name(basic["BtCancel4"]["normal"]["0"], "cancel4");
    const NxNode card = nx_ui["UIWindow.img"]["FadeYesNo"];
    name(card["card"], "card");
    name(card["cardTall"], "card tall");
    name(card["BtYes"]["normal"]["0"], "yes");
    name(card["BtNo"]["normal"]["0"], "no");
    name(card["backgrnd"], "list card");
    name(card["BtOK"]["normal"]["0"], "list ok");
    name(card["BtCancel"]["normal"]["0"], "list cancel");
    name(nx_ui["UIWindow.img"]["Notice"]["0"], "death frame");
}

std::vector<DrawnQuad> NoticeTest::frame_named(const std::string& label) {
    // Starting a new frame first keeps quads of earlier draws out of the result.
    new_frame();
    UI::get().get_state().draw(1.0f, UI::get().get_cursor_position());
    return drawn_named(label);
}

std::vector<DrawnQuad> NoticeTest::drawn_named(const std::string& label) const {
    std::vector<DrawnQuad> out;
    // Matches keep their draw order, and a label that was not drawn gives an empty vector.
    for (const DrawnQuad& quad : drawn())
        if (quad.name == label)
            out.push_back(quad);
    return out;
}

void NoticeTest::set_screen(int16_t width, int16_t height) {
    Constants& c = Constants::get();
    c.set_uiscale(1.0f);
    c.set_viewwidth(width);
    c.set_viewheight(height);
}

}  // namespace pq::test

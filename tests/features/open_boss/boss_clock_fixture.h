#pragma once

// The open boss's displays on a renderer that records quads, with their art
// (and the outposts' bonus pill) in a generated UI.nx: every piece of its own
// size, so a quad's size tells which piece it is.

#include "../../support/map_ground_archive.h"
#include "../../support/ui_frame_fixture.h"

#include "data/nx/nx_files.h"
#include "features/open_boss/boss_clock_display.h"
#include "nxwrite/nx_writer.h"
#include "render/draw_params.h"
#include "render/graphics_gl.h"
#include "render/quad.h"
#include "ui/framework/ui_element.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq::test {

class BossClockFixture : public ::testing::Test {
protected:
    using P = Point<int16_t>;

    BossClockFixture() {
        NxWriter ui;
        auto& art = ui.root()["UIWindow2.img"]["QuillOpenBoss"];
        art["board"]["top"] = NxPixels::solid(232, 14, 1, 1, 1);
        art["board"]["mid"] = NxPixels::solid(232, 1, 2, 2, 2);
        art["board"]["bottom"] = NxPixels::solid(232, 12, 3, 3, 3);
        art["icon"] = NxPixels::solid(16, 17, 4, 4, 4);
        art["bar"]["track"] = NxPixels::solid(212, 8, 5, 5, 5);
        art["bar"]["frame"] = NxPixels::solid(213, 9, 6, 6, 6);
        art["bar"]["fill"] = NxPixels::solid(1, 6, 7, 7, 7);
        art["rowlight"] = NxPixels::solid(214, 15, 8, 8, 8);
        art["line"] = NxPixels::solid(210, 1, 9, 9, 9);
        art["pill"]["left"] = NxPixels::solid(26, 22, 10, 10, 10);
        art["pill"]["mid"] = NxPixels::solid(1, 23, 11, 11, 11);
        art["pill"]["right"] = NxPixels::solid(16, 24, 12, 12, 12);
        // The outposts' bonus pill, which shares the corner.
        auto& outpost_pill = ui.root()["UIWindow2.img"]["QuillOutpost"]["pill"];
        outpost_pill["left"] = NxPixels::solid(28, OUTPOST_PILL_HEIGHT, 13, 13, 13);
        outpost_pill["mid"] = NxPixels::solid(2, OUTPOST_PILL_HEIGHT, 14, 14, 14);
        outpost_pill["right"] = NxPixels::solid(10, OUTPOST_PILL_HEIGHT, 15, 15, 15);
        // The quest helper, whose default place is in the same corner: a 200
        // wide window (20 high minimised, 24 high top, 10 high centre tiles,
        // 6 high bottom) and its title-bar buttons.
        auto& alarm = ui.root()["UIWindow2.img"]["QuestAlarm"];
        alarm["backgrndmin"] = NxPixels::solid(200, 20, 16, 16, 16);
        alarm["backgrndmax"] = NxPixels::solid(200, 24, 17, 17, 17);
        alarm["backgrndcenter"] = NxPixels::solid(200, 10, 18, 18, 18);
        alarm["backgrndbottom"] = NxPixels::solid(200, 6, 19, 19, 19);
        for (const char* button : {"BtQ", "BtAuto", "BtMax", "BtMin", "BtDelete"})
            for (const char* state : {"normal", "mouseOver", "pressed", "disabled"})
                alarm[button][state]["0"] = NxPixels::solid(16, 14, 20, 20, 20);
        nx_ui = archives.open(ui, "UI.nx");
        display() = BossClockDisplay();
    }
    ~BossClockFixture() override {
        display() = BossClockDisplay();
        nx_ui = NxNode();
    }

    static constexpr uint16_t OUTPOST_PILL_HEIGHT = 22;

    static BossClockDisplay& display() { return boss_clock_display(); }
    static int16_t screen_width() { return ui_screen_size().x(); }

    // An active clock of "Grimmaw" on channel 3 with its altar at (300, 400).
    static BossClockState boss_clock(uint8_t phase, bool on_channel, int32_t phase_seconds = 0) {
        BossClockState s;
        s.active = true;
        s.boss_name = "Grimmaw";
        s.altar = P(300, 400);
        s.channel = 3;
        s.on_channel = on_channel;
        s.phase = phase;
        s.phase_seconds = phase_seconds;
        return s;
    }
    // The awake boss fought on its channel, with leading fighters named
    // "F1", "F2"... scoring 100 tenths less each.
    static BossClockState boss_fight(size_t top, int16_t rank) {
        BossClockState s = boss_clock(3, true);
        s.has_fight = true;
        s.hp_percent = 60;
        s.fight_seconds = 95;
        s.leave_seconds = 300;
        s.score_tenths = 300;
        s.rank = rank;
        s.fighters = 12;
        for (size_t i = 0; i < top; ++i)
            s.top.push_back({"F" + std::to_string(i + 1), 1000 - 100 * static_cast<int32_t>(i)});
        return s;
    }
    static void steps(int32_t n) {
        for (int32_t i = 0; i < n; ++i)
            display().update();
    }

    template <typename Draw>
    std::vector<Quad> drawn(Draw&& draw) {
        GraphicsGL::get().begin_frame();
        draw();
        return GraphicsGL::get().quads();
    }
    static int width_of(const Quad& q) { return q.vertices[2].x - q.vertices[0].x; }
    static int height_of(const Quad& q) { return q.vertices[2].y - q.vertices[0].y; }
    static P corner(const Quad& q) { return P(q.vertices[0].x, q.vertices[0].y); }
    // The quads of that size, in drawing order.
    static std::vector<Quad> sized(const std::vector<Quad>& quads, int w, int h) {
        std::vector<Quad> out;
        for (const Quad& q : quads)
            if (width_of(q) == w && height_of(q) == h)
                out.push_back(q);
        return out;
    }
    // The top-left corners of the quads of that size.
    static std::vector<P> corners(const std::vector<Quad>& quads, int w, int h) {
        std::vector<P> out;
        for (const Quad& q : sized(quads, w, h))
            out.push_back(corner(q));
        return out;
    }
    // Whether the text, drawn alone at the position, appears whole and in
    // order among the quads.
    bool shows_text(const std::vector<Quad>& quads, const Text& text, P at) {
        const std::vector<Quad> alone = drawn([&] { text.draw(DrawParams(at)); });
        if (alone.empty() || alone.size() > quads.size())
            return false;
        for (size_t first = 0; first + alone.size() <= quads.size(); ++first) {
            bool all = true;
            for (size_t k = 0; k < alone.size() && all; ++k)
                all = same_quad(quads[first + k], alone[k]);
            if (all)
                return true;
        }
        return false;
    }
    static bool same_quad(const Quad& a, const Quad& b) {
        for (int v = 0; v < 4; ++v) {
            const Quad::Vertex& x = a.vertices[v];
            const Quad::Vertex& y = b.vertices[v];
            if (x.x != y.x || x.y != y.y || x.u != y.u || x.v != y.v || x.r != y.r || x.g != y.g || x.b != y.b ||
                x.a != y.a)
                return false;
        }
        return true;
    }
    static bool same_frame(const std::vector<Quad>& a, const std::vector<Quad>& b) {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!same_quad(a[i], b[i]))
                return false;
        return true;
    }

    GeneratedArchives archives;
    UIFixture ui;
};

}  // namespace pq::test

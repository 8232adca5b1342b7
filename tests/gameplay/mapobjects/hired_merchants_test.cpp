#include "gameplay/mapobjects/hired_merchants.h"

#include "character/mini_rooms.h"
#include "data/nx/nx_files.h"
#include "render/graphics_gl.h"

#include "../../support/map_ground_archive.h"
#include "../../support/render_fixture.h"
#include "../../support/stage_server_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace pq {
namespace {

using P = Point<int16_t>;

constexpr int32_t ITEM = 5030000;

// Item.nx with the employee art of item 5030000 (a 40 x 70 figure) and UI.nx
// with the seven balloon styles (style 0 is 100 x 30, the others 100 x 80),
// on a renderer that records quads; the shared Stage on the demo maps with
// the scripted server for the clicks. The shops and mini rooms are forgotten
// after each test.
class HiredMerchants : public test::StageServerTest {
protected:
    struct Probe : test::RenderTest {
        void TestBody() override {}
        using RenderTest::SetUp;
        using RenderTest::start;
    };

    void SetUp() override {
        StageServerTest::SetUp();
        render.SetUp();
        ASSERT_TRUE(render.start(test::default_font_paths()));
        NxWriter item;
        item.root()["Cash"]["0503.img"]["05030000"]["employee"]["say"]["0"] = NxPixels::solid(40, 70, 9, 9, 9);
        nx_item = archives.open(item, "Item.nx");
        NxWriter ui;
        for (int i = 0; i < 7; ++i)
            ui.root()["ChatBalloon.img"]["miniroom"]["PSSkin"][std::to_string(i)] =
                NxPixels::solid(100, i == 0 ? 30 : 80, 200, 200, 200);
        nx_ui = archives.open(ui, "UI.nx");
        shops().clear();
        shops().reset_art();
    }
    void TearDown() override {
        shops().clear();
        shops().reset_art();
        MiniRooms::get().clear();
        nx_item = NxNode();
        nx_ui = NxNode();
        StageServerTest::TearDown();
    }

    static pq::HiredMerchants& shops() { return pq::HiredMerchants::get(); }
    void spawn(int32_t key, P at, const std::string& title = "Shop", int8_t skin = 0, int32_t room = 77) {
        shops().spawn(key, room, ITEM, at, "Owner", title, skin);
    }
    // The quads of one draw of the shops with the view at (0, 0).
    std::vector<Quad> drawn() {
        GraphicsGL::get().begin_frame();
        shops().draw(P(), 1.0f);
        return GraphicsGL::get().quads();
    }
    static int height_of(const Quad& q) { return static_cast<int>(q.vertices[2].y - q.vertices[0].y); }
    // The glyphs of the balloon line: quads neither the figure nor a balloon.
    static std::vector<Quad> glyphs(const std::vector<Quad>& quads) {
        std::vector<Quad> out;
        for (const Quad& q : quads)
            if (q.vertices[2].x - q.vertices[0].x < 40) out.push_back(q);
        return out;
    }

    Probe render;
    test::GeneratedArchives archives;
};

TEST_F(HiredMerchants, SecondSpawnOfAKeyReplacesTheShop) {
    spawn(1, P(100, 300), "First", 0, 10);
    shops().spawn(1, 20, 5039999, P(200, 300), "Second owner", "Second", 2);
    ASSERT_EQ(shops().get_shops().size(), 1u);
    const MerchantShop& shop = shops().get_shops().at(1);
    EXPECT_EQ(shop.room_id, 20);
    EXPECT_EQ(shop.title, "Second");
    EXPECT_EQ(shop.position, P(200, 300));
    EXPECT_EQ(shop.employee.get_dimensions(), P(0, 0)) << "the second item has no art";
}

TEST_F(HiredMerchants, BalloonLineIsTheTitleOrOwnerCutAt14Bytes) {
    MerchantShop shop;
    shop.owner = "Owner";
    shop.title = "Cheap potions here, come!";  // 25 characters
    EXPECT_EQ(pq::HiredMerchants::shown_line(shop), "Cheap potions ");
    shop.title = "Tränke für alle";  // two 2-byte letters: 14 bytes end after "a"
    EXPECT_EQ(pq::HiredMerchants::shown_line(shop), "Tränke für a");
    shop.title = "aaaaaaaaaaaaaé";  // é would be bytes 13..14
    EXPECT_EQ(pq::HiredMerchants::shown_line(shop), "aaaaaaaaaaaaa");
    shop.title = "";
    EXPECT_EQ(pq::HiredMerchants::shown_line(shop), "Owner");
}

TEST_F(HiredMerchants, UnknownStylesDrawStyleZeroWithTheLine9PixelsUnderTheTop) {
    spawn(1, P(300, 400), "Shop", 0);
    const std::vector<Quad> plain = drawn();
    const auto balloon = std::find_if(plain.begin(), plain.end(), [](const Quad& q) { return height_of(q) == 30; });
    ASSERT_NE(balloon, plain.end());
    EXPECT_FLOAT_EQ(balloon->vertices[0].x, 250.0f);
    EXPECT_FLOAT_EQ(balloon->vertices[0].y, 400.0f - 30.0f - 82.0f);
    for (const int8_t skin : {int8_t{9}, int8_t{-1}}) {
        spawn(1, P(300, 400), "Shop", skin);
        const std::vector<Quad> fallback = drawn();
        ASSERT_EQ(fallback.size(), plain.size()) << int{skin};
        for (size_t i = 0; i < plain.size(); ++i) EXPECT_FLOAT_EQ(fallback[i].vertices[0].y, plain[i].vertices[0].y);
    }
    // Styles 1 to 6 put the line 68 px under their top (50 px higher art).
    spawn(1, P(300, 400), "Shop", 3);
    const std::vector<Quad> framed = glyphs(drawn());
    const std::vector<Quad> base = glyphs(plain);
    ASSERT_EQ(framed.size(), base.size());
    ASSERT_FALSE(base.empty());
    EXPECT_FLOAT_EQ(framed[0].vertices[0].y - base[0].vertices[0].y, -50.0f + 68.0f - 9.0f);
}

TEST_F(HiredMerchants, ClickBoxAndOverlap) {
    spawn(5, P(500, 300), "Five", 0, 55);
    struct Case {
        P point;
        bool in;
    };
    for (const Case& c : {Case{{472, 215}, true}, Case{{528, 300}, true}, Case{{529, 300}, false},
                          Case{{500, 301}, false}, Case{{471, 250}, false}, Case{{500, 214}, false}}) {
        EXPECT_EQ(shops().find(c.point) != nullptr, c.in) << c.point.x() << "," << c.point.y();
    }
    spawn(3, P(510, 300), "Three", 0, 33);
    const int32_t* room = shops().find(P(505, 290));
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(*room, 33) << "the smaller key";
}

// On the Stage: a click on a shop sends its room id, a map change forgets
// the shops and the characters' room balloons.
TEST_F(HiredMerchants, ClickSendsTheRoomIdAndMapChangeForgets) {
    enter();
    const P feet = stage.get_player().get_position();
    const P at(static_cast<int16_t>(feet.x() + 150), feet.y());
    pq::HiredMerchants::get().spawn(9, 0x01020304, ITEM, at, "Owner", "Shop", 0);
    const P screen = at + P(0, -40) + stage.get_camera().get_position();
    EXPECT_EQ(stage.send_cursor(false, screen), Cursor::CANCLICK);
    EXPECT_EQ(stage.send_cursor(true, screen), Cursor::CLICKING);
    MiniRooms::get().set(5, 4, 1, "room", 0);
    stage.clear();
    EXPECT_TRUE(pq::HiredMerchants::get().get_shops().empty());
    EXPECT_EQ(MiniRooms::get().find(5), nullptr);
    const auto bodies = without_movements(received());
    ASSERT_EQ(opcodes(bodies), (std::vector<uint16_t>{123, END}));
    EXPECT_EQ(bodies[0], (std::vector<uint8_t>{123, 0, 4, 4, 3, 2, 1}));
}

}  // namespace
}  // namespace pq

/*
 * Checks the paint order of a dressed CharLook, and how stance, frame, mirroring and scale affect
 * what it paints. The order tests dress a look, draw it, turn the recorded quads back into names
 * and compare them with a hand-written list. side_view() and back_view() give the full lists, and
 * expected() strips the rows that the worn items cannot produce. The remaining tests look at
 * single pieces or boxes instead of the whole order.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "character/look/char_look.h"
#include "wardrobe.h"

namespace pq::look_test {
namespace {

using namespace wardrobe;
using P = Point<int16_t>;
using Names = std::vector<std::string>;

const P AT(400, 300);

// Whether the wardrobe item can have a sprite in that layer: every z layer,
// "mailArm" and the category's own layer.
bool reachable(int32_t id, int layer) {
    // MAILARM needs its own test because "mailArm" is not a key of the z table, so the loop below
    // would miss it.
    if (layer == static_cast<int>(ClothingLayer::MAILARM) || layer == static_cast<int>(Clothing::default_layer(id))) {
        return true;
    }
    // The table is keyed by z text, so finding a layer means searching its values.
    for (const auto& [z, l] : clothing_layer_by_z()) {
        if (static_cast<int>(l) == layer) return true;
    }
    return false;
}

// The rows of a view, keeping those the look can draw: "S:L" is slot S in
// clothing layer L, the others name body and hair layers.
Names expected(const CharLook& look, const Names& rows) {
    Names kept;
    for (const std::string& row : rows) {
        const auto colon = row.find(':');
        if (colon == std::string::npos) {
            kept.push_back(row);
            continue;
        }
        // "10:24" gives slot 10 and layer 24. std::stoi throws on text that is not a number, so a
        // row with a colon needs digits on both sides.
        const int slot = std::stoi(row.substr(0, colon));
        const int layer = std::stoi(row.substr(colon + 1));
        const int32_t id = look.get_equips().get_equip(static_cast<EquipSlot>(slot));
        // An id of 0 marks an empty slot. Without a cap, for example, "1:14" is dropped here, so
        // the views can list cap rows unconditionally.
        if (id != 0 && reachable(id, layer)) kept.push_back(row);
    }
    return kept;
}

// Rows run from the back of the picture to the front. A slot or hair layer may occur more than
// once, because one item can have sprites in several layers and some hair is painted twice.
Names side_view(bool overall, CapCover cap, bool two_handed) {
    Names rows = {"hair 2", "9:0", "5:0", "hair 9", "10:24", "11:29", "1:14", "body 1", "8:21", "8:20", "7:1",
                  "body 3"};
    if (overall) {
        rows.push_back("5:4");
    } else {
        rows.insert(rows.end(), {"6:2", "5:3"});
    }
    rows.insert(rows.end(), {"50:10", "17:9", "body 4", "10:25", "body 10", "hair 4", "hair 1", "face", "2:7", "3:8",
                             "10:22"});
    // "hair 1" has already been painted before the face. BAND and PARTIAL paint it again: after
    // the cap's 1:13 for BAND, before it for PARTIAL. FULL adds no hair at all here.
    switch (cap) {
        case CapCover::NONE: rows.push_back("hair 3"); break;
        case CapCover::BAND: rows.insert(rows.end(), {"1:13", "hair 1", "hair 3", "1:15"}); break;
        case CapCover::PARTIAL: rows.insert(rows.end(), {"hair 1", "1:13"}); break;
        case CapCover::FULL: rows.push_back("1:13"); break;
    }
    rows.insert(rows.end(), {"4:6", "11:28"});
    // The grip only reorders three rows. Two-handed, the sleeve (5:5) and body 2 come before the
    // weapon (11:26); one-handed, the same three rows run the other way round.
    if (two_handed) {
        rows.insert(rows.end(), {"5:5", "body 2", "11:26"});
    } else {
        rows.insert(rows.end(), {"11:26", "body 2", "5:5"});
    }
    rows.insert(rows.end(), {"8:17", "8:16", "11:32", "body 7", "body 5", "body 6", "11:30", "11:31", "body 8",
                             "body 9", "8:19", "8:18"});
    return rows;
}

// Lists both 5:3 and 5:4. Neither layer has a z name, so only an item's default layer can keep
// one, and expected() leaves at most one of them. There is no face row, as the look is seen from
// behind.
Names back_view(CapCover cap) {
    Names rows = {"body 1", "8:16", "7:1", "6:2", "5:3", "5:4", "50:10", "9:0", "5:0", "hair 9", "body 10", "4:6"};
    switch (cap) {
        case CapCover::NONE: rows.push_back("hair 5"); break;
        case CapCover::BAND: rows.insert(rows.end(), {"1:13", "hair 5"}); break;
        case CapCover::PARTIAL: rows.insert(rows.end(), {"hair 6", "1:13"}); break;
        case CapCover::FULL: rows.push_back("1:13"); break;
    }
    rows.insert(rows.end(), {"10:23", "11:27"});
    return rows;
}

struct CapCase {
    int32_t cap;  // 0: none
    CapCover cover;
};
// Pairs each cap with the cover it must report. SideView asserts that pairing before drawing, so a
// wrong cap type shows up as itself and not as a confusing order mismatch.
const CapCase CAPS[] = {{0, CapCover::NONE}, {CAP_BAND, CapCover::BAND}, {CAP_PARTIAL, CapCover::PARTIAL},
                        {CAP_FULL, CapCover::FULL}};

class LookDrawingOrder : public Wardrobe {
protected:
    // PANTS are handed over even with an overall; what the look really wears is read back through
    // get_equips() in expected(). A cap of 0 is left out of the list instead of being passed on as
    // an item.
    static std::vector<int32_t> outfit(bool overall, int32_t cap, int32_t weapon) {
        std::vector<int32_t> items = {overall ? OVERALL : TOP, PANTS, SHOES, GLOVES, CAPE, SHIELD, FACE_ACC,
                                      EYE_ACC, EARRINGS, PENDANT, BELT, weapon};
        if (cap != 0) items.push_back(cap);
        return items;
    }
};

TEST_F(LookDrawingOrder, SideView) {
    // asked is the stance passed to draw_at(), shown the one the body and hair pieces must carry.
    // A two-handed weapon turns STAND1 into STAND2 and WALK1 into WALK2, but leaves SWINGO1 alone
    // while still using the two-handed order.
    struct Grip { int32_t weapon; Stance asked; Stance shown; bool two_handed; };
    const Grip grips[] = {
        {SWORD, Stance::STAND1, Stance::STAND1, false},
        {CLAYMORE, Stance::STAND1, Stance::STAND2, true},
        {CLAYMORE, Stance::WALK1, Stance::WALK2, true},
        // In an attack stance only the weapon's own grip counts.
        {SWORD, Stance::SWINGO1, Stance::SWINGO1, false},
        {CLAYMORE, Stance::SWINGO1, Stance::SWINGO1, true},
    };
    for (const bool overall : {false, true}) {
        for (const CapCase& cap : CAPS) {
            for (const Grip& grip : grips) {
                const CharLook look = dressed(outfit(overall, cap.cap, grip.weapon));
                ASSERT_EQ(look.get_equips().get_captype(), cap.cover);
                look.draw_at(AT, false, grip.asked, Expression::DEFAULT);
                const std::vector<Piece> drawn_pieces = pieces();
                Names drawn_names;
                for (const Piece& p : drawn_pieces) {
                    drawn_names.push_back(name_of(p));
                    if (p.kind == Piece::BODY || p.kind == Piece::HAIR) {
                        EXPECT_EQ(p.stance, static_cast<int>(grip.shown));
                    }
                }
                EXPECT_EQ(drawn_names, expected(look, side_view(overall, cap.cover, grip.two_handed)))
                    << "overall " << overall << " cap " << cap.cap << " weapon " << grip.weapon << " stance "
                    << stance_name(grip.asked);
            }
        }
    }
}

TEST_F(LookDrawingOrder, BackViewOnLadderAndRope) {
    for (const Stance stance : {Stance::LADDER, Stance::ROPE}) {
        for (const bool overall : {false, true}) {
            for (const CapCase& cap : CAPS) {
                const CharLook look = dressed(outfit(overall, cap.cap, CLAYMORE));
                // Drawn mirrored and smiling, yet compared with the same unmirrored list:
                // mirroring must not change the order, and the expression must not bring a face
                // into the back view.
                look.draw_at(AT, true, stance, Expression::SMILE);
                const Names drawn_names = names();
                EXPECT_EQ(drawn_names, expected(look, back_view(cap.cover)))
                    << stance_name(stance) << " overall " << overall << " cap " << cap.cap;
            }
        }
    }
}

TEST_F(LookDrawingOrder, AlertShowsOnlyForStanding) {
    CharLook look = dressed({SWORD});
    // 13 updates of 8 add up to 104, which takes the look into frame 1. The alert stance must then
    // keep that frame number.
    for (int i = 0; i < 13; ++i) look.update(8);
    ASSERT_EQ(look.get_frame(), 1);
    look.set_alerted(5000);

    // Collects the distinct stance and frame pairs of the body pieces. Comparing with a set of one
    // pair also proves that no body piece was left in another stance or frame.
    const auto body_stances = [&]() {
        std::set<std::pair<int, int>> seen;
        for (const Piece& p : pieces()) {
            if (p.kind == Piece::BODY) seen.insert({p.stance, p.frame});
        }
        return seen;
    };
    look.draw(DrawParams(AT), 1.0f);
    EXPECT_EQ(body_stances(), (std::set<std::pair<int, int>>{{static_cast<int>(Stance::ALERT), 1}}));
    // draw_at() names its stance outright, so neither the alert nor the current frame 1 applies
    // and STAND1 is painted at frame 0.
    look.draw_at(AT, false, Stance::STAND1, Expression::DEFAULT);
    EXPECT_EQ(body_stances(), (std::set<std::pair<int, int>>{{static_cast<int>(Stance::STAND1), 0}}));
    look.set_stance(Stance::WALK1);
    look.draw(DrawParams(AT), 1.0f);
    EXPECT_EQ(body_stances(), (std::set<std::pair<int, int>>{{static_cast<int>(Stance::WALK1), 0}}));
}

TEST_F(LookDrawingOrder, ActionMoveFollowsTheScaleNotTheMirror) {
    for (const bool flip : {false, true}) {
        for (const float xscale : {2.0f, -2.0f}) {
            CharLook acting = dressed({TOP, SWORD});
            acting.set_direction(flip);
            acting.set_action("slash");  // frame 0 moves by (10, 0)
            CharLook still = dressed({TOP, SWORD});
            still.set_direction(flip);
            // The baseline holds the pose that "slash" shows in its frame 0. With identical draw
            // parameters, the action's move is the only difference between the two sets of boxes.
            still.set_stance(Stance::SWINGO1);

            const DrawParams args(AT, AT, xscale, 1.0f, 1.0f);
            acting.draw(args, 1.0f);
            const std::vector<Box> moved = drawn();
            still.draw(args, 1.0f);
            const std::vector<Box> plain = drawn();
            ASSERT_EQ(moved.size(), plain.size());
            ASSERT_FALSE(plain.empty());
            for (std::size_t i = 0; i < plain.size(); ++i) {
                Box expected_box = plain[i];
                // The move of 10 times a scale of 2 is 20 to the right in all four combinations.
                // Neither the sign of xscale nor the direction turns it round.
                expected_box.left += 20;
                EXPECT_EQ(moved[i], expected_box) << "flip " << flip << " xscale " << xscale << " quad " << i;
            }
        }
    }
}

TEST_F(LookDrawingOrder, AlphaPicksBeforeAndAfterTheSwitch) {
    CharLook look = dressed({});
    for (int i = 0; i < 13; ++i) look.update(8);
    // The 13th update runs from 96 to 104 and the frame switch falls halfway through it. Alpha 0
    // lies before that threshold and paints frame 0; alpha 1 lies after it and paints frame 1.
    ASSERT_FLOAT_EQ(look.frame_state().get_threshold(), 0.5f);

    const auto body_frames = [&]() {
        std::set<int> seen;
        for (const Piece& p : pieces()) {
            if (p.kind == Piece::BODY) seen.insert(p.frame);
        }
        return seen;
    };
    look.draw(DrawParams(AT), 0.0f);
    EXPECT_EQ(body_frames(), std::set<int>{0});
    look.draw(DrawParams(AT), 1.0f);
    EXPECT_EQ(body_frames(), std::set<int>{1});
}

TEST_F(LookDrawingOrder, FaceSitsOnTheFacePointAndItsAccessoryAtFrameZero) {
    CharLook look = dressed({FACE_ACC});
    for (int i = 0; i < 13; ++i) look.update(8);
    ASSERT_EQ(look.get_frame(), 1);

    for (const bool flip : {false, true}) {
        look.set_direction(flip);
        look.draw(DrawParams(AT), 1.0f);
        const std::vector<Box> boxes = drawn();
        const P face = CharLook::get_drawinfo().get_face_position(Stance::STAND1, 1);
        bool saw_face = false;
        bool saw_accessory = false;
        for (const Box& box : boxes) {
            const Piece p = piece_of(box);
            // Every face-placed piece has its origin at (0, 0): its corner
            // is the face point, mirrored about AT when flipped.
            const int x = flip ? AT.x() - face.x() : AT.x() + face.x();
            if (p.kind == Piece::FACE) {
                saw_face = true;
                EXPECT_EQ(box.left, x) << "flip " << flip;
                EXPECT_EQ(box.top, AT.y() + face.y());
            }
            if (p.kind == Piece::EQUIP && p.slot == 2) {
                saw_accessory = true;
                EXPECT_EQ(p.frame, 0);
                EXPECT_EQ(box.left, x);
            }
        }
        // Without these flags the loop would pass just as well if neither piece had been painted.
        EXPECT_TRUE(saw_face);
        EXPECT_TRUE(saw_accessory);
    }
}

// The face is the part left unset. Body, hair and a top are not enough: both draw() and draw_at()
// must paint nothing at all, not a partial figure.
TEST_F(LookDrawingOrder, NothingWithoutBodyHairOrFace) {
    CharLook look;
    look.set_body(SKIN);
    look.set_hair(HAIR);
    look.add_equip(TOP);
    look.draw(DrawParams(AT), 1.0f);
    look.draw_at(AT, false, Stance::STAND1, Expression::DEFAULT);
    EXPECT_TRUE(drawn().empty());
}

}  // namespace
}  // namespace pq::look_test

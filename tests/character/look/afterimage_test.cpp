#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/string_utils.h"
#include "character/look/afterimage.h"
#include "look_fixture.h"

namespace pq::look_test {
namespace {

using P = Point<int16_t>;
// The fixture takes the class's name so that every case reports as Afterimage.*.
using Image = pq::Afterimage;

// Frames of an afterimage: solid pictures of distinct widths (so the drawn
// box tells the frame), each lasting delay milliseconds.
void frames(NxWriter::Node& node, const std::vector<uint16_t>& widths, int32_t delay = 16) {
    for (std::size_t i = 0; i < widths.size(); ++i) {
        auto& frame = node[std::to_string(i)];
        sprite(frame, widths[i], 4, {0, 0});
        frame["delay"] = delay;
    }
}

class Afterimage : public LookArchives {
protected:
    void TearDown() override {
        nx_skill = NxNode();
        LookArchives::TearDown();
    }

    void mount_skill(const NxWriter& writer) { nx_skill = mount(writer, "Skill.nx"); }

    // The widths drawn by the afterimage at that stance frame.
    std::vector<int> widths(const Image& image, uint8_t stance_frame) {
        image.draw(stance_frame, DrawParams(P(300, 200)), 1.0f);
        std::vector<int> result;
        for (const Box& box : drawn()) {
            result.push_back(box.width);
        }
        return result;
    }
};

TEST_F(Afterimage, SkillNodeWinsEvenWithoutFrames) {
    NxWriter character;
    auto& sword = character.root()["Afterimage"]["sword.img"]["3"]["swingO1"];
    frames(sword["1"], {30});
    sword["lt"] = NxVector{-90, -40};
    sword["rb"] = NxVector{-10, 5};
    mount_character(character);

    NxWriter skill;
    // 1001005 lives in 100.img; its node has a range but no numbered child.
    auto& own = skill.root()["100.img"]["skill"]["1001005"]["afterimage"]["sword"]["swingO1"];
    own["lt"] = NxVector{-120, -50};
    own["rb"] = NxVector{-20, 10};
    // 2101004 lives in 210.img and has frames of its own.
    frames(skill.root()["210.img"]["skill"]["2101004"]["afterimage"]["sword"]["swingO1"]["2"], {12});
    mount_skill(skill);

    const Image own_range(1001005, "sword", "swingO1", 35);
    EXPECT_EQ(own_range.get_range(), Rectangle<int16_t>(-120, -20, -50, 10));
    EXPECT_EQ(own_range.get_first_frame(), 0);
    EXPECT_FALSE(own_range.is_displayed());
    EXPECT_TRUE(widths(own_range, 5).empty());  // the one empty frame

    const Image own_frames(2101004, "sword", "swingO1", 35);
    EXPECT_EQ(own_frames.get_first_frame(), 2);
    EXPECT_EQ(widths(own_frames, 2), std::vector<int>{12});
    EXPECT_EQ(own_frames.get_range(), Rectangle<int16_t>());

    // Skills without a node of their own, and ids of 0 or less, use the weapon's set.
    for (const int32_t id : {1001004, 0, -1, -1001005}) {
        const Image weapon(id, "sword", "swingO1", 35);
        EXPECT_EQ(weapon.get_first_frame(), 1) << id;
        EXPECT_EQ(weapon.get_range(), Rectangle<int16_t>(-90, -10, -40, 5)) << id;
        EXPECT_EQ(widths(weapon, 1), std::vector<int>{30}) << id;
    }
}

TEST_F(Afterimage, LevelPicksTheChildByTens) {
    NxWriter character;
    auto& set = character.root()["Afterimage"]["axe.img"];
    frames(set["0"]["stabO1"]["0"], {10});
    frames(set["3"]["stabO1"]["0"], {13});
    frames(set["12"]["stabO1"]["0"], {22});
    mount_character(character);

    struct Case { int16_t level; int width; };
    const Case cases[] = {{0, 10}, {9, 10}, {30, 13}, {35, 13}, {39, 13}, {120, 22}, {129, 22}};
    for (const auto& c : cases) {
        EXPECT_EQ(widths(Image(0, "axe", "stabO1", c.level), 0), std::vector<int>{c.width}) << c.level;
    }
    // No such level, stance or set: the empty afterimage that plays its one empty frame once.
    for (const Image& missing : {Image(0, "axe", "stabO1", 50), Image(0, "axe", "swingO1", 0),
                                 Image(0, "bow", "stabO1", 0)}) {
        EXPECT_EQ(missing.get_first_frame(), 0);
        EXPECT_EQ(missing.get_range(), Rectangle<int16_t>());
        EXPECT_FALSE(missing.is_displayed());
        EXPECT_TRUE(widths(missing, 0).empty());
    }
}

TEST_F(Afterimage, LastNumericChildGivesTheFirstFrame) {
    NxWriter character;
    auto& set = character.root()["Afterimage"]["spear.img"]["0"];
    frames(set["stabT1"]["0"], {10});
    frames(set["stabT1"]["2"], {12});
    frames(set["stabT2"]["1"], {11});
    frames(set["stabT2"]["256"], {26});  // low 8 bits: frame 0, and it sorts after "1"
    frames(set["swingT1"]["1"], {11});
    frames(set["swingT1"]["255"], {25});  // 255 means "not a frame"
    frames(set["swingT2"]["x"], {9});     // no numeric child at all
    mount_character(character);

    struct Case { const char* stance; uint8_t first; int width; };
    const Case cases[] = {{"stabT1", 2, 12}, {"stabT2", 0, 26}, {"swingT1", 1, 11}};
    for (const auto& c : cases) {
        const Image image(0, "spear", c.stance, 5);
        EXPECT_EQ(image.get_first_frame(), c.first) << c.stance;
        EXPECT_EQ(widths(image, c.first), std::vector<int>{c.width}) << c.stance;
    }
    const Image none(0, "spear", "swingT2", 5);
    EXPECT_EQ(none.get_first_frame(), 0);
    EXPECT_TRUE(widths(none, 0).empty());
}

TEST_F(Afterimage, PlaysOnceFromTheFirstFrame) {
    NxWriter character;
    frames(character.root()["Afterimage"]["mace.img"]["0"]["swingO2"]["3"], {10, 20});
    mount_character(character);

    Image image(0, "mace", "swingO2", 0);
    ASSERT_EQ(image.get_first_frame(), 3);
    for (uint8_t frame = 0; frame < 3; ++frame) {
        for (int step = 0; step < 10; ++step) {
            image.update(frame, 16);
        }
        EXPECT_TRUE(widths(image, frame).empty()) << int{frame};
    }
    EXPECT_EQ(widths(image, 3), std::vector<int>{10});  // nothing was stepped before frame 3
    image.update(3, 16);
    EXPECT_EQ(widths(image, 4), std::vector<int>{20});
    EXPECT_FALSE(image.is_displayed());
    image.update(4, 16);  // the end of the sequence
    EXPECT_TRUE(image.is_displayed());
    for (const uint8_t frame : {0, 3, 4, 200}) {
        image.update(frame, 16);
        EXPECT_TRUE(widths(image, frame).empty()) << int{frame};
    }
    EXPECT_TRUE(image.is_displayed());

    const Image empty;
    EXPECT_TRUE(empty.is_displayed());
    EXPECT_EQ(empty.get_range(), Rectangle<int16_t>());
    EXPECT_TRUE(widths(empty, 0).empty());
}

TEST_F(Afterimage, StringToIntReadsFrameNames) {
    struct Case { const char* text; uint8_t expected; };
    const Case cases[] = {
        {"0", 0},           {"12", 12},          {" 12ab", 12},          {"\t+7", 7},
        {"300", 44},        {"-1", 255},         {"256", 0},             {"255", 255},
        {"", 9},            {"ab", 9},           {"-", 9},               {" ", 9},
        {"2147483647", 255}, {"-2147483648", 0}, {"2147483648", 9},      {"-2147483649", 9},
        {"99999999999", 9}, {"99999999999999999999999", 9},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(string_to_int(c.text, 9), c.expected) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace pq::look_test

// Race select and character creation: scaling, keys, the forbidden names,
// the name check and the create request, the look lists and their arrows.
#include "creation_fixture.h"

#include "app/core/constants.h"
#include "data/nx/nx_files.h"
#include "net/session.h"
#include "ui/framework/ui.h"
#include "ui/windows/login/ui_char_select.h"
#include "ui/windows/login/ui_explorer_creation.h"
#include "ui/windows/login/ui_login_notice.h"
#include "ui/windows/login/ui_race_select.h"
#include "ui/widgets/key_mapping.h"

#include <gtest/gtest.h>

#include <GLFW/glfw3.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace pq {
namespace {

using Creation = UIExplorerCreation;

// What a preview shows, by id.
struct Worn {
    int32_t skin, face, hair, top, bottom, shoes, weapon;
};
// The initialiser is positional and must keep the member order of Worn: two swapped ids would
// still compile. The hair id includes the colour as its last digit.
Worn worn(const CharLook& look) {
    const CharEquips& equips = look.get_equips();
    return {look.get_skin_id(),
            look.get_face_id(),
            look.get_hair_id(),
            equips.get_equip(EquipSlot::TOP),
            equips.get_equip(EquipSlot::PANTS),
            equips.get_equip(EquipSlot::SHOES),
            equips.get_equip(EquipSlot::WEAPON)};
}

class RaceSelect : public test::CreationTest {};

TEST_F(RaceSelect, ScalesToFitAndFillTheScreen) {
    // The design size is 800 x 600. At 1600 x 900 the ratios are 2.0 and 1.5: the smaller one
    // fits, the larger one fills. Fitted, the design is 1200 wide, which leaves 400 and so an
    // offset of 200 on each side, and nothing above or below. The point (620, 410) then lands on
    // (930 + 200, 615).
    const struct {
        int16_t width, height;
        float fit, fill;
        Point<int16_t> offset;
    } cases[] = {{800, 600, 1.0f, 1.0f, {0, 0}}, {1600, 900, 1.5f, 2.0f, {200, 0}}};
    for (const auto& c : cases) {
        // The view size is set before the window is built, so each case gets a window made for its
        // own size.
        Constants::get().set_viewwidth(c.width);
        Constants::get().set_viewheight(c.height);
        open_login_state();
        UIRaceSelect* race = UI::get().emplace<UIRaceSelect>();
        ASSERT_NE(race, nullptr);
        EXPECT_FLOAT_EQ(race->get_fit_scale(), c.fit) << c.width;
        EXPECT_FLOAT_EQ(race->get_fill_scale(), c.fill) << c.width;
        EXPECT_EQ(race->get_offset(), c.offset) << c.width;
        // The "make" button sits at its design point scaled from the offset.
        EXPECT_EQ(race->to_screen(620, 410),
                  Point<int16_t>(static_cast<int16_t>(static_cast<int16_t>(620 * c.fit) + c.offset.x()),
                                 static_cast<int16_t>(static_cast<int16_t>(410 * c.fit) + c.offset.y())));
    }
}

TEST_F(RaceSelect, ArrowKeysStopAtTheEnds) {
    open_login_state();
    UIRaceSelect* race = UI::get().emplace<UIRaceSelect>();
    ASSERT_NE(race, nullptr);
    race->send_key(KeyAction::LEFT, true, false);
    EXPECT_EQ(race->get_selected(), 0);
    // From 0 this selects 1; the released UP is ignored and the pressed UP selects 2. UP moves
    // like RIGHT and DOWN like LEFT, and neither end wraps.
    race->send_key(KeyAction::RIGHT, true, false);
    race->send_key(KeyAction::UP, false, false);  // a release does nothing
    race->send_key(KeyAction::UP, true, false);
    EXPECT_EQ(race->get_selected(), 2);
    race->send_key(KeyAction::RIGHT, true, false);
    EXPECT_EQ(race->get_selected(), 2);
    race->send_key(KeyAction::DOWN, true, false);
    EXPECT_EQ(race->get_selected(), 1);
}

TEST_F(RaceSelect, ForbiddenNamesIgnoreCaseAndMatchInsideNames) {
    // An entry refuses a name when it occurs anywhere in it, whatever the case of either. The
    // empty entry is contained in every string, so it refuses "Rowan" although "Admin" does not
    // match.
    const struct {
        std::vector<std::string> forbidden;
        std::string name;
        bool allowed;
    } cases[] = {
        {{"Admin"}, "xxadminxx", false},
        {{"Admin"}, "ADMIN", false},
        {{"admin"}, "SuperADMIN", false},
        {{"Admin"}, "Rowan", true},
        {{}, "Admin", true},             // no list: every name passes
        {{"Admin", ""}, "Rowan", false},  // an empty entry refuses every name
    };
    for (const auto& c : cases) {
        // Rewrites the archives for each case, so check_name sees this case's list alone. It is
        // static and needs no window.
        write_archives(default_lists(), c.forbidden);
        EXPECT_EQ(UIRaceSelect::check_name(c.name), c.allowed) << c.name;
    }
}

TEST_F(RaceSelect, StartCreationHidesItselfBehindTheCreationWindow) {
    open_creation();
    const UIRaceSelect* race = get<UIRaceSelect>();
    ASSERT_NE(race, nullptr);
    EXPECT_FALSE(race->is_active());
    ASSERT_NE(get<Creation>(), nullptr);

    // Back from creation's first step: both go, nothing else is opened.
    press(GLFW_KEY_ESCAPE);
    // One update runs before the checks, so a removal that waits for the next frame has happened
    // too. Race select stays in the UI as an inactive window, while creation is gone.
    UI::get().update();
    EXPECT_EQ(get<Creation>(), nullptr);
    EXPECT_FALSE(get<UIRaceSelect>()->is_active());
}

class CharacterCreation : public test::CreationTest {
protected:
    // The creation window at its naming step with the name typed.
    Creation& name_step(const std::string& name, bool female = false) {
        open_creation();
        Creation* creation = get<Creation>();
        // ASSERT macros can only be used in functions that return void, so this helper reports
        // with EXPECT.
        EXPECT_NE(creation, nullptr);
        if (female)
            click(*creation, Creation::BT_FEMALE);
        // The first confirm leaves the gender step for the look step, the second one leaves that
        // for the naming step. Without the female click the window stays on male, its starting
        // gender.
        click(*creation, Creation::BT_CONFIRM);
        // Colour 3, so the style and the colour cannot be mistaken for each other.
        click(*creation, static_cast<uint16_t>(Creation::BT_HAIR_COLOUR0 + 3));
        click(*creation, Creation::BT_CONFIRM);
        EXPECT_TRUE(creation->in_naming_stage());
        type(name);
        return *creation;
    }
};

TEST_F(CharacterCreation, DesignPointLandsOnItsScreenPlaceAt800x600) {
    Constants::get().set_viewwidth(800);
    Constants::get().set_viewheight(600);
    open_creation();
    const Creation* creation = get<Creation>();
    ASSERT_NE(creation, nullptr);
    EXPECT_FLOAT_EQ(creation->get_scale(), 1.0f);
    // Even at scale 1 the design has an offset of 3 pixels both ways: 452 becomes 455 and 107
    // becomes 110.
    EXPECT_EQ(creation->to_screen(452, 107), Point<int16_t>(455, 110));
    EXPECT_EQ(creation->to_screen(510, 279), Point<int16_t>(513, 282));
}

TEST_F(CharacterCreation, ShortNamesNeverLeaveAndFourBytesDo) {
    // The closing quiet makes the script fail on further requests, which is how a second name
    // check would show up.
    start_server("accept\nexpect 21 str:Abcd end\nquiet 300\n");
    Creation& creation = name_step("Abc");
    press(GLFW_KEY_ENTER);
    const UILoginNotice* notice = get<UILoginNotice>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->get_id(), UICreationBase::NOTICE_NAME_REFUSED);
    EXPECT_EQ(creation.get_name_field().get_state(), Textfield::DISABLED);

    // Closing the notice gives the field back.
    press(GLFW_KEY_ENTER);
    EXPECT_EQ(creation.get_name_field().get_state(), Textfield::FOCUSED);
    // The refused text is kept, so one more letter turns "Abc" into "Abcd", the shortest length
    // that is sent.
    type("d");
    press(GLFW_KEY_ENTER);
    // A second confirm while the check is out does nothing more.
    press(GLFW_KEY_ENTER);
    // Goes straight to the window, as a second route to confirm besides the key press through the
    // UI.
    creation.send_key(KeyAction::RETURN, true, false);
    const testserver::Result result = finish_server();
    EXPECT_TRUE(result.passed) << result.report();
}

TEST_F(CharacterCreation, ForbiddenNameIsRefusedHere) {
    start_server("accept\nexpect 35 end\nquiet 300\n");
    // The default list forbids "Admin", which "myadmin" contains in another case. The refusal
    // comes from the client itself: the script expects no name check.
    name_step("myadmin");
    press(GLFW_KEY_ENTER);
    ASSERT_NE(get<UILoginNotice>(), nullptr);
    EXPECT_EQ(get<UILoginNotice>()->get_id(), UICreationBase::NOTICE_NAME_REFUSED);
    const testserver::Result result = finish_server();
    EXPECT_TRUE(result.passed) << result.report();
}

TEST_F(CharacterCreation, FreeNameCreatesWithTheChosenLookAndLateAnswersAreIgnored) {
    start_server("accept\nexpect 21 str:Rowan end\nquiet 200\n");
    Creation& creation = name_step("Rowan", true);
    press(GLFW_KEY_ENTER);
    const Worn look = worn(creation.get_look());
    EXPECT_EQ(look.hair % 10, 3);
    EXPECT_EQ(look.bottom, 1061000) << "the random look wears the first bottom";
    // The look is random, so the values of the create request are known only now. The first server
    // ends with the name check, and a second one gets a script written from the preview.
    testserver::Result result = finish_server();
    ASSERT_TRUE(result.passed) << result.report();

    // The hair travels as style and colour: 31003 is sent as 31000 and 3. The last byte is 1 for
    // female; the male request in the preview test ends in 0.
    const std::string create = "expect 22 str:Rowan i32:1 i32:" + std::to_string(look.face) +
                               " i32:" + std::to_string(look.hair / 10 * 10) + " i32:3 i32:" +
                               std::to_string(look.skin) + " i32:" + std::to_string(look.top) + " i32:1061000 i32:" +
                               std::to_string(look.shoes) + " i32:" + std::to_string(look.weapon) + " i8:1 end\n";
    // The new server must be ready before the answer is delivered, because a free name sends the
    // create request at once.
    start_server("accept\n" + create + "quiet 300\n");
    deliver(testserver::Packet(13).str("Rowan").boolean(false));
    EXPECT_TRUE(creation.is_busy());
    // After the create request the answers to name checks change nothing.
    deliver(testserver::Packet(13).str("Rowan").boolean(false));
    // Even the answer "taken" shows no notice now, and the quiet in the script would catch a
    // second create request from the repeated "free" one.
    deliver(testserver::Packet(13).str("Rowan").boolean(true));
    EXPECT_EQ(get<UILoginNotice>(), nullptr);
    result = finish_server();
    EXPECT_TRUE(result.passed) << result.report();
}

TEST_F(CharacterCreation, TakenNameShowsItsNoticeAndGivesTheFieldBack) {
    Creation& creation = name_step("Rowan");
    press(GLFW_KEY_ENTER);
    deliver(testserver::Packet(13).str("Rowan").boolean(true));
    ASSERT_NE(get<UILoginNotice>(), nullptr);
    EXPECT_EQ(get<UILoginNotice>()->get_id(), UICreationBase::NOTICE_NAME_TAKEN);
    // Busy is over as soon as the answer is in, but the field comes back only once the notice is
    // closed.
    EXPECT_FALSE(creation.is_busy());
    press(GLFW_KEY_ENTER);
    EXPECT_EQ(creation.get_name_field().get_state(), Textfield::FOCUSED);
}

TEST_F(CharacterCreation, NameCheckAnswerWithoutTheWindowsIsReadAndDropped) {
    open_login_state();
    deliver(testserver::Packet(13).str("Rowan").boolean(false));
    // The first answer arrives with neither window open, the second with race select alone.
    // Neither may show a notice, not even for a taken name.
    UIRaceSelect* race = UI::get().emplace<UIRaceSelect>();
    ASSERT_NE(race, nullptr);
    deliver(testserver::Packet(13).str("Rowan").boolean(true));
    EXPECT_EQ(get<UILoginNotice>(), nullptr);
}

TEST_F(CharacterCreation, AnEmptyListSendsNothing) {
    // No tops for either gender: the random look cannot be made.
    std::array<Lists, 2> lists = default_lists();
    lists[0].tops.clear();
    lists[1].tops.clear();
    // The forbidden list is empty and "Rowan" is long enough, so the refusal below can only come
    // from the missing look.
    write_archives(lists, {});
    start_server("accept\nexpect 35 end\nquiet 300\n");
    Creation& creation = name_step("Rowan");
    // Arrows of the empty list do nothing.
    click(creation, Creation::BT_TOP_NEXT);
    press(GLFW_KEY_ENTER);
    ASSERT_NE(get<UILoginNotice>(), nullptr);
    EXPECT_EQ(get<UILoginNotice>()->get_id(), UICreationBase::NOTICE_NAME_REFUSED);
    const testserver::Result result = finish_server();
    EXPECT_TRUE(result.passed) << result.report();
}

TEST_F(CharacterCreation, ArrowsWrapAroundTheirList) {
    open_creation();
    Creation* creation = get<Creation>();
    ASSERT_NE(creation, nullptr);
    click(*creation, Creation::BT_CONFIRM);
    // The arrows go through the faces in the archive, male and female alike, and not just the two
    // that the male list of MakeCharInfo names.
    const size_t count = creation->face_list().size();
    ASSERT_EQ(count, 4u);  // every face of the archive
    // The random look starts at an unknown index, so the test first steps to 0. The list wraps, so
    // at most three clicks are needed.
    while (creation->get_face_index() != 0)
        click(*creation, Creation::BT_FACE_NEXT);
    // Back from 0 must give 3, the last of four; the index is compared as unsigned, so there is no
    // -1 to fall back on.
    click(*creation, Creation::BT_FACE_PREV);
    EXPECT_EQ(creation->get_face_index(), count - 1);
    EXPECT_EQ(creation->get_look().get_face_id(), creation->face_list().back());
    click(*creation, Creation::BT_FACE_NEXT);
    EXPECT_EQ(creation->get_face_index(), 0u);
    EXPECT_EQ(creation->get_look().get_face_id(), 20000);
    EXPECT_EQ(creation->get_face_label().get_text(), "Bright Gaze");
}

TEST_F(CharacterCreation, GenderSwitchRerollsFromThatGendersLists) {
    open_creation();
    Creation* creation = get<Creation>();
    ASSERT_NE(creation, nullptr);
    // The looks are rolled at random, and a single round could pass by luck. Ten rounds make a
    // roll from the wrong list, or a second roll on the repeated click, likely to show.
    for (int round = 0; round < 10; ++round) {
        click(*creation, Creation::BT_FEMALE);
        ASSERT_TRUE(creation->is_female());
        const Worn female_look = worn(creation->get_look());
        // The face and hair come from the female lists of MakeCharInfo.
        EXPECT_TRUE(female_look.face == 21000 || female_look.face == 21001) << female_look.face;
        EXPECT_EQ(female_look.hair / 10 * 10, 31000);
        EXPECT_EQ(female_look.bottom, 1061000);
        // Pressing female again changes nothing.
        click(*creation, Creation::BT_FEMALE);
        EXPECT_EQ(creation->get_look().get_face_id(), female_look.face);
        EXPECT_EQ(creation->get_look().get_hair_id(), female_look.hair);
        click(*creation, Creation::BT_MALE);
        EXPECT_FALSE(creation->is_female());
        // Dropping the colour and then the lower digits leaves 3 for either male hair: 30015
        // becomes 30010, then 3.
        EXPECT_EQ(creation->get_look().get_hair_id() / 10 * 10 / 10000, 3);
        EXPECT_EQ(creation->get_look().get_equips().get_equip(EquipSlot::PANTS), 1060000);
    }
}

TEST_F(CharacterCreation, FaceAndSkinArrowsCheckTheirIndexAfterAGenderSwitch) {
    // Without face and skin images the lists of MakeCharInfo stand, shorter
    // for the female; she has no top either, so her random look gives up and
    // keeps the male indices.
    std::array<Lists, 2> lists = default_lists();
    lists[1].faces = {20000, 20001, 20002, 20003};
    lists[1].skins = {0, 1, 2, 3};
    lists[0].faces = {21000};
    lists[0].skins = {0};
    lists[0].tops.clear();
    // write_archives reads this flag, so it has to be cleared before the call.
    archive_faces_and_skins = false;
    write_archives(lists, {});
    open_creation();
    Creation* creation = get<Creation>();
    ASSERT_NE(creation, nullptr);
    click(*creation, Creation::BT_CONFIRM);
    ASSERT_FALSE(creation->is_female());
    // Walks to the last male index, 3, from wherever the random look started. The skin loop below
    // does the same by id.
    while (creation->get_face_index() != 3)
        click(*creation, Creation::BT_FACE_NEXT);
    while (creation->get_look().get_skin_id() != 3)
        click(*creation, Creation::BT_SKIN_NEXT);

    click(*creation, Creation::BT_FEMALE);
    ASSERT_TRUE(creation->is_female());
    // Index 3 lies past the female lists, which have one entry each, so a step that trusted it
    // would read outside them. Each arrow must leave face 20003 and skin 3 in place, in both
    // directions.
    for (uint16_t arrow : {Creation::BT_FACE_PREV, Creation::BT_SKIN_PREV, Creation::BT_FACE_NEXT,
                           Creation::BT_SKIN_NEXT}) {
        click(*creation, arrow);
        EXPECT_EQ(creation->get_look().get_face_id(), 20003) << arrow;
        EXPECT_EQ(creation->get_look().get_skin_id(), 3) << arrow;
    }
}

TEST_F(CharacterCreation, HairIdsAtTheTopOfTheIdRange) {
    // The only hair here has the id 2147483645, two below the largest int32_t. The archive
    // replaces the one from SetUp for this test.
    NxWriter character;
    character.root()["Hair"]["2147483645.img"]["default"]["hair"] = 1;
    nx_character = test::WidgetTest::open(character, "CharacterTopHair.nx");
    // Style 2147483640 with colour 7 is exactly the largest id, which has no image, so the search
    // falls back to colour 5. Colour 255 would overflow if simply added, and must give the same
    // fallback. From 2147483646 just two ids are left and neither has an image, so the style
    // itself comes back.
    const struct {
        int32_t style;
        uint8_t colour;
        int32_t id;
    } cases[] = {
        {2147483640, 5, 2147483645},    // the colour itself
        {2147483640, 7, 2147483645},    // missing: the first colour the style has
        {2147483640, 255, 2147483645},  // a colour past the largest id
        {2147483646, 0, 2147483646},    // no colour up to the largest id: the style
    };
    for (const auto& c : cases)
        EXPECT_EQ(Creation::hair_id(c.style, c.colour), c.id) << c.style << " " << int{c.colour};
}

// The preview on the recording renderer: bodies and coats are named, and the
// body's box tells where the preview stands.
class CreationPreview : public CharacterCreation {
protected:
    // All three bodies share the name "body", since the tests ask where the preview stands and not
    // which skin it has. Coats carry their id. Only the tops of default_lists() are named, so a
    // test with other tops would have to name its own.
    void name_look_art() {
        for (int32_t skin : {0, 1, 2})
            name_pictures(test::look_bodies(skin), "body");
        for (const Lists& lists : default_lists())
            for (int32_t top : lists.tops)
                name_pictures(test::look_tops(top), "top " + std::to_string(top));
    }
    // Draws a new frame on each call, so the result shows the clicks made just before. The rfind
    // at position 0 matches the prefix at the start of the name only.
    std::vector<test::DrawnQuad> quads(const std::string& prefix) {
        std::vector<test::DrawnQuad> found;
        for (const test::DrawnQuad& quad : draw_frame())
            if (quad.name.rfind(prefix, 0) == 0)
                found.push_back(quad);
        return found;
    }
    // The one body drawn stands on (440, 440) at scale 1.2 (1280 x 720).
    void expect_preview_standing() {
        // A body of 24 x 48 is a 20 x 40 picture at scale 1.2. The preview is flipped, which can
        // give the quad a negative width, hence the abs; the middle is the same either way. A
        // failing ASSERT leaves this helper but not the calling test.
        const std::vector<test::DrawnQuad> bodies = quads("body");
        ASSERT_EQ(bodies.size(), 1u);
        const test::DrawnQuad& body = bodies[0];
        EXPECT_EQ((body.left + body.right) / 2, 440);
        EXPECT_EQ(body.bottom, 440);
        EXPECT_EQ(std::abs(body.width()), 24);
        EXPECT_EQ(body.height(), 48);
    }
    // Anything but exactly one coat gives a text with the count, which equals no coat's name, so a
    // failed comparison also says how many were drawn.
    std::string drawn_top() {
        const std::vector<test::DrawnQuad> tops = quads("top ");
        return tops.size() == 1 ? tops[0].name : "tops drawn: " + std::to_string(tops.size());
    }
};

TEST_F(CreationPreview, StandsOnItsPlaceInEveryStepAndWearsTheChoices) {
    open_creation();
    Creation* creation = get<Creation>();
    ASSERT_NE(creation, nullptr);
    name_look_art();
    EXPECT_TRUE(creation->get_look().get_flip());

    // Gender step: the male look, then the female one after the switch.
    expect_preview_standing();
    EXPECT_EQ(drawn_top(), "top " + std::to_string(worn(creation->get_look()).top));
    // The female list has a single top, so the coat can be named outright, while the male one has
    // to be read from the look.
    click(*creation, Creation::BT_FEMALE);
    EXPECT_EQ(drawn_top(), "top 1041000");
    click(*creation, Creation::BT_MALE);

    // Look step: the top arrows step through the two male tops and wrap.
    click(*creation, Creation::BT_CONFIRM);
    expect_preview_standing();
    const std::string first = drawn_top();
    click(*creation, Creation::BT_TOP_NEXT);
    const std::string second = drawn_top();
    EXPECT_NE(second, first);
    EXPECT_TRUE(second == "top 1040000" || second == "top 1040001") << second;
    click(*creation, Creation::BT_TOP_NEXT);
    EXPECT_EQ(drawn_top(), first);
    // A random look is drawn at once, whatever it rolled.
    click(*creation, Creation::BT_RANDOM);
    EXPECT_EQ(drawn_top(), "top " + std::to_string(worn(creation->get_look()).top));

    // The preview keeps its animation going while it shows.
    for (int step = 0; step < 20; ++step)
        creation->update();
    // A new frame may start with no time elapsed, so the frame number is added to the time: either
    // one moving is enough.
    EXPECT_NE(creation->get_look().get_elapsed() + creation->get_look().get_frame(), 0);

    // Name step: still there until the create request goes out.
    click(*creation, Creation::BT_CONFIRM);
    expect_preview_standing();
    // Wildcards stand for the eight rolled values, face to weapon, so one script written in
    // advance covers the name check and the create request. The final 0 is male.
    start_server("accept\nexpect 21 str:Rowan end\n"
                 "expect 22 str:Rowan i32:1 i32:* i32:* i32:* i32:* i32:* i32:* i32:* i32:* i8:0 end\nquiet 200\n");
    type("Rowan");
    press(GLFW_KEY_ENTER);
    deliver(testserver::Packet(13).str("Rowan").boolean(false));
    ASSERT_TRUE(creation->is_busy());
    EXPECT_TRUE(quads("body").empty());
    const testserver::Result result = finish_server();
    EXPECT_TRUE(result.passed) << result.report();
}

TEST_F(CharacterCreation, NewCharacterJoinsCharacterSelectAndClosesCreation) {
    open_login_state();
    deliver(testserver::char_list(characters(1), UICharSelect::PIC_NONE, 6));
    UICharSelect* select = get<UICharSelect>();
    ASSERT_NE(select, nullptr);
    // The NEW button brings up creation, and character select stays in the UI, inactive. That
    // keeps the select pointer usable until the end of the test.
    click(*select, UICharSelect::BT_NEW);
    ASSERT_NE(get<Creation>(), nullptr);
    EXPECT_FALSE(select->is_active());

    // The second of two generated characters, so it is not the same entry as the one already
    // listed.
    testserver::WireChar made = characters(2)[1];
    made.stats.name = "Rowan";
    testserver::Packet whole(14);
    whole.i8(0);
    testserver::put_char(whole, made);
    // A cut answer changes nothing.
    std::vector<uint8_t> body = whole.body();
    // Three bytes off the end leave the character's entry incomplete. The shortened bytes go
    // straight to the dispatcher, opcode included.
    body.resize(body.size() - 3);
    Session::get().dispatcher().dispatch(reinterpret_cast<const int8_t*>(body.data()), body.size());
    EXPECT_EQ(select->get_characters().size(), 1u);
    EXPECT_NE(get<Creation>(), nullptr);

    // The whole packet adds the character at the end of the list, removes creation and race
    // select, and makes character select active again.
    deliver(whole);
    ASSERT_EQ(select->get_characters().size(), 2u);
    EXPECT_EQ(select->get_characters()[1].stats.name, "Rowan");
    EXPECT_EQ(get<Creation>(), nullptr);
    EXPECT_EQ(get<UIRaceSelect>(), nullptr);
    EXPECT_TRUE(select->is_active());
}

}  // namespace
}  // namespace pq

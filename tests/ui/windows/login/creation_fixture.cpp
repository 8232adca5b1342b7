/*
 * Builds the archives that character creation and the account forms read, and opens them through
 * the global nx nodes. SetUp brings up the login road, swaps in a clock the test controls and
 * writes the default archives; a test that needs other lists calls write_archives again before it
 * opens the window. open_creation then goes through race select to the creation window, and click
 * presses buttons there. TearDown clears the clock and the nodes it lists, because they are global
 * and would otherwise reach into the next test.
 */
#include "creation_fixture.h"

#include "character/look/char_look.h"
#include "data/nx/nx_files.h"
#include "nxwrite/nx_writer.h"
#include "ui/framework/ui.h"
#include "ui/windows/login/account_form.h"
#include "ui/windows/login/ui_race_select.h"

#include <cstdio>
#include <string>

namespace pq::test {

// Values follow the member order of Lists, female first. Skins stay empty for both genders, so
// MakeCharInfo gets no skin entries and skins 0 to 2 come from the images in the Character
// archive.
std::array<CreationTest::Lists, 2> CreationTest::default_lists() {
    return {{{{21000, 21001}, {31000}, {1041000}, {1061000, 1061001}, {1071000}, {1302000}, {}},
             {{20000, 20001}, {30000, 30010}, {1040000, 1040001}, {1060000, 1060001}, {1070000}, {1302000}, {}}}};
}

void CreationTest::SetUp() {
    LoginRoadTest::SetUp();
    // The lambda reads now at each call, so a test moves time by assigning to it. It holds this,
    // so TearDown has to remove it before the fixture is destroyed.
    set_form_clock([this] { return now; });
    write_archives(default_lists(), {"Admin"});
}

void CreationTest::TearDown() {
    set_form_clock({});
    LoginRoadTest::TearDown();
    nx_etc = NxNode();
    nx_character = NxNode();
    nx_string = NxNode();
}

void CreationTest::write_archives(const std::array<Lists, 2>& lists, const std::vector<std::string>& forbidden) {
    // Counts over the whole process, so a second call writes UICreation2.nx instead of overwriting
    // UICreation1.nx while nodes may still point into it.
    static int generation = 0;
    const std::string suffix = std::to_string(++generation) + ".nx";

    NxWriter ui;
    NxWriter::Node& login = ui.root()["Login.img"];
    NxWriter::Node& notice = login["Notice"];
    put_picture(notice["backgrnd"]["0"], 250, 140);
    put_picture(notice["backgrnd"]["1"], 250, 140);
    for (int id : {5, 10})
        put_picture(notice["text"][std::to_string(id)], 200, 60);
    put_button_states(notice["BtYes"]);
    put_button_states(notice["BtNo"]);
    put_button_states(login["Common"]["BtStart"], 50, 30);

    NxWriter::Node& race = login["RaceSelect_new"];
    put_picture(race["Back"]["1"]["0"], 800, 600);
    put_picture(race["Back1"]["0"]["0"], 800, 600);
    for (const char* n : {"1", "2", "3"}) {
        for (const char* layer : {"Back0", "Back2", "Back3"})
            put_picture(race[layer][n]["0"], 300, 300);
        put_button_states(race["button"][n], 100, 30);
    }
    put_button_states(race["make"], 100, 40);

    NxWriter::Node& art = login["Common"]["CustomizeChar"]["000"];
    put_picture(art["board"]["genderTop"], 200, 100);
    put_button_states(art["genderSelect"]["male"], 80, 30);
    put_button_states(art["genderSelect"]["female"], 80, 30);
    put_picture(art["charSet"], 240, 250);
    for (int k = 0; k < 6; ++k)
        put_picture(art["avatarSel"][std::to_string(k)]["normal"]["0"], 10, 10);
    put_button_states(art["BtLeft"], 16, 16);
    put_button_states(art["BtRight"], 16, 16);
    // One button for each hair colour, 0 to 7, matching the eight images per hair style written
    // below.
    for (int k = 0; k < 8; ++k)
        put_button_states(art["hairSelect"][std::to_string(k)], 12, 12);
    for (const char* button : {"BtRandom", "BtYes", "BtNo"})
        put_button_states(art[button], 60, 24);
    put_picture(art["charName"], 200, 150);

    NxWriter::Node& sign_up = login["SignUp"];
    put_picture(sign_up["backgrnd"], 400, 374);
    put_picture(sign_up["fieldFocus"], 372, 32);
    for (const char* check : {"off", "on", "offHover", "onHover"})
        put_picture(sign_up["check"][check], 14, 14);
    for (const char* hint : {"info", "bad", "ok"})
        put_picture(sign_up["hint"][hint], 26, 26);
    for (const char* button : {"BtCreate", "BtCancel"})
        put_button_states(sign_up[button], 100, 28);
    put_button_states(sign_up["BtTerms"], 60, 14);
    put_button_states(sign_up["BtPrivacy"], 60, 14);

    NxWriter::Node& recovery = login["Recovery"];
    for (const char* p : {"0", "1"}) {
        put_picture(recovery["page"][p], 400, 374);
        put_picture(recovery["Tab"]["on"][p], 140, 26);
        put_picture(recovery["Tab"]["off"][p], 140, 26);
    }
    for (const char* button : {"BtSend", "BtReset", "BtCancel"})
        put_button_states(recovery[button], 100, 28);
    // Placed by its art, away from the fields and the tabs.
    for (const char* state : {"normal", "mouseOver", "pressed", "disabled"})
        put_picture(recovery["BtHaveCode"][state]["0"], 120, 14, -140, -200);

    NxWriter::Node& terms = login["Terms"];
    put_picture(terms["backgrnd"], 540, 470);
    for (const char* t : {"0", "1"}) {
        put_picture(terms["Tab"]["on"][t], 140, 26, -12, -32);
        put_picture(terms["Tab"]["off"][t], 140, 26, -12, -32);
    }
    put_button_states(terms["BtClose"], 110, 28);

    NxWriter::Node& basic = ui.root()["Basic.img"];
    put_button_states(basic["BtClose3"], 16, 16);
    put_button_states(basic["BtOK4"], 40, 18);
    for (const char* piece : {"t", "c", "c_box", "box", "box2", "s", "s_box"})
        put_picture(basic["Notice6"][piece], 262, 10);
    nx_ui = open(ui, "UICreation" + suffix);

    NxWriter map;
    NxWriter::Node& back = map.root()["Back"]["login.img"]["back"];
    put_picture(back["2"], 256, 600);
    put_picture(back["27"], 800, 160);
    put_picture(back["14"], 110, 36);
    nx_map = open(map, "MapCreation" + suffix);

    // Faces and hairs the archive holds, every hair in its eight colours,
    // and the skins 0 to 2.
    NxWriter character;
    // A hair id is its style plus the colour, so 30010 takes 30010 to 30017 and stays clear of
    // 30000 to 30007.
    for (int32_t style : {30000, 30010, 31000})
        for (int colour = 0; colour < 8; ++colour)
            character.root()["Hair"][image_name_of(style + colour)]["default"]["hair"] = 1;
    // With the flag off only the hairs are written: no faces, no skins, and no bodies or coats
    // that draw.
    if (archive_faces_and_skins) {
        for (int32_t face : {20000, 20001, 21000, 21001})
            character.root()["Face"][image_name_of(face)]["default"]["face"] = 1;
        for (int skin = 0; skin < 3; ++skin)
            character.root()[image_name_of(2000 + skin)]["info"]["islot"] = "Bd";
        // Bodies and coats that draw, so the preview shows on the screen.
        std::vector<int32_t> tops = lists[0].tops;
        tops.insert(tops.end(), lists[1].tops.begin(), lists[1].tops.end());
        put_look_art(character.root(), {0, 1, 2}, tops);
    }
    // The order counts: reset the look tables, swap the archive, then init, so that anything init
    // reads comes from the new archive.
    reset_look_tables();
    nx_character = open(character, "CharacterCreation" + suffix);
    CharLook::init();

    NxWriter etc;
    const char* genders[] = {"CharFemale", "CharMale"};
    for (size_t g = 0; g < 2; ++g) {
        NxWriter::Node& info = etc.root()["MakeCharInfo.img"]["Info"][genders[g]];
        // The position in this array is the category number in MakeCharInfo, which differs from
        // the member order of Lists: skins are 3, weapons 7. Category 2 has no list and is
        // skipped. The default female bottoms become CharFemale/5/0 = 1061000 and CharFemale/5/1 =
        // 1061001.
        const std::vector<int32_t>* categories[] = {&lists[g].faces, &lists[g].hairs, nullptr, &lists[g].skins,
                                                    &lists[g].tops,  &lists[g].bottoms, &lists[g].shoes,
                                                    &lists[g].weapons};
        // A category's node is first touched inside the inner loop, so an empty list leaves no
        // node at all: cleared tops mean there is no node 4.
        for (size_t c = 0; c < 8; ++c)
            if (categories[c])
                for (size_t i = 0; i < categories[c]->size(); ++i)
                    info[std::to_string(c)][std::to_string(i)] = (*categories[c])[i];
    }
    // With no names the ForbiddenName.img node is not created either, which gives the tests their
    // case of a missing list.
    for (size_t i = 0; i < forbidden.size(); ++i)
        etc.root()["ForbiddenName.img"][std::to_string(i)] = forbidden[i];
    nx_etc = open(etc, "EtcCreation" + suffix);

    NxWriter strings;
    strings.root()["Eqp.img"]["Eqp"]["Face"]["20000"]["name"] = "Bright Gaze";
    nx_string = open(strings, "StringCreation" + suffix);
}

void CreationTest::open_creation() {
    open_login_state();
    if (UIRaceSelect* race = UI::get().emplace<UIRaceSelect>())
        race->start_creation();
}

// Calls the window's handler directly; the cursor, the button's place and its state play no part
// here.
void CreationTest::click(UIElement& window, uint16_t id) {
    window.button_pressed(id);
}

}  // namespace pq::test

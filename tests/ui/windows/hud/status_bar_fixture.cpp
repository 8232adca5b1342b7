/*
 * Builds the world the status bar suites run in. SetUp writes a small UI.nx from a table of
 * pictures plus the art a derived suite adds, opens it as nx_ui, and then labels the same pictures
 * so that tests can count and place them in the draw log by name. One table drives both the
 * writing and the naming. start_game_with_bar goes on from there and puts a real game state with a
 * status bar into the UI. TearDown drops the UI first, then renews the shared objects and puts the
 * warning settings back.
 */
#include "status_bar_fixture.h"

#include "../../../support/process_state.h"

#include "app/core/configuration.h"
#include "app/core/settings.h"
#include "character/stats/basic_stat.h"
#include "character/stats/equip_stat.h"
#include "data/nx/nx_files.h"
#include "gameplay/stage/stage.h"
#include "ui/framework/notifications.h"
#include "ui/framework/ui_state_game.h"
#include "ui/windows/hud/ui_status_bar.h"

#include <memory>
#include <span>
#include <utility>

namespace pq::test {

namespace {

// Glyphs of the gauge numbers; "\" names the slash.
constexpr const char* NUMBER_GLYPHS[] = {"0", "1", "2", "3", "4", "5", "6", "7",
                                         "8", "9", "[", "]", "\\", "%", "."};

struct NamedPicture {
    const char* path;  // children separated by '/'
    // The energy track and fill are one pixel wide, so a count of their quads is a length in
    // pixels.
    uint16_t width;
    uint16_t height;
    const char* label;
};

// Every single picture, under UI.nx.
constexpr NamedPicture PICTURES[] = {
    {"StatusBar2.img/mainBar/backgrnd", 40, 84, "background"},
    {"StatusBar2.img/mainBar/gaugeBackgrd", 41, 30, "gauge background"},
    {"StatusBar2.img/mainBar/lvBacktrnd", 42, 30, "level background"},
    {"StatusBar2.img/mainBar/lvCover", 43, 30, "level cover"},
    {"StatusBar2.img/mainBar/notice", 12, 12, "notice"},
    {"StatusBar2.img/mainBar/gaugeCover", 44, 30, "gauge cover"},
    {"StatusBar2.img/mainBar/gaugeBackgrdAB", 45, 30, "ab background"},
    {"StatusBar2.img/mainBar/gaugeCoverAB", 46, 30, "ab cover"},
    {"StatusBar2.img/mainBar/gaugeBackgrdDemon", 47, 30, "demon background"},
    {"StatusBar2.img/mainBar/gaugeBackgrdKanna", 48, 30, "kanna background"},
    {"StatusBar2.img/mainBar/gaugeBackgrdZero", 49, 30, "zero background"},
    {"StatusBar2.img/mainBar/readyZero/gaugeBackgrnd", 50, 30, "zero ready"},
    {"StatusBar2.img/mainBar/lvBacktrndSao", 51, 30, "sao background"},
    {"StatusBar2.img/mainBar/aniHPGauge/0", 52, 14, "hp flash"},
    {"StatusBar2.img/mainBar/aniHPGaugeAB/0", 53, 14, "hp flash ab"},
    {"StatusBar2.img/mainBar/aniMPGauge/0", 54, 14, "mp flash"},
    {"StatusBar2.img/mainBar/SpNotify/0", 55, 14, "sp notify"},
    {"StatusBar2.img/mainBar/gauge/hp/0", 2, 11, "hp start"},
    {"StatusBar2.img/mainBar/gauge/hp/1", 1, 11, "hp fill"},
    {"StatusBar2.img/mainBar/gauge/hp/2", 3, 11, "hp end"},
    {"StatusBar2.img/mainBar/gauge/mp/0", 2, 12, "mp start"},
    {"StatusBar2.img/mainBar/gauge/mp/1", 1, 12, "mp fill"},
    {"StatusBar2.img/mainBar/gauge/mp/2", 3, 12, "mp end"},
    {"StatusBar2.img/mainBar/gauge/exp/0", 2, 7, "exp start"},
    {"StatusBar2.img/mainBar/gauge/exp/1", 1, 7, "exp fill"},
    {"StatusBar2.img/mainBar/gauge/exp/2", 3, 7, "exp end"},
    {"UIWindow.img/EnergyBar/c", 1, 10, "energy track"},
    {"UIWindow.img/EnergyBar/e", 3, 10, "energy cap"},
    {"UIWindow.img/EnergyBar/Gage/1/0", 1, 6, "energy fill"},
    {"UIWindow.img/EnergyBar/effect/0", 30, 10, "energy effect"},
    {"UIWindow.img/FadeYesNo/backgrnd", 200, 60, "card"},
    {"UIWindow.img/FadeYesNo/icon0", 20, 20, "card icon"},
};

// Walks down from root, one child per part of the path, and returns the last node, ready to take a
// picture. A pointer does the walking because a reference cannot be made to refer to another node.
NxWriter::Node& at_path(NxWriter::Node& root, const std::string& path) {
    NxWriter::Node* node = &root;
    size_t start = 0;
    while (start <= path.size()) {
        // After the last '/' find gives npos, which min turns into the path's length, so the last
        // part needs no special case. For "a/b" the parts end at 1 and 3; start then becomes 4,
        // past the size of 3, and the loop ends.
        const size_t end = std::min(path.find('/', start), path.size());
        node = &(*node)[path.substr(start, end - start)];
        start = end + 1;
    }
    return *node;
}

}  // namespace

void HudTest::SetUp() {
    WidgetTest::SetUp();
    ui = std::make_unique<UIFixture>();
    renew<Stage>();
    renew<Notifications>();
    // Settings outlive a single test in the process, so every test starts from these two values
    // whatever ran before it.
    ASSERT_TRUE(Configuration::get<HPWarning>().set_string("20"));
    ASSERT_TRUE(Configuration::get<MPWarning>().set_string("0"));

    NxWriter writer;
    for (const NamedPicture& picture : PICTURES)
        if (with_main_bar() || std::string(picture.path) != "StatusBar2.img/mainBar/backgrnd")
            put_picture(at_path(writer.root(), picture.path), picture.width, picture.height);
    NxWriter::Node& main = writer.root()["StatusBar2.img"]["mainBar"];
    for (const char* glyph : NUMBER_GLYPHS) {
        put_picture(main["gauge"]["number"][glyph], 7, 9);
        put_picture(main["lvNumber"][glyph], 8, 10);
    }
    put_button_states(writer.root()["UIWindow.img"]["FadeYesNo"]["BtOK"], 12, 12);
    put_button_states(writer.root()["UIWindow.img"]["FadeYesNo"]["BtCancel"], 12, 12);
    // The suite's art has to be in the writer before the archive is opened; name_art has to wait
    // until nx_ui can be read.
    write_art(writer.root());
    nx_ui = open(writer, "UI.nx");

    for (const NamedPicture& picture : PICTURES) {
        // A separate node does the walking, so nx_ui itself stays at the archive's root.
        NxNode node = nx_ui;
        std::string path = picture.path;
        size_t start = 0;
        while (start <= path.size()) {
            const size_t end = std::min(path.find('/', start), path.size());
            node = node[path.substr(start, end - start)];
            start = end + 1;
        }
        name(node, picture.label);
    }
    const NxNode numbers = nx_ui["StatusBar2.img"]["mainBar"];
    // The glyphs of a set share one label, so tests find a number as a group and tell its glyphs
    // apart by position.
    for (const char* glyph : NUMBER_GLYPHS) {
        name(numbers["gauge"]["number"][glyph], "number");
        name(numbers["lvNumber"][glyph], "level");
    }
    name_art();
    set_stats(stats, 100, 100);
}

void HudTest::TearDown() {
    // The UI goes before the Stage and the notifications are replaced, so no window is left over
    // from the old ones.
    ui.reset();
    renew<Stage>();
    renew<Notifications>();
    (void)Configuration::get<HPWarning>().set_string("20");
    (void)Configuration::get<MPWarning>().set_string("0");
    WidgetTest::TearDown();
}

std::vector<DrawnQuad> HudTest::drawn_named(const std::string& label) const {
    std::vector<DrawnQuad> out;
    for (const DrawnQuad& quad : drawn())
        if (quad.name == label)
            out.push_back(quad);
    return out;
}

// Also resets the level to 10 and EXP to 0: a test that wants other values has to set them after
// this call.
void HudTest::set_stats(CharStats& stats, int32_t hp, int32_t max_hp, int32_t mp, int32_t max_mp) {
    stats.set_stat(BasicStat::LEVEL, 10);
    stats.set_stat(BasicStat::HP, hp);
    stats.set_stat(BasicStat::MP, mp);
    stats.set_total(EquipStat::MAXHP, max_hp);
    stats.set_total(EquipStat::MAXMP, max_mp);
    stats.set_exp(0);
}

void HudTest::start_game_with_bar() {
    // change_state(1) gets its state from the host, so the factory has to be in place first.
    host().game_state = [] { return std::make_unique<UIStateGame>(std::span<const UIStateGame::StartWindow>{}); };
    UI::get().change_state(1);
    // game_ and bar_ do not own what they point at; a later change of state leaves them stale.
    game_ = dynamic_cast<UIStateGame*>(&UI::get().get_state());
    ASSERT_NE(game_, nullptr);
    bar_ = game_->emplace<UIStatusBar>(stats);
    ASSERT_NE(bar_, nullptr);
}

}  // namespace pq::test

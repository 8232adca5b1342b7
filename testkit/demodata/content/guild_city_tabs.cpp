// The guild window's city tabs (UI.nx UIWindow2.img/QuillTeam), each part in
// its own plain colour: the Siege pips ("pip": "on", "off"), the emblem
// picker's symbol cells ("emCell") and colour swatches ("emSwatch"), each
// "normal", "hover" and "picked", the citizenship rows ("citRow",
// "citRowEmpty") and citizen rows ("czRow", "czRowEmpty"), and the six
// buttons of the tabs: put in, Siege (the client writes its label on it),
// change emblem, set fee, leave a town, remove a citizen. The tab
// backgrounds are the guild window's (guild_window.cpp), the emblems the
// shared emblem pictures (character_effects.cpp).

#include <string>

#include "demodata/art/canvas.h"
#include "demodata/art/widgets.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

namespace {
namespace guild_city_tabs_art {

// A flat picture with a one-pixel frame of the darker colour.
Canvas framed(int width, int height, Rgba fill, Rgba frame) {
    Canvas canvas(width, height, fill);
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    canvas.rect(0, 0, w, 1, solid(frame));
    canvas.rect(0, h - 1, w, h, solid(frame));
    canvas.rect(0, 0, 1, h, solid(frame));
    canvas.rect(w - 1, 0, w, h, solid(frame));
    return canvas;
}

void add_pips(DemoArchiveSet& set, const std::string& base) {
    set.image("UI.nx", base + "pip/on", framed(15, 10, rgb(0xF0A020), rgb(0xA86A00)), {0, 0});
    set.image("UI.nx", base + "pip/off", framed(15, 10, rgb(0xBDB6A6), rgb(0x8C8576)), {0, 0});
}

void add_picker(DemoArchiveSet& set, const std::string& base) {
    set.image("UI.nx", base + "emCell/normal", framed(36, 36, rgb(0xF4F1E8), rgb(0xA9A290)), {0, 0});
    set.image("UI.nx", base + "emCell/hover", framed(36, 36, rgb(0xE1EBFA), rgb(0x6F8FC0)), {0, 0});
    set.image("UI.nx", base + "emCell/picked", framed(36, 36, rgb(0xFFD45E), rgb(0xB08A10)), {0, 0});
    set.image("UI.nx", base + "emSwatch/normal", framed(36, 26, rgb(0xECE6F4), rgb(0x9A90AA)), {0, 0});
    set.image("UI.nx", base + "emSwatch/hover", framed(36, 26, rgb(0xD8E4F4), rgb(0x6A84B0)), {0, 0});
    set.image("UI.nx", base + "emSwatch/picked", framed(36, 26, rgb(0xF29A3A), rgb(0xA05A10)), {0, 0});
}

void add_rows(DemoArchiveSet& set, const std::string& base) {
    set.image("UI.nx", base + "citRow", framed(296, 56, rgb(0xF6F2FF), rgb(0xA99CC8)), {0, 0});
    set.image("UI.nx", base + "citRowEmpty", framed(296, 56, rgb(0xD6D0E2), rgb(0xA99CC8)), {0, 0});
    set.image("UI.nx", base + "czRow", framed(280, 22, rgb(0xF4F8E6), rgb(0xA6B07E)), {0, 0});
    set.image("UI.nx", base + "czRowEmpty", framed(280, 22, rgb(0xD0D7BE), rgb(0xA6B07E)), {0, 0});
}

void add_buttons(DemoArchiveSet& set, const std::string& base) {
    add_button(set, "UI.nx", base + "BtPutIn", {80, 22, "PUT IN", rgb(0xB8860B), 1.2f});
    add_button(set, "UI.nx", base + "BtSiege", {296, 22, "", rgb(0x8B3A2E), 1.2f});
    add_button(set, "UI.nx", base + "BtEmblem", {120, 22, "CHANGE EMBLEM", rgb(0x2E7D6B), 1.2f});
    add_button(set, "UI.nx", base + "BtSetFee", {80, 22, "SET FEE", rgb(0x4A6FA5), 1.2f});
    add_button(set, "UI.nx", base + "BtCitLeave", {70, 22, "LEAVE", rgb(0xA5473F), 1.2f});
    add_button(set, "UI.nx", base + "BtCzRemove", {60, 20, "REMOVE", rgb(0x8A4A6A), 1.0f});
}

}  // namespace guild_city_tabs_art
}  // namespace

void add_guild_city_tabs(DemoArchiveSet& set) {
    using namespace guild_city_tabs_art;
    const std::string base = "UIWindow2.img/QuillTeam/";
    add_pips(set, base);
    add_picker(set, base);
    add_rows(set, base);
    add_buttons(set, base);
}

}  // namespace pq::demo

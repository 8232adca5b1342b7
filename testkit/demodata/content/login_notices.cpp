// The login phase's notices (UI.nx Login.img/Notice): two parchment
// backgrounds, the message pictures by notice id (the notices have no text of
// their own), the yes, no and cancel buttons, and the waiting box with its
// spinning circle. A notice is 250 x 140 with its message at (17, 13) and
// its buttons at y 106; the waiting box is 260 x 140 with the circle at
// (130, 70).

#include <cmath>
#include <string>

#include "demodata/art/block_font.h"
#include "demodata/art/canvas.h"
#include "demodata/art/widgets.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

// This file's helpers: file-local, and in a namespace of their own since the
// library compiles in batches of files, where another file's helper of the
// same name would clash with them.
namespace {
namespace login_notices_helpers {

constexpr const char* kNotice = "Login.img/Notice";
constexpr int kMargin = 6;
constexpr int kNoticeWidth = 250;
constexpr int kNoticeHeight = 140;
constexpr int kTextWidth = 216;
constexpr int kTextHeight = 88;

struct Message {
    int id;
    const char* text;
};

// Our wording of every message the login phase can show.
const Message kMessages[] = {
    {0, "Login failed. Please try again."},
    {1, "This account cannot log in right now."},
    {2, "This account has been blocked."},
    {3, "Please check your password."},
    {4, "Please check your password."},
    {5, "This name is already in use."},
    {6, "This account is already logged in."},
    {7, "The server is not ready. Please try again later."},
    {8, "Please try again later."},
    {9, "This account is not available."},
    {10, "This name cannot be used."},
    {11, "This character cannot be deleted now."},
    {12, "The connection was lost."},
    {13, "Delete this character?"},
    {14, "Please try again later."},
    {15, "Please try again later."},
    {16, "This account has been suspended."},
    {17, "This account is already logged in."},
    {18, "The character could not be deleted."},
    {19, "Please try again later."},
    {20, "Please check your account name."},
    {21, "You cannot log in from this address."},
    {22, "Please accept the terms to continue."},
    {36, "The server is busy. Please try again later."},
    {41, "The two passwords do not match. Please try again."},
    {53, "Do you want to quit the game?"},
    {55, "Enter your second password to delete this character."},
    {93, "The second password is not correct."},
    {94, "Please register a second password first."},
    {95, "Please register a second password to protect your characters."},
};

Canvas message_picture(const std::string& text) {
    Canvas c(kTextWidth, kTextHeight);
    TextStyle style;
    style.cell = 1.7f;
    style.round = true;
    style.pen = 0.55f;
    style.line_gap = 4;
    style.paint = solid(rgb(0x4A2E14));
    std::vector<std::string> lines = BlockFont::wrap(text, style, kTextWidth - 8);
    float height = BlockFont::block_height(lines.size(), style);
    float y = std::round((kTextHeight - height) / 2);
    BlockFont::draw_lines(c, 0, y, kTextWidth, lines, style, TextAlign::CENTER);
    return c;
}

void add_backgrounds(DemoArchiveSet& set) {
    std::string base = std::string(kNotice) + "/backgrnd/";
    // 0: the plain notice; 1: the warning notice (red border, a faint sign).
    Canvas plain = parchment_panel(kNoticeWidth, kNoticeHeight, kMargin, rgb(0x8A6232));
    set.image("UI.nx", base + "0", plain, {0, 0});

    Canvas warning = parchment_panel(kNoticeWidth, kNoticeHeight, kMargin, rgb(0xA0392C));
    float x = 18;
    float y = 106;
    warning.polygon({{x + 11, y}, {x + 22, y + 20}, {x, y + 20}}, solid(rgb(0xC0392B, 0.35f)));
    warning.capsule({x + 11, y + 7}, {x + 11, y + 13}, 1.3f, solid(rgb(0xFFF6E0, 0.8f)));
    warning.circle(x + 11, y + 17, 1.3f, solid(rgb(0xFFF6E0, 0.8f)));
    set.image("UI.nx", base + "1", warning, {0, 0});
}

void add_messages(DemoArchiveSet& set) {
    for (const Message& m : kMessages) {
        set.image("UI.nx", std::string(kNotice) + "/text/" + std::to_string(m.id), message_picture(m.text), {0, 0});
    }
}

void add_buttons(DemoArchiveSet& set) {
    std::string base = std::string(kNotice) + "/";
    add_button(set, "UI.nx", base + "BtYes", {50, 20, "OK", rgb(0x3F8F3A), 1.5f, ButtonIcon::CHECK});
    add_button(set, "UI.nx", base + "BtNo", {50, 20, "NO", rgb(0xB0443A), 1.5f, ButtonIcon::CROSS});
    add_button(set, "UI.nx", base + "BtCancel", {60, 20, "CANCEL", rgb(0x6A6F7A), 1.4f});
}

// The spinner: twelve dots on a ring, a bright one going round with a tail.
Canvas spinner_frame(int lit) {
    constexpr int size = 52;
    constexpr int dots = 12;
    constexpr float pi = 3.14159265f;
    Canvas c(size, size);
    float centre = size / 2.0f;
    for (int i = 0; i < dots; ++i) {
        float angle = 2 * pi * static_cast<float>(i) / dots - pi / 2;
        int behind = (lit - i + dots) % dots;
        float strength = behind < 5 ? 1.0f - 0.18f * static_cast<float>(behind) : 0.15f;
        float radius = 2.4f + 1.6f * strength;
        Rgba colour = mix(rgb(0xB9A57E), rgb(0x2F6DB5), strength);
        c.circle(centre + 18 * std::cos(angle), centre + 18 * std::sin(angle), radius, solid(colour));
    }
    return c;
}

void add_loading(DemoArchiveSet& set) {
    std::string base = std::string(kNotice) + "/Loading/";
    constexpr int width = 260;
    Canvas panel = parchment_panel(width, kNoticeHeight, kMargin, rgb(0x8A6232));
    TextStyle style;
    style.cell = 1.7f;
    style.round = true;
    style.pen = 0.55f;
    style.paint = solid(rgb(0x4A2E14));
    const char* text = "CONNECTING...";
    float x = std::round((width - BlockFont::measure(text, style)) / 2);
    BlockFont::draw(panel, x, 16, text, style);
    set.image("UI.nx", base + "backgrnd", panel, {0, 0});

    for (int i = 0; i < 12; ++i) {
        set.frame("UI.nx", base + "circle", i, spinner_frame(i), {26, 26}, 80);
    }
}

}  // namespace login_notices_helpers
}  // namespace

void add_login_notices(DemoArchiveSet& set) {
    using namespace login_notices_helpers;
    add_backgrounds(set);
    add_messages(set);
    add_buttons(set);
    add_loading(set);
}

}  // namespace pq::demo

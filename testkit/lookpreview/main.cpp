// lookpreview DIR OUT.png --skin N --face ID --hair ID --stance NAME --frame N
//             --expression NAME [--equip ID,ID,...] [--flip] [--alert] [--sheet]
//             [--dead MS] [--mount ID] [--pet ID] [--effects STEPS]
// lookpreview DIR OUT.png --icon ID (see icon_preview.h)
//
// Opens DIR/Character.nx, DIR/String.nx and DIR/Sound.nx, builds the look
// (body, hair, face and the worn items), draws it as the game does with the
// real renderer in a window, reads the frame back before it is shown, as the
// screenshot does, and writes it as a PNG file. Frame 0 is the preview draw;
// another frame, or --alert (standing shows the alert stance), runs the
// look's own animation up to that frame. --sheet draws frame 0 of every demo
// stance on one sheet (the climbing ones from behind). Run it under a
// display (xvfb-run -a). Exit code 0 after writing the file, 1 on any error
// (printed), 2 on bad arguments.

#include <GL/glew.h>
#include <GLFW/glfw3.h>
#include <stb_image_write.h>

#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/core/constants.h"
#include "character/look/char_look.h"
#include "character/look/expression.h"
#include "character/look/stance.h"
#include "data/nx/nx_files.h"
#include "lookpreview/icon_preview.h"
#include "lookpreview/look_extras.h"
#include "demodata/content/character_palette.h"
#include "lookpreview/look_preview.h"
#include "platform/font_paths.h"
#include "render/graphics_gl.h"

namespace {

using namespace pq;
using namespace pq::lookpreview;

struct Options {
    std::string folder;
    std::string output;
    int32_t skin = 0;
    int32_t face = 20000;
    int32_t hair = 30000;
    Stance stance = Stance::STAND1;
    uint8_t frame = 0;
    Expression expression = Expression::DEFAULT;
    bool flip = false;
    LookExtras extras;
    bool alert = false;
    bool sheet = false;
    std::vector<int32_t> equips;
};

// The sheet: one cell per demo stance.
constexpr int SHEET_COLUMNS = 5;
constexpr int SHEET_CELL_WIDTH = 120;
constexpr int SHEET_CELL_HEIGHT = 110;
constexpr int SHEET_FEET_X = 60;
constexpr int SHEET_FEET_Y = 95;

constexpr const char* USAGE =
    "usage: lookpreview DIR OUT.png --skin N --face ID --hair ID --stance NAME --frame N --expression NAME\n"
    "                   [--equip ID,ID,...] [--flip] [--alert] [--sheet]\n";

// Reads the arguments; prints what is wrong and returns nothing on an error.
std::optional<Options> parse(int argc, char** argv) {
    Options options;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--flip" || arg == "--alert" || arg == "--sheet") {
            (arg == "--flip" ? options.flip : arg == "--alert" ? options.alert : options.sheet) = true;
            continue;
        }
        if (is_extra_option(arg)) {
            ++i;  // read by read_extras
            continue;
        }
        if (arg.rfind("--", 0) != 0) {
            positional.push_back(arg);
            continue;
        }
        if (i + 1 >= argc) {
            std::cerr << "lookpreview: " << arg << " needs a value\n";
            return std::nullopt;
        }
        const std::string value = argv[++i];
        if (arg == "--stance") {
            options.stance = stance_by_name(value);
            if (options.stance == Stance::NONE) {
                std::cerr << "lookpreview: unknown stance \"" << value << "\"\n";
                return std::nullopt;
            }
        } else if (arg == "--equip") {
            std::size_t start = 0;
            while (start <= value.size()) {
                const std::size_t comma = std::min(value.find(',', start), value.size());
                const std::string item = value.substr(start, comma - start);
                const std::optional<int64_t> id = whole_number(item);
                if (!id || *id <= 0 || *id > INT32_MAX) {
                    std::cerr << "lookpreview: --equip needs item ids separated by commas, not \"" << item << "\"\n";
                    return std::nullopt;
                }
                options.equips.push_back(static_cast<int32_t>(*id));
                start = comma + 1;
            }
        } else if (arg == "--expression") {
            options.expression = expression_by_name(value);
            if (expression_name(options.expression) != value) {
                std::cerr << "lookpreview: unknown expression \"" << value << "\"\n";
                return std::nullopt;
            }
        } else {
            const std::optional<int64_t> n = whole_number(value);
            const bool is_frame = arg == "--frame";
            if (!n || *n < 0 || *n > (is_frame ? 255 : INT32_MAX)) {
                std::cerr << "lookpreview: " << arg << " needs a number" << (is_frame ? " from 0 to 255" : "")
                          << ", not \"" << value << "\"\n";
                return std::nullopt;
            }
            if (arg == "--skin") {
                options.skin = static_cast<int32_t>(*n);
            } else if (arg == "--face") {
                options.face = static_cast<int32_t>(*n);
            } else if (arg == "--hair") {
                options.hair = static_cast<int32_t>(*n);
            } else if (is_frame) {
                options.frame = static_cast<uint8_t>(*n);
            } else {
                std::cerr << "lookpreview: unknown option " << arg << "\n";
                return std::nullopt;
            }
        }
    }
    if (!read_extras(argc, argv, options.equips, options.extras)) {
        return std::nullopt;
    }
    if (positional.size() != 2) {
        std::cerr << USAGE;
        return std::nullopt;
    }
    options.folder = positional[0];
    options.output = positional[1];
    return options;
}

// The frame of the look's own animation: the stance set and stepped until
// it shows the frame (with the alert on when asked). False when the stance
// never reaches it.
bool animate(CharLook& look, const Options& o) {
    look.set_direction(o.flip);
    look.set_stance(o.stance);
    look.set_expression(o.expression);
    if (o.alert) look.set_alerted(60000);
    for (int step = 0; step < 100000 && look.get_frame() != o.frame; ++step) look.update(8);
    look.update(0);
    return look.get_frame() == o.frame;
}

int run(const Options& o) {
    if (!open_archive(o.folder, "Character.nx", nx_character) || !open_archive(o.folder, "String.nx", nx_string) ||
        !open_archive(o.folder, "Sound.nx", nx_sound)) {
        return 1;
    }
    open_extra_archives(o.folder, o.extras);
    const int frame_width = o.sheet ? SHEET_COLUMNS * SHEET_CELL_WIDTH : PREVIEW_WIDTH;
    const int sheet_rows =
        (static_cast<int>(std::size(demo::demo_look_stances)) + SHEET_COLUMNS - 1) / SHEET_COLUMNS;
    const int frame_height = o.sheet ? sheet_rows * SHEET_CELL_HEIGHT : PREVIEW_HEIGHT;

    if (glfwInit() != GLFW_TRUE) {
        std::cerr << "lookpreview: no display (run it under xvfb-run -a)\n";
        return 1;
    }
    glfwWindowHint(GLFW_RESIZABLE, GLFW_FALSE);
    GLFWwindow* window = glfwCreateWindow(frame_width, frame_height, "lookpreview", nullptr, nullptr);
    if (window == nullptr) {
        std::cerr << "lookpreview: the window could not be created\n";
        glfwTerminate();
        return 1;
    }
    glfwMakeContextCurrent(window);

    Constants& constants = Constants::get();
    constants.set_viewwidth(static_cast<int16_t>(frame_width));
    constants.set_viewheight(static_cast<int16_t>(frame_height));
    constants.set_uiscale(1.0f);
    GraphicsGL::FontPaths fonts;
    fonts.normal = "ROBOTO_REGULAR";
    fonts.bold = "ROBOTO_BOLD";
    fonts.hebrew = "NOTO_HEBREW";
    fonts.cjk = platform::default_cjk_font_path();
    fonts.emoji = platform::default_emoji_font_path();
    GraphicsGL& gl = GraphicsGL::get();
    const InitError started = gl.init(fonts);
    if (started.failed()) {
        std::cerr << "lookpreview: the renderer did not start: " << started.detail << "\n";
        glfwTerminate();
        return 1;
    }
    int width = 0;
    int height = 0;
    glfwGetFramebufferSize(window, &width, &height);
    gl.backend().set_viewport(width, height);
    gl.reinit();

    CharLook::init();
    CharLook look;
    look.set_body(o.skin);
    look.set_hair(o.hair);
    look.set_face(o.face);
    for (const int32_t id : o.equips) look.add_equip(id);

    gl.begin_frame();
    gl.draw_rectangle(0, 0, static_cast<int16_t>(frame_width), static_cast<int16_t>(frame_height), 0.86f, 0.90f,
                      0.94f, 1.0f);
    if (o.sheet) {
        int cell = 0;
        for (const demo::DemoLookStance& listed : demo::demo_look_stances) {
            const Point<int16_t> feet(static_cast<int16_t>((cell % SHEET_COLUMNS) * SHEET_CELL_WIDTH + SHEET_FEET_X),
                                      static_cast<int16_t>((cell / SHEET_COLUMNS) * SHEET_CELL_HEIGHT + SHEET_FEET_Y));
            look.draw_at(feet, o.flip, stance_by_name(listed.name), o.expression);
            ++cell;
        }
    } else if (o.frame == 0 && !o.alert) {
        paint_with_extras(o.extras, o.flip, GhostLook::Head{look.get_body(), look.get_hair(), look.get_face()},
                          [&](Point<int16_t> feet) {
                              look.draw_at(feet, o.flip, shown_stance(o.extras, o.stance), o.expression);
                          });
    } else {
        if (!animate(look, o)) {
            std::cerr << "lookpreview: " << stance_name(o.stance) << " has no frame " << int{o.frame} << "\n";
            glfwTerminate();
            return 1;
        }
        look.draw(DrawParams(Point<int16_t>(PREVIEW_FEET_X, PREVIEW_FEET_Y)), 1.0f);
    }
    gl.flush(1.0f);

    // The back buffer of the frame just drawn, bottom row first.
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    gl.backend().read_pixels(width, height, pixels.data());
    glfwSwapBuffers(window);
    glfwTerminate();

    stbi_flip_vertically_on_write(1);
    if (stbi_write_png(o.output.c_str(), width, height, 4, pixels.data(), width * 4) == 0) {
        std::cerr << "lookpreview: " << o.output << " could not be written\n";
        return 1;
    }
    std::cout << o.output << ": " << (o.sheet ? std::string("every stance") : std::string(stance_name(o.stance)))
              << " frame " << int{o.sheet ? 0 : o.frame} << ", skin " << o.skin << " (" << look.get_body()->get_name()
              << "), hair " << o.hair << " (" << look.get_hair()->get_name() << "), face " << o.face << " ("
              << look.get_face()->get_name() << ")";
    for (const int32_t id : o.equips) std::cout << ", " << id;
    std::cout << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    bool bad_icon = false;
    if (const auto icon = lookpreview::icon_request(argc, argv, bad_icon)) return lookpreview::write_icon_preview(*icon);
    if (bad_icon) return 2;
    const std::optional<Options> options = parse(argc, argv);
    if (!options) return 2;
    return run(*options);
}

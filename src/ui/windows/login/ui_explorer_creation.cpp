#include "ui/windows/login/ui_explorer_creation.h"

#include "app/core/configuration.h"
#include "audio/sound.h"
#include "character/look/char_look.h"
#include "data/nx/nx_files.h"
#include "ui/framework/ui.h"
#include "ui/widgets/key_mapping.h"
#include "ui/windows/login/ui_race_select.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace pq {

namespace {

constexpr Point<int16_t> DESIGN_ANCHOR = {452, 107};
constexpr Point<int16_t> VERSION_POSITION = {1270, 700};
// The y of the confirm and back buttons in steps 1, 2 and 3.
constexpr std::array<int16_t, 3> STEP_BUTTON_Y = {279, 382, 241};
// The rows of the look step: face, hair, skin, top, shoes, weapon.
constexpr std::array<int16_t, 6> ROW_Y = {152, 178, 230, 256, 282, 308};
constexpr std::array<int16_t, 6> LABEL_Y = {147, 173, 225, 251, 277, 303};
constexpr uint8_t HAIR_COLOURS = 8;
constexpr int SKIN_CANDIDATES = 100;

int16_t nearest(float value) {
    return static_cast<int16_t>(std::lround(value));
}

// The number an archive name starts with ("00020000.img" gives 20000);
// nothing without leading digits or beyond 32 bits.
std::optional<int32_t> leading_number(const std::string& name) {
    int64_t value = 0;
    size_t digits = 0;
    for (const char c : name) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
        if (value > std::numeric_limits<int32_t>::max())
            return std::nullopt;
        ++digits;
    }
    if (digits == 0)
        return std::nullopt;
    return static_cast<int32_t>(value);
}

// A whole name of digits only, as the category names must be.
std::optional<int32_t> category_number(const std::string& name) {
    const std::optional<int32_t> number = leading_number(name);
    if (!number || name.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return number;
}

std::string image_name(int32_t id) {
    char text[16];
    std::snprintf(text, sizeof(text), "%08d.img", id);
    return text;
}

}  // namespace

UIExplorerCreation::UIExplorerCreation() : UICreationBase(JOB) {
    const Point<int16_t> screen = ui_screen_size();
    const float w = screen.x();
    const float h = screen.y();
    scale = std::min(h / 600.0f, w / 800.0f);
    x_ratio = w / 800.0f;
    y_ratio = h / 600.0f;

    version = Text(Text::BOLD_11, Text::RIGHT, Text::DARK_SLATE, "Ver. " + Configuration::get().get_version(), 0,
                   true);

    const NxNode back = nx_map["Back"]["login.img"]["back"];
    background = Texture(back["2"]);
    clouds = Texture(back["27"]);
    pedestal = Texture(back["14"]);

    const NxNode common = nx_ui["Login.img"]["Common"];
    const NxNode art = common["CustomizeChar"]["000"];
    const Texture gender_top(art["board"]["genderTop"]);
    gender_images.emplace_back(gender_top, DESIGN_ANCHOR);

    const Texture char_set(art["charSet"]);
    look_sprites.emplace_back(art["charSet"], place_image(char_set, DESIGN_ANCHOR.x(), DESIGN_ANCHOR.y()));
    for (size_t k = 0; k < ROW_Y.size(); ++k)
        look_sprites.emplace_back(art["avatarSel"][std::to_string(k)]["normal"],
                                  DrawParams(to_screen(466, ROW_Y[k]), scale, scale));

    buttons[BT_MALE] = std::make_unique<PelkoButton>(art["genderSelect"]["male"]);
    buttons[BT_FEMALE] = std::make_unique<PelkoButton>(art["genderSelect"]["female"]);
    const std::array<std::pair<uint16_t, size_t>, 6> arrows = {
        {{BT_FACE_PREV, 0}, {BT_HAIR_PREV, 1}, {BT_SKIN_PREV, 2}, {BT_TOP_PREV, 3}, {BT_SHOES_PREV, 4},
         {BT_WEAPON_PREV, 5}}};
    for (const auto& [id, row] : arrows) {
        buttons[id] = std::make_unique<PelkoButton>(art["BtLeft"], to_screen(520, ROW_Y[row]));
        buttons[static_cast<uint16_t>(id + 1)] = std::make_unique<PelkoButton>(art["BtRight"], to_screen(672, ROW_Y[row]));
    }
    for (uint16_t k = 0; k < HAIR_COLOURS; ++k) {
        const auto id = static_cast<uint16_t>(BT_HAIR_COLOUR0 + k);
        buttons[id] = std::make_unique<PelkoButton>(art["hairSelect"][std::to_string(k)],
                                                    to_screen(static_cast<int16_t>(543 + 15 * k), 205));
    }
    buttons[BT_RANDOM] = std::make_unique<PelkoButton>(art["BtRandom"], to_screen(529, 336));
    set_look_buttons(false);
    buttons[BT_CONFIRM] = std::make_unique<PelkoButton>(art["BtYes"]);
    buttons[BT_BACK_STEP] = std::make_unique<PelkoButton>(art["BtNo"]);
    show_step_buttons(1);

    name_board = Texture(art["charName"]);
    name_field = Textfield(Text::REGULAR_13, Text::LEFT, Text::WHITE,
                           Rectangle<int16_t>(to_screen(503, 177), to_screen(651, 197)), 12);

    buttons[BT_BACK] = std::make_unique<PelkoButton>(
        common["BtStart"], Point<int16_t>(static_cast<int16_t>(-6 * scale), nearest(515 * y_ratio)));
    for (auto& [id, button] : buttons)
        button->set_scale(scale);
    buttons[BT_MALE]->set_position(to_screen(451, 121));
    buttons[BT_FEMALE]->set_position(to_screen(451, 121));

    name_field.set_state(Textfield::DISABLED);
    name_field.set_enter_callback([this](const std::string&) { button_pressed(BT_CONFIRM); });
    name_field.set_key_callback(KeyAction::ESCAPE, [this] { button_pressed(BT_BACK_STEP); });

    for (Text* label : {&face_label, &hair_label, &skin_label, &top_label, &shoes_label, &weapon_label})
        *label = Text(Text::REGULAR_12, Text::CENTER, Text::DARK_SLATE, "", 0, true);

    load_lists();
    female = false;
    randomize();
    look.set_direction(true);
    cloud_offset = 200.0f;
}

void UIExplorerCreation::load_lists() {
    const NxNode info = nx_etc["MakeCharInfo.img"]["Info"];
    const std::array<const char*, 2> genders = {"CharFemale", "CharMale"};
    for (size_t g = 0; g < 2; ++g) {
        for (NxNode category : info[genders[g]]) {
            // A category named other than by a number is no category.
            const std::optional<int32_t> number = category_number(category.name());
            if (!number)
                continue;
            for (NxNode entry : category) {
                const auto value = static_cast<int32_t>(entry.get_integer());
                switch (*number) {
                case 0: faces[g].push_back(value); break;
                case 1: hairs[g].push_back(value); break;
                case 2: hair_colours[g].push_back(static_cast<uint8_t>(value)); break;
                case 3: skins[g].push_back(static_cast<uint8_t>(value)); break;
                case 4: tops[g].push_back(value); break;
                case 5: bottoms[g].push_back(value); break;
                case 6: shoes[g].push_back(value); break;
                case 7: weapons[g].push_back(value); break;
                default: break;
                }
            }
        }
    }
    default_faces = faces;
    default_hairs = hairs;

    std::vector<int32_t> all_faces;
    for (NxNode face : nx_character["Face"]) {
        const std::optional<int32_t> id = leading_number(face.name());
        if (id && *id > 0 && face.size() > 0)
            all_faces.push_back(*id);
    }
    std::sort(all_faces.begin(), all_faces.end());

    std::set<int32_t> all_hairs;
    for (NxNode hair : nx_character["Hair"]) {
        const std::optional<int32_t> id = leading_number(hair.name());
        if (id && *id > 0 && hair.size() > 0)
            all_hairs.insert(*id / 10 * 10);
    }

    std::vector<uint8_t> all_skins;
    for (int k = 0; k < SKIN_CANDIDATES; ++k)
        if (nx_character[image_name(2000 + k)].size() > 0)
            all_skins.push_back(static_cast<uint8_t>(k));

    for (size_t g = 0; g < 2; ++g) {
        if (!all_faces.empty())
            faces[g] = all_faces;
        if (!all_hairs.empty())
            hairs[g].assign(all_hairs.begin(), all_hairs.end());
        hair_colours[g].clear();
        for (uint8_t c = 0; c < HAIR_COLOURS; ++c)
            hair_colours[g].push_back(c);
        if (!all_skins.empty())
            skins[g] = all_skins;
    }
}

int32_t UIExplorerCreation::hair_id(int32_t style, uint8_t colour) {
    const NxNode hair = nx_character["Hair"];
    // Archive ids reach the top of the range, where a style has fewer than
    // ten ids after it: count in 64 bits and stop at the largest id.
    constexpr int64_t LARGEST = std::numeric_limits<int32_t>::max();
    const int64_t wanted = int64_t{style} + colour;
    if (wanted <= LARGEST && hair[image_name(static_cast<int32_t>(wanted))].size() > 0)
        return static_cast<int32_t>(wanted);
    const int64_t last = std::min(int64_t{style} + 9, LARGEST);
    for (int64_t id = style; id <= last; ++id)
        if (hair[image_name(static_cast<int32_t>(id))].size() > 0)
            return static_cast<int32_t>(id);
    return style;
}

void UIExplorerCreation::randomize() {
    const size_t g = gender();
    if (skins[g].empty() || hair_colours[g].empty() || faces[g].empty() || hairs[g].empty() || tops[g].empty() ||
        bottoms[g].empty() || shoes[g].empty() || weapons[g].empty())
        return;

    auto pick = [](const std::vector<int32_t>& defaults, const std::vector<int32_t>& all, bool strip_colour) {
        if (!defaults.empty()) {
            int32_t wanted = defaults[random_below(defaults.size())];
            if (strip_colour)
                wanted = wanted / 10 * 10;
            const auto found = std::find(all.begin(), all.end(), wanted);
            if (found != all.end())
                return static_cast<uint64_t>(found - all.begin());
        }
        return random_below(all.size());
    };
    hair_index = pick(default_hairs[g], hairs[g], true);
    face_index = pick(default_faces[g], faces[g], false);
    skin_index = random_below(skins[g].size());
    hair_colour_index = random_below(hair_colours[g].size());
    top_index = random_below(tops[g].size());
    shoes_index = random_below(shoes[g].size());
    weapon_index = random_below(weapons[g].size());
    bottom_index = 0;

    update_skin();
    update_face();
    update_hair();
    update_items();
}

void UIExplorerCreation::update_face() {
    look.set_face(faces[gender()][face_index]);
    face_label.change_text(look.get_face()->get_name());
}

void UIExplorerCreation::update_hair() {
    const size_t g = gender();
    look.set_hair(hair_id(hairs[g][hair_index], hair_colours[g][hair_colour_index]));
    hair_label.change_text(look.get_hair()->get_name());
}

void UIExplorerCreation::update_skin() {
    look.set_body(skins[gender()][skin_index]);
    skin_label.change_text(look.get_body()->get_name());
}

void UIExplorerCreation::update_items() {
    const size_t g = gender();
    // The preview wears exactly what would be sent: an item that fits no
    // slot leaves its slot empty instead of keeping the last one.
    for (const EquipSlot slot : {EquipSlot::TOP, EquipSlot::PANTS, EquipSlot::SHOES, EquipSlot::WEAPON})
        look.remove_equip(slot);
    for (const int32_t item : {tops[g][top_index], bottoms[g][bottom_index], shoes[g][shoes_index],
                               weapons[g][weapon_index]})
        look.add_equip(item);
    top_label.change_text(get_equip_name(EquipSlot::TOP));
    shoes_label.change_text(get_equip_name(EquipSlot::SHOES));
    weapon_label.change_text(get_equip_name(EquipSlot::WEAPON));
}

Point<int16_t> UIExplorerCreation::to_screen(int16_t x, int16_t y) const {
    return {static_cast<int16_t>(nearest((x - DESIGN_ANCHOR.x()) * scale) + nearest(455 * x_ratio)),
            static_cast<int16_t>(nearest((y - DESIGN_ANCHOR.y()) * scale) + nearest(110 * y_ratio))};
}

Point<int16_t> UIExplorerCreation::to_screen_ratio(int16_t x, int16_t y) const {
    return {nearest(x * x_ratio), nearest(y * y_ratio)};
}

DrawParams UIExplorerCreation::place_image(const Texture& texture, int16_t x, int16_t y) const {
    return place(texture, x, y, &UIExplorerCreation::to_screen);
}

DrawParams UIExplorerCreation::place_stretched(const Texture& texture, int16_t x, int16_t y) const {
    return place(texture, x, y, &UIExplorerCreation::to_screen_ratio);
}

DrawParams UIExplorerCreation::place(const Texture& texture, int16_t x, int16_t y, ScreenMap map) const {
    const Point<int16_t> origin = texture.get_origin();
    const auto left = static_cast<int16_t>(x - origin.x());
    const auto top = static_cast<int16_t>(y - origin.y());
    const Point<int16_t> corner = (this->*map)(left, top);
    const Point<int16_t> far =
        (this->*map)(static_cast<int16_t>(left + texture.width()), static_cast<int16_t>(top + texture.height()));
    return DrawParams(corner + origin, far - corner);
}

void UIExplorerCreation::set_look_buttons(bool active) {
    for (const auto& [id, button] : buttons)
        if ((id >= BT_FACE_PREV && id <= BT_SHOES_NEXT + 2) || (id >= BT_HAIR_COLOUR0 && id <= BT_RANDOM))
            button->set_active(active);
}

void UIExplorerCreation::show_step_buttons(int step) {
    const int16_t y = STEP_BUTTON_Y[static_cast<size_t>(step - 1)];
    buttons[BT_CONFIRM]->set_position(to_screen(510, y));
    buttons[BT_BACK_STEP]->set_position(to_screen(584, y));
}

bool UIExplorerCreation::step_list(uint16_t id) {
    const size_t g = gender();
    auto step = [id](uint64_t& index, size_t count) {
        // The arrows of an empty list have nothing to choose from.
        if (count == 0)
            return false;
        if (id % 2 == 1)
            index = (index == 0 ? count : index) - 1;
        else
            index = index < count - 1 ? index + 1 : 0;
        return true;
    };
    switch (id) {
    case BT_FACE_PREV:
    case BT_FACE_NEXT:
        if (step(face_index, faces[g].size()) && choices_valid())
            update_face();
        return true;
    case BT_HAIR_PREV:
    case BT_HAIR_NEXT:
        if (step(hair_index, hairs[g].size()) && choices_valid())
            update_hair();
        return true;
    case BT_SKIN_PREV:
    case BT_SKIN_NEXT:
        if (step(skin_index, skins[g].size()) && choices_valid())
            update_skin();
        return true;
    case BT_TOP_PREV:
    case BT_TOP_NEXT:
        if (step(top_index, tops[g].size()) && choices_valid())
            update_items();
        return true;
    case BT_SHOES_PREV:
    case BT_SHOES_NEXT:
        if (step(shoes_index, shoes[g].size()) && choices_valid())
            update_items();
        return true;
    case BT_WEAPON_PREV:
    case BT_WEAPON_NEXT:
        if (step(weapon_index, weapons[g].size()) && choices_valid())
            update_items();
        return true;
    default:
        return false;
    }
}

Button::State UIExplorerCreation::button_pressed(uint16_t buttonid) {
    if (buttonid > BT_RANDOM)
        return Button::PRESSED;

    switch (buttonid) {
    case BT_BACK:
        Sound(Sound::ScrollUp).play();
        UI::get().remove(TYPE);
        if (UIRaceSelect* race = UI::get().get_element<UIRaceSelect>())
            race->back();
        return Button::NORMAL;
    case BT_CONFIRM:
        if (!look_stage) {
            look_stage = true;
            buttons[BT_MALE]->set_active(false);
            buttons[BT_FEMALE]->set_active(false);
            set_look_buttons(true);
            show_step_buttons(2);
        } else if (!naming_stage) {
            naming_stage = true;
            set_look_buttons(false);
            show_step_buttons(3);
            name_field.set_state(Textfield::FOCUSED);
        } else {
            return request_name_check();
        }
        return Button::NORMAL;
    case BT_BACK_STEP:
        if (naming_stage) {
            naming_stage = false;
            set_look_buttons(true);
            show_step_buttons(2);
            name_field.set_state(Textfield::DISABLED);
        } else if (look_stage) {
            look_stage = false;
            buttons[BT_MALE]->set_active(true);
            buttons[BT_FEMALE]->set_active(true);
            set_look_buttons(false);
            show_step_buttons(1);
        } else {
            return button_pressed(BT_BACK);
        }
        return Button::NORMAL;
    case BT_MALE:
        if (female) {
            female = false;
            randomize();
        }
        return Button::NORMAL;
    case BT_FEMALE:
        if (!female) {
            female = true;
            randomize();
        }
        return Button::NORMAL;
    case BT_RANDOM:
        randomize();
        return Button::NORMAL;
    default:
        break;
    }

    if (buttonid >= BT_HAIR_COLOUR0) {
        const size_t k = buttonid - BT_HAIR_COLOUR0;
        if (k < hair_colours[gender()].size()) {
            hair_colour_index = k;
            if (choices_valid())
                update_hair();
        }
        return Button::NORMAL;
    }
    step_list(buttonid);
    return Button::NORMAL;
}

void UIExplorerCreation::draw(float alpha) const {
    const Point<int16_t> screen = ui_screen_size();
    if (background.is_valid()) {
        const int16_t tile = std::max<int16_t>(1, static_cast<int16_t>(background.width() * scale));
        for (int32_t x = 0; x < screen.x(); x += tile)
            background.draw(DrawParams(Point<int16_t>(static_cast<int16_t>(x), 0) + background.get_origin(),
                                       Point<int16_t>(tile, screen.y())));
    }
    const auto b = static_cast<int16_t>(static_cast<int32_t>(cloud_offset) % 800);
    for (const int16_t x : {static_cast<int16_t>(b - 800), b, static_cast<int16_t>(b + 800)})
        clouds.draw(place_stretched(clouds, x, 300));
    pedestal.draw(DrawParams(look_position + Point<int16_t>(nearest(-35 * scale), nearest(19 * scale)), scale, scale));
    draw_sprites(alpha);

    const Point<int16_t> at = get_position();
    if (!look_stage) {
        for (const auto& [texture, design] : gender_images)
            texture.draw(place_image(texture, design.x(), design.y()));
        draw_preview(alpha);
    } else if (!naming_stage) {
        for (const Sprite& sprite : look_sprites)
            sprite.draw(at, alpha);
        const std::array<const Text*, 6> labels = {&face_label, &hair_label,  &skin_label,
                                                   &top_label,  &shoes_label, &weapon_label};
        for (size_t k = 0; k < labels.size(); ++k)
            labels[k]->draw(DrawParams(to_screen(602, LABEL_Y[k])));
        draw_preview(alpha);
    } else {
        name_board.draw(place_image(name_board, DESIGN_ANCHOR.x(), DESIGN_ANCHOR.y()));
        if (!busy) {
            name_field.draw(at);
            draw_preview(alpha);
        }
    }
    draw_buttons(alpha);
    version.draw(DrawParams(VERSION_POSITION));
}

void UIExplorerCreation::draw_preview(float alpha) const {
    look.draw(DrawParams(look_position, scale, scale), alpha);
}

void UIExplorerCreation::update() {
    if (!look_stage) {
        look.update(8);
    } else if (!naming_stage) {
        for (Sprite& sprite : look_sprites)
            sprite.update();
        look.update(8);
    } else if (busy) {
        name_field.set_state(Textfield::DISABLED);
    } else {
        if (name_field.get_state() == Textfield::NORMAL)
            name_field.set_state(Textfield::FOCUSED);
        name_field.update(get_position());
        look.update(8);
    }
    UIElement::update();
    cloud_offset += 0.25f;
}

}  // namespace pq

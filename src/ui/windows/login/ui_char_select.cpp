/*
 * Shows the account's characters and turns clicks into selection, paging, creation and the start
 * of the select and delete flows. characters, looks and name_tags run in parallel and must change
 * together. selected is an index over all pedestals while page says which three are visible, so
 * selected may point at an empty slot or at another page; it is compared with size() before it is
 * used as an index. Moves between pedestals go through button_pressed, which takes the old
 * highlight off before show_selected sets the new one.
 */
#include "ui/windows/login/ui_char_select.h"

#include "app/core/configuration.h"
#include "app/core/settings.h"
#include "audio/sound.h"
#include "data/nx/nx_files.h"
#include "ui/framework/ui.h"
#include "ui/windows/login/ui_quit_confirm.h"
#include "ui/windows/login/ui_race_select.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace pq {

namespace {

// Screen pixels, drawn without to_screen; INFO_POSITION below is in design units and is converted
// when drawn.
constexpr Point<int16_t> VERSION_POSITION = {1270, 700};
constexpr Point<int16_t> INFO_POSITION = {700, 140};

}  // namespace

UICharSelect::UICharSelect(std::vector<CharEntry> entries, int8_t count, int32_t slots, int8_t mode)
    : UIElement({0, 0}, {CENTER_FRAME_WIDTH, CENTER_FRAME_HEIGHT}) {
    ui_size = ui_screen_size();
    // The smaller ratio wins, so the whole design fits. An 800 x 800 screen gives min(1.33, 1.0) =
    // 1.0 and a vertical offset of (800 - 600) / 2 = 100; a 1280 x 720 screen gives 1.2 and an
    // offset of 0. Everything placed with to_screen below needs both values, so they are set
    // first.
    fit_scale = std::min(ui_size.y() / 600.0f, ui_size.x() / 800.0f);
    offset = {0, static_cast<int16_t>((ui_size.y() - fit_scale * 600.0f) * 0.5f)};

    characters = std::move(entries);
    character_count = count;
    // A negative slot count from the server counts as none.
    slot_count = std::max<int32_t>(slots, 0);
    pic_mode = mode;

    version = Text(Text::BOLD_11, Text::RIGHT, Text::DARK_SLATE, "Ver. " + Configuration::get().get_version(), 0,
                   true);
    // The cast keeps the stored index within 0 to 255, so a parsed -1 becomes 255 and fails the
    // size check at the end instead of indexing backwards.
    selected = static_cast<uint8_t>(parse_int_or(Configuration::get<DefaultCharacter>().get_string(), 0));
    page = static_cast<int32_t>(selected / 3);
    // Rounds up to whole pages: 7 slots give (7 + 2) / 3 = 3 pages and 0 slots give none. The sum
    // is taken in 64 bits because adding 2 to the largest int32 would overflow.
    page_count = static_cast<int32_t>((static_cast<int64_t>(slot_count) + 2) / 3);

    const NxNode login = nx_ui["Login.img"];
    const NxNode select = login["CharSelect"];
    const NxNode selected_world = select["selectedWorld"];
    const std::string world = std::to_string(Configuration::get().get_world());
    const std::string channel = std::to_string(Configuration::get().get_channel());
    const auto scaled_sprite = [this](NxNode node, int16_t x, int16_t y) {
        return Sprite(node, DrawParams(to_screen(x, y), fit_scale, fit_scale));
    };
    badge.push_back(scaled_sprite(login["Common"]["selectWorld"], 8, 90));
    badge.push_back(scaled_sprite(selected_world["icon"][world], -4, 91));
    badge.push_back(scaled_sprite(selected_world["name"][world], 0, 89));
    badge.push_back(scaled_sprite(selected_world["ch"][channel], 8, 89));
    // Kept in unscaled design units; send_cursor applies fit_scale when it builds the click area.
    badge_size = Texture(login["Common"]["selectWorld"]).get_dimensions();

    const NxNode back = nx_map.resolve("Back/login.img/back");
    background = Texture(back["1"]);
    // The first layer is drawn behind the scene sprites and the second in front of them, where it
    // also moves faster.
    drift_layers = {DriftLayer{Texture(back["3"]), {238, 71}, 1.0f}, DriftLayer{Texture(back["5"]), {301, 407}, 1.6f}};
    const struct {
        NxNode node;
        int16_t x, y;
    } scene[] = {
        {back["10"], 77, 32},
        {back["15"], 143, 81},
        {back["13"], 141, 695},
        {nx_map.resolve("Obj/login.img/CharSelect/signboard/0"), 571, 257},
        {back["14"], 315, 393},
        {login["Common"]["step"]["2"], 40, -6},
    };
    // The array order is the drawing order, later parts covering earlier ones. Parts whose art is
    // absent are left out.
    for (const auto& part : scene)
        if (part.node.exists())
            sprites.push_back(scaled_sprite(part.node, part.x, part.y));

    slot_panel = Texture(select["charSlot"]["0"]);
    page_base = Texture(select["pageNew"]["base"]["0"]);
    page_digits = Charset(select["pageNew"]["number"], Charset::LEFT);
    digit_places = select["pageNew"]["numberpos"];
    info_panel = Texture(select["charInfo"]);
    name_tag_src = select["nameTag"];

    buttons[BT_SELECT] = std::make_unique<PelkoButton>(select["BtSelect"], to_screen(521, 154));
    buttons[BT_NEW] = std::make_unique<PelkoButton>(select["BtNew"], to_screen(521, 192));
    buttons[BT_DELETE] = std::make_unique<PelkoButton>(select["BtDelete"], to_screen(521, 240));
    buttons[BT_PAGE_LEFT] =
        std::make_unique<TwoSpriteButton>(select["pageL"]["0"]["0"], select["pageL"]["1"]["0"], to_screen(188, 337));
    buttons[BT_PAGE_RIGHT] =
        std::make_unique<TwoSpriteButton>(select["pageR"]["0"]["0"], select["pageR"]["1"]["0"], to_screen(499, 337));
    // The entry is created only together with its button, so the set_scale loop below meets no
    // null pointer when the art is absent.
    if (login["Common"]["BtStart"].exists())
        buttons[BT_QUIT] = std::make_unique<PelkoButton>(login["Common"]["BtStart"], to_screen(-6, 515));
    // The click areas start at x = 253, 325 and 397 and are 50 wide, so their middles, 278, 350
    // and 422, match the x at which draw places the characters.
    for (int k = 0; k < 3; ++k)
        buttons[static_cast<uint16_t>(BT_PEDESTAL0 + k)] = std::make_unique<AreaButton>(
            to_screen(static_cast<int16_t>(253 + 72 * k), 298), scaled(50, 80));
    for (auto& [id, button] : buttons)
        button->set_scale(fit_scale);

    // Fills the two lists that run parallel to characters. This must come before the first
    // selection below, which indexes both.
    for (const CharEntry& entry : characters) {
        looks.emplace_back(entry.look);
        name_tags.emplace_back(name_tag_src, Text::REGULAR_12, entry.stats.name);
    }

    empty_slot = Animation(select["character"]["1"]);
    select_effects = {Animation(select["effect"]["0"]), Animation(select["effect"]["1"])};
    slot_count_label = OutlinedText(Text::REGULAR_12, Text::LEFT, Text::WHITE, Text::DARK_BROWN);
    name_label = OutlinedText(Text::BOLD_14, Text::CENTER, Text::WHITE, Text::OLIVE_BROWN);
    level_label = OutlinedText(Text::REGULAR_11, Text::RIGHT, Text::WHITE, Text::DUSTY_BROWN);
    // Both refreshes need what was built above: the label for the count, and the pedestal, new,
    // select and delete buttons.
    refresh_slot_count();
    refresh_page_buttons();

    if (!characters.empty()) {
        // A stored index past the end of the list falls back to the last character on its page, if
        // that page has one.
        if (selected < size())
            show_selected();
        else
            select_last_on_page();
    }
}

// With a scale of 1.0 and an offset of (0, 100), the design point (589, 106) lands on (589, 206).
Point<int16_t> UICharSelect::to_screen(int16_t x, int16_t y) const {
    return offset + scaled(x, y);
}

Point<int16_t> UICharSelect::scaled(int16_t x, int16_t y) const {
    return {static_cast<int16_t>(x * fit_scale), static_cast<int16_t>(y * fit_scale)};
}

// Pads a single character only: 7 gives "07", 12 stays "12" and 123 stays "123".
std::string UICharSelect::two_digits(int64_t value) {
    std::string text = std::to_string(value);
    return text.size() == 1 ? "0" + text : text;
}

// The count came in as a signed byte and may be negative, which is shown as 00. Only the low byte
// of the slot count is shown: 300 & 0xFF = 44. Five characters in eight slots give "05/08".
std::string UICharSelect::slot_count_text() const {
    return two_digits(std::max(character_count, 0)) + "/" + two_digits(slot_count & 0xFF);
}

// Also brings the slot panel fully out and restarts its wait, so each call makes the count visible
// again even if the number is unchanged.
void UICharSelect::refresh_slot_count() {
    slot_count_label.change_text(slot_count_text());
    panel_autohide = true;
    panel_timer = PANEL_TIME;
    panel_offset = 0;
}

// Must run after a change of page or of the list. With 5 characters on page 1 the pedestals stand
// for indices 3, 4 and 5, so the third is disabled. A page without characters turns select
// inactive and delete disabled.
void UICharSelect::refresh_page_buttons() {
    for (int k = 0; k < 3; ++k)
        buttons[static_cast<uint16_t>(BT_PEDESTAL0 + k)]->set_state(first_on_page() + k < size() ? Button::NORMAL
                                                                                                 : Button::DISABLED);
    buttons[BT_NEW]->set_state(size() >= slot_count ? Button::DISABLED : Button::NORMAL);
    const bool any = first_on_page() < size();
    buttons[BT_SELECT]->set_active(any);
    buttons[BT_DELETE]->set_state(any ? Button::NORMAL : Button::DISABLED);
}

// Tries the pedestals from right to left and presses the first that holds a character. With 5
// characters on page 1, index 5 fails and index 4 is taken. On an empty page the old selection
// stays as it is.
void UICharSelect::select_last_on_page() {
    for (int k = 2; k >= 0; --k) {
        if (first_on_page() + k < size()) {
            button_pressed(static_cast<uint16_t>(BT_PEDESTAL0 + k));
            return;
        }
    }
}

// Requires selected < size(). It does not touch the previous character, whose highlight the caller
// has to remove with deselect.
void UICharSelect::show_selected() {
    Sound(Sound::CharSelect).play();
    const CharEntry& entry = characters[static_cast<size_t>(selected)];
    // The selected character walks in place.
    looks[static_cast<size_t>(selected)].set_stance(Stance::WALK1);
    name_tags[static_cast<size_t>(selected)].set_selected(true);
    name_label.change_text(entry.stats.name);
    level_label.change_text("Lv. " + std::to_string(entry.stats.get_stat(BasicStat::LEVEL)));
}

// Accepts an index out of range, as the old selection may have been an empty pedestal or a
// character just removed.
void UICharSelect::deselect(int64_t index) {
    if (index >= 0 && index < size()) {
        looks[static_cast<size_t>(index)].set_stance(Stance::STAND1);
        name_tags[static_cast<size_t>(index)].set_selected(false);
    }
}

Button::State UICharSelect::button_pressed(uint16_t buttonid) {
    switch (buttonid) {
    case BT_PEDESTAL0:
    case BT_PEDESTAL0 + 1:
    case BT_PEDESTAL0 + 2: {
        const int64_t old = selected;
        // May go past the last character when paging right reaches an empty page; then nothing is
        // highlighted, and the select and delete flows return at once.
        selected = first_on_page() + (buttonid - BT_PEDESTAL0);
        if (selected != old) {
            deselect(old);
            if (selected < size())
                show_selected();
        }
        break;
    }
    case BT_SELECT:
        if (selected < size()) {
            // The index is stored before the flow starts, so it is remembered even if the player
            // cancels. The constructor reads it back.
            Configuration::get<DefaultCharacter>().set_string(std::to_string(selected));
            Configuration::get().save();
            start_select();
        }
        break;
    case BT_NEW:
        Sound(Sound::ScrollUp).play();
        // The window is only deactivated, not removed; after_add_character makes it active again.
        deactivate();
        if (UIRaceSelect* race = UI::get().emplace<UIRaceSelect>())
            race->start_creation();
        break;
    case BT_DELETE:
        if (selected < size())
            start_delete();
        break;
    case BT_PAGE_LEFT: {
        const int32_t previous = page;
        if (page > 0)
            --page;
        else if (size() > 3)
            page = std::max(page_count - 1, 0);
        if (page != previous)
            refresh_page_buttons();
        // Runs even when the page did not change, so pressing left on a lone page still selects
        // its last character.
        select_last_on_page();
        break;
    }
    case BT_PAGE_RIGHT: {
        const int32_t previous = page;
        // Wraps to the first page after the last. With one page or none the result is 0.
        page = page < page_count - 1 ? page + 1 : 0;
        if (page != previous) {
            refresh_page_buttons();
            button_pressed(BT_PEDESTAL0);
        }
        break;
    }
    case BT_QUIT:
        UI::get().emplace<UIQuitConfirm>();
        break;
    default:
        break;
    }
    return Button::NORMAL;
}

void UICharSelect::update() {
    UIElement::update();
    // The timer falls by 8 per update and the panel moves while it is at 176 or less. From 7000
    // that means 852 updates of waiting, then 23 steps (176, 168, down to 0) that bring
    // panel_offset to 23. With autohide off the same steps run backwards until the timer reaches
    // 184 and the offset 0, so a change of direction halfway stays in step.
    if (panel_autohide) {
        if (panel_timer > 0) {
            panel_timer = static_cast<int16_t>(panel_timer - 8);
            if (panel_timer <= 176)
                ++panel_offset;
        }
    } else if (panel_timer <= 176) {
        panel_timer = static_cast<int16_t>(panel_timer + 8);
        --panel_offset;
    }
    for (CharLook& look : looks)
        look.update(8);
    for (Animation& effect : select_effects)
        effect.update();
    empty_slot.update();
    drift += 0.35f;
}

void UICharSelect::draw_drifting(const Texture& texture, Point<int16_t> base, float speed) const {
    if (!texture.is_valid())
        return;
    const int32_t w = texture.width();
    const int32_t band = w + 800;
    // Wraps the position in a band as wide as the texture plus the design. With w = 200, base x =
    // 238 and speed 1, the layer starts at 238; when drift reaches 562 the sum is 1000, the
    // remainder 0, and it starts again at -200.
    int32_t x = (base.x() + w + static_cast<int32_t>(speed * drift)) % band;
    // The remainder of a negative number is negative in C++, so it is lifted back into the band.
    if (x < 0)
        x += band;
    texture.draw(DrawParams(to_screen(static_cast<int16_t>(x - w), base.y()), fit_scale, fit_scale));
}

void UICharSelect::draw(float alpha) const {
    if (background.is_valid()) {
        // At least 1, because a step of 0 would keep the tiling loop below from ending.
        const auto step = static_cast<int16_t>(std::max(1, static_cast<int>(background.width() * fit_scale)));
        const Point<int16_t> o = background.get_origin();
        for (int32_t x = 0; x < ui_size.x(); x += step)
            background.draw(DrawParams(Point<int16_t>(static_cast<int16_t>(o.x() + x), o.y()),
                                       Point<int16_t>(step, ui_size.y())));
    }
    draw_drifting(drift_layers[0].texture, drift_layers[0].base, drift_layers[0].speed);
    draw_sprites(alpha);
    draw_drifting(drift_layers[1].texture, drift_layers[1].base, drift_layers[1].speed);

    version.draw(DrawParams(VERSION_POSITION));
    if (slot_panel.is_valid()) {
        slot_panel.draw(DrawParams(to_screen(589, static_cast<int16_t>(106 - panel_offset)), fit_scale, fit_scale));
        slot_count_label.draw(to_screen(702, static_cast<int16_t>(111 - panel_offset)));
    }
    for (const Sprite& sprite : badge)
        sprite.draw(Point<int16_t>(), alpha);

    // A pedestal shows a character, an empty slot while its index is below slot_count, or nothing.
    // For the selected character one effect is drawn before the look and the other after it, so
    // the character stands between them.
    for (int k = 0; k < 3; ++k) {
        const int64_t i = first_on_page() + k;
        const Point<int16_t> base = to_screen(static_cast<int16_t>(278 + 72 * k), 374);
        if (i < size()) {
            name_tags[static_cast<size_t>(i)].draw(base + scaled(2, 6));
            if (i == selected) {
                select_effects[1].draw(DrawParams(base + scaled(0, -385), fit_scale, fit_scale), alpha);
                const Point<int16_t> info = to_screen(INFO_POSITION.x(), INFO_POSITION.y());
                info_panel.draw(DrawParams(info + scaled(89, 130), fit_scale, fit_scale));
                name_label.draw(info + scaled(89, 50));
                level_label.draw(info + scaled(160, 81));
            }
            looks[static_cast<size_t>(i)].draw(DrawParams(base, fit_scale, fit_scale), alpha);
            if (i == selected)
                select_effects[0].draw(DrawParams(base + scaled(0, -385), fit_scale, fit_scale), alpha);
        } else if (i < slot_count) {
            empty_slot.draw(DrawParams(base, fit_scale, fit_scale), alpha);
        }
    }

    draw_buttons(alpha);

    page_base.draw(DrawParams(to_screen(page_position.x(), page_position.y()), fit_scale, fit_scale));
    // Pages count from 0 inside and from 1 on screen. Page 0 of 3 gives the digits 0, 1, 0, 3,
    // each drawn at the place stored under its number, 0 to 3.
    const std::string shown_page = two_digits(static_cast<int64_t>(page) + 1);
    const std::string pages = two_digits(page_count);
    const char digits[4] = {shown_page[0], shown_page.size() > 1 ? shown_page[1] : ' ', pages[0],
                            pages.size() > 1 ? pages[1] : ' '};
    for (int k = 0; k < 4; ++k) {
        const NxNode::Vector place = digit_places[std::to_string(k)].get_vector();
        page_digits.draw(std::string(1, digits[k]),
                         DrawParams(to_screen(static_cast<int16_t>(page_position.x() + place.first),
                                              static_cast<int16_t>(page_position.y() + place.second))));
    }
}

Cursor::State UICharSelect::send_cursor(bool clicked, Point<int16_t> cursor) {
    const Point<int16_t> corner = to_screen(badge_position.x(), badge_position.y());
    const Point<int16_t> far = corner + Point<int16_t>(static_cast<int16_t>(badge_size.x() * fit_scale),
                                                       static_cast<int16_t>(badge_size.y() * fit_scale));
    // The comparisons below include the edges, so without badge art the area would still be a
    // single point that takes clicks.
    const bool has_badge = badge_size.x() != 0 || badge_size.y() != 0;
    if (clicked && has_badge && cursor.x() >= corner.x() && cursor.x() <= far.x() && cursor.y() >= corner.y() &&
        cursor.y() <= far.y()) {
        // A click on the badge switches the slot panel between sliding away and staying out, and
        // goes no further to the buttons.
        panel_autohide = !panel_autohide;
        return Cursor::CLICKING;
    }
    return UIElement::send_cursor(clicked, cursor);
}

void UICharSelect::doubleclick(Point<int16_t> cursor) {
    // Paging to an empty page leaves the selection on another page, so the pedestal number can
    // fall outside 0 to 2.
    const int64_t k = selected - first_on_page();
    if (k < 0 || k > 2)
        return;
    const auto& button = buttons[static_cast<uint16_t>(BT_PEDESTAL0 + k)];
    // The pointer rests on the pedestal while it double-clicks, so its state is
    // MOUSEOVER then; only a disabled or pressed pedestal refuses.
    const Button::State state = button->get_state();
    if (!button->is_active() || (state != Button::NORMAL && state != Button::MOUSEOVER))
        return;
    // The double-click counts only on the pedestal of the selected character.
    const Rectangle<int16_t> bounds = button->bounds(get_position());
    if (bounds.contains(cursor))
        button_pressed(BT_SELECT);
}

// Only extends the lists; page, buttons and selection stay stale until after_add_character runs.
// The entry is moved last because the look and the name plate are built from it.
void UICharSelect::add_character(CharEntry entry) {
    looks.emplace_back(entry.look);
    name_tags.emplace_back(name_tag_src, Text::REGULAR_13, entry.stats.name);
    characters.push_back(std::move(entry));
    ++character_count;
}

void UICharSelect::after_add_character() {
    // The newcomer has the last index: a fourth character has index 3 and so belongs to page 3 / 3
    // = 1.
    if ((size() - 1) / 3 != page)
        button_pressed(BT_PAGE_RIGHT);
    refresh_page_buttons();
    // For a first character the selection is usually 0 already, and pressing the pedestal that is
    // selected does nothing, so it is shown directly.
    if (size() <= 1 && selected < size())
        show_selected();
    else
        select_last_on_page();
    make_active();
    refresh_slot_count();
}

void UICharSelect::remove_character(int32_t character_id) {
    const auto found = std::find_if(characters.begin(), characters.end(),
                                    [character_id](const CharEntry& entry) { return entry.id == character_id; });
    if (found == characters.end())
        return;
    const std::ptrdiff_t index = found - characters.begin();
    // The selection stays with its character: removing one before it moves
    // it up a place (and perhaps to the page before). Removing the selected
    // character hands the selection to the next one.
    if (index < selected && selected < size())
        --selected;
    // All three lists lose the same index. characters comes last, which keeps found valid until it
    // is used.
    looks.erase(looks.begin() + index);
    name_tags.erase(name_tags.begin() + index);
    characters.erase(found);
    --character_count;
    if (selected < size())
        page = static_cast<int32_t>(selected / 3);
    else if (page > 0 && (size() - 1) / 3 != page)
        button_pressed(BT_PAGE_LEFT);
    refresh_page_buttons();
    refresh_slot_count();
    if (selected < size())
        show_selected();
    else
        select_last_on_page();
}

}  // namespace pq

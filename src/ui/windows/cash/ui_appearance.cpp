/*
 * Lets the player put together a look from lists read out of the character archive and sends the
 * choice as one chat command. The constructor fills the lists in ascending order and points the
 * indices at the player's current look; after that, step moves one choice and refresh carries it
 * into the preview and the counters. send_cursor turns clicks into steps, Save or Cancel, with hit
 * rectangles built from the same constants that draw uses. The preview is the window's own object,
 * so leaving without Save sends nothing.
 */
#include "ui/windows/cash/ui_appearance.h"

#include "app/string_utils.h"
#include "data/nx/nx_files.h"
#include "ui/framework/ui.h"
#include "ui/windows/cash/cash_requests.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

namespace pq {

namespace {

constexpr int16_t LOOK_ROW_TOP = 40;
constexpr int16_t LOOK_ROW_PITCH = 34;
constexpr int16_t LOOK_ROW_LEFT = 120;
constexpr int16_t LOOK_ROW_WIDTH = 168;
constexpr int16_t LOOK_ROW_HEIGHT = 28;
constexpr int16_t LOOK_ARROW_WIDTH = 24;
constexpr int16_t LOOK_BUTTON_WIDTH = 80;
constexpr int16_t LOOK_BUTTON_HEIGHT = 24;
constexpr int16_t LOOK_BUTTON_TOP = 214;
constexpr int16_t LOOK_SAVE_LEFT = 60;
constexpr int16_t LOOK_CANCEL_LEFT = 160;
constexpr int16_t LOOK_FIRST_SKIN_IMAGE = 2000;
constexpr int32_t LOOK_SKIN_SLOTS = 100;
// A hair id's last digit is its colour; the rest is the style.
constexpr int32_t LOOK_COLOR_DIGITS = 10;

// Rows are 28 high at a pitch of 34, so 6 pixels separate them and the hit rectangles of two rows
// never overlap. Row 3 starts at 40 + 34 * 3 = 142 and ends at 170, above the buttons at 214.
int16_t appearance_row_top(uint8_t row) {
    return static_cast<int16_t>(LOOK_ROW_TOP + LOOK_ROW_PITCH * row);
}

// The archive name of an id: eight digits with leading zeros and ".img".
std::string appearance_image_name(int32_t id) {
    // Eight digits is a minimum width, so 30030 becomes 00030030.img. The longest int32 with its
    // sign needs 16 bytes including the terminator, which fits.
    char name[24];
    std::snprintf(name, sizeof name, "%08d.img", id);
    return name;
}

// The number a child of the folder is named by, when it is above 0 and the
// child holds something; archive names that are no number (or too large a
// one) count as none.
template <typename Visit>
void for_each_numbered_look_node(NxNode folder, Visit visit) {
    for (NxNode child : folder) {
        int32_t number = 0;
        if (parse_leading_int(child.name(), number) && number > 0 && child.size() > 0)
            visit(number);
    }
}

// The position of value in the list; 0 when it is not there.
size_t appearance_position_of(const std::vector<int32_t>& list, int32_t value) {
    const auto found = std::find(list.begin(), list.end(), value);
    // A look that isn't in the list falls back to the first entry, which refresh then puts on the
    // preview.
    return found == list.end() ? 0 : static_cast<size_t>(found - list.begin());
}

size_t wrapped_choice(size_t index, int32_t delta, size_t count) {
    // An empty list would otherwise lead to a remainder by zero below.
    if (count == 0)
        return 0;
    const auto n = static_cast<int64_t>(count);
    // In C++ the remainder of a negative number is negative, hence the added n and second
    // remainder: index 0, delta -1 and count 5 give (-1 + 5) % 5 = 4. The signed 64-bit type lets
    // the sum go below zero, which size_t can't.
    return static_cast<size_t>(((static_cast<int64_t>(index) + delta) % n + n) % n);
}

std::string choice_counter(size_t position, size_t count) {
    return std::to_string(position) + " / " + std::to_string(count);
}

}  // namespace

UIAppearance::UIAppearance()
    : UIElement(Point<int16_t>(), Point<int16_t>(WIDTH, HEIGHT)) {
    const Point<int16_t> screen = ui_screen_size();
    position = Point<int16_t>(static_cast<int16_t>((screen.x() - WIDTH) / 2),
                              static_cast<int16_t>((screen.y() - HEIGHT) / 2));

    const NxNode character = nx_character;
    std::set<int32_t> styles;
    // Clearing the last digit folds all colours of a style into one entry: 30030, 30031 and 30037
    // all insert 30030. The set drops the duplicates and keeps the styles sorted.
    for_each_numbered_look_node(character["Hair"],
                            [&](int32_t id) { styles.insert(id / LOOK_COLOR_DIGITS * LOOK_COLOR_DIGITS); });
    hair_styles_.assign(styles.begin(), styles.end());
    for_each_numbered_look_node(character["Face"], [&](int32_t id) { faces_.push_back(id); });
    std::sort(faces_.begin(), faces_.end());
    // Probes the images 2000 to 2099 but stores the skin number without that offset, because
    // set_body and the look command take 0 to 99. The list comes out sorted by construction.
    for (int32_t skin = 0; skin < LOOK_SKIN_SLOTS; ++skin)
        if (character[appearance_image_name(skin + LOOK_FIRST_SKIN_IMAGE)].size() > 0)
            skins_.push_back(skin);

    // Without a player look the preview keeps its default state, and the indices below are worked
    // out from that.
    if (const CharLook* own = UI::get().host().player_look())
        preview_ = *own;
    const int32_t hair = preview_.get_hair_id();
    // The id is split the way chosen_hair joins it again: 30037 looks for style 30030 and leaves
    // colour 7.
    hair_index_ = appearance_position_of(hair_styles_, hair / LOOK_COLOR_DIGITS * LOOK_COLOR_DIGITS);
    hair_color_ = hair % LOOK_COLOR_DIGITS;
    face_index_ = appearance_position_of(faces_, preview_.get_face_id());
    skin_index_ = appearance_position_of(skins_, preview_.get_skin_id());

    background_box_ = ColorBox(WIDTH, HEIGHT, Text::DARK_SLATE, 0.95f);
    row_box_ = ColorBox(LOOK_ROW_WIDTH, LOOK_ROW_HEIGHT, Text::CHARCOAL, 1.0f);
    button_box_ = ColorBox(LOOK_BUTTON_WIDTH, LOOK_BUTTON_HEIGHT, Text::OCEAN_BLUE, 1.0f);
    button_hover_box_ = ColorBox(LOOK_BUTTON_WIDTH, LOOK_BUTTON_HEIGHT, Text::LIGHT_BLUE, 1.0f);
    title_text_ = Text(Text::BOLD_12, Text::CENTER, Text::YELLOW, "Appearance Ticket");
    const char* labels[ROWS] = {"Hair", "Hair Color", "Face", "Skin"};
    for (uint8_t row = 0; row < ROWS; ++row) {
        row_labels_[row] = Text(Text::REGULAR_11, Text::CENTER, Text::MEDIUM_GREY, labels[row]);
        row_values_[row] = Text(Text::BOLD_11, Text::CENTER, Text::WHITE);
    }
    left_text_ = Text(Text::BOLD_12, Text::CENTER, Text::WHITE, "<");
    right_text_ = Text(Text::BOLD_12, Text::CENTER, Text::WHITE, ">");
    save_text_ = Text(Text::BOLD_11, Text::CENTER, Text::WHITE, "Save");
    cancel_text_ = Text(Text::BOLD_11, Text::CENTER, Text::WHITE, "Cancel");
    hovered_ = ON_NOTHING;
    // Comes last because it reads the lists and indices and writes the counters into the
    // row_values_ texts created above.
    refresh();
}

bool UIAppearance::hair_exists(int32_t hair_id) {
    return nx_character["Hair"][appearance_image_name(hair_id)].size() > 0;
}

int32_t UIAppearance::chosen_hair() const {
    // Style plus colour digit, as in 30030 + 7 = 30037. The empty check has to come first, since
    // the index is 0 even when there is no entry to read.
    return hair_styles_.empty() ? 0 : hair_styles_[hair_index_] + hair_color_;
}

int32_t UIAppearance::chosen_face() const {
    return faces_.empty() ? 0 : faces_[face_index_];
}

int32_t UIAppearance::chosen_skin() const {
    return skins_.empty() ? 0 : skins_[skin_index_];
}

void UIAppearance::refresh() {
    // Each part is replaced only when its list has entries; a folder without usable images leaves
    // that part of the preview as it was, instead of setting id 0.
    if (!hair_styles_.empty())
        preview_.set_hair(chosen_hair());
    if (!faces_.empty())
        preview_.set_face(chosen_face());
    if (!skins_.empty())
        preview_.set_body(chosen_skin());
    // Indices count from 0 and the counters from 1, so colour digit 1 reads "2 / 8".
    row_values_[HAIR].change_text(choice_counter(hair_index_ + 1, hair_styles_.size()));
    row_values_[HAIR_COLOR].change_text(choice_counter(static_cast<size_t>(hair_color_) + 1, HAIR_COLORS));
    row_values_[FACE].change_text(choice_counter(face_index_ + 1, faces_.size()));
    row_values_[SKIN].change_text(choice_counter(skin_index_ + 1, skins_.size()));
}

void UIAppearance::step(uint8_t row, int32_t delta) {
    switch (row) {
    case HAIR:
        hair_index_ = wrapped_choice(hair_index_, delta, hair_styles_.size());
        // The new style may have no image in the current colour; the choice then falls back to
        // colour digit 0.
        if (!hair_styles_.empty() && !hair_exists(chosen_hair()))
            hair_color_ = 0;
        break;
    case HAIR_COLOR:
        if (hair_styles_.empty())
            break;
        // The next colour that has an image for this style; when none has,
        // the colour stays where the last try left it.
        for (int32_t tries = 0; tries < HAIR_COLORS; ++tries) {
            // The same wrap as in wrapped_choice: from 0, delta -1 gives 7. It also brings a
            // starting colour of 8 or 9 into range, as in (9 + 1) % 8 = 2. From a colour within
            // 0..7, eight steps of one try the other seven first and the starting colour last, so
            // a style with a single image keeps its colour.
            hair_color_ = ((hair_color_ + delta) % HAIR_COLORS + HAIR_COLORS) % HAIR_COLORS;
            if (hair_exists(chosen_hair()))
                break;
        }
        break;
    case FACE:
        face_index_ = wrapped_choice(face_index_, delta, faces_.size());
        break;
    case SKIN:
        skin_index_ = wrapped_choice(skin_index_, delta, skins_.size());
        break;
    default:
        // An unknown row changes nothing, so the refresh is skipped too.
        return;
    }
    refresh();
}

// For row 0 this spans x 120 to 144 and y 40 to 68, the left end of the row's box.
Rectangle<int16_t> UIAppearance::left_arrow(uint8_t row) {
    const int16_t top = appearance_row_top(row);
    return {Point<int16_t>(LOOK_ROW_LEFT, top),
            Point<int16_t>(static_cast<int16_t>(LOOK_ROW_LEFT + LOOK_ARROW_WIDTH), static_cast<int16_t>(top + LOOK_ROW_HEIGHT))};
}

Rectangle<int16_t> UIAppearance::right_arrow(uint8_t row) {
    const int16_t top = appearance_row_top(row);
    // The right arrow is measured back from the row's right edge: for row 0, x 264 to 288.
    const auto right = static_cast<int16_t>(LOOK_ROW_LEFT + LOOK_ROW_WIDTH);
    return {Point<int16_t>(static_cast<int16_t>(right - LOOK_ARROW_WIDTH), top),
            Point<int16_t>(right, static_cast<int16_t>(top + LOOK_ROW_HEIGHT))};
}

// Save covers x 60 to 140 and Cancel 160 to 240, so no point hits both even with the edges
// included.
Rectangle<int16_t> UIAppearance::save_button() {
    return {Point<int16_t>(LOOK_SAVE_LEFT, LOOK_BUTTON_TOP),
            Point<int16_t>(static_cast<int16_t>(LOOK_SAVE_LEFT + LOOK_BUTTON_WIDTH),
                           static_cast<int16_t>(LOOK_BUTTON_TOP + LOOK_BUTTON_HEIGHT))};
}

Rectangle<int16_t> UIAppearance::cancel_button() {
    return {Point<int16_t>(LOOK_CANCEL_LEFT, LOOK_BUTTON_TOP),
            Point<int16_t>(static_cast<int16_t>(LOOK_CANCEL_LEFT + LOOK_BUTTON_WIDTH),
                           static_cast<int16_t>(LOOK_BUTTON_TOP + LOOK_BUTTON_HEIGHT))};
}

void UIAppearance::draw(float) const {
    const Point<int16_t> p = get_position();
    background_box_.draw(DrawParams(p));
    title_text_.draw(DrawParams(p + Point<int16_t>(WIDTH / 2, 10)));
    preview_.draw_at(p + Point<int16_t>(60, 190), true, Stance::STAND1, Expression::DEFAULT);
    // Label and counter are centred texts and take the middle of the row, 120 + 84 = 204, as their
    // x.
    const int16_t middle = LOOK_ROW_LEFT + LOOK_ROW_WIDTH / 2;
    for (uint8_t row = 0; row < ROWS; ++row) {
        const int16_t top = appearance_row_top(row);
        row_box_.draw(DrawParams(p + Point<int16_t>(LOOK_ROW_LEFT, top)));
        left_text_.draw(DrawParams(p + Point<int16_t>(LOOK_ROW_LEFT + LOOK_ARROW_WIDTH / 2, static_cast<int16_t>(top + 6))));
        right_text_.draw(DrawParams(
            p + Point<int16_t>(LOOK_ROW_LEFT + LOOK_ROW_WIDTH - LOOK_ARROW_WIDTH / 2, static_cast<int16_t>(top + 6))));
        row_labels_[row].draw(DrawParams(p + Point<int16_t>(middle, static_cast<int16_t>(top - 1))));
        row_values_[row].draw(DrawParams(p + Point<int16_t>(middle, static_cast<int16_t>(top + 12))));
    }
    (hovered_ == ON_SAVE ? button_hover_box_ : button_box_).draw(DrawParams(p + Point<int16_t>(LOOK_SAVE_LEFT, LOOK_BUTTON_TOP)));
    (hovered_ == ON_CANCEL ? button_hover_box_ : button_box_)
        .draw(DrawParams(p + Point<int16_t>(LOOK_CANCEL_LEFT, LOOK_BUTTON_TOP)));
    save_text_.draw(DrawParams(p + Point<int16_t>(LOOK_SAVE_LEFT + LOOK_BUTTON_WIDTH / 2, LOOK_BUTTON_TOP + 4)));
    cancel_text_.draw(DrawParams(p + Point<int16_t>(LOOK_CANCEL_LEFT + LOOK_BUTTON_WIDTH / 2, LOOK_BUTTON_TOP + 4)));
}

void UIAppearance::update() {
    UIElement::update();
    // The preview is a plain member, so its animation advances only through this call.
    preview_.update(8);
}

// Save and Cancel are drawn boxes handled in send_cursor, so there is no button id to act on here.
Button::State UIAppearance::button_pressed(uint16_t) {
    return Button::NORMAL;
}

Cursor::State UIAppearance::send_cursor(bool clicked, Point<int16_t> cursor) {
    const Point<int16_t> d = cursor - get_position();
    // Set before any return, because draw picks the button colours from it and the click handling
    // below relies on it for this same cursor position.
    hovered_ = save_button().contains(d) ? ON_SAVE : cancel_button().contains(d) ? ON_CANCEL : ON_NOTHING;
    for (uint8_t row = 0; row < ROWS; ++row) {
        const int32_t delta = left_arrow(row).contains(d) ? -1 : right_arrow(row).contains(d) ? 1 : 0;
        if (delta == 0)
            continue;
        // Resting on an arrow only changes the cursor; the choice moves once for each call with
        // clicked set.
        if (!clicked)
            return Cursor::CANCLICK;
        step(row, delta);
        return Cursor::CLICKING;
    }
    if (!clicked)
        return hovered_ == ON_NOTHING ? Cursor::IDLE : Cursor::CANCLICK;
    if (hovered_ == ON_SAVE) {
        // The ids come from the lists and not from the preview. Style 30030 with colour 7, face
        // 20000 and skin 0 is sent as "@look 30037 20000 0".
        UI::get().host().send_packet(look_command_packet(chosen_hair(), chosen_face(), chosen_skin()));
        deactivate();
    } else if (hovered_ == ON_CANCEL) {
        deactivate();
    }
    return Cursor::IDLE;
}

void UIAppearance::send_key(int32_t, bool pressed, bool escape) {
    if (pressed && escape)
        deactivate();
}

}  // namespace pq

/*
 * Draws the farm window and turns clicks into requests to the server. The unit chosen in the
 * strip, the selected monster and the carried monster are kept as ids in three fields, where 0
 * means none. send_cursor drives them: a strip cell arms a unit for placing, a press on a monster
 * selects and picks it up, and the release sends the move. button_pressed uses the same selection
 * to remove a monster. Meanwhile update() compares MonsterLifeState with remembered values, so
 * texts change when the state does and not each frame.
 */
#include "features/monster_life/ui_monster_life.h"

#include "data/nx/nx_files.h"
#include "features/monster_life/monster_battle_state.h"
#include "features/monster_life/monster_life_state.h"
#include "features/monster_life/monster_requests.h"
#include "ui/framework/ui.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace pq {

namespace {

// A placed monster's box in farm coordinates, from its position.
constexpr int32_t FARM_MONSTER_WIDTH = 24;
constexpr int32_t FARM_MONSTER_HEIGHT = 32;
// The strip's first cell, the cells' pitch and their click box.
constexpr int32_t FARM_STRIP_X = 16;
constexpr int32_t FARM_STRIP_Y = 128;
constexpr int32_t FARM_STRIP_PITCH = 30;
constexpr int32_t FARM_STRIP_CELL_WIDTH = 24;
constexpr int32_t FARM_STRIP_LAST_Y = 159;
// The mark of the selected monster stands this far from the monster's art.
constexpr int32_t FARM_COVER_DX = -15;
constexpr int32_t FARM_COVER_DY = -11;

// Returns null for a code outside 1 to 5; update() then leaves the former message standing.
const char* farm_result_message(uint8_t code) {
    switch (code) {
        case 1:
            return "Farm is full.";
        case 2:
            return "You do not own that monster.";
        case 3:
            return "You cannot edit this farm.";
        case 4:
            return "Invalid position.";
        case 5:
            return "That monster is no longer there.";
        default:
            return nullptr;
    }
}

// Clamps each coordinate before narrowing, so an extreme sum stops at the int16 limit instead of
// wrapping to the other side of the screen.
Point<int16_t> farm_point(int32_t x, int32_t y) {
    return {static_cast<int16_t>(std::clamp<int32_t>(x, INT16_MIN, INT16_MAX)),
            static_cast<int16_t>(std::clamp<int32_t>(y, INT16_MIN, INT16_MAX))};
}

}  // namespace

UIMonsterLife::UIMonsterLife()
    : UIDragElement<PosMONSTERLIFE>(),
      title_text_(Text::BOLD_12, Text::LEFT, Text::WHITE),
      message_text_(Text::REGULAR_11, Text::LEFT, Text::WHITE) {
    const NxNode art = nx_ui["FarmUI.img"]["myHome"];
    const Texture background(art["backgrnd"]);
    sprites.emplace_back(art["backgrnd"]);
    // Must be set before the buttons are built, since their places are measured from the right and
    // bottom edges.
    dimension = background.get_dimensions();
    drag_area = {dimension.x(), 20};

    cover_ = Texture(art["cover"]);
    default_art_ = Texture(art["default"]);

    buttons[BT_CLOSE] =
        std::make_unique<PelkoButton>(art["btClose"], farm_point(int32_t{dimension.x()} - 26, 6));
    buttons[BT_REMOVE] = std::make_unique<PelkoButton>(
        art["btModify"], farm_point(int32_t{dimension.x()} - 96, int32_t{dimension.y()} - 30));

    UI::get().host().send_packet(farm_visit_request(0));
}

const Texture& UIMonsterLife::get_card(int32_t unit_id) {
    return cards_.get(unit_id);
}

void UIMonsterLife::refresh_title() {
    const MonsterLifeState& farm = MonsterLifeState::get();
    // The count and the loaded flag are not part of the title. They are remembered so that
    // update() can tell when to build it again.
    shown_count_ = static_cast<int64_t>(farm.monsters().size());
    shown_loaded_ = farm.loaded();
    if (farm.owner_name().empty())
        title_text_.change_text("Farm");
    else
        title_text_.change_text(farm.owner_name() + "'s Farm   Lv." + std::to_string(farm.level()));
}

void UIMonsterLife::update() {
    const MonsterLifeState& farm = MonsterLifeState::get();
    if (static_cast<int64_t>(farm.monsters().size()) != shown_count_ || farm.loaded() != shown_loaded_)
        refresh_title();
    if (farm.result() != shown_result_) {
        shown_result_ = farm.result();
        if (const char* message = farm_result_message(shown_result_))
            message_text_.change_text(message);
    }
    UIElement::update();
}

void UIMonsterLife::draw(float alpha) const {
    draw_sprites(alpha);
    const Point<int16_t> screen = get_position();
    title_text_.draw(DrawParams(screen + Point<int16_t>(16, 8)));

    const std::vector<BattleUnit>& units = MonsterBattleState::get().collection();
    // The smaller of 13 and the collection's size, so the loop never indexes past the last unit.
    const size_t cells = std::min<size_t>(STRIP_CELLS, units.size());
    for (size_t g = 0; g < cells; ++g) {
        // The first draw of an id loads its card; cards_ is mutable so that this const method can
        // fill it.
        const Texture& card = cards_.get(units[g].id);
        if (!card.is_valid())
            continue;
        const float opacity = units[g].id == selected_unit_ ? 1.0f : 0.75f;
        card.draw(DrawParams(screen + farm_point(FARM_STRIP_X + FARM_STRIP_PITCH * static_cast<int32_t>(g),
                                                 FARM_STRIP_Y),
                             opacity));
    }

    // Later monsters are painted over earlier ones. The search in send_cursor runs backwards to
    // match this order, so change both together.
    for (const FarmMonster& monster : MonsterLifeState::get().monsters()) {
        const Texture& card = cards_.get(monster.unit_id);
        const Texture& art = card.is_valid() ? card : default_art_;
        // Added in 32 bits and clamped by farm_point. With the window at (100, 50), a monster at
        // (40, 20) is drawn at 100 + 9 + 40 = 149 and 50 + 186 + 20 = 256.
        const int32_t x = int32_t{screen.x()} + FIELD_ORIGIN.x() + monster.x;
        const int32_t y = int32_t{screen.y()} + FIELD_ORIGIN.y() + monster.y;
        if (art.is_valid())
            art.draw(DrawParams(farm_point(x, y)));
        if (monster.id == selected_monster_ && cover_.is_valid())
            cover_.draw(DrawParams(farm_point(x + FARM_COVER_DX, y + FARM_COVER_DY)));
    }

    message_text_.draw(DrawParams(screen + Point<int16_t>(16, 526)));
    draw_buttons(alpha);
}

Button::State UIMonsterLife::button_pressed(uint16_t buttonid) {
    switch (buttonid) {
        case BT_CLOSE:
            UI::get().host().send_packet(farm_leave_request());
            deactivate();
            break;
        case BT_REMOVE:
            // The selection is cleared as soon as the request is sent, so a second press sends
            // nothing until another monster is picked.
            if (selected_monster_ != 0) {
                UI::get().host().send_packet(farm_remove_request(selected_monster_));
                selected_monster_ = 0;
            }
            break;
        default:
            break;
    }
    return Button::NORMAL;
}

Cursor::State UIMonsterLife::send_cursor(bool clicked, Point<int16_t> cursor) {
    // The base class goes first: while the window itself is being dragged, the cursor must not
    // place or pick up monsters.
    const Cursor::State result = UIDragElementBase::send_cursor(clicked, cursor);
    if (dragged)
        return result;

    const Point<int16_t> screen = get_position();
    // First relative to the window, then to the field. With the window at (100, 50), a cursor at
    // (300, 300) gives rx 200 and ry 250, then fx 191 and fy 64.
    const int32_t rx = int32_t{cursor.x()} - screen.x();
    const int32_t ry = int32_t{cursor.y()} - screen.y();
    const int32_t fx = rx - FIELD_ORIGIN.x();
    const int32_t fy = ry - FIELD_ORIGIN.y();
    // The reach exceeds the largest position by 23 and 31, one less than a monster's width and
    // height. A click at fx 420 therefore counts as the field and is sent as 404. px and py have
    // no lower bound of their own and are used only when on_field holds.
    const bool on_field = fx >= 0 && fx <= FIELD_REACH_X && fy >= 0 && fy <= FIELD_REACH_Y;
    const auto px = static_cast<int16_t>(std::min<int32_t>(fx, FIELD_MAX_X));
    const auto py = static_cast<int16_t>(std::min<int32_t>(fy, FIELD_MAX_Y));

    // A carry takes precedence over the strip and the field. While the button is held nothing is
    // sent; the release sends one move if it is over the field, and ends the carry wherever it
    // happens.
    if (moving_monster_ != 0) {
        if (clicked)
            return Cursor::CARRYING;
        if (on_field)
            UI::get().host().send_packet(farm_move_request(moving_monster_, px, py));
        moving_monster_ = 0;
        return Cursor::CARRYING;
    }
    if (!clicked)
        return result;

    // The test on rx comes before the division, so g and within are never negative. For rx 80 the
    // offset 64 gives cell 2 and 4 pixels within it, a hit. For rx 72 the offset 56 gives cell 1
    // and 26 within, which is the gap between cells, and the click goes on to the tests below.
    if (ry >= FARM_STRIP_Y && ry <= FARM_STRIP_LAST_Y && rx >= FARM_STRIP_X) {
        const int32_t g = (rx - FARM_STRIP_X) / FARM_STRIP_PITCH;
        const int32_t within = (rx - FARM_STRIP_X) % FARM_STRIP_PITCH;
        if (g < STRIP_CELLS && within < FARM_STRIP_CELL_WIDTH) {
            const std::vector<BattleUnit>& units = MonsterBattleState::get().collection();
            // A cell past the end of the collection changes nothing but still takes the click.
            // Choosing a unit drops the selected monster, so the remove button has no target then.
            if (static_cast<size_t>(g) < units.size()) {
                selected_unit_ = units[static_cast<size_t>(g)].id;
                selected_monster_ = 0;
                message_text_.change_text("Click the farm to place.");
            }
            return Cursor::CANCLICK;
        }
    }

    // The monster drawn on top is the one picked.
    const std::vector<FarmMonster>& monsters = MonsterLifeState::get().monsters();
    for (auto it = monsters.rbegin(); it != monsters.rend(); ++it) {
        const int32_t left = FIELD_ORIGIN.x() + it->x;
        const int32_t top = FIELD_ORIGIN.y() + it->y;
        if (rx < left || rx > left + FARM_MONSTER_WIDTH || ry < top || ry > top + FARM_MONSTER_HEIGHT)
            continue;
        // An id of 0 would read as no selection, so the search stops and the click may still place
        // a unit.
        if (it->id == 0)
            break;
        selected_monster_ = it->id;
        // Both fields get the id, but the release clears only this one; the selection stays for
        // the remove button.
        moving_monster_ = it->id;
        return Cursor::CARRYING;
    }

    // Reached when no monster was picked up, so a monster under the cursor wins over placing. The
    // unit stays selected, and further clicks place it again.
    if (on_field && selected_unit_ != 0) {
        UI::get().host().send_packet(farm_place_request(selected_unit_, px, py));
        return Cursor::CANCLICK;
    }
    return result;
}

void UIMonsterLife::send_key(int32_t, bool pressed, bool escape) {
    if (pressed && escape)
        deactivate();
}

}  // namespace pq

/*
 * Shows the battle collection as a paged grid with an enlarged preview of the selected unit, and
 * lets the player put units in or out of the team. Opening the window sends a request; the update
 * step then polls the shared state and rebuilds the texts when the collection size differs. Hover
 * and selection are slot numbers on the current page, turned into collection indices on use. Since
 * the collection can be replaced between any two calls, each use of such an index is checked
 * against the current size first.
 */
#include "features/monster_life/ui_monster_battle.h"

#include "data/nx/nx_files.h"
#include "features/monster_life/monster_battle_state.h"
#include "features/monster_life/monster_requests.h"
#include "ui/framework/ui.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace pq {

namespace {

const Point<int16_t> BATTLE_SLOT_HIT_SIZE{29, 40};

// Null means the code has no text, which the caller must test before use.
const char* battle_result_message(uint8_t code) {
    switch (code) {
        case 1:
            return "You do not own that unit.";
        case 2:
            return "Team is full.";
        case 3:
            return "That unit is already in the team.";
        default:
            return nullptr;
    }
}

// Compares unit ids, not collection positions, so two collection entries with the same id both
// count as in the team.
bool battle_team_holds(const std::vector<int32_t>& team, int32_t id) {
    return std::find(team.begin(), team.end(), id) != team.end();
}

}  // namespace

UIMonsterBattle::UIMonsterBattle()
    : UIDragElement<PosMONSTERBATTLE>(),
      page_text_(Text::REGULAR_11, Text::CENTER, Text::DARK_GREY),
      message_text_(Text::REGULAR_11, Text::CENTER, Text::DARK_GREY),
      team_text_(Text::REGULAR_11, Text::CENTER, Text::DARK_GREY) {
    const NxNode art = nx_ui["UIWindowBT.img"]["MonsterBattleCollection"];
    const Texture background(art["backgrnd"]);
    sprites.emplace_back(art["backgrnd"]);
    dimension = background.get_dimensions();
    drag_area = {dimension.x(), 20};

    new_slot_ = Texture(art["newSlot"]);
    select_ = Texture(art["select"]);
    selected_slot_art_ = Texture(art["selectedSlot"]);
    bamon_mark_ = Texture(art["bamonMark"]);
    bamon_name_ = Texture(art["bamonName"]);
    tier_title_ = Texture(art["tierTitle"]);

    // Counted from the right edge, so the background must be measured first: a width of 600 gives
    // x 567. The clamp keeps the narrowing within 16 bits.
    const int16_t close_x = static_cast<int16_t>(std::clamp<int32_t>(dimension.x() - 33, INT16_MIN, INT16_MAX));
    buttons[BT_CLOSE] = std::make_unique<PelkoButton>(art["BtClose"], Point<int16_t>(close_x, 8));
    buttons[BT_LEFT] = std::make_unique<PelkoButton>(art["arrowLeft"], Point<int16_t>(356, 328));
    buttons[BT_RIGHT] = std::make_unique<PelkoButton>(art["arrowRight"], Point<int16_t>(542, 328));
    buttons[BT_SET_TEAM] = std::make_unique<PelkoButton>(art["BtSetBamon"], Point<int16_t>(96, 352));

    // The answer comes later, so the window starts out with whatever the state already holds.
    UI::get().host().send_packet(battle_collection_request());
}

Point<int16_t> UIMonsterBattle::slot_origin(int16_t slot) {
    // Slots fill row by row: slot 8 is column 2 of row 1, at (428, 136).
    return {static_cast<int16_t>(360 + 34 * (slot % COLUMNS)), static_cast<int16_t>(90 + 46 * (slot / COLUMNS))};
}

int16_t UIMonsterBattle::slot_at(Point<int16_t> rel) {
    for (int16_t slot = 0; slot < SLOTS_PER_PAGE; ++slot) {
        const Point<int16_t> first = slot_origin(slot);
        const Point<int16_t> last = first + BATTLE_SLOT_HIT_SIZE;
        // Both edges count as inside. Slot 0 covers x 360 to 389 and slot 1 starts at 394, so
        // boxes never overlap and the gaps between them hit nothing.
        if (rel.x() >= first.x() && rel.x() <= last.x() && rel.y() >= first.y() && rel.y() <= last.y())
            return slot;
    }
    return -1;
}

int64_t UIMonsterBattle::entry_of(int16_t slot) const {
    // Slot 4 on page 2 is entry 64. Widening before the multiplication keeps the product out of
    // 16-bit range limits.
    return int64_t{page_} * SLOTS_PER_PAGE + slot;
}

UIMonsterBattle::SlotFrame UIMonsterBattle::frame_of(int16_t slot) const {
    const MonsterBattleState& battle = MonsterBattleState::get();
    const int64_t index = entry_of(slot);
    // Team membership is tested first, so a team unit keeps its frame even while hovered or
    // selected. The bounds check also lets slots past the end fall through to the other frames.
    if (index >= 0 && index < static_cast<int64_t>(battle.collection().size()) &&
        battle_team_holds(battle.team(), battle.collection()[static_cast<size_t>(index)].id))
        return SlotFrame::TEAM;
    if (slot == hover_slot_ || slot == selected_slot_)
        return SlotFrame::HIGHLIGHT;
    return SlotFrame::EMPTY;
}

const Texture& UIMonsterBattle::get_card(int32_t unit_id) {
    return cards_.get(unit_id);
}

void UIMonsterBattle::refresh() {
    const int64_t size = static_cast<int64_t>(MonsterBattleState::get().collection().size());
    shown_count_ = size;
    // The collection is bounded by its 16-bit wire count, so the page count fits.
    page_count_ = static_cast<int16_t>(std::clamp<int64_t>((size + SLOTS_PER_PAGE - 1) / SLOTS_PER_PAGE, 1, INT16_MAX));
    // A smaller collection can leave the current page past the end. With 61 units there are 3
    // pages; after a drop to 60 there are 2, and page index 2 becomes 1. An empty collection still
    // counts as one page, so the index never goes below 0.
    if (page_ >= page_count_)
        page_ = static_cast<int16_t>(page_count_ - 1);
    page_text_.change_text(std::to_string(page_ + 1) + " / " + std::to_string(page_count_));
    team_text_.change_text("Team " + std::to_string(MonsterBattleState::get().team().size()) + " / " +
                           std::to_string(TEAM_LIMIT));
}

void UIMonsterBattle::update() {
    const MonsterBattleState& battle = MonsterBattleState::get();
    if (static_cast<int64_t>(battle.collection().size()) != shown_count_)
        refresh();
    // The last seen code is remembered so that the text is set once per change, not on every
    // update. A code without a message leaves the earlier text in place.
    if (battle.result() != shown_result_) {
        shown_result_ = battle.result();
        if (const char* message = battle_result_message(shown_result_))
            message_text_.change_text(message);
    }
    UIElement::update();
}

void UIMonsterBattle::draw(float alpha) const {
    draw_sprites(alpha);
    const Point<int16_t> screen = get_position();
    const std::vector<BattleUnit>& collection = MonsterBattleState::get().collection();
    const int64_t size = static_cast<int64_t>(collection.size());

    for (int16_t slot = 0; slot < SLOTS_PER_PAGE; ++slot) {
        const Point<int16_t> origin = screen + slot_origin(slot);
        switch (frame_of(slot)) {
            case SlotFrame::TEAM:
                selected_slot_art_.draw(DrawParams(origin));
                break;
            case SlotFrame::HIGHLIGHT:
                select_.draw(DrawParams(origin));
                break;
            case SlotFrame::EMPTY:
                new_slot_.draw(DrawParams(origin));
                break;
        }
        const int64_t index = entry_of(slot);
        // Slots past the last unit keep their frame but get no card.
        if (index >= size)
            continue;
        const Texture& card = cards_.get(collection[static_cast<size_t>(index)].id);
        // Centres the card in the 29 by 40 slot: a card of 21 by 30 is shifted by (4, 5), and a
        // larger one gets a negative shift and overhangs evenly.
        if (card.is_valid())
            card.draw(DrawParams(origin + Point<int16_t>(static_cast<int16_t>((29 - card.width()) / 2),
                                                         static_cast<int16_t>((40 - card.height()) / 2))));
    }

    page_text_.draw(DrawParams(screen + Point<int16_t>(460, 328)));

    // The selection may outlive a shrinking collection, so the preview is skipped when its entry
    // is gone.
    if (selected_slot_ >= 0 && entry_of(selected_slot_) < size) {
        bamon_mark_.draw(DrawParams(screen + Point<int16_t>(118, 96)));
        const Texture& card = cards_.get(collection[static_cast<size_t>(entry_of(selected_slot_))].id);
        if (card.is_valid()) {
            // The card is drawn at double size, so taking off one width centres it on x 152 and
            // taking off two heights rests it on y 300. A 20 by 30 card goes to (132, 240).
            const Point<int16_t> at(static_cast<int16_t>(152 - card.width()),
                                    static_cast<int16_t>(300 - 2 * card.height()));
            card.draw(DrawParams(screen + at, 2.0f, 2.0f));
        }
        bamon_name_.draw(DrawParams(screen + Point<int16_t>(78, 308)));
        tier_title_.draw(DrawParams(screen + Point<int16_t>(78, 330)));
    }

    team_text_.draw(DrawParams(screen + Point<int16_t>(152, 330)));
    message_text_.draw(DrawParams(screen + Point<int16_t>(152, 60)));
    draw_buttons(alpha);
}

Button::State UIMonsterBattle::button_pressed(uint16_t buttonid) {
    switch (buttonid) {
        case BT_CLOSE:
            deactivate();
            break;
        case BT_LEFT:
        case BT_RIGHT: {
            // Computed in 32 bits and checked before it is stored, so stepping left from page 0
            // gives -1 and is ignored.
            const int32_t wanted = page_ + (buttonid == BT_LEFT ? -1 : 1);
            if (wanted >= 0 && wanted < page_count_) {
                page_ = static_cast<int16_t>(wanted);
                // The selection is a slot number; kept across a page turn, it would point at a
                // different unit.
                selected_slot_ = -1;
                refresh();
            }
            break;
        }
        case BT_SET_TEAM: {
            const MonsterBattleState& battle = MonsterBattleState::get();
            if (selected_slot_ < 0 || entry_of(selected_slot_) >= static_cast<int64_t>(battle.collection().size()))
                break;
            const int32_t id = battle.collection()[static_cast<size_t>(entry_of(selected_slot_))].id;
            // The wanted team is built on a copy: the state changes only by
            // the server's answer.
            std::vector<int32_t> wanted = battle.team();
            // The button toggles: a unit in the team is taken out, another is appended while there
            // is room. With team 5, 9, selecting 5 sends just 9, and selecting 7 sends 5, 9, 7.
            // With six others already in, the team is sent unchanged.
            if (const auto found = std::find(wanted.begin(), wanted.end(), id); found != wanted.end())
                wanted.erase(found);
            else if (wanted.size() < TEAM_LIMIT)
                wanted.push_back(id);
            UI::get().host().send_packet(battle_team_request(wanted));
            break;
        }
        default:
            break;
    }
    return Button::NORMAL;
}

Cursor::State UIMonsterBattle::send_cursor(bool clicked, Point<int16_t> cursor) {
    // The base class handles dragging and buttons first, since the drag flag and window position
    // read below depend on it.
    const Cursor::State result = UIDragElementBase::send_cursor(clicked, cursor);
    if (dragged) {
        hover_slot_ = -1;
        return result;
    }
    const int16_t slot = slot_at(cursor - get_position());
    // Set for slots without a unit too, so they light up under the cursor, but only a slot with a
    // unit can be selected or shows the clickable cursor.
    hover_slot_ = slot;
    if (slot < 0)
        return result;
    if (entry_of(slot) < static_cast<int64_t>(MonsterBattleState::get().collection().size())) {
        if (clicked)
            selected_slot_ = slot;
        return Cursor::CANCLICK;
    }
    return result;
}

void UIMonsterBattle::send_key(int32_t, bool pressed, bool escape) {
    if (pressed && escape)
        deactivate();
}

}  // namespace pq

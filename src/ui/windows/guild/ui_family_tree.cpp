/*
 * Draws the part of the family around one member, the centre, and asks for a new chart when
 * another plate is clicked. The entries form a flat list in which each names its senior by id;
 * draw works out the leader, seniors, sibling and juniors from it every time. Drawing also records
 * a hit box for each plate, and send_cursor tests the mouse against those boxes, so clicks follow
 * what was last drawn. The constructor requests the family record and the player's own chart.
 */
#include "ui/windows/guild/ui_family_tree.h"

#include "character/stats/job.h"
#include "data/nx/nx_files.h"
#include "render/draw_params.h"
#include "ui/framework/ui.h"
#include "ui/windows/guild/guild_social_requests.h"
#include "ui/windows/notice/ui_enter_text.h"
#include "ui/windows/notice/ui_yes_no.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

namespace pq {

namespace {

constexpr int32_t FAMILY_TREE_NAME_LIMIT = 13;
constexpr int32_t FAMILY_TREE_PLATE_HEIGHT = 34;
constexpr int32_t FAMILY_TREE_JUNIOR_STEP = 140;
constexpr uint32_t FAMILY_TREE_PULSE_PERIOD = 60;

// Tells whether a coordinate survives the narrowing to 16 bits; without this test a far plate
// would wrap round to a wrong place.
bool family_tree_fits(int32_t value) {
    return value >= std::numeric_limits<int16_t>::min() && value <= std::numeric_limits<int16_t>::max();
}

Point<int16_t> family_tree_at(Point<int16_t> at, int32_t x, int32_t y) {
    return {static_cast<int16_t>(at.x() + x), static_cast<int16_t>(at.y() + y)};
}

// Where junior i of n stands, in 32 bits so that many juniors do not wrap.
int32_t family_tree_junior_x(int32_t n, int32_t i) {
    if (n == 1)
        return 222;
    if (n == 2)
        return i == 0 ? 80 : 364;
    // Centres the row in the window with a fixed step. Three juniors start at half of WIDTH less
    // 210, less 70 and plus 70. With many juniors the first ones get negative positions, which
    // draw_plate sorts out.
    return (UIFamilyTree::WIDTH - FAMILY_TREE_JUNIOR_STEP * n) / 2 + FAMILY_TREE_JUNIOR_STEP * i;
}

}  // namespace

UIFamilyTree::UIFamilyTree() : UIDragElement<PosFAMILYTREE>({WIDTH, 27}) {
    const NxNode art = nx_ui["UIWindow2.img"]["FamilyTree"];
    sprites.emplace_back(art["backgrnd"]);
    buttons[CLOSE] = std::make_unique<PelkoButton>(art["BtClose"]);
    buttons[LEAVE] = std::make_unique<PelkoButton>(art["BtBye"]);
    buttons[JUNIOR] = std::make_unique<PelkoButton>(art["BtJuniorEntry"]);
    buttons[LEFT] = std::make_unique<PelkoButton>(art["BtLeft"], Point<int16_t>(255, 360));
    buttons[RIGHT] = std::make_unique<PelkoButton>(art["BtRight"], Point<int16_t>(310, 360));
    plate_leader_ = Texture(art["PlateLeader"]["0"]);
    plate_others_ = Texture(art["PlateOthers"]["0"]);
    selected_ = Texture(art["selected"]);
    plate_name_ = Text(Text::REGULAR_11, Text::CENTER, Text::WHITE);
    plate_level_ = Text(Text::REGULAR_11, Text::LEFT, Text::WHITE);
    plate_job_ = Text(Text::REGULAR_11, Text::LEFT, Text::WHITE);
    count_ = Text(Text::REGULAR_11, Text::LEFT, Text::BLACK);
    family_name_ = Text(Text::BOLD_12, Text::CENTER, Text::WHITE);

    dimension = {WIDTH, 386};
    UIHost& host = UI::get().host();
    // The chart requested below is the player's own, so a click on the player's own plate needs no
    // new request.
    focus_id_ = host.player_oid();
    host.send_packet(FamilyInfoRequestPacket());
    host.send_packet(FamilyChartRequestPacket(host.player_name()));
}

void UIFamilyTree::clear_entries() { entries_.clear(); }

// Three of the numbers passed in are unnamed and not kept. Entries are appended, so a new chart
// needs clear_entries first.
void UIFamilyTree::add_entry(int32_t id, int32_t senior_id, int32_t job, int32_t level, uint8_t online,
                             int32_t value1, int32_t value2, int32_t, int32_t value4, int32_t, int32_t,
                             const std::string& name, bool centre) {
    entries_.push_back({id, senior_id, job, level, online, value1, value2, value4, name, centre});
}

// Returns the first entry with that id, or null when the chart doesn't hold it. The pointer leads
// into entries_, so it must not be kept across a change of the list.
const FamilyTreeEntry* UIFamilyTree::find(int32_t id) const {
    for (const FamilyTreeEntry& entry : entries_)
        if (entry.id == id)
            return &entry;
    return nullptr;
}

void UIFamilyTree::update() {
    UIElement::update();
    // Counts updates, not draws, so the pulse of a hovered plate keeps its pace whatever the
    // drawing rate.
    ++tick_;
}

void UIFamilyTree::draw_plate(const FamilyTreeEntry& entry, int32_t x, int32_t y, bool leader) const {
    // The edges are worked out in 32 bits and checked before they are narrowed. If one of them
    // doesn't fit, the plate is neither drawn nor clickable.
    const int32_t left = position.x() + x;
    const int32_t top = position.y() + y;
    const int32_t right = left + PLATE_WIDTH;
    // The leader's box is 2 pixels taller, 36 instead of 34.
    const int32_t bottom = top + FAMILY_TREE_PLATE_HEIGHT + (leader ? 2 : 0);
    if (!family_tree_fits(left) || !family_tree_fits(right) || !family_tree_fits(top) || !family_tree_fits(bottom))
        return;
    const Rectangle<int16_t> box(static_cast<int16_t>(left), static_cast<int16_t>(right), static_cast<int16_t>(top),
                                 static_cast<int16_t>(bottom));
    hit_boxes_.push_back({entry.id, box});
    // cursor_ is empty while the mouse is away, and then no plate counts as hovered.
    const bool hovered = cursor_ && !box.empty() && box.contains(*cursor_);
    const Point<int16_t> at = position;
    (leader ? plate_leader_ : plate_others_).draw(DrawParams(family_tree_at(at, x, y)));
    // The centre can reach this method too, for example as the leader of the family; its steady
    // frame takes precedence over the hover pulse.
    if (entry.centre) {
        selected_.draw(DrawParams(family_tree_at(at, x - 3, y - 3)));
    } else if (hovered) {
        const double phase = 2.0 * std::numbers::pi * (tick_ % FAMILY_TREE_PULSE_PERIOD) / FAMILY_TREE_PULSE_PERIOD;
        // Maps the sine from -1..1 to an opacity of 0.25..0.75. Over the 60 ticks of a period,
        // tick 0 gives 0.5, tick 15 gives 0.75 and tick 45 gives 0.25.
        const auto opacity = static_cast<float>((std::sin(phase) + 1.0) * 0.25 + 0.25);
        selected_.draw(DrawParams(family_tree_at(at, x - 3, y - 3), opacity));
    }
    // The three texts are shared by all the plates, so each has to be set right before it is
    // drawn.
    plate_name_.change_text(entry.name);
    plate_name_.draw(DrawParams(family_tree_at(at, x + 67, y - 3)));
    plate_level_.change_text("Lv." + std::to_string(entry.level));
    plate_level_.draw(DrawParams(family_tree_at(at, x + 14, y + 6)));
    plate_job_.change_text(Job(static_cast<uint16_t>(entry.job)).get_name());
    plate_job_.draw(DrawParams(family_tree_at(at, x + 60, y + 6)));
}

// Shows at most two juniors of a junior, the first two in list order; further ones appear only in
// the member count.
void UIFamilyTree::draw_juniors_of(const FamilyTreeEntry& junior, int32_t x) const {
    std::vector<const FamilyTreeEntry*> own;
    for (const FamilyTreeEntry& entry : entries_)
        if (entry.senior_id == junior.id && own.size() < 2)
            own.push_back(&entry);
    if (own.size() == 1) {
        draw_plate(*own[0], x, 304, false);
    } else if (own.size() == 2) {
        // Two plates stand 69 pixels to either side of the junior above: under a junior at x 80
        // they are at 11 and 149.
        draw_plate(*own[0], x - 69, 304, false);
        draw_plate(*own[1], x + 69, 304, false);
    }
}

void UIFamilyTree::draw(float alpha) const {
    UIElement::draw(alpha);
    // Cleared before the return for an empty chart, so that no plate of an earlier draw stays
    // clickable.
    hit_boxes_.clear();
    const Point<int16_t> at = position;
    count_.change_text(std::to_string(entries_.size()));
    count_.draw(DrawParams(family_tree_at(at, 55, 32)));
    family_name_.draw(DrawParams(family_tree_at(at, 289, 1)));
    if (entries_.empty())
        return;

    // The leader is the entry with the known leader id, else the first one without a senior, else
    // simply the first. The list isn't empty here, so the pointer is set from this point on.
    const FamilyTreeEntry* leader = nullptr;
    if (leader_id_ != 0)
        leader = find(leader_id_);
    if (leader == nullptr)
        for (const FamilyTreeEntry& entry : entries_)
            if (entry.senior_id == 0) {
                leader = &entry;
                break;
            }
    if (leader == nullptr)
        leader = &entries_.front();

    const FamilyTreeEntry* centre = nullptr;
    for (const FamilyTreeEntry& entry : entries_)
        if (entry.centre) {
            centre = &entry;
            break;
        }

    const FamilyTreeEntry* senior = nullptr;
    const FamilyTreeEntry* sibling = nullptr;
    const FamilyTreeEntry* grand_senior = nullptr;
    if (centre != nullptr && centre->senior_id != 0) {
        senior = find(centre->senior_id);
        // A senior who is also the leader already has the top plate and isn't drawn twice. With
        // senior null, the search for a sibling and a grand senior is skipped as well.
        if (senior == leader)
            senior = nullptr;
    }
    if (senior != nullptr) {
        // Takes the first other junior of the same senior; only one sibling is shown.
        for (const FamilyTreeEntry& entry : entries_)
            if (&entry != centre && entry.senior_id == senior->id) {
                sibling = &entry;
                break;
            }
        if (senior->senior_id != 0) {
            grand_senior = find(senior->senior_id);
            if (grand_senior == leader)
                grand_senior = nullptr;
        }
    }

    // Drawn first, so its box also comes first in the hit list and wins where boxes overlap.
    draw_plate(*leader, 224, 39, true);
    if (grand_senior != nullptr)
        draw_plate(*grand_senior, 224, 95, false);
    if (senior != nullptr)
        draw_plate(*senior, 224, 145, false);
    // Without a centre there is nothing to arrange juniors around, so only the leader is shown.
    if (centre == nullptr)
        return;

    // The centre block: no plate of its own, the frame at full opacity.
    hit_boxes_.push_back({centre->id, Rectangle<int16_t>(family_tree_at(at, 224, 200), family_tree_at(at, 358, 234))});
    // The frame starts 3 pixels above and left of the box, the same offset draw_plate uses.
    selected_.draw(DrawParams(family_tree_at(at, 221, 197)));
    plate_name_.change_text(centre->name);
    plate_name_.draw(DrawParams(family_tree_at(at, 291, 197)));
    plate_level_.change_text("Lv." + std::to_string(centre->level));
    plate_level_.draw(DrawParams(family_tree_at(at, 238, 206)));
    plate_job_.change_text(Job(static_cast<uint16_t>(centre->job)).get_name());
    plate_job_.draw(DrawParams(family_tree_at(at, 284, 206)));

    if (sibling != nullptr)
        draw_plate(*sibling, 363, 200, false);

    // The centre itself is left out, even if its entry names its own id as the senior.
    std::vector<const FamilyTreeEntry*> juniors;
    for (const FamilyTreeEntry& entry : entries_)
        if (&entry != centre && entry.senior_id == centre->id)
            juniors.push_back(&entry);
    // The limit keeps the 32-bit positions from overflowing: 2147483647 / 280 is 7669584, and 140
    // times that is 1073741760, about half the range.
    const auto n = static_cast<int32_t>(std::min<size_t>(juniors.size(), std::numeric_limits<int32_t>::max() / 280));
    // These are the positions family_tree_junior_x gives for two, so both places have to change
    // together. The return keeps the loop below from drawing the plates again.
    if (n == 2) {
        draw_plate(*juniors[0], 80, 248, false);
        draw_plate(*juniors[1], 364, 248, false);
        draw_juniors_of(*juniors[0], 80);
        draw_juniors_of(*juniors[1], 364);
        return;
    }
    for (int32_t i = 0; i < n; ++i) {
        const int32_t x = family_tree_junior_x(n, i);
        draw_plate(*juniors[static_cast<size_t>(i)], x, 248, false);
        draw_juniors_of(*juniors[static_cast<size_t>(i)], x);
    }
}

void UIFamilyTree::remove_cursor() {
    UIDragElement::remove_cursor();
    // Without this the last plate under the mouse would go on pulsing after the mouse has left.
    cursor_.reset();
}

Cursor::State UIFamilyTree::send_cursor(bool clicked, Point<int16_t> cursor) {
    cursor_ = cursor;
    // Dragging comes before the plates, so a plate passing under the cursor can't take over a drag
    // in progress.
    if (dragged || (clicked && is_in_drag_range(cursor)))
        return UIDragElement::send_cursor(clicked, cursor);
    const PlateHitBox* hit = nullptr;
    // The first box that contains the cursor wins, which is the plate drawn earliest.
    for (const PlateHitBox& plate : hit_boxes_)
        if (!plate.box.empty() && plate.box.contains(cursor)) {
            hit = &plate;
            break;
        }
    if (hit == nullptr)
        return UIDragElement::send_cursor(clicked, cursor);
    if (!clicked)
        return Cursor::CANCLICK;
    // A click on the member already in focus sends nothing, so holding or repeating the click
    // doesn't ask for the same chart again.
    if (hit->id != focus_id_) {
        const FamilyTreeEntry* entry = find(hit->id);
        // The boxes date from the last draw, so the entry may be gone by now. The request goes by
        // name, so an empty name can't be used either.
        if (entry != nullptr && !entry->name.empty()) {
            // Set when the request goes out, without waiting for the answer, so the next click on
            // this plate already finds it in focus.
            focus_id_ = hit->id;
            UI::get().host().send_packet(FamilyChartRequestPacket(entry->name));
        }
    }
    return Cursor::CLICKING;
}

Button::State UIFamilyTree::button_pressed(uint16_t id) {
    switch (id) {
        case CLOSE:
            deactivate();
            break;
        case LEAVE:
            // The player's id is read when the question is answered, and the callback holds
            // nothing of this window, which may be closed by then.
            UI::get().emplace<UIYesNo>("Do you really want to leave your family?", [](bool yes) {
                if (yes)
                    UI::get().host().send_packet(FamilyLeavePacket(UI::get().host().player_oid()));
            });
            break;
        case JUNIOR:
            UI::get().emplace<UIEnterText>(
                "Enter the character name to invite as junior:",
                [](const std::string& name) {
                    if (!name.empty())
                        UI::get().host().send_packet(FamilyInvitePacket(name));
                },
                FAMILY_TREE_NAME_LIMIT);
            break;
        default:
            break;
    }
    return Button::NORMAL;
}

void UIFamilyTree::send_key(int32_t, bool pressed, bool escape) {
    if (pressed && escape)
        deactivate();
}

}  // namespace pq

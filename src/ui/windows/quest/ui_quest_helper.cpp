/*
 * Shows a movable panel of tracked quests with their item, monster and NPC goals, and lets the
 * player fold, reorder and remove them. build_entry turns a quest into finished text lines, so new
 * progress or items show once refresh rebuilds them; after a change to the entries,
 * update_dimensions has to fit the panel to them. draw records where each title and delete icon
 * landed in entry_bounds, and send_cursor tests the mouse against those boxes, so input follows
 * what was last drawn. The tracked ids are kept in the configuration as comma-separated text,
 * written by save_tracked and read back by load_tracked.
 */
#include "ui/windows/quest/ui_quest_helper.h"

#include "app/core/configuration.h"
#include "app/core/constants.h"
#include "character/inventory/inventory.h"
#include "character/social/quest_log.h"
#include "data/cache/item_data.h"
#include "data/nx/nx_files.h"
#include "ui/framework/ui.h"
#include "ui/windows/quest/quest_drag_state.h"
#include "ui/windows/quest/ui_quest_log.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <limits>

namespace pq {

namespace {

using P = Point<int16_t>;

// Takes 32-bit sums and clamps them to the 16-bit range, so 40000 becomes 32767 instead of
// wrapping to -25536.
P helper_at(int32_t x, int32_t y) {
    constexpr int32_t low = std::numeric_limits<int16_t>::min();
    constexpr int32_t high = std::numeric_limits<int16_t>::max();
    return {static_cast<int16_t>(std::clamp(x, low, high)), static_cast<int16_t>(std::clamp(y, low, high))};
}

// Also the sign of a window that was not moved: the constructor replaces a position equal to this
// one with a place worked out from the screen width.
constexpr P DEFAULT_PLACE = {560, 100};
// The default place's top, and its gap below the pills the map's features
// show at the top right of the screen, which the helper must not cover.
constexpr int32_t DEFAULT_TOP = 90;
constexpr int32_t BELOW_PANELS_GAP = 6;
// The size without background art; update_dimensions returns early in that case, so it stays in
// force.
constexpr P FALLBACK_SIZE = {200, 60};
// A press released this far (squared) from where it began is a click.
constexpr int32_t CLICK_DISTANCE_SQUARED = 25;
// The clickable area of a title-bar button, the same for each of them whatever the size of its
// art.
constexpr int16_t BUTTON_BOX_WIDTH = 20;
constexpr int16_t BUTTON_BOX_HEIGHT = 16;
constexpr int16_t LINE_WIDTH = 145;

// The title-bar buttons in hit-test order with their offsets from the right edge.
constexpr std::pair<uint16_t, int16_t> BUTTON_OFFSETS[] = {
    {UIQuestHelper::BT_CLOSE, 18}, {UIQuestHelper::BT_MIN, 40}, {UIQuestHelper::BT_MAX, 40},
    {UIQuestHelper::BT_AUTO, 62},  {UIQuestHelper::BT_QUEST_LOG, 84}};

// A node can exist and still hold no button art, so both are tested before a button is made from
// it.
bool has_children(NxNode node) {
    return node.exists() && node.size() > 0;
}

bool hits(const Rectangle<int16_t>& box, P cursor) {
    return !box.empty() && box.contains(cursor);
}

// Left squared, to be compared with CLICK_DISTANCE_SQUARED: a move of 3 across and 4 down gives 9
// + 16 = 25, which still counts as a click.
int32_t squared_distance(P a, P b) {
    const int32_t dx = a.x() - b.x();
    const int32_t dy = a.y() - b.y();
    return dx * dx + dy * dy;
}

// Empty for a quest without a name in the data; track and the BT_AUTO button leave such quests
// out.
std::string quest_name(int16_t quest_id) {
    return nx_quest["QuestInfo.img"][std::to_string(quest_id)]["name"].get_string();
}

// A progress count of three characters read like strtol; 0 when they do
// not parse.
int32_t defeated_of(const std::string& progress, size_t k) {
    // The counts stand side by side without separators: in "005012", k = 1 needs 6 characters and
    // reads "012" as 12, while k = 2 would need 9 and gives 0.
    if (progress.size() < 3 * k + 3)
        return 0;
    const std::string digits = progress.substr(3 * k, 3);
    return static_cast<int32_t>(std::strtol(digits.c_str(), nullptr, 10));
}

Text line_text(const std::string& text, Text::Color color) {
    return Text(Text::BOLD_11, Text::LEFT, color, text, LINE_WIDTH, false);
}

}  // namespace

// Splits at commas and keeps the order: "12,,abc,40000,7" gives 12 and 7. Repeated ids stay in;
// load_tracked drops them.
std::vector<int16_t> UIQuestHelper::parse_tracked(const std::string& text) {
    std::vector<int16_t> ids;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string number = text.substr(start, end - start);
        // Moves past the comma before any continue below; after the last piece start lies beyond
        // the text's end and the loop stops.
        start = end + 1;
        if (number.empty())
            continue;
        char* stop = nullptr;
        // strtol reports an overflow only through errno and does not clear it on success, so an
        // older ERANGE would spoil the test below.
        errno = 0;
        const long value = std::strtol(number.c_str(), &stop, 10);
        // A number beyond a quest id's range is skipped, never wrapped.
        if (stop == number.c_str() || errno == ERANGE || value <= 0 || value > std::numeric_limits<int16_t>::max())
            continue;
        ids.push_back(static_cast<int16_t>(value));
    }
    return ids;
}

UIQuestHelper::UIQuestHelper(const QuestLog& quest_log)
    : UIDragElement<PosQUESTHELPER>({200, 20}), quests(quest_log) {
    // The position as the base class set it up, kept for the comparison with DEFAULT_PLACE further
    // down.
    const P read_position = position;
    frame = NineFrame(nx_ui["UIToolTip.img"]["Item"]["Frame2"]);

    const NxNode alarm = nx_ui["UIWindow.img"]["QuestAlarm"];
    const NxNode alarm2 = nx_ui["UIWindow2.img"]["QuestAlarm"];
    const auto load_backgrounds = [this](NxNode node) {
        backgrndmin = Texture(node["backgrndmin"]);
        backgrndcenter = Texture(node["backgrndcenter"]);
        backgrndbottom = Texture(node["backgrndbottom"]);
        backgrndmax = Texture(node["backgrndmax"]);
    };
    if (alarm.exists())
        load_backgrounds(alarm);
    // The second set of art is a fallback, used only if the first gave no valid backgrndmin.
    if (alarm2.exists() && !backgrndmin.is_valid())
        load_backgrounds(alarm2);

    // A button without art is not created, so an id may be absent from the map; place_button and
    // set_button_active look it up for that reason.
    const auto add_button = [this](uint16_t id, NxNode node) {
        if (has_children(node))
            buttons[id] = std::make_unique<PelkoButton>(node);
    };
    add_button(BT_QUEST_LOG, alarm["BtQ"]);
    add_button(BT_AUTO, alarm["BtAuto"]);
    add_button(BT_DELETE, alarm2["BtDelete"]);
    add_button(BT_MAX, alarm2["BtMax"]);
    add_button(BT_MIN, alarm2["BtMin"]);
    if (!buttons.count(BT_QUEST_LOG))
        add_button(BT_QUEST_LOG, alarm2["BtQ"]);
    if (!buttons.count(BT_AUTO))
        add_button(BT_AUTO, alarm2["BtAuto"]);
    if (const NxNode close = nx_ui["Basic.img"]["BtClose3"]; close.exists())
        buttons[BT_CLOSE] = std::make_unique<PelkoButton>(close);

    const NxNode delete_node = alarm2["BtDelete"].exists() ? alarm2["BtDelete"] : alarm["BtDelete"];
    delete_normal = Texture(delete_node["normal"]["0"]);
    delete_mouseover = Texture(delete_node["mouseOver"]["0"]);

    P size = FALLBACK_SIZE;
    if (backgrndmin.is_valid()) {
        // The part of the top art below its origin. update_dimensions works out the height the
        // same way, but with the centre fitted to the list.
        const Texture& top_art = backgrndmax.is_valid() ? backgrndmax : backgrndmin;
        const int32_t top = top_art.height() - top_art.get_origin().y();
        size = helper_at(backgrndmin.width(), top + backgrndcenter.height() + backgrndbottom.height());
    }
    dimension = size;
    full_dimension = size;
    // The top strip by which the window can be dragged; send_cursor tests it.
    drag_area = {size.x(), 15};

    if (read_position == DEFAULT_PLACE) {
        // Panels ending at 120 push the helper down to 126; panels ending at 50 leave it at 90.
        const int32_t top = std::max(DEFAULT_TOP, UI::get().host().top_right_panels_bottom() + BELOW_PANELS_GAP);
        // Keeps 16 pixels from the right edge: a screen 800 wide and a helper 200 wide give x =
        // 584. A narrow screen stops at 0.
        position = helper_at(std::max(0, Constants::get().get_uiwidth() - size.x() - 16), top);
    }

    const int16_t w = size.x();
    // send_cursor builds its hit boxes from the same table, so art and clickable area move
    // together. BT_MIN and BT_MAX share the offset 40, as one of them replaces the other.
    for (const auto& [id, offset] : BUTTON_OFFSETS)
        place_button(id, helper_at(w - offset, 2));
    // draw_entry draws a delete icon beside each title and entry_bounds catches the clicks, so the
    // single button is switched off.
    if (auto it = buttons.find(BT_DELETE); it != buttons.end()) {
        it->second->set_position({});
        it->second->set_active(false);
    }
    set_button_active(BT_MAX, false);

    title_text = Text(Text::BOLD_11, Text::LEFT, Text::WHITE, "", 170, false);
    drag_text = Text(Text::BOLD_12, Text::LEFT, Text::WHITE, "", 0, false);
    empty_text = Text(Text::REGULAR_11, Text::LEFT, Text::GREY, "No quest tracked", 170, false);
    const Texture& frame_art = backgrndmax.is_valid() ? backgrndmax : backgrndmin;
    const int16_t frame_width = frame_art.is_valid() ? frame_art.width() : int16_t{200};
    separator = ColorBox(static_cast<int16_t>(frame_width - 10), 1, Text::WHITE, 0.7f);

    // Runs after the art is loaded, because update_dimensions measures the textures and replaces
    // the size set above.
    load_tracked();
}

// The offset counts from the same point as corner(). The button's own origin is added back, so
// that the top left of its art lands on that spot.
void UIQuestHelper::place_button(uint16_t id, Point<int16_t> offset) {
    if (auto it = buttons.find(id); it != buttons.end())
        it->second->set_position(offset - backgrndmin.get_origin() + it->second->origin());
}

void UIQuestHelper::set_button_active(uint16_t id, bool on) {
    if (auto it = buttons.find(id); it != buttons.end())
        it->second->set_active(on);
}

// The position marks the origin of the background art, not its top left, so the origin is taken
// off. Button boxes, the drag strip and is_in_range start from here.
Point<int16_t> UIQuestHelper::corner() const {
    return get_position() - backgrndmin.get_origin();
}

// ---- the list ----

bool UIQuestHelper::is_tracked(int16_t quest_id) const {
    return std::any_of(tracked.begin(), tracked.end(),
                       [quest_id](const TrackedQuest& entry) { return entry.quest_id == quest_id; });
}

// Does nothing for an id below 1, a quest without a name, one already in the list or a full list.
// It does not ask whether the quest was started; the next refresh drops one that was not.
void UIQuestHelper::track(int16_t quest_id) {
    if (quest_id <= 0 || quest_name(quest_id).empty() || is_tracked(quest_id) || tracked.size() >= MAX_TRACKED)
        return;
    TrackedQuest entry;
    entry.quest_id = quest_id;
    build_entry(entry);
    tracked.push_back(std::move(entry));
    update_dimensions();
    save_tracked();
}

void UIQuestHelper::untrack(int16_t quest_id) {
    std::erase_if(tracked, [quest_id](const TrackedQuest& entry) { return entry.quest_id == quest_id; });
    update_dimensions();
    save_tracked();
}

// Returns whether anything was removed, so that the callers write the configuration only when the
// list changed.
bool UIQuestHelper::drop_unstarted() {
    const size_t before = tracked.size();
    const auto& started = quests.get_started();
    std::erase_if(tracked, [&started](const TrackedQuest& entry) { return started.count(entry.quest_id) == 0; });
    return tracked.size() != before;
}

// Drops ended quests first, so no texts are built for them. The size is worked out even if no
// quest left, since an entry may have gained or lost lines.
void UIQuestHelper::refresh() {
    const bool changed = drop_unstarted();
    for (TrackedQuest& entry : tracked)
        build_entry(entry);
    update_dimensions();
    if (changed)
        save_tracked();
}

void UIQuestHelper::load_tracked() {
    // Each helper reads the saved list once: a helper built after a return
    // to the login screen starts from what the player saved, not empty.
    if (!settings_read) {
        settings_read = true;
        const auto& started = quests.get_started();
        for (int16_t id : parse_tracked(Configuration::get<TrackedQuests>().get_string())) {
            // Tested before the limit, so that saved quests which are no longer started do not use
            // up places.
            if (started.count(id) == 0)
                continue;
            if (tracked.size() >= MAX_TRACKED)
                break;
            if (is_tracked(id))
                continue;
            TrackedQuest entry;
            // build_entry looks everything up by this id, so it has to be set first.
            entry.quest_id = id;
            build_entry(entry);
            tracked.push_back(std::move(entry));
        }
        update_dimensions();
    }
    // Matters on later calls: right after the first read the list holds started quests only. Ids
    // skipped above therefore stay in the saved text until the next save.
    if (drop_unstarted()) {
        update_dimensions();
        save_tracked();
    }
}

// Writes the ids in display order, such as "12,7", and an empty text for an empty list. Whether an
// entry is folded is not saved.
void UIQuestHelper::save_tracked() const {
    std::string text;
    for (const TrackedQuest& entry : tracked) {
        if (!text.empty())
            text += ',';
        text += std::to_string(entry.quest_id);
    }
    Configuration::get<TrackedQuests>().set_string(text);
    Configuration::get().save();
}

// Rebuilds the texts from the id alone and leaves collapsed untouched, so a refresh does not
// unfold or fold an entry.
void UIQuestHelper::build_entry(TrackedQuest& entry) const {
    entry.lines.clear();
    if (entry.quest_id <= 0)
        return;
    const std::string key = std::to_string(entry.quest_id);
    std::string name = quest_name(entry.quest_id);
    if (name.empty())
        name = "Quest " + key;
    entry.title = Text(Text::BOLD_12, Text::LEFT, Text::WHITE, name, 0, false);

    const NxNode requirements = nx_quest["Check.img"][key]["1"];
    if (!requirements.exists())
        return;

    const Inventory* inventory = UI::get().host().player_inventory();
    for (NxNode child : requirements["item"]) {
        const int64_t id = child["id"].get_integer();
        // Ids that do not fit 32 bits are skipped before the casts below could change them into
        // another item's id.
        if (id < 1 || id > std::numeric_limits<int32_t>::max())
            continue;
        const int64_t count = child["count"].get_integer();
        // Without an inventory the player counts as holding 0; a count above 32767 is shown as
        // 32767.
        const int16_t held = inventory ? static_cast<int16_t>(std::clamp<int32_t>(
                                             inventory->count_item(static_cast<int32_t>(id)), 0, INT16_MAX))
                                       : int16_t{0};
        std::string item = ItemData::get(static_cast<int32_t>(id)).get_name();
        if (item.empty())
            item = "Item " + std::to_string(id);
        // Reads like "Name 3/10" in white and turns grey once the held count reaches the needed
        // one.
        entry.lines.push_back(line_text(item + " " + std::to_string(held) + "/" + std::to_string(count),
                                        held >= count ? Text::GREY : Text::WHITE));
    }

    const auto& started = quests.get_started();
    const auto progress_it = started.find(entry.quest_id);
    const std::string empty;
    // A quest that is not started gets the empty text, for which defeated_of returns 0; the local
    // string keeps the reference valid.
    const std::string& progress = progress_it == started.end() ? empty : progress_it->second;
    size_t k = 0;
    for (NxNode child : requirements["mob"]) {
        const int64_t id = child["id"].get_integer();
        if (id < 1 || id > std::numeric_limits<int32_t>::max())
            continue;
        const int64_t count = child["count"].get_integer();
        const int32_t defeated = defeated_of(progress, k);
        // Moves on only for monsters that are shown: the first reads characters 0 to 2 of the
        // progress, the second 3 to 5. A skipped id takes no group of its own.
        ++k;
        std::string mob = nx_string["Mob.img"][std::to_string(id)]["name"].get_string();
        if (mob.empty())
            mob = "Monster " + std::to_string(id);
        entry.lines.push_back(line_text(mob + " " + std::to_string(defeated) + "/" + std::to_string(count),
                                        defeated >= count ? Text::GREY : Text::WHITE));
    }

    if (const int64_t npc = requirements["npc"].get_integer(); npc >= 1) {
        const std::string name_of_npc = nx_string["Npc.img"][std::to_string(npc)]["name"].get_string();
        // An NPC without a name in the data gets no line, as the bare id would tell the player
        // nothing.
        if (!name_of_npc.empty())
            entry.lines.push_back(line_text("Talk to " + name_of_npc, Text::WHITE));
    }

    // The status stands in for the missing lines; with lines present it is emptied, so that no
    // older one remains.
    entry.status = entry.lines.empty() ? Text(Text::BOLD_11, Text::LEFT, Text::WHITE, "In progress...", LINE_WIDTH)
                                       : Text();
}

int16_t UIQuestHelper::entry_height(const TrackedQuest& entry) {
    if (entry.collapsed)
        return 18;
    if (entry.lines.empty())
        return 33;
    return static_cast<int16_t>(std::min<size_t>(18 + 15 * entry.lines.size(), INT16_MAX));
}

// Each entry adds its height and a gap of 8: one folded entry and one with three lines give 8 + 26
// + 71 = 105. An empty list takes 28, for its one line of text.
int16_t UIQuestHelper::content_height() const {
    int32_t content = 28;
    if (!tracked.empty()) {
        content = 8;
        for (const TrackedQuest& entry : tracked)
            content += entry_height(entry) + 8;
    }
    return static_cast<int16_t>(std::max(content, 20));
}

void UIQuestHelper::update_dimensions() {
    if (!backgrndmin.is_valid())
        return;
    const Texture& top_art = backgrndmax.is_valid() ? backgrndmax : backgrndmin;
    const int32_t top = top_art.height() - top_art.get_origin().y();
    const int32_t content = content_height();
    // Without a usable centre height the tile counts as 1, which avoids a division by zero and
    // leaves the content height as it is.
    const int32_t tile = backgrndcenter.is_valid() && backgrndcenter.height() > 0 ? backgrndcenter.height() : 1;
    // Rounds up to whole tiles: a content of 28 with tiles of 12 gives 39 / 12 = 3 tiles, so 36.
    const int32_t centre = (content + tile - 1) / tile * tile;
    const int32_t bottom = backgrndbottom.height();
    full_dimension = helper_at(backgrndmin.width(), bottom + centre + top);
    // While minimised only the full size is updated; BT_MAX takes it over when the panel opens
    // again.
    if (!minimised)
        dimension = full_dimension;
}

// ---- drawing ----

int16_t UIQuestHelper::draw_entry(const TrackedQuest& entry, Point<int16_t> place) const {
    entry.title.draw(place);
    if (delete_normal.is_valid()) {
        // hovered_delete is set by send_cursor and holds a quest id, not an index, so it still
        // fits after a reorder.
        const Texture& icon = hovered_delete == entry.quest_id ? delete_mouseover : delete_normal;
        // Beside the title and centred on its height: a title 14 high and an icon 10 high put it 2
        // lower. draw works out delete_box by the same sums.
        const P icon_place =
            place + helper_at(entry.title.width() + 4, (entry.title.height() - icon.height()) / 2);
        if (icon.width() > 0 && icon.height() > 0)
            ColorBox(icon.width(), icon.height(), Text::WHITE, 1.0f).draw(icon_place);
        // Drawing takes the origin off again, so adding it puts the icon's top left exactly on
        // icon_place.
        icon.draw(icon_place + icon.get_origin());
    }
    if (entry.collapsed)
        return 18;
    if (entry.lines.empty()) {
        entry.status.draw(place + P(4, 18));
        return 33;
    }
    for (size_t i = 0; i < entry.lines.size(); ++i)
        entry.lines[i].draw(place + helper_at(4, 18 + 15 * static_cast<int32_t>(i)));
    return entry_height(entry);
}

void UIQuestHelper::draw(float) const {
    // The large art belongs to the open panel; the small one serves when minimised or when there
    // is no large one.
    const Texture* art = !minimised && backgrndmax.is_valid() ? &backgrndmax : &backgrndmin;
    const bool has_art = art->is_valid();
    const P pos = get_position();
    const P draw_corner = has_art ? pos - art->get_origin() : pos;

    if (minimised && has_art) {
        frame.draw(helper_at(pos.x() + art->width() / 2, pos.y() + 24), static_cast<int16_t>(art->width() - 19), 13);
    } else if (!minimised) {
        const int32_t top = has_art ? art->height() - art->get_origin().y() : 20;
        const int32_t content = content_height();
        const int32_t frame_width = has_art ? art->width() : 200;
        frame.draw(helper_at(pos.x() + frame_width / 2, pos.y() + top + content + 2),
                   static_cast<int16_t>(frame_width - 19), static_cast<int16_t>(top + content - 9));
        separator.draw(helper_at(pos.x() + 5, pos.y() + top - 3));
    }

    // The title is laid out again only when the count changes.
    if (title_count != tracked.size()) {
        title_count = tracked.size();
        title_text.change_text("Quest Helper (" + std::to_string(tracked.size()) + "/" +
                               std::to_string(MAX_TRACKED) + ")");
    }
    title_text.draw(draw_corner + P(8, 1));
    draw_buttons(1.0f);
    // Leaves entry_bounds as the last open draw filled it; send_cursor does not look at the boxes
    // while minimised.
    if (minimised)
        return;

    // Filled anew in the order of tracked, so that index i means the same entry in both lists
    // until the list changes.
    entry_bounds.clear();
    if (tracked.empty()) {
        empty_text.draw(draw_corner + P(15, 22));
    } else {
        const int32_t x = draw_corner.x() + 8;
        int32_t y = draw_corner.y() + 22;
        // Without an icon the delete box keeps a size of 12 by 14 and can still be clicked.
        const int16_t delete_width = delete_normal.is_valid() ? delete_normal.width() : int16_t{12};
        const int16_t delete_height = delete_normal.is_valid() ? delete_normal.height() : int16_t{14};
        for (const TrackedQuest& entry : tracked) {
            const int16_t height = draw_entry(entry, helper_at(x, y));
            const int32_t title_width = entry.title.width();
            const int32_t left = x + title_width + 4;
            const int32_t top = y + (entry.title.height() - delete_height) / 2;
            EntryBounds bounds;
            bounds.quest_id = entry.quest_id;
            bounds.delete_box =
                Rectangle<int16_t>(helper_at(left, top), helper_at(left + delete_width, top + delete_height));
            // Covers the title alone, 16 high; the goal lines below it do not react to the mouse.
            bounds.title_box = Rectangle<int16_t>(helper_at(x, y), helper_at(x + title_width, y + 16));
            entry_bounds.push_back(bounds);
            // The same gap of 8 that content_height adds for each entry.
            y += height + 8;
        }
    }

    const QuestDragState& drag = QuestDragState::get();
    // A quest carried from the quest log takes precedence over an entry of this list, whose name
    // follows the cursor only once it has moved beyond click distance.
    if (drag.active) {
        drag_text.change_text(drag.name);
        drag_text.draw(drag.cursor + P(12, -8));
    } else if (drag_index >= 0 && static_cast<size_t>(drag_index) < tracked.size() &&
               squared_distance(drag_cursor, drag_start) > CLICK_DISTANCE_SQUARED) {
        drag_text.change_text(tracked[static_cast<size_t>(drag_index)].title.get_text());
        drag_text.draw(drag_cursor + P(12, -8));
    }
}

// ---- input ----

Cursor::State UIQuestHelper::send_cursor(bool clicked, Point<int16_t> cursor) {
    // The stages below run in order of precedence and mostly return once they have taken the
    // cursor: a quest carried from the log, a press held on a title, the entry boxes, the
    // title-bar buttons, and last the moving of the window.
    QuestDragState& drag = QuestDragState::get();
    if (drag.active) {
        drag.cursor = cursor;
        return Cursor::CARRYING;
    }

    if (drag_index >= 0) {
        drag_cursor = cursor;
        const int32_t distance = squared_distance(cursor, drag_start);
        if (clicked)
            return distance <= CLICK_DISTANCE_SQUARED ? Cursor::CANCLICK : Cursor::CARRYING;
        const size_t dragged_index = static_cast<size_t>(drag_index);
        // The press ends here whatever the outcome; the index lives on in dragged_index for the
        // rest of the release.
        drag_index = -1;
        // A release close to where the press began folds or unfolds the entry; one further away is
        // a drop and may reorder the list.
        if (distance <= CLICK_DISTANCE_SQUARED) {
            if (dragged_index < tracked.size()) {
                tracked[dragged_index].collapsed = !tracked[dragged_index].collapsed;
                update_dimensions();
            }
            return Cursor::IDLE;
        }
        for (size_t target = 0; target < entry_bounds.size(); ++target) {
            const EntryBounds& bounds = entry_bounds[target];
            if (!hits(bounds.title_box, cursor) && !hits(bounds.delete_box, cursor))
                continue;
            // The boxes date from the last draw and the list may have shrunk since, so both
            // indexes are checked against it.
            if (target != dragged_index && target < tracked.size() && dragged_index < tracked.size()) {
                TrackedQuest moved = std::move(tracked[dragged_index]);
                tracked.erase(tracked.begin() + static_cast<std::ptrdiff_t>(dragged_index));
                // Target is the index the entry ends up with: in A, B, C, moving 0 to 2 gives B,
                // C, A, and moving 2 to 0 gives C, A, B. After the erase it is at most the list's
                // size, which insert accepts.
                tracked.insert(tracked.begin() + static_cast<std::ptrdiff_t>(target), std::move(moved));
                update_dimensions();
            }
            break;
        }
        return Cursor::IDLE;
    }

    // Cleared before the test, so the highlight goes out as soon as the cursor leaves the icon.
    hovered_delete = -1;
    if (!minimised) {
        for (size_t i = 0; i < entry_bounds.size(); ++i) {
            const EntryBounds& bounds = entry_bounds[i];
            if (hits(bounds.delete_box, cursor)) {
                hovered_delete = bounds.quest_id;
                if (!clicked)
                    return Cursor::CANCLICK;
                UI::get().host().play_sound(Sound::BtMouseClick);
                // The boxes no longer match the list after this, so the loop is left at once; the
                // next draw rebuilds them.
                untrack(bounds.quest_id);
                return Cursor::IDLE;
            }
            if (hits(bounds.title_box, cursor)) {
                if (!clicked)
                    return Cursor::CANCLICK;
                // Only notes the press. Whether it was a click or a drag is decided on release, in
                // the branch further up.
                drag_index = static_cast<int16_t>(i);
                drag_start = cursor;
                drag_cursor = cursor;
                return Cursor::CLICKING;
            }
        }
    }

    const P window_corner = corner();
    const int16_t w = dimension.x();
    for (const auto& [id, offset] : BUTTON_OFFSETS) {
        auto it = buttons.find(id);
        if (it == buttons.end() || !it->second->is_active())
            continue;
        Button& button = *it->second;
        // Measured from the right edge: at a width of 200, the offset 40 gives a box from 160 to
        // 180.
        const int32_t left = window_corner.x() + w - offset;
        const Rectangle<int16_t> box(helper_at(left, window_corner.y()),
                                     helper_at(left + BUTTON_BOX_WIDTH, window_corner.y() + BUTTON_BOX_HEIGHT));
        if (!box.contains(cursor)) {
            // Only a hover is undone here, so that another state, such as disabled, is kept.
            if (button.get_state() == Button::MOUSEOVER)
                button.set_state(Button::NORMAL);
            continue;
        }
        if (clicked) {
            UI::get().host().play_sound(Sound::BtMouseClick);
            // BT_MIN and BT_MAX switch themselves off inside button_pressed; the button stays in
            // the map, so the reference is still valid for the returned state.
            button.set_state(button_pressed(id));
            return Cursor::IDLE;
        }
        // Sounds on entering only: the state becomes MOUSEOVER right after, so staying on the
        // button is silent.
        if (button.get_state() == Button::NORMAL)
            UI::get().host().play_sound(Sound::BtMouseOver);
        button.set_state(Button::MOUSEOVER);
        return Cursor::CANCLICK;
    }

    if (dragged) {
        if (clicked) {
            position = cursor - cursor_offset;
            return Cursor::CLICKING;
        }
        // The button was let go, which ends the move; the position is saved now rather than at
        // each step of it.
        dragged = false;
        save_position();
        return Cursor::IDLE;
    }
    if (clicked) {
        const Rectangle<int16_t> strip(window_corner, window_corner + drag_area);
        if (strip.contains(cursor)) {
            // Keeps the grabbed point under the cursor: a window at x 100 grabbed at 130 gives 30,
            // so a cursor at 150 puts it at 120.
            cursor_offset = cursor - position;
            dragged = true;
            return Cursor::CLICKING;
        }
    }
    return Cursor::IDLE;
}

Button::State UIQuestHelper::button_pressed(uint16_t buttonid) {
    switch (buttonid) {
        case BT_QUEST_LOG:
            UI::get().emplace<UIQuestLog>(quests);
            break;
        case BT_AUTO: {
            // Replaces the list instead of adding to it. The started quests are walked from the
            // back, so with more than MAX_TRACKED of them those at the front are left out.
            tracked.clear();
            const auto& started = quests.get_started();
            for (auto it = started.rbegin(); it != started.rend() && tracked.size() < MAX_TRACKED; ++it) {
                if (quest_name(it->first).empty())
                    continue;
                TrackedQuest entry;
                entry.quest_id = it->first;
                build_entry(entry);
                tracked.push_back(std::move(entry));
            }
            update_dimensions();
            save_tracked();
            break;
        }
        case BT_MAX:
            minimised = false;
            // update_dimensions kept this up to date while the panel was minimised, so it fits the
            // present list.
            dimension = full_dimension;
            set_button_active(BT_MIN, true);
            set_button_active(BT_MAX, false);
            break;
        case BT_MIN:
            minimised = true;
            if (backgrndmin.is_valid())
                dimension = backgrndmin.get_dimensions();
            set_button_active(BT_MIN, false);
            set_button_active(BT_MAX, true);
            break;
        case BT_CLOSE:
            deactivate();
            break;
        default:
            break;
    }
    return Button::NORMAL;
}

void UIQuestHelper::update() {
    UIElement::update();
}

void UIQuestHelper::toggle_active() {
    UIElement::toggle_active();
    // Closing needs nothing more; opening brings the panel back in full size, even if it was
    // minimised when closed.
    if (!is_active())
        return;
    dimension = full_dimension;
    minimised = false;
    set_button_active(BT_MIN, true);
    set_button_active(BT_AUTO, true);
    set_button_active(BT_MAX, false);
    if (tracked.empty())
        load_tracked();
}

void UIQuestHelper::send_key(int32_t, bool pressed, bool escape) {
    if (pressed && escape)
        deactivate();
}

// Uses the current dimension, so a minimised helper does not claim the area its open panel would
// cover.
bool UIQuestHelper::is_in_range(Point<int16_t> cursor) const {
    const P window_corner = corner();
    return Rectangle<int16_t>(window_corner, window_corner + dimension).contains(cursor);
}

}  // namespace pq

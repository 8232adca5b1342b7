/*
 * Keeps a panel of item objectives in step with the quest list and the inventory, and draws it.
 * update() counts down the banner, lets refresh() compare the list version and the held counts
 * with rows_, then has layout() turn the rows into a position, a height and shown_rows_. rebuild()
 * runs only when something differs, and there an objective that has just become ready is
 * announced. draw() changes nothing and relies on what layout() left. Folding and hiding are
 * separate flags, saved together per character.
 */
#include "ui/windows/quest/ui_quest_tracker.h"

#include "character/inventory/inventory.h"
#include "app/string_utils.h"
#include "data/cache/item_data.h"
#include "data/nx/nx_files.h"
#include "render/draw_params.h"
#include "ui/framework/ui.h"
#include "ui/windows/chat/ui_chat_bar.h"
#include "ui/windows/hud/ui_status_bar.h"
#include "ui/windows/quest/quest_tracker_data.h"

#include <algorithm>
#include <map>

namespace pq {

namespace {

using P = Point<int16_t>;

P at(int32_t x, int32_t y) {
    return {static_cast<int16_t>(x), static_cast<int16_t>(y)};
}

// The panel never rises above the top-right panels of the map features.
constexpr int32_t MIN_TOP = 62;
constexpr int32_t BANNER_Y = 150;
constexpr const char* HINT = "Go to Wren";

}  // namespace

UIQuestTracker::UIQuestTracker() : UIElement({0, 0}, {WIDTH, FOLDED_HEIGHT}) {
    const NxNode art = nx_ui["UIWindow2.img"]["QuillQuestTrack"];
    top_ = Texture(art["panel"]["top"]);
    mid_ = Texture(art["panel"]["mid"]);
    bottom_ = Texture(art["panel"]["bottom"]);
    icon_ = Texture(art["icon"]);
    fold_open_ = Texture(art["fold"]["open"]);
    fold_closed_ = Texture(art["fold"]["closed"]);
    line_ = Texture(art["line"]);
    slot_ = Texture(art["slot"]);
    track_ = Texture(art["bar"]["track"]);
    frame_ = Texture(art["bar"]["frame"]);
    fill_ = Texture(art["bar"]["fill"]);
    check_ = Texture(art["check"]);
    banner_left_ = Texture(art["banner"]["left"]);
    banner_mid_ = Texture(art["banner"]["mid"]);
    banner_right_ = Texture(art["banner"]["right"]);

    title_ = Text(Text::BOLD_12, Text::LEFT, Text::WHITE, "Quests");
    hint_ = Text(Text::BOLD_11, Text::LEFT, Text::BRIGHT_GREEN, HINT);

    // The id is read once and later names the entry that save() writes, so an instance belongs to
    // one character. Without a stored entry the panel starts unfolded and visible.
    character_id_ = UI::get().host().player_oid();
    const std::map<int32_t, QuestTrackerFlags>& settings = quest_tracker_settings();
    if (auto it = settings.find(character_id_); it != settings.end()) {
        folded_ = it->second.folded;
        hidden_ = it->second.hidden;
    }
}

// Drops one character at a time and measures again with the periods added, so the result fits as a
// whole. If even the first character is too wide, the loop ends on the empty cut and that
// character is returned with its periods, wider than asked.
std::string UIQuestTracker::shorten_name(const std::string& name, int16_t width) {
    Text probe(Text::REGULAR_12, Text::LEFT, Text::WHITE, name);
    if (probe.width() <= width || name.size() <= 1)
        return name;
    std::string rest = name;
    for (;;) {
        // One character less, cut where a character begins.
        std::string shorter = utf8_cut(rest, rest.size() - 1);
        if (shorter.empty())
            break;
        rest = std::move(shorter);
        probe.change_text(rest + "...");
        if (probe.width() <= width)
            break;
    }
    return rest + "...";
}

void UIQuestTracker::update() {
    UIElement::update();
    // The countdown comes before refresh(), so a banner started in this step keeps its full 4000;
    // at 8 per step it lasts 500 steps. layout() comes last because it needs the new row count.
    banner_timer_ = std::max(banner_timer_ - 8, 0);
    refresh();
    layout();
}

void UIQuestTracker::refresh() {
    const QuestTrackerList& list = quest_tracker_list();
    const Inventory* inventory = UI::get().host().player_inventory();

    // held runs parallel to list.entries, and rebuild() reads it by the same index. Without an
    // inventory each count is 0.
    std::vector<int32_t> held;
    held.reserve(list.entries.size());
    for (const QuestTrackerEntry& entry : list.entries) {
        held.push_back(inventory ? int32_t{inventory->count_item(entry.item_id)} : 0);
    }

    bool changed = list.version != last_version_ || rows_.size() != list.entries.size();
    for (std::size_t i = 0; i < list.entries.size() && !changed; ++i) {
        // Rows are looked up by objective id, not by index, because rebuild() moves ready rows to
        // the front and rows_ may no longer have the order of the list.
        const auto row = std::find_if(rows_.begin(), rows_.end(), [&](const QuestTrackerRow& r) {
            return r.objective_id == list.entries[i].objective_id;
        });
        changed = row == rows_.end() || row->current != held[i];
    }
    if (changed)
        rebuild(held);
}

void UIQuestTracker::rebuild(const std::vector<int32_t>& held) {
    const QuestTrackerList& list = quest_tracker_list();

    // The old states are taken before rows_ is cleared. An objective missing here is new, so it is
    // not announced even when it starts out ready, as on the first build.
    std::map<int32_t, bool> was_ready;
    for (const QuestTrackerRow& row : rows_)
        was_ready.emplace(row.objective_id, row.ready);

    last_version_ = list.version;
    rows_.clear();
    rows_.reserve(list.entries.size());
    for (std::size_t i = 0; i < list.entries.size(); ++i) {
        const QuestTrackerEntry& entry = list.entries[i];
        QuestTrackerRow row;
        row.objective_id = entry.objective_id;
        row.item_id = entry.item_id;
        // At least 1, since draw() divides by it.
        row.needed = std::max<int32_t>(entry.needed, 1);
        row.current = held[i];
        row.ready = row.current >= row.needed;

        const ItemData& item = ItemData::get(entry.item_id);
        row.full_name = item.get_name().empty() ? "Item " + std::to_string(entry.item_id) : item.get_name();
        row.name = Text(Text::REGULAR_12, Text::LEFT, Text::WHITE, shorten_name(row.full_name, NAME_WIDTH));
        // A surplus is not shown: 12 held with 10 needed reads 10/10.
        const std::string count =
            std::to_string(std::min(row.current, row.needed)) + "/" + std::to_string(row.needed);
        row.count = Text(Text::BOLD_12, Text::RIGHT, row.ready ? Text::BRIGHT_GREEN : Text::WHITE, count);
        row.icon = item.get_icon(false);

        // Only the step from not ready to ready announces. Dropping below the needed count and
        // reaching it again announces once more.
        if (auto it = was_ready.find(row.objective_id); it != was_ready.end() && !it->second && row.ready)
            announce(row.full_name + " " + count + ": go back to Wren!");
        rows_.push_back(std::move(row));
    }
    // Ready rows go first, so layout() cuts them last. The sort is stable, so both groups keep the
    // order of the list.
    std::stable_sort(rows_.begin(), rows_.end(),
                     [](const QuestTrackerRow& a, const QuestTrackerRow& b) { return a.ready && !b.ready; });

    const auto ready = std::count_if(rows_.begin(), rows_.end(), [](const QuestTrackerRow& r) { return r.ready; });
    if (ready > 0)
        header_count_ = Text(Text::BOLD_12, Text::LEFT, Text::BRIGHT_GREEN, std::to_string(ready) + " ready");
    else
        header_count_ = Text(Text::REGULAR_12, Text::LEFT, Text::SILVER, "(" + std::to_string(rows_.size()) + ")");
}

void UIQuestTracker::layout() {
    const P screen = ui_screen_size();

    // The panels of the map's features at the top right push the top down
    // to the lowest y they reach, plus 6.
    const int32_t top = std::max(UI::get().host().top_right_panels_bottom() + 6, MIN_TOP);

    int32_t bottom_limit = screen.y() - 70;
    if (const auto* bar = UI::get().get_element<UIStatusBar>(); bar && bar->is_active())
        bottom_limit = std::min<int32_t>(bottom_limit, bar->get_top());

    int32_t height = FOLDED_HEIGHT;
    shown_rows_ = 0;
    if (!folded_ && !rows_.empty()) {
        const auto total = static_cast<int32_t>(rows_.size());
        int32_t shown = 1;
        // Takes the largest row count that ends 8 pixels above the limit. A cut list needs 16
        // pixels more for its last line, hence 56 and not 40. With top 62, limit 530 and 12 rows,
        // 460 pixels are free: 12 rows need 520, 11 need 496, 10 need 456, so 10 are shown. If not
        // even one fits, one is shown all the same.
        for (int32_t i = total; i >= 1; --i) {
            const int32_t h = ROW_HEIGHT * i + (i < total ? 56 : 40);
            if (top + h <= bottom_limit - 8) {
                shown = i;
                break;
            }
        }
        height = ROW_HEIGHT * shown + (shown < total ? 56 : 40);
        shown_rows_ = static_cast<std::size_t>(shown);
        // Laid out anew only when the hidden count changes, not every step.
        if (shown < total) {
            const std::string more = "+" + std::to_string(total - shown) + " more";
            if (more != more_line_.get_text())
                more_line_ = Text(Text::REGULAR_11, Text::LEFT, Text::SILVER, more);
        }
    }

    position = at(screen.x() - 226, top);
    dimension = at(WIDTH, height);
}

// When one rebuild announces several objectives, the last text takes the banner, while the chat
// bar, if there is one, gets a line for each.
void UIQuestTracker::announce(const std::string& text) {
    banner_ = Text(Text::BOLD_13, Text::LEFT, Text::WHITE, text);
    banner_timer_ = BANNER_TIME;
    if (auto* chatbar = UI::get().get_element<UIChatBar>())
        chatbar->show_line(text, ChatLineType::NOTICE);
}

void UIQuestTracker::toggle_hidden() {
    hidden_ = !hidden_;
    save();
}

void UIQuestTracker::save() const {
    save_quest_tracker_setting(character_id_, {folded_, hidden_});
}

bool UIQuestTracker::in_header(Point<int16_t> cursor) const {
    if (hidden_ || rows_.empty())
        return false;
    const int32_t x = position.x();
    const int32_t y = position.y();
    return cursor.x() >= x && cursor.x() < x + WIDTH && cursor.y() >= y && cursor.y() < y + HEADER_HEIGHT;
}

bool UIQuestTracker::is_in_range(Point<int16_t> cursor) const {
    return in_header(cursor);
}

void UIQuestTracker::remove_cursor() {
    held_ = false;
}

Cursor::State UIQuestTracker::send_cursor(bool clicked, Point<int16_t> cursor) {
    if (!in_header(cursor)) {
        held_ = false;
        return Cursor::IDLE;
    }
    // held_ remembers the press, so the panel folds once and not again on each call while the
    // button stays down over the header. layout() runs at once so that the next draw has the new
    // height.
    if (clicked && !held_) {
        folded_ = !folded_;
        save();
        layout();
    }
    held_ = clicked;
    return clicked ? Cursor::CLICKING : Cursor::CANCLICK;
}

void UIQuestTracker::draw(float) const {
    // The banner comes before the early return, so a completed objective still shows its banner
    // while the panel is hidden.
    if (!banner_.empty() && banner_timer_ > 0)
        draw_banner();
    if (hidden_ || rows_.empty())
        return;

    const int32_t x = position.x();
    const int32_t y = position.y();
    const int32_t h = dimension.y();

    const int32_t mid = std::max(h - 24, 0);
    top_.draw(DrawParams(at(x, y)));
    mid_.draw(DrawParams(at(x, y + 14), at(0, mid)));
    bottom_.draw(DrawParams(at(x, y + 14 + mid)));
    icon_.draw(DrawParams(at(x + 10, y + 6)));
    title_.draw(DrawParams(at(x + 32, y)));
    header_count_.draw(DrawParams(at(x + 37 + title_.width(), y)));
    (folded_ ? fold_closed_ : fold_open_).draw(DrawParams(at(x + 198, y + 9)));
    if (folded_)
        return;

    line_.draw(DrawParams(at(x + 10, y + 28)));
    for (std::size_t i = 0; i < shown_rows_ && i < rows_.size(); ++i) {
        const QuestTrackerRow& row = rows_[i];
        const int32_t u = y + 32 + ROW_HEIGHT * static_cast<int32_t>(i);
        slot_.draw(DrawParams(at(x + 8, u + 3)));
        row.icon.draw(DrawParams(at(x + 9, u + 36)));
        row.name.draw(DrawParams(at(x + 50, u - 4)));
        row.count.draw(DrawParams(at(x + 208, u - 4)));
        if (row.ready) {
            check_.draw(DrawParams(at(x + 50, u + 22)));
            hint_.draw(DrawParams(at(x + 67, u + 15)));
            continue;
        }
        track_.draw(DrawParams(at(x + 50, u + 25)));
        // Multiplied in 64 bits, as a count above about 13.5 million times 158 would overflow
        // int32_t. 3 of 10 gives 474 / 10 = 47 pixels; 1 of 200 gives 0 and no fill is drawn.
        const auto fill = static_cast<int32_t>(int64_t{std::min(row.current, row.needed)} * BAR_WIDTH / row.needed);
        if (fill > 0)
            fill_.draw(DrawParams(at(x + 51, u + 26), at(fill, 4)));
        frame_.draw(DrawParams(at(x + 50, u + 25)));
    }
    if (shown_rows_ < rows_.size())
        more_line_.draw(DrawParams(at(x + 50, y + 32 + ROW_HEIGHT * static_cast<int32_t>(shown_rows_) - 6)));
}

void UIQuestTracker::draw_banner() const {
    const int32_t width = ui_screen_size().x();
    const int32_t c = banner_.width();
    // Centres the text plus 50 pixels of border: a text 200 wide on a screen 800 wide gives e =
    // 275, with the middle piece from 309 to 513.
    const int32_t e = (width - (c + 50)) / 2;
    const int32_t t = banner_timer_;
    float opacity = 1.0f;
    // The timer runs down, so the first 250 fade in and the last 500 fade out: 3900 gives 0.4, 100
    // gives 0.2.
    if (t > 3750)
        opacity = static_cast<float>(BANNER_TIME - t) / 250.0f;
    else if (t < 500)
        opacity = static_cast<float>(t) / 500.0f;

    const auto faded = [opacity](P position, P stretch) { return DrawParams(position, position, stretch, 1.0f, 1.0f, opacity, 0.0f); };
    banner_left_.draw(faded(at(e, BANNER_Y), {}));
    if (c + 4 > 0)
        banner_mid_.draw(faded(at(e + 34, BANNER_Y), at(c + 4, 0)));
    banner_right_.draw(faded(at(e + c + 38, BANNER_Y), {}));
    // The text is drawn without the opacity, so it appears and vanishes in one step, when the
    // background is about half visible: at timer values between 250 and 3875.
    if (opacity > 0.5f)
        banner_.draw(DrawParams(at(e + 34, BANNER_Y + 1)));
}

}  // namespace pq

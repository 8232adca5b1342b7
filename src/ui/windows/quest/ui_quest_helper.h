#pragma once

#include "app/core/rectangle.h"
#include "app/core/settings.h"
#include "render/solid_shapes.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/ui_drag_element.h"
#include "ui/widgets/frame.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pq {

class QuestLog;

// A small window that follows up to five started quests: per quest its name
// and one line per objective (items held, monsters defeated, the NPC to talk
// to). Entries collapse to their name on a click, move by a drag onto
// another entry and leave by their delete icon; the followed ids are kept
// in the TrackedQuests setting.
class UIQuestHelper : public UIDragElement<PosQUESTHELPER> {
public:
    static constexpr Type TYPE = QUESTHELPER;
    static constexpr bool TOGGLED = false;
    static constexpr bool FOCUSED = false;

    static constexpr size_t MAX_TRACKED = 5;

    enum Buttons : uint16_t { BT_QUEST_LOG = 0, BT_AUTO = 1, BT_DELETE = 2, BT_MAX = 3, BT_MIN = 4, BT_CLOSE = 7 };

    // One followed quest.
    struct TrackedQuest {
        int16_t quest_id = -1;
        Text title;
        Text status;
        std::vector<Text> lines;
        bool collapsed = false;
    };

    // Hit boxes of one shown entry.
    struct EntryBounds {
        int16_t quest_id = -1;
        Rectangle<int16_t> delete_box;
        Rectangle<int16_t> title_box;
    };

    explicit UIQuestHelper(const QuestLog& quests);

    void draw(float alpha) const override;
    void update() override;
    void toggle_active() override;
    Button::State button_pressed(uint16_t buttonid) override;
    bool is_in_range(Point<int16_t> cursor) const override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    // Follows a named quest that is not followed yet while fewer than five are.
    void track(int16_t quest_id);
    // Drops the quests no longer started and rebuilds the lines of the rest.
    void refresh();
    void untrack(int16_t quest_id);
    bool is_tracked(int16_t quest_id) const;
    // Reads TrackedQuests on this helper's first call, then drops the quests
    // no longer started.
    void load_tracked();

    const std::vector<TrackedQuest>& get_tracked() const { return tracked; }
    const std::vector<EntryBounds>& get_entry_bounds() const { return entry_bounds; }
    bool is_minimised() const { return minimised; }
    const Text& get_title_text() const { return title_text; }
    // The top-left corner that entries and buttons are placed from.
    Point<int16_t> corner() const;
    // Content height of the expanded list (before rounding to tiles).
    int16_t content_height() const;

    // The ids of TrackedQuests in order: out-of-range, non-positive and
    // unparsable entries are skipped (repeats and unstarted ids are not).
    static std::vector<int16_t> parse_tracked(const std::string& text);

private:
    void build_entry(TrackedQuest& entry) const;
    void update_dimensions();
    int16_t draw_entry(const TrackedQuest& entry, Point<int16_t> position) const;
    static int16_t entry_height(const TrackedQuest& entry);
    void save_tracked() const;
    void place_button(uint16_t id, Point<int16_t> offset);
    void set_button_active(uint16_t id, bool on);
    // Removes the entries whose quest is not started; true when any left.
    bool drop_unstarted();

    const QuestLog& quests;
    NineFrame frame;
    Texture backgrndmin;
    Texture backgrndcenter;
    Texture backgrndbottom;
    Texture backgrndmax;
    Texture delete_normal;
    Texture delete_mouseover;
    std::vector<TrackedQuest> tracked;
    bool minimised = false;
    bool settings_read = false;
    Point<int16_t> full_dimension;
    mutable std::vector<EntryBounds> entry_bounds;
    int16_t hovered_delete = -1;
    int16_t drag_index = -1;
    Point<int16_t> drag_start;
    Point<int16_t> drag_cursor;
    mutable Text title_text;
    mutable size_t title_count = SIZE_MAX;
    mutable Text drag_text;
    Text empty_text;
    ColorBox separator;
};

}  // namespace pq

#pragma once

#include "app/core/point.h"
#include "character/look/char_look.h"
#include "data/nx/nx_node.h"
#include "gameplay/mapobjects/map_object.h"
#include "render/animation.h"
#include "render/text.h"
#include "ui/widgets/chat_balloon.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace pq {

class Inventory;
class QuestLog;
struct LookEntry;

// What the quest marks of the NPCs are computed from: the player's level,
// job, quests and inventory.
struct QuestMarkInputs {
    int16_t level = 0;
    int16_t job = 0;
    const QuestLog* quests = nullptr;
    const Inventory* inventory = nullptr;

    // The Stage's player.
    static QuestMarkInputs of_player();
};

// One quest an NPC starts: QuestInfo.img/<quest> and Check.img/<quest>/0.
struct QuestStart {
    int32_t npc = 0;
    int16_t quest = 0;
    NxNode info;
    NxNode start;
};

// The quests of QuestInfo.img that have start and end requirements, by the
// NPC that starts them, each NPC's in node order. One walk of the quest data
// serves every NPC of a refresh.
class QuestStarts {
public:
    static QuestStarts read();
    std::span<const QuestStart> of(int32_t npc) const;

private:
    std::vector<QuestStart> starts_;
};

// A character the server places on the map: an animated sprite from Npc.nx
// (or an imitated character look), its name and function line at its feet,
// the lines it says by itself in a balloon, and a mark over its head when it
// has a quest to give (1), one in progress (2) or one to hand in (3). Some
// pace their platform and change their pose at random.
class Npc : public MapObject {
public:
    enum QuestMark : uint8_t { NO_MARK = 0, AVAILABLE = 1, IN_PROGRESS = 2, COMPLETABLE = 3 };

    // Templates with a custom display drawn with the NPC.
    static constexpr int32_t BOUNTY_BOARD = 9010300;
    static constexpr int32_t CITY_BANNER = 9010400;

    // The art of Npc.nx <id, 7 digits>.img (or of the node its info/link
    // names), the texts of String.nx Npc.img/<id>. A spawn flip flag of 1
    // faces the sprite as drawn, 0 mirrors it.
    Npc(int32_t id, int32_t oid, bool spawn_flip, int16_t foothold, Point<int16_t> position);

    void draw(double view_x, double view_y, float alpha) const override;
    // The name and the function line 22 px under it; nothing for hideName.
    void draw_name(double view_x, double view_y, float alpha) const;
    // Walking, the pose, the mark and the speech; never asks to be removed.
    int8_t update(const Physics& physics) override;

    // "stand", "move", "walk", "say" or any animation of the NPC.
    void set_stance(const std::string& name);
    // The cursor on the current frame's box (centred on the feet).
    bool inrange(Point<int16_t> cursor, Point<int16_t> view) const;

    void set_scripted(bool scripted) { scripted_ = scripted; }
    // Shows the character look instead of the archive art, for good.
    void set_imitated(const LookEntry& entry);

    // The mark from the Stage's player's quests.
    void update_quest_mark();
    void update_quest_mark(const QuestMarkInputs& inputs);
    void update_quest_mark(const QuestMarkInputs& inputs, const QuestStarts& starts);
    // The three marks' art (UI.nx UIWindow.img/QuestIcon/0..2 with older
    // places as fallbacks), once per process.
    static void load_quest_mark_art();
    // Forgets the marks' art, so it is taken again from the archives open
    // then (for tests that replace the archives).
    static void reset_quest_mark_art();

    int32_t get_id() const { return id_; }
    std::string get_name() const { return name_; }
    std::string get_func() const { return func_; }
    bool is_scripted() const { return scripted_; }
    bool is_imitated() const { return imitated_; }
    bool is_name_hidden() const { return hide_name_; }
    bool is_flipped() const { return flip_; }
    const std::string& get_stance() const { return stance_; }
    const std::vector<std::string>& get_states() const { return states_; }
    const std::vector<std::string>& get_lines() const { return lines_; }
    bool is_speaking() const { return speaking_; }
    // The line the balloon shows, or "" while it is hidden.
    const std::string& get_spoken_line() const;
    uint8_t get_quest_mark() const { return quest_mark_; }

private:
    // The animation of the stance, or the first one when the stance has none;
    // null without animations.
    const Animation* reference_animation() const;
    void update_speech();
    // The first mark that the quest data gives this NPC.
    uint8_t find_quest_mark(const QuestMarkInputs& inputs, const QuestStarts& starts) const;

    std::map<std::string, Animation> animations_;
    std::vector<std::string> states_;
    std::string name_;
    std::string func_;
    bool hide_name_ = false;
    bool scripted_ = false;
    CharLook look_;
    bool imitated_ = false;
    int32_t id_;
    bool flip_;
    std::string stance_ = "stand";
    Text name_label_;
    Text func_label_;
    ChatBalloon balloon_;
    std::vector<std::string> lines_;
    std::size_t line_index_ = 0;
    std::size_t spoken_index_ = 0;
    int32_t speak_timer_;
    bool speaking_ = false;
    uint8_t quest_mark_ = NO_MARK;
    Animation mark_animation_;
};

}  // namespace pq

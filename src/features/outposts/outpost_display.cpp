/*
 * Turns the outpost packet into records with ready-made texts and draws them relative to the
 * camera. read_packet() builds a new list and carries flag animation and pulse over from the old
 * one. build_texts() decides whether the bonus applies, and the labels, the pill and
 * panel_bottom() rely on that flag. update() moves animations and counters on between packets and
 * rebuilds the texts when guild or city data changes. Art is loaded on first need, and
 * outpost_display() hands out one shared instance.
 */
#include "features/outposts/outpost_display.h"

#include "character/social/city_state.h"
#include "character/social/guild_state.h"
#include "data/nx/nx_files.h"
#include "net/packet_reader.h"
#include "render/color.h"
#include "render/draw_params.h"
#include "ui/framework/ui_element.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace pq {

namespace {

using P = Point<int16_t>;

int16_t outpost_clamp16(int64_t value) {
    return static_cast<int16_t>(std::clamp<int64_t>(value, INT16_MIN, INT16_MAX));
}

// The player's alliance as the bonus sees it: 0 outside a guild.
int32_t outpost_viewer_guild() { return guild_is_joined() ? guild_id() : 0; }

// A map position on the screen, the camera taken in whole pixels.
P outpost_on_screen(P position, double camera_x, double camera_y) {
    // The cast drops the camera's fraction towards zero before adding: camera -12.7 and position
    // 100 give 88. Rings, flags and labels all use this function, so they share the same whole
    // pixel.
    return P(outpost_clamp16(static_cast<int64_t>(camera_x) + position.x()),
             outpost_clamp16(static_cast<int64_t>(camera_y) + position.y()));
}

constexpr int16_t OUTPOST_MIN_RING_RADIUS = 16;
constexpr int16_t OUTPOST_RING_CAP = 16;
constexpr int32_t OUTPOST_PULSE_STEPS = 125;  // one second
// Heights above the flag. With a bonus its plate starts 153 up and the owner's 155 + 14 = 169 up,
// two pixels clear of it, as plates are 14 high. Without a bonus the owner's plate is 139 + 14 =
// 153 up, taking the bonus plate's place.
constexpr int16_t OUTPOST_BONUS_RISE = 153;
constexpr int16_t OUTPOST_LABEL_RISE_WITH_BONUS = 155;
constexpr int16_t OUTPOST_LABEL_RISE = 139;
constexpr int16_t OUTPOST_OWNER_ABOVE_LABEL = 14;
constexpr int16_t OUTPOST_CAPTURE_ABOVE_LABEL = 70;
constexpr int16_t OUTPOST_PILL_TOP = 60;
constexpr int16_t OUTPOST_PILL_TEXT_TOP = 57;
constexpr int16_t OUTPOST_PILL_BOTTOM = 82;
constexpr int16_t OUTPOST_CAPTURE_MIN_WIDTH = 140;
constexpr int16_t OUTPOST_BAR_WIDTH = 118;
constexpr int16_t OUTPOST_BAR_HEIGHT = 6;

}  // namespace

void OutpostDisplay::read_packet(PacketReader& reader) {
    // Every field is read before the shown list changes: a cut packet throws
    // here and the old outposts stay.
    std::vector<OutpostRecord> received;
    // The cast makes the byte unsigned, so counts of 128 to 255 don't turn negative. The reads
    // below must keep their order, since each takes the next bytes of the packet.
    const auto count = static_cast<uint8_t>(reader.read_byte());
    for (uint16_t i = 0; i < count; ++i) {
        OutpostRecord record;
        record.id = reader.read_int();
        record.position = reader.read_point();
        record.radius = reader.read_short();
        record.owner_id = reader.read_int();
        record.owner_name = reader.read_string();
        record.capturer_id = reader.read_int();
        record.capturer_name = reader.read_string();
        record.held_seconds = static_cast<uint8_t>(reader.read_byte());
        record.needed_seconds = static_cast<uint8_t>(reader.read_byte());
        record.capture_state = static_cast<uint8_t>(reader.read_byte());
        record.reset_seconds = static_cast<uint8_t>(reader.read_byte());
        record.exp_bonus = static_cast<uint8_t>(reader.read_byte());
        record.drop_bonus = static_cast<uint8_t>(reader.read_byte());
        // The id decides, not the name: with id 0 a name sent along is dropped. The strings must
        // still be read above to reach the fields after them.
        if (record.owner_id == 0)
            record.owner_name.clear();
        if (record.capturer_id == 0)
            record.capturer_name.clear();
        // Progress divides by it.
        if (record.needed_seconds == 0)
            record.needed_seconds = 1;
        received.push_back(std::move(record));
    }

    // Must come before the loop, which copies free_flag_ and held_flag_ into the records; before
    // the first load both are empty.
    load_art();
    for (OutpostRecord& record : received) {
        const bool owned = record.owner_id != 0;
        const OutpostRecord* previous = nullptr;
        // Ownership must match as well as the id, so an outpost that is taken or freed starts with
        // the other flag and a pulse at 0. steps_since_update is not carried over: it restarts at
        // 0 with each packet, which the capture bar relies on.
        for (const OutpostRecord& old : outposts)
            if (old.id == record.id && (old.owner_id != 0) == owned)
                previous = &old;
        if (previous != nullptr) {
            record.flag = previous->flag;
            record.pulse_steps = previous->pulse_steps;
        } else {
            record.flag = owned ? held_flag_ : free_flag_;
        }
        build_texts(record);
    }
    outposts = std::move(received);
}

void OutpostDisplay::build_texts(OutpostRecord& outpost) const {
    const int32_t guild = outpost_viewer_guild();
    const bool owned = outpost.owner_id != 0;
    int32_t exp = outpost.exp_bonus;
    int32_t drops = outpost.drop_bonus;
    bool citizen = false;
    // The owned test is needed because a player outside a guild has id 0, the same as the owner id
    // of a free outpost; without it that player would get the bonus of each free outpost.
    if (owned && guild == outpost.owner_id) {
        outpost.bonus_applies = true;
    } else if (owned && guild == 0 && city_town_owns_area(outpost.owner_id)) {
        // A citizen of the holder's city gets half.
        outpost.bonus_applies = true;
        citizen = true;
        // Integer halves round down: 15% becomes 7%, and 1% becomes 0%.
        exp /= 2;
        drops /= 2;
    } else {
        outpost.bonus_applies = false;
    }

    if (owned)
        outpost.owner_text = Text(Text::BOLD_11, Text::CENTER, Text::ORANGE, "[" + outpost.owner_name + "]");
    else
        outpost.owner_text = Text(Text::BOLD_11, Text::CENTER, Text::OFF_WHITE, "Free");
    // Built even when the bonus does not apply, then with the full values; draw_labels() and the
    // pill check bonus_applies before showing it.
    std::string bonus = "+" + std::to_string(exp) + "% EXP, +" + std::to_string(drops) + "% drops";
    if (citizen)
        bonus += " (citizen)";
    outpost.bonus_text = Text(Text::REGULAR_11, Text::CENTER, Text::LIME, bonus);
    outpost.hud_text = Text(Text::REGULAR_12, Text::LEFT, Text::WHITE, "Outpost: " + bonus);
    build_capture_texts(outpost);
}

void OutpostDisplay::build_capture_texts(OutpostRecord& outpost) {
    // Shows the whole seconds of the last packet, such as 3/10 s. Between packets only the bar
    // moves on, not this text.
    outpost.progress_text = Text(Text::BOLD_11, Text::CENTER, Text::WHITE,
                                 outpost.capturer_name + "  " + std::to_string(outpost.held_seconds) + "/" +
                                     std::to_string(outpost.needed_seconds) + " s");
    switch (outpost.capture_state) {
        case OutpostRecord::PAUSED:
            outpost.state_text = Text(Text::REGULAR_11, Text::CENTER, Text::YELLOW, "Paused: enemy at the flag");
            break;
        case OutpostRecord::RESETTING:
            outpost.state_text = Text(Text::REGULAR_11, Text::CENTER, Text::YELLOW,
                                      "Nobody here: resets in " + std::to_string(outpost.reset_seconds) + " s");
            break;
        // Also reached without a capture; that text stays unseen, because draw_labels() draws the
        // box only for a contested outpost.
        default:
            outpost.state_text = Text(Text::REGULAR_11, Text::CENTER, Text::OFF_WHITE, "Taking the outpost");
            break;
    }
}

void OutpostDisplay::update() {
    for (OutpostRecord& outpost : outposts) {
        outpost.flag.update();
        // Counters stop short of wrapping on a map held for months.
        if (outpost.steps_since_update < INT32_MAX)
            ++outpost.steps_since_update;
        outpost.pulse_steps = (outpost.pulse_steps + 1) % OUTPOST_PULSE_STEPS;
    }
    // Joining or leaving a guild, new citizen data or a new town-owner list
    // change who gets the bonus, without any outpost packet.
    const int32_t guild = outpost_viewer_guild();
    const int64_t stamp = city_state_stamp();
    // Comparing two numbers spares rebuilding the texts at every step. Both are stored before the
    // rebuild, so one change causes one rebuild.
    if (guild == last_guild_id && stamp == last_city_stamp)
        return;
    last_guild_id = guild;
    last_city_stamp = stamp;
    for (OutpostRecord& outpost : outposts)
        build_texts(outpost);
}

void OutpostDisplay::load_art() {
    if (art_loaded_)
        return;
    // Set before reading, so art that turns out to be missing is not looked up again on later
    // calls. Only reset() clears it.
    art_loaded_ = true;
    const NxNode art = nx_ui["UIWindow2.img"]["QuillOutpost"];
    free_flag_ = Animation(art["flag"]["free"]);
    held_flag_ = Animation(art["flag"]["held"]);
    free_ring_ = StretchedBarArt(art["ring"]["free"]);
    held_ring_ = StretchedBarArt(art["ring"]["held"]);
    box_ = StretchedBarArt(art["box"]);
    pill_ = StretchedBarArt(art["pill"]);
    const NxNode bar = art["bar"];
    bar_track_ = Texture(bar["track"]);
    bar_frame_ = Texture(bar["frame"]);
    // The pictures are named from 1 and the array counts from 0: picture 1 lands in slot 0.
    // draw_capture() picks by slot.
    for (size_t i = 0; i < bar_fills_.size(); ++i)
        bar_fills_[i] = Texture(bar["fill"][static_cast<int32_t>(i + 1)]);
    free_icon_ = Texture(art["mini"]["free"]);
    held_icon_ = Texture(art["mini"]["held"]);
}

void OutpostDisplay::draw_rings(double camera_x, double camera_y, float alpha) const {
    for (const OutpostRecord& outpost : outposts) {
        const P at = outpost_on_screen(outpost.position, camera_x, camera_y);
        // The least radius gives a width of 32, exactly the two 16-pixel caps, so the caps never
        // overlap. A zero or negative radius ends up here too.
        const int32_t r = std::max(outpost.radius, OUTPOST_MIN_RING_RADIUS);
        float opacity = 1.0f;
        if (outpost.capture_state == OutpostRecord::TAKING) {
            // A pulse between 0.75 and 1, once a second.
            const double phase = 2.0 * std::numbers::pi *
                                 static_cast<double>(outpost.pulse_steps % OUTPOST_PULSE_STEPS) / OUTPOST_PULSE_STEPS;
            // The cosine is scaled to 0..1 first: step 0 gives an opacity of 1, and step 62, half
            // way, about 0.75.
            opacity = static_cast<float>(0.75 + 0.25 * (0.5 + 0.5 * std::cos(phase)));
        }
        const StretchedBarArt& ring = outpost.owner_id != 0 ? held_ring_ : free_ring_;
        ring.draw(P(outpost_clamp16(at.x() - r), at.y()), outpost_clamp16(2 * r), OUTPOST_RING_CAP, OUTPOST_RING_CAP,
                  opacity);
        outpost.flag.draw(DrawParams(at), alpha);
    }
}

void OutpostDisplay::draw_labels(double camera_x, double camera_y) const {
    for (const OutpostRecord& outpost : outposts) {
        const P at = outpost_on_screen(outpost.position, camera_x, camera_y);
        int32_t label = at.y() - OUTPOST_LABEL_RISE;
        if (outpost.bonus_applies) {
            draw_text_plate(outpost.bonus_text, at.x(), outpost_clamp16(at.y() - OUTPOST_BONUS_RISE));
            label = at.y() - OUTPOST_LABEL_RISE_WITH_BONUS;
        }
        draw_text_plate(outpost.owner_text, at.x(), outpost_clamp16(label - OUTPOST_OWNER_ABOVE_LABEL));
        if (outpost.is_contested())
            draw_capture(outpost, at.x(), outpost_clamp16(label - OUTPOST_CAPTURE_ABOVE_LABEL));
    }
    // One pill at most is drawn, even when several bonuses apply.
    const OutpostRecord* pill = pill_outpost();
    if (pill == nullptr)
        return;
    const int32_t screen_width = ui_screen_size().x();
    const int32_t t = pill->hud_text.width();
    // The pill ends 6 pixels before the screen's right edge: on a width of 800 with a text of 150
    // it runs from 606 to 794, and the text from 632 to 782.
    pill_.draw(P(outpost_clamp16(screen_width - t - 44), OUTPOST_PILL_TOP), outpost_clamp16(t + 38), 28, 10, 1.0f);
    pill->hud_text.draw(
        DrawParams(P(outpost_clamp16(screen_width - t - 18), OUTPOST_PILL_TEXT_TOP), Color(1.0f, 1.0f, 1.0f, 1.0f)));
}

void OutpostDisplay::draw_capture(const OutpostRecord& outpost, int16_t x, int16_t y) const {
    // The box fits the wider of the two lines plus 32 pixels but is never narrower than 140, which
    // leaves room for the 118-pixel bar: a text of 100 gives 132, so 140 is used.
    const int32_t w = std::max<int32_t>(std::max(outpost.state_text.width(), outpost.progress_text.width()) + 32,
                                        OUTPOST_CAPTURE_MIN_WIDTH);
    box_.draw(P(outpost_clamp16(x - w / 2), y), outpost_clamp16(w), 12, 12, 1.0f);
    outpost.progress_text.draw(DrawParams(x, outpost_clamp16(y - 1)));
    outpost.state_text.draw(DrawParams(x, outpost_clamp16(y + 14)));
    const P bar(outpost_clamp16(x - 60), outpost_clamp16(y + 38));
    bar_track_.draw(DrawParams(bar));

    // While taking, the fill moves on between packets, by at most a second.
    const int32_t needed = std::max<int32_t>(outpost.needed_seconds, 1);
    double progress = outpost.held_seconds;
    if (outpost.capture_state == OutpostRecord::TAKING)
        progress += std::min(1.0, static_cast<double>(outpost.steps_since_update) * 8.0 / 1000.0);
    // With 3 of 10 seconds held and 60 steps since the packet, progress is 3.48 and the fill 41
    // pixels. Capping at needed keeps it within 118, should the server send more seconds than
    // needed.
    const auto fill = static_cast<int16_t>(std::min<double>(needed, progress) * OUTPOST_BAR_WIDTH / needed);
    if (fill > 0) {
        // Fill art by state: no capture or taking uses 0, paused 1, and resetting or any higher
        // value 2, so an unknown state stays within the array.
        const size_t art = outpost.capture_state <= OutpostRecord::TAKING   ? 0
                           : outpost.capture_state == OutpostRecord::PAUSED ? 1
                                                                            : 2;
        const P at(outpost_clamp16(x - 59), outpost_clamp16(y + 39));
        bar_fills_[art].draw(DrawParams(at, P(fill, OUTPOST_BAR_HEIGHT)));
    }
    bar_frame_.draw(DrawParams(bar));
}

// Asks the same pill_outpost() as the drawing, so the space reported and the pill on screen agree.
int16_t OutpostDisplay::panel_bottom() const { return pill_outpost() != nullptr ? OUTPOST_PILL_BOTTOM : 0; }

const OutpostRecord* OutpostDisplay::pill_outpost() const {
    // Searches from the back, so the latest match wins. The pointer leads into outposts and must
    // not be kept across a packet or clear().
    const auto last = std::find_if(outposts.rbegin(), outposts.rend(),
                                   [](const OutpostRecord& outpost) { return outpost.bonus_applies; });
    return last == outposts.rend() ? nullptr : &*last;
}

const Texture& OutpostDisplay::icon_for(const OutpostRecord& outpost) {
    // Loads the art itself, as the mini map may ask before any other call has done so; hence the
    // method is not const.
    load_art();
    return outpost.owner_id != 0 ? held_icon_ : free_icon_;
}

// Assigning a fresh display also clears art_loaded_, so the next load_art() reads the pictures
// again, unlike after clear().
void OutpostDisplay::reset() { *this = OutpostDisplay(); }

OutpostDisplay& outpost_display() {
    static OutpostDisplay display;
    return display;
}

}  // namespace pq

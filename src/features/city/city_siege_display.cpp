// The city siege on the stage: the plate over the town's monument (its town,
// owner, HP bar, shield countdown and whether the player's hits count) and
// the banner that announces a town's new owner.
#include "features/city/quill_city_state.h"

#include "app/string_utils.h"
#include "character/emblem_images.h"
#include "data/nx/nx_files.h"
#include "gameplay/mapobjects/npc_displays.h"
#include "gameplay/stage/display_text.h"
#include "render/color.h"
#include "render/draw_params.h"
#include "ui/framework/ui_element.h"

#include <algorithm>
#include <string>

namespace pq {

namespace {

using P = Point<int16_t>;

// Keeps the monument plate and the new-owner banner in step with time and draws them. update
// counts fixed steps and rebuilds the prepared texts when a displayed second changes, so the draw
// methods only place finished texts and pictures. mark_monument_drawn records where the monument
// stands and raises plate_pending, and draw_monument_plate uses that flag up, so it has to run
// after the monument's own draw. Positions are mostly worked out in 32 bits and clamped to 16 when
// they are handed to a draw call.
int16_t siege_clamp16(int64_t value) { return static_cast<int16_t>(std::clamp<int64_t>(value, INT16_MIN, INT16_MAX)); }

constexpr int32_t SIEGE_STEP_MS = 8;
constexpr int16_t SIEGE_NAME_WIDTH = 200;
constexpr int16_t SIEGE_OWNER_WIDTH = 182;
constexpr int64_t SIEGE_HP_FILL_WIDTH = 190;
constexpr int16_t SIEGE_HP_FILL_HEIGHT = 6;
constexpr int16_t SIEGE_SHIELD_LINE = 17;
constexpr int32_t SIEGE_ANNOUNCE_MS = 6000;
constexpr int32_t SIEGE_FADE_IN_MS = 250;
constexpr int32_t SIEGE_FADE_OUT_MS = 600;
constexpr int16_t SIEGE_ANNOUNCE_TOP = 96;
constexpr uint8_t SIEGE_SMALL_EMBLEM = 0;  // 14 pixels
constexpr uint8_t SIEGE_LARGE_EMBLEM = 3;  // 36 pixels
constexpr int32_t SIEGE_MONUMENT_ID = 100300;

// Whole seconds of that many 8 ms steps, wide enough for any count.
int32_t siege_seconds_of(int32_t steps) {
    // 125 steps make 1000 ms and so 1 second, while 124 steps still give 0. Multiplying in 32 bits
    // would overflow for large counts.
    return static_cast<int32_t>(static_cast<int64_t>(steps) * SIEGE_STEP_MS / 1000);
}

}  // namespace

// Each call stands for one 8 ms step, so it must run at that fixed rate for the countdowns to be
// right. The step count stops at INT32_MAX instead of overflowing.
void QuillCityState::update() {
    if (monument_shown) {
        if (steps_since_update < INT32_MAX)
            ++steps_since_update;
        // The shield line counts down once a second; the other texts change
        // only with a new monument block.
        if (shield_seconds > 0 && siege_seconds_of(steps_since_update) != shown_second) {
            // A negative shown_second marks texts that are not built yet. It can't equal a real
            // second, so the comparison above lets it through and the full rebuild runs once.
            if (shown_second < 0)
                rebuild_monument_texts();
            else
                rebuild_shield_text();
        }
    }
    // The last step goes straight to 0, so the time never turns negative. A full 6000 ms lasts 750
    // calls.
    if (announce_time_left > 0)
        announce_time_left = announce_time_left <= SIEGE_STEP_MS ? 0 : announce_time_left - SIEGE_STEP_MS;
}

void QuillCityState::rebuild_monument_texts() {
    name_text = Text(Text::BOLD_12, Text::CENTER, Text::WHITE, map_name_or_town(monument_town) + " Monument");
    shorten_with_dots(name_text, SIEGE_NAME_WIDTH);
    if (owner_id != 0) {
        owner_text = Text(Text::BOLD_11, Text::CENTER, Text::WHITE, prefix_tag(owner_name, owner_tag));
        shorten_with_dots(owner_text, SIEGE_OWNER_WIDTH);
    } else {
        owner_text = Text(Text::BOLD_11, Text::CENTER, Text::SILVER, "No owner");
    }
    hp_text = Text(Text::REGULAR_11, Text::CENTER, Text::OFF_WHITE,
                   format_thousands(std::max(monument_hp, 0)) + " / " + format_thousands(monument_max_hp));
    if (hits_count)
        hits_text = Text(Text::BOLD_11, Text::CENTER, Text::LIME, "Your hits count");
    else
        hits_text = Text(Text::BOLD_11, Text::CENTER, Text::SILVER, "Your hits do nothing");
    rebuild_shield_text();
}

// Storing the second that is shown keeps update from building the same text again on the next
// step. With 90 seconds of shield and 12 elapsed, the text is made from 78.
void QuillCityState::rebuild_shield_text() {
    shown_second = siege_seconds_of(steps_since_update);
    shield_text = Text(Text::BOLD_11, Text::CENTER, Text::GOLD,
                       "Shielded " + format_minutes_seconds(shield_seconds - shown_second));
}

void QuillCityState::draw_monument_plate() {
    // The monument's draw sets the flag again in the next frame it is drawn.
    const bool drawn = plate_pending;
    // Cleared before the early return, so the request lasts for one draw only and the plate
    // vanishes as soon as the monument is no longer drawn.
    plate_pending = false;
    if (!drawn || !monument_shown)
        return;

    const int32_t elapsed = siege_seconds_of(steps_since_update);
    const bool shielded = shield_seconds > 0 && shield_seconds - elapsed > 0;
    const int32_t x = plate_anchor.x();
    const int32_t top = plate_top;
    const int32_t left = x - 108;
    // The plate grows upward for the shield line while its bottom piece stays at top - 18.
    // Unshielded, the middle starts at top - 87 and is 69 high; shielded, it starts at top - 104
    // and is 86 high. Both end at top - 18, so these heights and SIEGE_SHIELD_LINE must change
    // together.
    const int32_t y0 = top - 99 - (shielded ? SIEGE_SHIELD_LINE : 0);

    plate_top_art.draw(DrawParams(P(siege_clamp16(left), siege_clamp16(y0))));
    const P mid(siege_clamp16(left), siege_clamp16(y0 + 12));
    plate_mid_art.draw(DrawParams(mid, P(0, shielded ? 86 : 69)));
    plate_bottom_art.draw(DrawParams(P(siege_clamp16(left), siege_clamp16(top - 18))));

    name_text.draw(DrawParams(P(siege_clamp16(x), siege_clamp16(y0 + 6))));
    if (owner_id != 0) {
        const int32_t w = owner_text.width();
        // Centres the 14-pixel emblem, a gap of 4 and the name as one group. A name 100 wide gives
        // t = x - 59, so the emblem's middle is at x - 52 and the name runs from x - 41 to x + 59.
        const int32_t t = x - (w + 18) / 2;
        EmblemImages::get().draw(P(siege_clamp16(t + 7), siege_clamp16(y0 + 36)), owner_symbol, owner_colour,
                                 SIEGE_SMALL_EMBLEM, 1.0f, 1.0f);
        owner_text.draw(
            DrawParams(P(siege_clamp16(t + 18 + w / 2), siege_clamp16(y0 + 24)), city_color(owner_colour, 1.0f)));
    } else {
        owner_text.draw(DrawParams(P(siege_clamp16(x), siege_clamp16(y0 + 24))));
    }

    // In 64 bits: HP times the bar width overflows 32 bits above 11 million.
    const int64_t hp = std::clamp<int64_t>(monument_hp, 0, std::max(monument_max_hp, 1));
    // The maximum is raised to at least 1 so the division can't be by zero. 5 of 10,000 HP gives
    // 950 / 10,000 = 0, which the next step lifts to 1 pixel, so a monument with HP left never
    // shows an empty bar.
    int64_t fill = hp * SIEGE_HP_FILL_WIDTH / std::max(monument_max_hp, 1);
    if (hp > 0)
        fill = std::max<int64_t>(fill, 1);
    const P bar(siege_clamp16(x - 96), siege_clamp16(y0 + 44));
    bar_track_art.draw(DrawParams(bar));
    if (fill > 0) {
        const Texture& art = shielded ? bar_shield_art : bar_fill_art;
        art.draw(
            DrawParams(P(siege_clamp16(x - 95), siege_clamp16(y0 + 45)), P(siege_clamp16(fill), SIEGE_HP_FILL_HEIGHT)));
    }
    bar_frame_art.draw(DrawParams(bar));
    hp_text.draw(DrawParams(P(siege_clamp16(x), siege_clamp16(y0 + 53))));

    int32_t y = y0 + 70;
    if (shielded) {
        shield_text.draw(DrawParams(P(siege_clamp16(x), siege_clamp16(y))));
        y += SIEGE_SHIELD_LINE;
    }
    hits_text.draw(DrawParams(P(siege_clamp16(x), siege_clamp16(y))));
}

void QuillCityState::draw_announcement() const {
    const int32_t t = announce_time_left;
    if (t < 1 || announce_line.empty())
        return;
    const int32_t screen_width = ui_screen_size().x();
    // The wider line sets the banner's width. With m = 200 on an 800-pixel screen, x is 259, the
    // middle runs from 317 for 210 pixels, and the right piece joins at 527.
    const int32_t m = std::max(announce_line.width(), announce_notice.width());
    const int32_t x = (screen_width - (m + 82)) / 2;
    // Fades in over the first quarter second, out over the last 0.6 s.
    float a = 1.0f;
    // The time counts down, so the fade-in comes at the high end: 5875 ms left gives 125 / 250 =
    // 0.5, and so does 300 ms left in the fade-out. The clamp below covers a time above 6000,
    // which would give a negative alpha.
    if (t > SIEGE_ANNOUNCE_MS - SIEGE_FADE_IN_MS)
        a = static_cast<float>(SIEGE_ANNOUNCE_MS - t) / SIEGE_FADE_IN_MS;
    else if (t < SIEGE_FADE_OUT_MS)
        a = static_cast<float>(t) / SIEGE_FADE_OUT_MS;
    a = std::clamp(a, 0.0f, 1.0f);
    const Color colour(1.0f, 1.0f, 1.0f, a);

    announce_left_art.draw(DrawParams(P(siege_clamp16(x), SIEGE_ANNOUNCE_TOP), colour));
    const P mid(siege_clamp16(x + 58), SIEGE_ANNOUNCE_TOP);
    announce_mid_art.draw(DrawParams(mid, mid, P(siege_clamp16(m + 10), 0), 1.0f, 1.0f, colour, 0.0f));
    announce_right_art.draw(DrawParams(P(siege_clamp16(x + m + 68), SIEGE_ANNOUNCE_TOP), colour));
    EmblemImages::get().draw(P(siege_clamp16(x + 30), 122), announce_symbol, announce_colour, SIEGE_LARGE_EMBLEM, 1.0f,
                             a);
    announce_line.draw(DrawParams(P(siege_clamp16(x + 58), 101), colour));
    announce_notice.draw(DrawParams(P(siege_clamp16(x + 58), 121), Color(0.94f, 0.94f, 0.94f, a)));
}

void QuillCityState::load_art() {
    if (art_loaded)
        return;
    // Set before the pictures are read, so loading is tried only once, even if a node is missing.
    art_loaded = true;
    const NxNode art = nx_ui["UIWindow2.img"]["QuillCity"];
    plate_top_art = Texture(art["plate"]["top"]);
    plate_mid_art = Texture(art["plate"]["mid"]);
    plate_bottom_art = Texture(art["plate"]["bottom"]);
    bar_track_art = Texture(art["bar"]["track"]);
    bar_frame_art = Texture(art["bar"]["frame"]);
    bar_fill_art = Texture(art["bar"]["fill"]);
    bar_shield_art = Texture(art["bar"]["shield"]);
    announce_left_art = Texture(art["announce"]["left"]);
    announce_mid_art = Texture(art["announce"]["mid"]);
    announce_right_art = Texture(art["announce"]["right"]);
    // The id 100300 becomes "0100300.img". If the crest node is not a vector, crest_offset keeps
    // the value it had.
    const NxNode crest = nx_mob["0" + std::to_string(SIEGE_MONUMENT_ID) + ".img"]["info"]["crest"];
    if (crest.data_type() == NxNode::VECTOR)
        crest_offset = P(siege_clamp16(crest.x()), siege_clamp16(crest.y()));
}

void QuillCityState::mark_monument_drawn(P position, int16_t sprite_top) {
    plate_pending = true;
    plate_anchor = position;
    plate_top = sprite_top;
    // The position is recorded in any case, but the crest on the monument needs an owner. It is
    // drawn at once, while the plate waits for draw_monument_plate.
    if (!monument_shown || owner_id == 0)
        return;
    load_art();
    EmblemImages& emblems = EmblemImages::get();
    emblems.load();
    // Brings the colour into 0 to 7, so 10 becomes 2. A symbol above 16 falls back to 0.
    const auto colour = static_cast<uint8_t>(owner_colour >= 8 ? owner_colour & 7 : owner_colour);
    const uint8_t symbol = owner_symbol > 16 ? 0 : owner_symbol;
    emblems.draw(P(siege_clamp16(position.x() + crest_offset.x()), siege_clamp16(position.y() + crest_offset.y())),
                 symbol, colour, SIEGE_LARGE_EMBLEM, 1.0f, 1.0f);
}

}  // namespace pq

#pragma once

#include "app/core/point.h"
#include "app/core/singleton.h"
#include "render/animation.h"
#include "render/text.h"
#include "render/texture.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace pq {

// A shop a player left standing on the map: the employee figure of the
// merchant's cash item and a balloon with the shop's title.
struct MerchantShop {
    int32_t room_id = 0;  // what a click sends to enter the shop room
    int32_t item_id = 0;
    Point<int16_t> position;  // the employee's feet, in map pixels
    std::string owner;
    std::string title;
    int8_t skin = 0;  // balloon style 0..6
    Animation employee;
    // The balloon's line, laid out once at the spawn so drawing allocates
    // nothing.
    Text line{Text::REGULAR_11, Text::CENTER, Text::BLACK, "", 0, true};
};

// The hired merchants of the current map by the server's key, drawn after
// the map in one pass in key order. Not a map-object container: shops have
// no physics and no layer.
class HiredMerchants : public Singleton<HiredMerchants> {
public:
    static constexpr std::size_t STYLE_COUNT = 7;
    static constexpr std::size_t TITLE_LIMIT = 14;  // bytes shown in the balloon

    // Adds the shop or replaces it whole.
    void spawn(int32_t key, int32_t room_id, int32_t item_id, Point<int16_t> position, const std::string& owner,
               const std::string& title, int8_t skin);
    void remove(int32_t key) { shops_.erase(key); }
    void clear() { shops_.clear(); }
    // One step of every employee.
    void update();
    // view: the camera's offset.
    void draw(Point<int16_t> view, float alpha);
    // The room id of the first shop in key order whose box (56 x 85 px over
    // the feet) holds the map point; null when none.
    const int32_t* find(Point<int16_t> point) const;

    const std::map<int32_t, MerchantShop>& get_shops() const { return shops_; }
    // The balloon line: the title, or the owner without one, cut to 14
    // bytes at a character boundary.
    static std::string shown_line(const MerchantShop& shop);
    // Forgets the balloon art (for tests that replace the archives).
    void reset_art() { art_loaded_ = false; }

private:
    friend class Singleton<HiredMerchants>;
    HiredMerchants() = default;

    void load_art();

    std::map<int32_t, MerchantShop> shops_;
    bool art_loaded_ = false;
    std::array<Texture, STYLE_COUNT> balloons_;
};

}  // namespace pq

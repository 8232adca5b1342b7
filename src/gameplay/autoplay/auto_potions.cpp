#include <cstdint>
#include <string>
#include <unordered_map>

#include "character/player/player.h"
#include "data/nx/nx_files.h"
#include "features/flask/flask_state.h"
#include "gameplay/autoplay/auto_play.h"
#include "gameplay/stage/stage.h"

namespace pq {

namespace {

constexpr int32_t AUTO_POTION_FIRST = 2000000;
constexpr int32_t AUTO_POTION_LAST = 2009999;

// What an item's "spec" restores, as bits; kept per item id because the
// check walks the whole USE tab while a stat stays low.
constexpr uint8_t RESTORES_HP = 1;
constexpr uint8_t RESTORES_MP = 2;

std::unordered_map<int32_t, uint8_t>& restores_cache() {
    static std::unordered_map<int32_t, uint8_t> cache;
    return cache;
}

// Any value above 0 counts; a negative, textual or huge one only decides
// that (the number is read in 64 bits, text reads as 0).
bool potion_spec_positive(const NxNode& spec, const char* name) {
    return spec[name].get_integer(0) > 0;
}

uint8_t read_potion_restores(int32_t item_id) {
    const std::string padded = "0" + std::to_string(item_id);
    const NxNode spec = nx_item["Consume"][padded.substr(0, 4) + ".img"][padded]["spec"];
    if (!spec.exists())
        return 0;
    uint8_t bits = 0;
    if (potion_spec_positive(spec, "hp") || potion_spec_positive(spec, "hpR"))
        bits |= RESTORES_HP;
    if (potion_spec_positive(spec, "mp") || potion_spec_positive(spec, "mpR"))
        bits |= RESTORES_MP;
    return bits;
}

}  // namespace

bool consume_restores(int32_t item_id, bool hp) {
    auto& cache = restores_cache();
    auto it = cache.find(item_id);
    if (it == cache.end())
        it = cache.emplace(item_id, read_potion_restores(item_id)).first;
    return (it->second & (hp ? RESTORES_HP : RESTORES_MP)) != 0;
}

void reset_consume_restores() {
    restores_cache().clear();
}

void AutoPlay::check_potions() {
    const CharStats& stats = Stage::get().get_player().get_stats();
    const auto hp = static_cast<float>(stats.get_stat(BasicStat::HP));
    const auto mp = static_cast<float>(stats.get_stat(BasicStat::MP));
    const auto max_hp = static_cast<float>(stats.get_total(EquipStat::MAXHP));
    const auto max_mp = static_cast<float>(stats.get_total(EquipStat::MAXMP));
    // An HP attempt, even a refused one, leaves MP to the next check.
    if (max_hp > 0 && hp_threshold() * max_hp / 100.0 > hp && use_potion(true))
        return;
    if (max_mp > 0 && mp_threshold() * max_mp / 100.0 > mp)
        use_potion(false);
}

bool AutoPlay::use_potion(bool hp) {
    Player& player = Stage::get().get_player();
    const Inventory& inventory = player.get_inventory();
    int32_t item = 0;
    const int32_t flask = hp ? HP_FLASK_ID : MP_FLASK_ID;
    if (flask_amount(!hp) >= 1 && inventory.find_item(InventoryType::USE, flask) > 0) {
        item = flask;
    } else {
        // The tab in slot order; an empty flask is tried here like any
        // potion, by its own data.
        const int32_t last = inventory.get_slotmax(InventoryType::USE);
        for (const auto& [slot, entry] : inventory.get_tab(InventoryType::USE)) {
            if (slot < 1)
                continue;
            if (slot > last)
                break;
            const int32_t id = inventory.get_item_id(InventoryType::USE, slot);
            if (id >= AUTO_POTION_FIRST && id <= AUTO_POTION_LAST && consume_restores(id, hp)) {
                item = id;
                break;
            }
        }
        if (item == 0)
            return false;
    }
    if (player.use_item(item))
        potion_cooldown = POTION_COOLDOWN_STEPS;
    return true;
}

}  // namespace pq

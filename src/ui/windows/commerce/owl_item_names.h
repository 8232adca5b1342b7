#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pq {

// One item name the owl search can offer, with the item's id. Category
// names carry id 0.
struct OwlNameEntry {
    std::string name;
    int32_t id = 0;

    bool operator==(const OwlNameEntry& other) const { return name == other.name && id == other.id; }
};

// Every named item of String.nx, names lower-cased: the use, setup, cash,
// pet and etc items, then the equipment folder by folder. Built on first use
// and kept; nodes whose names are not item ids are left out.
const std::vector<OwlNameEntry>& owl_name_index();

// The equipment folders of String.nx in node order, then "Use", "Setup",
// "Etc", "Cash" and "Pet". Built on first use and kept.
const std::vector<std::string>& owl_category_names();

// The named items of one category, names as written, at most
// OWL_CATEGORY_LIMIT of them in node order.
inline constexpr size_t OWL_CATEGORY_LIMIT = 260;
std::vector<OwlNameEntry> owl_category_items(const std::string& category);

// Forgets the built name index and category names, for tests that mount
// other archives.
void reset_owl_names();

// An item node's name read as a decimal id: 0 when it is not a run of
// digits or does not fit 32 bits.
int32_t owl_item_id_of(std::string_view name);

// The text with its ASCII letters lower-cased, byte by byte.
std::string owl_lower(std::string_view text);

}  // namespace pq

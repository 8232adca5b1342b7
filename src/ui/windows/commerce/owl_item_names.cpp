/*
 * Turns the item nodes of String.nx into names and ids for the owl search. The lower-cased index
 * and the category list are each built in a local vector on first request, then moved into one
 * shared cache, while a category's items are read afresh on every call. Both item paths run
 * through add_named_items, which drops nodes without an item id or a name.
 */
#include "ui/windows/commerce/owl_item_names.h"

#include "data/nx/nx_files.h"

#include <charconv>
#include <optional>

namespace pq {

namespace {

// An empty optional means not built yet, so a list that came out empty is still kept and not built
// again.
struct OwlNames {
    std::optional<std::vector<OwlNameEntry>> index;
    std::optional<std::vector<std::string>> categories;
};

OwlNames& owl_names() {
    static OwlNames names;
    return names;
}

NxNode equipment_folders() {
    return nx_string["Eqp.img"]["Eqp"];
}

// Appends the named items under one String.nx node; lower-cased for the index.
void add_named_items(NxNode folder, bool lower, std::vector<OwlNameEntry>& out, size_t limit) {
    for (NxNode item : folder) {
        // Skipped nodes do not count towards the limit, since only the entries already in out are
        // measured.
        if (out.size() >= limit)
            return;
        const int32_t id = owl_item_id_of(item.name());
        if (id == 0)
            continue;
        std::string name = item["name"].get_string();
        if (name.empty())
            continue;
        out.push_back({lower ? owl_lower(name) : std::move(name), id});
    }
}

NxNode category_node(const std::string& category) {
    if (category == "Use")
        return nx_string["Consume.img"];
    if (category == "Setup")
        return nx_string["Ins.img"];
    if (category == "Etc")
        return nx_string["Etc.img"]["Etc"];
    if (category == "Cash")
        return nx_string["Cash.img"];
    if (category == "Pet")
        return nx_string["Pet.img"];
    // Any other category is looked up as an equipment folder, under the same node names that
    // owl_category_names lists.
    return equipment_folders()[category];
}

}  // namespace

int32_t owl_item_id_of(std::string_view name) {
    if (name.empty())
        return 0;
    // The digit check comes first because from_chars alone would accept a leading minus sign.
    for (const char c : name)
        if (c < '0' || c > '9')
            return 0;
    int32_t id = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    // "2147483648" is all digits but overflows int32_t, so it ends here as 0; "01302000" passes
    // and gives 1302000.
    if (error != std::errc() || end != name.data() + name.size())
        return 0;
    return id;
}

std::string owl_lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

const std::vector<OwlNameEntry>& owl_name_index() {
    OwlNames& names = owl_names();
    if (!names.index) {
        std::vector<OwlNameEntry> index;
        const size_t no_limit = index.max_size();
        for (NxNode folder : {nx_string["Consume.img"], nx_string["Ins.img"], nx_string["Cash.img"],
                              nx_string["Pet.img"], nx_string["Etc.img"]["Etc"]})
            add_named_items(folder, true, index, no_limit);
        for (NxNode folder : equipment_folders())
            add_named_items(folder, true, index, no_limit);
        names.index = std::move(index);
    }
    return *names.index;
}

const std::vector<std::string>& owl_category_names() {
    OwlNames& names = owl_names();
    if (!names.categories) {
        std::vector<std::string> categories;
        for (NxNode folder : equipment_folders())
            categories.push_back(folder.name());
        for (const char* fixed : {"Use", "Setup", "Etc", "Cash", "Pet"})
            categories.emplace_back(fixed);
        names.categories = std::move(categories);
    }
    return *names.categories;
}

std::vector<OwlNameEntry> owl_category_items(const std::string& category) {
    std::vector<OwlNameEntry> items;
    add_named_items(category_node(category), false, items, OWL_CATEGORY_LIMIT);
    return items;
}

void reset_owl_names() {
    // References handed out earlier by owl_name_index and owl_category_names are invalid after
    // this.
    owl_names() = OwlNames();
}

}  // namespace pq

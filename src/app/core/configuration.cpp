/*
 * Keeps settings as text entries keyed by their C++ type and moves them between memory, a "key =
 * value" file and a password store. Construction registers the types in RegisteredSettings and
 * then loads: defaults first, file values over them, the password last. The number getters parse
 * the stored text on each call, so bad text yields a number rather than an error. Saving writes
 * the file first and turns to the password store only once that has worked.
 */
#include "app/core/configuration.h"

#include "app/core/file_replace.h"
#include "app/core/settings.h"
#include "platform/credential_store.h"
#include "platform/text_line_end.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

namespace pq {

// Reads a decimal integer after optional white space and one sign, and ignores what follows the
// digits: " -12px" gives -12. Text with no digits, or a number outside int32_t, gives the
// fallback.
int32_t parse_int_or(std::string_view text, int32_t fallback) {
    size_t i = 0;
    auto is_space = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    };
    while (i < text.size() && is_space(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // The magnitude of the most negative value; anything above is out of range.
    constexpr int64_t limit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    int64_t magnitude = 0;
    bool any_digit = false;
    bool overflow = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        any_digit = true;
        // Once past the limit the magnitude is frozen, so a long run of digits cannot overflow
        // int64_t.
        if (!overflow) {
            magnitude = magnitude * 10 + (text[i] - '0');
            if (magnitude > limit)
                overflow = true;
        }
        ++i;
    }
    if (!any_digit || overflow)
        return fallback;
    int64_t value = negative ? -magnitude : magnitude;
    // Catches +2147483648: the limit lets that magnitude through because -2147483648 is valid.
    if (value > std::numeric_limits<int32_t>::max() || value < std::numeric_limits<int32_t>::min())
        return fallback;
    return static_cast<int32_t>(value);
}

namespace {

int64_t clamp_to(int64_t v, int64_t lo, int64_t hi) {
    return std::clamp(v, lo, hi);
}

bool has_line_break(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace

SettingEntry::SettingEntry(std::string name, std::string value)
    : name_(std::move(name)), value_(std::move(value)) {}

bool SettingEntry::get_bool() const {
    return value_ == "true";
}

// Clamps instead of wrapping: "300" gives 255 and "-5" gives 0. A number too big for int32_t, such
// as "3000000000", takes the fallback 0.
uint8_t SettingEntry::get_byte() const {
    return static_cast<uint8_t>(clamp_to(parse_int_or(value_, 0), 0, 255));
}

uint8_t SettingEntry::get_percent() const {
    return std::min<uint8_t>(get_byte(), 100);
}

uint16_t SettingEntry::get_short() const {
    return static_cast<uint16_t>(clamp_to(parse_int_or(value_, 0), 0, 65535));
}

// Reads the form set_point writes. In "(3,-4)" the comma is at 2 and the closing parenthesis at 5,
// so x comes from "3" and y from "-4".
Point<int16_t> SettingEntry::get_point() const {
    const std::string& v = value_;
    const size_t comma = v.find(',');
    std::string_view whole(v);

    std::string_view x_text;
    // substr(1) drops the opening parenthesis, but would throw on an empty string.
    if (!v.empty()) {
        if (comma == std::string::npos || comma == 0)
            x_text = whole.substr(1);
        else
            x_text = whole.substr(1, comma - 1);
    }

    std::string_view y_text;
    const size_t paren = v.find(')');
    if (comma != std::string::npos) {
        if (paren != std::string::npos && paren > comma)
            y_text = whole.substr(comma + 1, paren - comma - 1);
        else
            y_text = whole.substr(comma + 1);
    } else {
        // With no comma, "(12)" gives x = 12, as parsing stops at the parenthesis, and y = 0, as
        // "(12" does not start with a digit.
        y_text = paren == std::string::npos ? whole : whole.substr(0, paren);
    }

    auto coordinate = [](std::string_view text) {
        return static_cast<int16_t>(clamp_to(parse_int_or(text, 0), std::numeric_limits<int16_t>::min(),
                                             std::numeric_limits<int16_t>::max()));
    };
    return {coordinate(x_text), coordinate(y_text)};
}

void SettingEntry::set_bool(bool b) {
    value_ = b ? "true" : "false";
}

void SettingEntry::set_byte(uint8_t b) {
    value_ = std::to_string(b);
}

void SettingEntry::set_short(uint16_t s) {
    value_ = std::to_string(s);
}

void SettingEntry::set_point(Point<int16_t> p) {
    value_ = "(" + std::to_string(p.x()) + "," + std::to_string(p.y()) + ")";
}

// A line break would split the entry over two lines of the file, so such text is refused and the
// old value stays.
bool SettingEntry::set_string(std::string text) {
    if (has_line_break(text))
        return false;
    value_ = std::move(text);
    return true;
}

namespace {

class PlatformPasswordStore : public PasswordStore {
public:
    bool read(std::string& password) override { return platform::read_saved_password(password); }
    bool write(const std::string& password) override { return platform::write_saved_password(password); }
};

}  // namespace

// load relies on both earlier steps: it looks up entries with at, which throws for an unregistered
// type, and it reads from the password store.
Configuration::Configuration() : password_store_(std::make_unique<PlatformPasswordStore>()) {
    register_all();
    load();
}

Configuration::~Configuration() = default;

template <typename T>
void Configuration::add() {
    const std::type_index type(typeid(T));
    // Stores a function that makes the default, which load calls for each reset. SettingEntry(T())
    // copies only the base part of T.
    registrations_.push_back({type, [] { return SettingEntry(T()); }});
    // Each entry is deleted as the type it was made as.
    settings_.insert_or_assign(type, EntryPtr(new T(), [](SettingEntry* e) { delete static_cast<T*>(e); }));
}

template <typename T>
SettingEntry& Configuration::own_entry() {
    return *settings_.at(std::type_index(typeid(T)));
}

void Configuration::register_all() {
    // Expands the typed list of settings into one registration each.
    [this]<typename... Ts>(SettingList<Ts...>) { (add<Ts>(), ...); }(RegisteredSettings{});
}

// The constructor has already loaded through the platform store, so a store set here is first read
// at the next load. Null brings the platform store back.
void Configuration::set_password_store(std::unique_ptr<PasswordStore> store) {
    password_store_ = store ? std::move(store) : std::make_unique<PlatformPasswordStore>();
}

void Configuration::set_machine_ids(const std::string& machine_id, const std::string& serial) {
    machine_serial_ = serial;
    std::string reversed;
    // Takes the serial in pairs from the end and keeps the order inside each pair: "A1B2C3"
    // becomes "C3B2A1".
    for (size_t pair = serial.size() / 2; pair > 0; --pair)
        reversed += serial.substr((pair - 1) * 2, 2);
    combined_id_ = machine_id + "_" + reversed;
}

void Configuration::load() {
    // Resetting first means that a setting absent from the file ends at its default, not at a
    // value from before a reload.
    for (const Registration& reg : registrations_)
        *settings_.at(reg.type) = reg.make_default();

    std::ifstream file(file_name_, std::ios::binary);
    if (file) {
        std::unordered_map<std::string, std::string> found;
        std::string line;
        while (std::getline(file, line)) {
            // Lines written on Windows end in CR LF; they read like LF lines.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (line.empty())
                continue;
            const size_t eq = line.find('=');
            // Skips lines without a value: "Width = " has its = at 6 and a length of 8, so 6 + 2
            // reaches the end and the default stays.
            if (eq == std::string::npos || eq + 2 >= line.size())
                continue;
            // Cuts one character on each side of the = without looking at it: "Width = 800" gives
            // "Width" and "800".
            std::string key = eq == 0 ? line : line.substr(0, eq - 1);
            std::string value = line.substr(eq + 2);
            // A stray CR inside a value would become a line break on save.
            if (has_line_break(value))
                continue;
            // emplace leaves an existing key alone, so the first of two lines with the same key
            // counts.
            found.emplace(std::move(key), std::move(value));
        }
        for (auto& [type, entry] : settings_) {
            auto it = found.find(entry->get_name());
            if (it != found.end())
                entry->set_string(it->second);
        }
    }

    // A password is kept only while the login is remembered: otherwise
    // neither the store's nor a line of an old file is taken, and the next
    // save empties the store.
    SettingEntry& saved_password = own_entry<DefaultPassword>();
    std::string password;
    if (!own_entry<SaveLogin>().get_bool())
        saved_password.set_string("");
    else if (password_store_->read(password) && !password.empty())
        saved_password.set_string(password);
}

bool Configuration::save() {
    // Every line, the last included, ends the way the system's text files do.
    const std::string eol = platform::text_line_end();
    std::ostringstream out;
    std::vector<const SettingEntry*> entries;
    entries.reserve(settings_.size());
    for (const auto& [type, entry] : settings_)
        entries.push_back(entry.get());

    auto find_key = [&](std::string_view key) -> const SettingEntry* {
        for (const SettingEntry* e : entries)
            if (e->get_name() == key)
                return e;
        return nullptr;
    };
    const std::string password_key = DefaultPassword().get_name();

    std::vector<std::string> written;
    for (const SettingSection& section : fixed_setting_sections()) {
        out << "# " << section.name << eol;
        for (const char* key : section.keys) {
            const SettingEntry* e = find_key(key);
            if (!e)
                continue;
            // The password never goes into the file; the store keeps it.
            out << e->get_name() << " = " << (e->get_name() == password_key ? "" : e->get_string()) << eol;
            written.push_back(e->get_name());
        }
        out << eol;
    }

    std::vector<const SettingEntry*> positions;
    std::vector<const SettingEntry*> others;
    for (const SettingEntry* e : entries) {
        if (std::find(written.begin(), written.end(), e->get_name()) != written.end())
            continue;
        (e->get_name().rfind("Pos", 0) == 0 ? positions : others).push_back(e);
    }
    // The entries arrive in the order of settings_, which is keyed by type; sorting by name makes
    // the order in the file depend on the names alone.
    auto by_key = [](const SettingEntry* a, const SettingEntry* b) { return a->get_name() < b->get_name(); };
    std::sort(positions.begin(), positions.end(), by_key);
    std::sort(others.begin(), others.end(), by_key);

    if (!others.empty()) {
        out << "# Other" << eol;
        for (const SettingEntry* e : others)
            out << e->get_name() << " = " << e->get_string() << eol;
        out << eol;
    }
    if (!positions.empty()) {
        out << "# Window Positions" << eol;
        for (const SettingEntry* e : positions)
            out << e->get_name() << " = " << e->get_string() << eol;
    }

    // A true result means failure: returning here leaves the password in memory and the store
    // untouched.
    if (replace_file(file_name_, out.str()))
        return false;

    // The store keeps a password only while the login is remembered; once it
    // is not, the password is dropped here too, so remembering again later
    // cannot bring back one the user meant to forget.
    SettingEntry& saved_password = own_entry<DefaultPassword>();
    if (!own_entry<SaveLogin>().get_bool())
        saved_password.set_string("");
    password_store_->write(saved_password.get_string());
    return true;
}

}  // namespace pq

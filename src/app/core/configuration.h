#pragma once

#include "app/core/point.h"
#include "app/core/singleton.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace pq {

// Decimal conversion with a fallback: leading white space and one sign are
// allowed, reading stops at the first non-digit. No digit at all, or a value
// outside the signed 32-bit range, gives the fallback.
int32_t parse_int_or(std::string_view text, int32_t fallback);

// One setting: its key in the Settings file and its current value as text.
// Nothing typed is cached; every read parses the text again.
class SettingEntry {
public:
    SettingEntry(std::string name, std::string value);

    const std::string& get_name() const { return name_; }

    // True exactly for the text "true".
    bool get_bool() const;
    // The decimal value clamped to 0..255 (0 when the text is no number).
    uint8_t get_byte() const;
    // A percentage setting (volumes, sliders): the byte value capped at 100.
    uint8_t get_percent() const;
    // The decimal value clamped to 0..65535 (0 when the text is no number).
    uint16_t get_short() const;
    // "(x, y)" with or without the blank; each coordinate clamped to int16.
    Point<int16_t> get_point() const;
    std::string get_string() const { return value_; }

    void set_bool(bool b);
    void set_byte(uint8_t b);
    void set_short(uint16_t s);
    void set_point(Point<int16_t> p);
    // Refuses (returns false, keeps the old value) a text holding a line
    // break: one setting must stay one line of the file.
    bool set_string(std::string text);

private:
    std::string name_;
    std::string value_;
};

// Where the saved login password lives instead of the Settings file.
// The default store is the platform's; tests install their own.
class PasswordStore {
public:
    virtual ~PasswordStore() = default;
    // False when the store is unavailable or holds no password.
    virtual bool read(std::string& password) = 0;
    // An empty password removes the saved one. False on failure.
    virtual bool write(const std::string& password) = 0;
};

// The user's settings (read from the "Settings" file when the instance is
// created) and a few values that live for one run only.
class Configuration : public Singleton<Configuration> {
public:
    Configuration();
    ~Configuration() override;

    using Singleton<Configuration>::get;

    // The entry registered for the setting type T. An unregistered type gets
    // a process-wide fallback entry that is never loaded or saved.
    template <typename T>
    static T& get() {
        Configuration& config = Singleton<Configuration>::get();
        auto it = config.settings_.find(std::type_index(typeid(T)));
        if (it != config.settings_.end())
            return static_cast<T&>(*it->second);
        static T fallback;
        return fallback;
    }

    // Resets every setting to its default, then reads the Settings file
    // (LF or CR LF line ends). Runs once at construction; tests call it again
    // after changing the file. A password (from the password store, else an
    // old file's line) is taken only while SaveLogin is true.
    void load();
    // Writes every registered setting to the Settings file through a
    // temporary file, so a failed write leaves the old file intact, with the
    // system's text line ends. Returns false when nothing could be written.
    // The password goes to the password store while SaveLogin is true; with
    // it false the store is emptied.
    bool save();

    // Replaces the password store (nullptr restores the platform's).
    void set_password_store(std::unique_ptr<PasswordStore> store);

    std::string get_title() const { return title_; }
    std::string get_version() const { return version_; }
    std::string get_login_music() const { return login_music_; }
    const std::string& get_file_name() const { return file_name_; }

    bool get_shop_check() const { return shop_check_; }
    void set_shop_check(bool b) { shop_check_ = b; }
    bool get_rank_pending() const { return rank_pending_; }
    void set_rank_pending(bool b) { rank_pending_ = b; }

    // Keeps the serial and builds the combined text: the machine id, "_",
    // then the serial's four character pairs in reverse order.
    void set_machine_ids(const std::string& machine_id, const std::string& serial);
    void set_dashed_id(const std::string& dashed) { dashed_id_ = dashed; }
    std::string get_dashed_id() const { return dashed_id_; }
    std::string get_combined_id() const { return combined_id_; }
    std::string get_machine_serial() const { return machine_serial_; }

    void set_desktop_width(uint16_t w) { desktop_width_ = w; }
    void set_desktop_height(uint16_t h) { desktop_height_ = h; }
    uint16_t get_desktop_width() const { return desktop_width_; }
    uint16_t get_desktop_height() const { return desktop_height_; }

    uint8_t get_world() const { return world_; }
    void set_world(uint8_t w) { world_ = w; }
    uint8_t get_channel() const { return channel_; }
    void set_channel(uint8_t c) { channel_ = c; }
    bool get_account_flag() const { return account_flag_; }
    void set_account_flag(bool f) { account_flag_ = f; }

    // Item ids of the potions drunk automatically; 0 = none.
    int32_t auto_hp_potion = 0;
    int32_t auto_mp_potion = 0;

private:
    struct Registration {
        std::type_index type;
        // A plain function pointer: a std::function here would instantiate
        // its type-erasure machinery once per setting type, well over a
        // hundred times.
        SettingEntry (*make_default)();
    };

    template <typename T>
    void add();
    void register_all();
    // The registered entry of T, found without get(): load() also runs while
    // the instance is still being built, when get() must not be called.
    template <typename T>
    SettingEntry& own_entry();

    const std::string file_name_ = "Settings";
    const std::string title_ = "Brackenholme";
    const std::string version_ = "0.1";
    const std::string login_music_ = "BgmUI.img/Title";
    bool shop_check_ = false;
    bool rank_pending_ = true;
    std::string dashed_id_;
    std::string combined_id_;
    uint16_t desktop_width_ = 0;
    uint16_t desktop_height_ = 0;
    std::string machine_serial_;
    uint8_t world_ = 0;
    uint8_t channel_ = 0;
    bool account_flag_ = false;

    using EntryPtr = std::unique_ptr<SettingEntry, void (*)(SettingEntry*)>;
    std::unordered_map<std::type_index, EntryPtr> settings_;
    std::vector<Registration> registrations_;
    std::unique_ptr<PasswordStore> password_store_;
};

}  // namespace pq

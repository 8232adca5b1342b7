#include "platform/machine_id.h"

#include <gtest/gtest.h>

#include <string>

#include <windows.h>

namespace pq::platform {
namespace {

// A key of its own under HKEY_LOCAL_MACHINE (64-bit view) whose MachineGuid
// value each case sets as it needs; removed again afterwards.
class MachineIdWin : public ::testing::Test {
protected:
    static constexpr const char* key_path = "SOFTWARE\\BrackenholmeTests\\MachineId";

    void SetUp() override {
        remove_key();
        ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, key_path, 0, nullptr, 0, KEY_ALL_ACCESS | KEY_WOW64_64KEY,
                                  nullptr, &key_, nullptr),
                  ERROR_SUCCESS);
        DWORD serial = 0;
        ASSERT_TRUE(GetVolumeInformationA("C:\\", nullptr, 0, &serial, nullptr, nullptr, nullptr, 0));
        // The serial as the system gives it, a DWORD, in unsigned decimal.
        volume_text_ = "vol:" + std::to_string(static_cast<unsigned long>(serial));
    }
    void TearDown() override {
        if (key_)
            RegCloseKey(key_);
        remove_key();
    }
    static void remove_key() {
        RegDeleteKeyExA(HKEY_LOCAL_MACHINE, key_path, KEY_WOW64_64KEY, 0);
        RegDeleteKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\BrackenholmeTests", KEY_WOW64_64KEY, 0);
    }

    void set_value(DWORD type, const void* data, DWORD size) {
        ASSERT_EQ(RegSetValueExA(key_, "MachineGuid", 0, type, static_cast<const BYTE*>(data), size), ERROR_SUCCESS);
    }
    void set_text(const std::string& text) {
        set_value(REG_SZ, text.c_str(), static_cast<DWORD>(text.size() + 1));
    }

    HKEY key_ = nullptr;
    std::string volume_text_;
};

TEST_F(MachineIdWin, TakesTheRegistryValueExactlyAsStored) {
    struct Case {
        std::string value;
    } cases[] = {
        {"4c4c4544-0037-3010-8052-b4c04f4b4d32"},
        {"4C4C4544-0037-3010-8052-B4C04F4B4D32"},  // no case change
        {"  spaced  "},                             // no trimming
        {std::string(max_machine_id_length, 'g')},  // the longest that fits the buffer
    };
    for (const Case& c : cases) {
        set_text(c.value);
        EXPECT_EQ(machine_id_base_text_from(key_path, "C:\\"), c.value);
    }
}

TEST_F(MachineIdWin, AnUnusableValueFallsThroughToTheVolumeSerial) {
    ASSERT_EQ(volume_text_.rfind("vol:", 0), 0u);
    // No value at all.
    EXPECT_EQ(machine_id_base_text_from(key_path, "C:\\"), volume_text_);
    // Empty, too long for the buffer, or not a string value.
    set_text("");
    EXPECT_EQ(machine_id_base_text_from(key_path, "C:\\"), volume_text_);
    set_text(std::string(max_machine_id_length + 1, 'g'));
    EXPECT_EQ(machine_id_base_text_from(key_path, "C:\\"), volume_text_);
    const DWORD number = 1234;
    set_value(REG_DWORD, &number, sizeof number);
    EXPECT_EQ(machine_id_base_text_from(key_path, "C:\\"), volume_text_);
    const char multi[] = "one\0two\0";
    set_value(REG_MULTI_SZ, multi, sizeof multi);
    EXPECT_EQ(machine_id_base_text_from(key_path, "C:\\"), volume_text_);
    // No such key.
    EXPECT_EQ(machine_id_base_text_from("SOFTWARE\\BrackenholmeTests\\Missing", "C:\\"), volume_text_);
}

TEST_F(MachineIdWin, NoVolumeLeavesTheFixedText) {
    EXPECT_EQ(machine_id_base_text_from(key_path, "Q:\\no\\such\\volume\\"), "unknown-pc");
    EXPECT_EQ(machine_id_base_text_from(nullptr, nullptr), "unknown-pc");
}

TEST_F(MachineIdWin, VolumeSerialReadsAsAnUnsignedNumber) {
    struct Case {
        uint32_t serial;
        const char* text;
    } cases[] = {{0, "vol:0"}, {1, "vol:1"}, {0x80000000u, "vol:2147483648"}, {0xFFFFFFFFu, "vol:4294967295"}};
    for (const Case& c : cases)
        EXPECT_EQ(volume_base_text(c.serial), c.text);
}

TEST_F(MachineIdWin, TheMachineGivesItsRegistryGuid) {
    char guid[128] = {};
    DWORD size = sizeof guid;
    const bool has_guid = RegGetValueA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Cryptography", "MachineGuid",
                                       RRF_RT_REG_SZ | RRF_SUBKEY_WOW6464KEY, nullptr, guid, &size) == ERROR_SUCCESS &&
                          guid[0] != '\0';
    EXPECT_EQ(machine_id_base_text(), has_guid ? std::string(guid) : volume_text_);
}

}  // namespace
}  // namespace pq::platform

#include "app/machine_identity.h"

#include "app/core/configuration.h"

#include <gtest/gtest.h>

#include <string>

namespace pq {
namespace {

TEST(MachineIdentity, FormsForFixedBaseTexts) {
    struct Case {
        const char* base;
        const char* machine_id;
        const char* dashed;
        const char* serial;
        const char* combined;
    } cases[] = {
        {"unknown-pc", "AFA54DA62FC9", "AF-A5-4D-A6-2F-C9", "4D95E2AB", "AFA54DA62FC9_ABE2954D"},
        {"vol:0", "DCECD0D5CAFC", "DC-EC-D0-D5-CA-FC", "E95B8B5A", "DCECD0D5CAFC_5A8B5BE9"},
        // The same GUID in another case is another machine: nothing is normalised.
        {"3f2504e0-4f89-11d3-9a0c-0305e82c3301", "5277CB1979B4", "52-77-CB-19-79-B4", "EBFC0B06",
         "5277CB1979B4_060BFCEB"},
        {"3F2504E0-4F89-11D3-9A0C-0305E82C3301", "15B7FAB86A34", "15-B7-FA-B8-6A-34", "E75D1046",
         "15B7FAB86A34_46105DE7"},
    };
    for (const Case& c : cases) {
        MachineIdentity id = machine_identity_from(c.base);
        EXPECT_EQ(id.machine_id, c.machine_id) << c.base;
        EXPECT_EQ(id.dashed_id, c.dashed) << c.base;
        EXPECT_EQ(id.machine_serial, c.serial) << c.base;
        EXPECT_EQ(id.combined_id, c.combined) << c.base;
    }
}

TEST(MachineIdentity, FnvMatchesTheReferenceValues) {
    EXPECT_EQ(fnv1a_64("", ""), 0xcbf29ce484222325ull);
    EXPECT_EQ(fnv1a_64("", "a"), 0xaf63dc4c8601ec8cull);
    EXPECT_EQ(fnv1a_64("foo", "bar"), fnv1a_64("", "foobar"));
    // Bytes above 127 are hashed as unsigned values.
    EXPECT_EQ(fnv1a_64("", "\xff"), (0xcbf29ce484222325ull ^ 0xffull) * 0x100000001b3ull);
}

TEST(MachineIdentity, FormsKeepTheirLengthsAndLeadingZeros) {
    bool saw_leading_zero = false;
    for (int i = 0; i < 2000; ++i) {
        MachineIdentity id = machine_identity_from("base-" + std::to_string(i));
        ASSERT_EQ(id.machine_id.size(), 12u);
        ASSERT_EQ(id.dashed_id.size(), 17u);
        ASSERT_EQ(id.machine_serial.size(), 8u);
        ASSERT_EQ(id.combined_id.size(), 21u);
        ASSERT_EQ(id.machine_id.find_first_not_of("0123456789ABCDEF"), std::string::npos);
        ASSERT_EQ(id.machine_serial.find_first_not_of("0123456789ABCDEF"), std::string::npos);
        saw_leading_zero |= id.machine_id[0] == '0' || id.machine_serial[0] == '0';
    }
    EXPECT_TRUE(saw_leading_zero);
}

TEST(MachineIdentity, ComputedOnceIntoConfiguration) {
    compute_machine_identity();
    const Configuration& config = Configuration::get();
    EXPECT_EQ(config.get_dashed_id().size(), 17u);
    EXPECT_EQ(config.get_machine_serial().size(), 8u);
    EXPECT_EQ(config.get_combined_id().size(), 21u);
    const std::string first = config.get_combined_id();
    compute_machine_identity();
    EXPECT_EQ(config.get_combined_id(), first);  // the same machine gives the same texts
}

}  // namespace
}  // namespace pq

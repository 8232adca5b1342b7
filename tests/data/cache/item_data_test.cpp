/*
 * Checks item records: which archive path an id leads to, which fields are read there, and which
 * rules follow from the id alone. Tests that need data write small archives, mount them on the
 * global nodes and then call ItemData::get(). Mounting has to come first, because a record is
 * built on the first request for its id and later archive changes do not reach it. The last tests
 * need no archives, as they call static functions that only do arithmetic on the id.
 */
#include <gtest/gtest.h>

#include "data/cache/item_data.h"
#include "data/nx/nx_files.h"
#include "../../support/records_archives.h"

namespace pq {
namespace {

using test::RecordArchives;

class ItemDataTest : public RecordArchives {};

// An info node with every field that the item record reads.
void fill_info(NxWriter::Node& info, int32_t price) {
    // The two icons differ in width, 4 and 6, so a test can tell which of them a getter returned.
    info["icon"] = NxPixels::pattern(4, 4, 1);
    info["iconRaw"] = NxPixels::pattern(6, 6, 2);
    info["price"] = price;
}

TEST_F(ItemDataTest, IdPrefixesChooseArchivePaths) {
    NxWriter character, item, strings;
    // The node pointers are kept while later rows add more nodes to the same trees, so the writer
    // must not move existing nodes.
    struct Case { int32_t id; const char* category; NxWriter::Node* info; NxWriter::Node* text; };
    auto& eqp = strings.root()["Eqp.img"]["Eqp"];
    // Equipment has an image of its own, named with the id padded to eight digits, while its text
    // key is the plain id. Other items share an image named after the first four padded digits:
    // 2000000 is node 02000000 in 0200.img. Two groups break the pattern: pets have an unpadded
    // image in the Pet folder yet report "Cash", and mounts use the folder "TamingMob" but the
    // text group "Taming".
    const Case cases[] = {
        {1002000, "Cap", &character.root()["Cap"]["01002000.img"]["info"], &eqp["Cap"]["1002000"]},
        {1012000, "Accessory", &character.root()["Accessory"]["01012000.img"]["info"], &eqp["Accessory"]["1012000"]},
        {1122000, "Accessory", &character.root()["Accessory"]["01122000.img"]["info"], &eqp["Accessory"]["1122000"]},
        {1142000, "Accessory", &character.root()["Accessory"]["01142000.img"]["info"], &eqp["Accessory"]["1142000"]},
        {1040000, "Coat", &character.root()["Coat"]["01040000.img"]["info"], &eqp["Coat"]["1040000"]},
        {1050000, "Longcoat", &character.root()["Longcoat"]["01050000.img"]["info"], &eqp["Longcoat"]["1050000"]},
        {1060000, "Pants", &character.root()["Pants"]["01060000.img"]["info"], &eqp["Pants"]["1060000"]},
        {1072000, "Shoes", &character.root()["Shoes"]["01072000.img"]["info"], &eqp["Shoes"]["1072000"]},
        {1082000, "Glove", &character.root()["Glove"]["01082000.img"]["info"], &eqp["Glove"]["1082000"]},
        {1092000, "Shield", &character.root()["Shield"]["01092000.img"]["info"], &eqp["Shield"]["1092000"]},
        {1102000, "Cape", &character.root()["Cape"]["01102000.img"]["info"], &eqp["Cape"]["1102000"]},
        {1112000, "Ring", &character.root()["Ring"]["01112000.img"]["info"], &eqp["Ring"]["1112000"]},
        {1302000, "Weapon", &character.root()["Weapon"]["01302000.img"]["info"], &eqp["Weapon"]["1302000"]},
        {1702000, "Weapon", &character.root()["Weapon"]["01702000.img"]["info"], &eqp["Weapon"]["1702000"]},
        {1812000, "PetEquip", &character.root()["PetEquip"]["01812000.img"]["info"], &eqp["PetEquip"]["1812000"]},
        {1902000, "TamingMob", &character.root()["TamingMob"]["01902000.img"]["info"], &eqp["Taming"]["1902000"]},
        {1912000, "TamingMob", &character.root()["TamingMob"]["01912000.img"]["info"], &eqp["Taming"]["1912000"]},
        {2000000, "Consume", &item.root()["Consume"]["0200.img"]["02000000"]["info"], &strings.root()["Consume.img"]["2000000"]},
        {3010000, "Install", &item.root()["Install"]["0301.img"]["03010000"]["info"], &strings.root()["Ins.img"]["3010000"]},
        {4000000, "Etc", &item.root()["Etc"]["0400.img"]["04000000"]["info"], &strings.root()["Etc.img"]["Etc"]["4000000"]},
        {5000000, "Cash", &item.root()["Pet"]["5000000.img"]["info"], &strings.root()["Pet.img"]["5000000"]},
        {5010000, "Cash", &item.root()["Cash"]["0501.img"]["05010000"]["info"], &strings.root()["Cash.img"]["5010000"]},
    };
    for (const auto& c : cases) {
        // These ids all end in 000, so each price is 7; it differs from the default 0, which makes
        // an unread price visible.
        fill_info(*c.info, c.id % 1000 + 7);
        (*c.text)["name"] = "name of " + std::to_string(c.id);
        (*c.text)["desc"] = "desc of " + std::to_string(c.id);
    }
    mount(character, "Character.nx", nx_character);
    mount(item, "Item.nx", nx_item);
    mount(strings, "String.nx", nx_string);

    for (const auto& c : cases) {
        const ItemData& data = ItemData::get(c.id);
        EXPECT_TRUE(data.is_valid()) << c.id;
        EXPECT_EQ(data.get_category(), c.category) << c.id;
        EXPECT_EQ(data.get_id(), c.id);
        EXPECT_EQ(data.get_price(), c.id % 1000 + 7) << c.id;
        // The texts contain the id, so a text taken from another item's node would not match.
        EXPECT_EQ(data.get_name(), "name of " + std::to_string(c.id));
        EXPECT_EQ(data.get_desc(), "desc of " + std::to_string(c.id));
        EXPECT_TRUE(data.get_icon(false).is_valid()) << c.id;
        // False selects "icon" and true selects "iconRaw".
        EXPECT_EQ(data.get_icon(false).width(), 4) << c.id;
        EXPECT_EQ(data.get_icon(true).width(), 6) << c.id;
    }
}

TEST_F(ItemDataTest, UnknownIdsGiveCachedInvalidRecords) {
    NxWriter character, strings;
    // Text exists but no info node: still invalid, and the texts are not read.
    strings.root()["Consume.img"]["2000099"]["name"] = "ghost";
    // A sub-prefix with no folder: looked up under an empty name.
    character.root()[""]["01150000.img"]["info"]["price"] = 5;
    mount(character, "Character.nx", nx_character);
    mount(strings, "String.nx", nx_string);

    struct Case { int32_t id; const char* category; };
    // The category comes from the id and not from the archive, which is why 2000099 reports
    // "Consume" although its record is invalid.
    const Case cases[] = {{0, ""}, {1150000, ""}, {2000099, "Consume"}, {6000000, ""}, {-1, ""}, {999999, ""}};
    for (const auto& c : cases) {
        const ItemData& data = ItemData::get(c.id);
        EXPECT_FALSE(data.is_valid()) << c.id;
        EXPECT_FALSE(static_cast<bool>(data)) << c.id;
        EXPECT_EQ(data.get_category(), c.category) << c.id;
        EXPECT_EQ(data.get_name(), "") << c.id;
        EXPECT_EQ(data.get_price(), 0) << c.id;
        // An invalid record keeps gender 0, even where gender_of() gives 2, as it does for 0 and
        // 999999.
        EXPECT_EQ(data.get_gender(), 0) << c.id;
        EXPECT_FALSE(data.get_icon(false).is_valid()) << c.id;
        EXPECT_EQ(&ItemData::get(c.id), &data) << c.id;  // cached, not rebuilt
    }
}

TEST_F(ItemDataTest, RecordIsBuiltOnceAndKept) {
    NxWriter item;
    item.root()["Etc"]["0400.img"]["04000123"]["info"]["price"] = 3;
    mount(item, "Item.nx", nx_item);
    // The id must not have been requested earlier, or the counts below would not change.
    EXPECT_FALSE(ItemData::is_cached(4000123));
    // Counts are compared with this starting value, so records already in the cache do not matter.
    const std::size_t before = ItemData::cached_count();
    const ItemData* first = &ItemData::get(4000123);
    EXPECT_TRUE(ItemData::is_cached(4000123));
    EXPECT_EQ(ItemData::cached_count(), before + 1);

    // Even when the archives change, the cached record stays as built.
    NxWriter other;
    other.root()["Etc"]["0400.img"]["04000123"]["info"]["price"] = 99;
    mount(other, "Item2.nx", nx_item);
    // The same address and the old price 3 show that neither the object nor its content was
    // replaced by the second archive.
    EXPECT_EQ(&ItemData::get(4000123), first);
    EXPECT_EQ(ItemData::get(4000123).get_price(), 3);
    EXPECT_EQ(ItemData::cached_count(), before + 1);
}

TEST_F(ItemDataTest, FlagsAreTrueOnlyForNonZeroIntegers) {
    NxWriter item;
    auto& consume = item.root()["Consume"]["0200.img"];
    auto& on = consume["02000001"]["info"];
    on["tradeBlock"] = 1;
    on["only"] = 2;
    // Any non-zero integer sets a flag, negative ones included.
    on["notSale"] = -1;
    on["cash"] = 1;
    // None of these counts as set: "1" is text, 1.0 is a real number and 0 is zero. The cash key
    // is absent, which also means false.
    auto& text = consume["02000002"]["info"];
    text["tradeBlock"] = "1";
    text["only"] = 1.0;
    text["notSale"] = 0;
    mount(item, "Item.nx", nx_item);

    const ItemData& a = ItemData::get(2000001);
    EXPECT_TRUE(a.is_untradable());
    EXPECT_TRUE(a.is_unique());
    EXPECT_TRUE(a.is_unsellable());
    EXPECT_TRUE(a.is_cashitem());
    const ItemData& b = ItemData::get(2000002);
    EXPECT_TRUE(b.is_valid());
    EXPECT_FALSE(b.is_untradable());
    EXPECT_FALSE(b.is_unique());
    EXPECT_FALSE(b.is_unsellable());
    EXPECT_FALSE(b.is_cashitem());
}

TEST_F(ItemDataTest, NumericTextThatDoesNotParseGivesDefault) {
    NxWriter item;
    auto& consume = item.root()["Consume"]["0200.img"];
    consume["02000003"]["info"]["price"] = "cheap";
    // Leading space is skipped and reading stops at the first character that is no digit, so this
    // gives 42. Text without a leading number gives 0, and the record stays valid either way.
    consume["02000004"]["info"]["price"] = " 42x";
    mount(item, "Item.nx", nx_item);
    EXPECT_EQ(ItemData::get(2000003).get_price(), 0);
    EXPECT_TRUE(ItemData::get(2000003).is_valid());
    EXPECT_EQ(ItemData::get(2000004).get_price(), 42);
}

TEST_F(ItemDataTest, FixedTextsReplaceArchiveTexts) {
    NxWriter item, strings;
    for (const char* id : {"02450000", "02022269"}) {
        // Builds the shared image name from the padded id: "02450000" gives "0" + "245" + ".img",
        // so 0245.img.
        item.root()["Consume"][std::string("0") + std::string(id).substr(1, 3) + ".img"][id]["info"]["price"] = 1;
    }
    item.root()["Cash"]["0515.img"]["05150001"]["info"]["price"] = 1;
    // 2022270 gets texts but no info node, unlike the other two, to show that the record's
    // validity is decided first.
    for (const char* id : {"2450000", "2022269", "2022270"}) {
        strings.root()["Consume.img"][id]["name"] = "archive name";
        strings.root()["Consume.img"][id]["desc"] = "archive desc";
    }
    strings.root()["Cash.img"]["5150001"]["name"] = "archive name";
    mount(item, "Item.nx", nx_item);
    mount(strings, "String.nx", nx_string);

    // For this id only the description is fixed and the name still comes from the archive; the
    // next item has both replaced.
    EXPECT_EQ(ItemData::get(2450000).get_name(), "archive name");
    EXPECT_EQ(ItemData::get(2450000).get_desc(),
              "Double-click once: monsters give you +150% EXP from then on, forever. Never used up.");
    EXPECT_EQ(ItemData::get(2022269).get_name(), "PvP Shield");
    EXPECT_EQ(ItemData::get(2022269).get_desc(),
              "Blocks hunter hits for 3 seconds and ends a stun. You can drink it again after 10 seconds. "
              "Monster hits are not blocked. Never used up.");
    EXPECT_EQ(ItemData::get(5150001).get_name(), "Appearance Ticket");
    // Only when the info node exists.
    EXPECT_EQ(ItemData::get(2022270).get_name(), "");
}

TEST_F(ItemDataTest, GeneratedIconsForEquipment) {
    NxWriter character;
    auto& weapons = character.root()["Weapon"];
    // No icon: both icons are made from the default weapon image.
    auto& plain = weapons["01302010.img"];
    plain["info"]["price"] = 1;
    // The source is 40 x 20 while the generated icon is 32 wide, so the width shows that the image
    // was not used as it is.
    plain["default"]["weapon"] = NxPixels::solid(40, 20, 1, 2, 3);
    // No icon and no weapon image: both icons stay empty.
    weapons["01302011.img"]["info"]["price"] = 1;
    // An upright shell replaces both archive icons.
    auto& shell = character.root()["Coat"]["01040010.img"]["info"];
    // Sizes 4 and 6 again differ from 32, so an archive icon left in place would be noticed.
    shell["icon"] = NxPixels::solid(4, 4, 9, 9, 9);
    shell["iconRaw"] = NxPixels::solid(6, 6, 9, 9, 9);
    shell["aiShell"]["upright"]["0"] = NxPixels::solid(10, 30, 5, 5, 5);
    // Use items never get generated icons.
    NxWriter item;
    // This item has a shell but no icon of its own; a generated icon would make the last check
    // fail.
    auto& potion = item.root()["Consume"]["0200.img"]["02000020"];
    potion["info"]["aiShell"]["upright"] = NxPixels::solid(10, 30, 5, 5, 5);
    mount(character, "Character.nx", nx_character);
    mount(item, "Item.nx", nx_item);

    const ItemData& made = ItemData::get(1302010);
    EXPECT_TRUE(made.get_icon(false).is_valid());
    EXPECT_EQ(made.get_icon(false).width(), 32);
    // Equal pixel ids mean that both getters return the same generated bitmap.
    EXPECT_EQ(made.get_icon(false).get_pixel_id(), made.get_icon(true).get_pixel_id());
    // The origin is 32 down from the top, at the lower left corner of the icon.
    EXPECT_EQ(made.get_icon(false).get_origin(), Point<int16_t>(0, 32));

    const ItemData& bare = ItemData::get(1302011);
    EXPECT_TRUE(bare.is_valid());
    EXPECT_FALSE(bare.get_icon(false).is_valid());
    EXPECT_FALSE(bare.get_icon(true).is_valid());

    const ItemData& shelled = ItemData::get(1040010);
    EXPECT_EQ(shelled.get_icon(false).width(), 32);
    EXPECT_EQ(shelled.get_icon(true).width(), 32);
    EXPECT_NE(shelled.get_icon(false).get_pixel_id(), 0u);

    const ItemData& use = ItemData::get(2000020);
    EXPECT_FALSE(use.get_icon(false).is_valid());
}

TEST(ItemIdRulesTest, Gender) {
    struct Case { int32_t id; int expected; };
    // The thousands digit decides: 1040000 gives 0, 1041000 gives 1, and other digits give 2. The
    // same holds from 2540000 to 2549999. Outside the ranges where the rule applies the result is
    // 2 whatever the digit, as for 1190000, 1681000, 2550000 and negative ids.
    const Case cases[] = {
        {1040000, 0}, {1041000, 1}, {1042000, 2}, {1302000, 2}, {2000000, 2}, {1190000, 2},
        {1191000, 2}, {1680000, 2}, {1681000, 2}, {2540000, 0}, {2541000, 1}, {2549999, 2},
        {2550000, 2}, {999999, 2}, {0, 2}, {-1041000, 2}, {1999999, 2}, {1000999, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ItemData::gender_of(c.id), c.expected) << c.id;
    }
}

TEST(ItemIdRulesTest, Prefixes) {
    EXPECT_EQ(ItemData::prefix_of(1302000), 1);
    // The prefix is the millions part and the sub-prefix the id divided by 10000: 1302000 gives 1
    // and 130.
    EXPECT_EQ(ItemData::subprefix_of(1302000), 130);
    EXPECT_EQ(ItemData::equip_category_of(1302000), "Weapon");
    EXPECT_EQ(ItemData::equip_category_of(1702000), "Weapon");
    EXPECT_EQ(ItemData::equip_category_of(1712000), "");
    // Pet gear and mounts have no category here, although their records report "PetEquip" and
    // "TamingMob"; those names are therefore not supplied by this function.
    EXPECT_EQ(ItemData::equip_category_of(1812000), "");
    EXPECT_EQ(ItemData::equip_category_of(1902000), "");
    EXPECT_EQ(ItemData::equip_category_of(1292000), "");
}

}  // namespace
}  // namespace pq

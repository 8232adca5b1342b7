/*
 * Checks which facts about a weapon follow from its item id alone and which are taken from its
 * archive record. The first test mounts no archive and so sees only the defaults. The fixture's
 * tests build archives with NxWriter, mount them on the global nx roots and then ask WeaponData
 * for the ids they wrote. No id is used by two tests, so none depends on a weapon another test has
 * already requested.
 */
#include <gtest/gtest.h>

#include "../../support/audio_wav.h"
#include "../../support/records_archives.h"
#include "audio/sound.h"
#include "data/cache/weapon_data.h"
#include "data/nx/nx_files.h"

namespace pq {
namespace {

class WeaponDataTest : public test::RecordArchives {
protected:
    // Sound closes before the base teardown runs, the reverse of the sound test's setup, which
    // mounts its archives first and starts Sound after. Tests that never start Sound pass through
    // here too.
    void TearDown() override {
        Sound::close();
        RecordArchives::TearDown();
    }
};

TEST(WeaponTypeDefaultsTest, TypesGripsAndDefaults) {
    struct Case { int32_t id; int32_t type; bool two_handed; const char* afterimage; const char* folder; };
    // The type is the id divided by 10000, so 1302005 gives 130. Prefixes 134, 139 and 150 give
    // type 0 and the sword texts. 170 keeps its number but shares those texts, and 147 has a sound
    // folder of its own beside the sword afterimage.
    const Case cases[] = {
        {1302005, 130, false, "swordOL", "swordL"},  {1312005, 131, false, "axe", "mace"},
        {1322005, 132, false, "mace", "mace"},       {1332005, 133, false, "swordOL", "swordS"},
        {1342005, 0, false, "swordOL", "swordL"},    {1372005, 137, false, "mace", "mace"},
        {1382005, 138, true, "mace", "mace"},        {1392005, 0, false, "swordOL", "swordL"},
        {1402005, 140, true, "swordTS", "swordL"},   {1412005, 141, true, "axe", "mace"},
        {1422005, 142, true, "mace", "mace"},        {1432005, 143, true, "spear", "spear"},
        {1442005, 144, true, "poleArm", "poleArm"},  {1452005, 145, false, "bow", "bow"},
        {1462005, 146, true, "crossBow", "cBow"},    {1472005, 147, false, "swordOL", "tGlove"},
        {1482005, 148, false, "knuckle", "knuckle"}, {1492005, 149, false, "gun", "gun"},
        {1702005, 170, false, "swordOL", "swordL"},  {1502005, 0, false, "swordOL", "swordL"},
    };
    for (const auto& c : cases) {
        const WeaponData& weapon = WeaponData::get(c.id);
        EXPECT_EQ(weapon.get_type(), c.type) << c.id;
        EXPECT_EQ(weapon.is_twohanded(), c.two_handed) << c.id;
        EXPECT_EQ(weapon.get_afterimage(), c.afterimage) << c.id;
        EXPECT_EQ(weapon.get_sound_folder(), c.folder) << c.id;
        EXPECT_EQ(weapon.get_speed(), 6) << c.id;   // no archive: default step
        EXPECT_EQ(weapon.get_attack(), 0) << c.id;
        EXPECT_FALSE(weapon.is_valid()) << c.id;
        // Compares addresses: the weapon must refer to the very object EquipData::get returns, not
        // to an equal copy.
        EXPECT_EQ(&weapon.get_equipdata(), &EquipData::get(c.id));
    }
    // The edges of the ranges: 1449999 still belongs to 144, 1450000 is the first id of 145, which
    // is one-handed, and 1469999 is the last of 146.
    EXPECT_TRUE(WeaponData::is_twohanded_id(1449999));
    EXPECT_FALSE(WeaponData::is_twohanded_id(1450000));
    EXPECT_TRUE(WeaponData::is_twohanded_id(1469999));
}

TEST_F(WeaponDataTest, InfoAndSpeedTexts) {
    NxWriter character;
    auto& weapons = character.root()["Weapon"];
    for (int speed = 0; speed <= 10; ++speed) {
        // Record names carry the id padded to eight digits, so 1302200 is stored as 01302200.img.
        auto& info = weapons["0" + std::to_string(1302200 + speed) + ".img"]["info"];
        info["attackSpeed"] = speed;
        info["attack"] = 3;
    }
    auto& custom = weapons["01452300.img"]["info"];
    custom["afterImage"] = "arrowTrail";
    custom["sfx"] = "bowHeavy";
    weapons["01462300.img"]["info"]["sfx"] = "";
    weapons["01302300.img"]["info"]["attackSpeed"] = "quick";
    mount(character, "Character.nx", nx_character);

    // Indexed by the stored speed, not the reported one: a stored 0 reads back as step 6 and so
    // shares the text of entry 6.
    const char* texts[] = {"NORMAL (6)", "FAST (1)", "FAST (2)", "FAST (3)", "FAST (4)", "NORMAL (5)",
                           "NORMAL (6)", "SLOW (7)", "SLOW (8)", "SLOW (9)", ""};
    for (int speed = 0; speed <= 10; ++speed) {
        const WeaponData& weapon = WeaponData::get(1302200 + speed);
        EXPECT_TRUE(weapon.is_valid());
        EXPECT_EQ(weapon.get_speed(), speed == 0 ? 6 : speed);
        EXPECT_EQ(weapon.get_speed_text(), texts[speed]) << speed;
        EXPECT_EQ(weapon.get_attack(), 3);
    }
    // Texts in the record win over the defaults of the id, which would be "bow" for both here.
    EXPECT_EQ(WeaponData::get(1452300).get_afterimage(), "arrowTrail");
    EXPECT_EQ(WeaponData::get(1452300).get_sound_folder(), "bowHeavy");
    EXPECT_EQ(WeaponData::get(1462300).get_sound_folder(), "cBow");
    // This record has no afterImage, so the default for prefix 146 remains.
    EXPECT_EQ(WeaponData::get(1462300).get_afterimage(), "crossBow");
    EXPECT_EQ(WeaponData::get(1302300).get_speed(), 6);  // text that is no number
}

TEST_F(WeaponDataTest, AttackSounds) {
    // Has to come before Sound::init below, which starts the audio output.
    test::use_dummy_audio_driver();
    NxWriter character, sound;
    character.root()["Weapon"]["01462400.img"]["info"]["attack"] = 1;  // crossbow, no sfx
    character.root()["Weapon"]["01302400.img"]["info"]["sfx"] = "swordL";
    character.root()["Weapon"]["01332400.img"]["info"]["sfx"] = "missing";
    auto& folders = sound.root()["Weapon.img"];
    test::WavSpec low;
    test::WavSpec high;
    // The two specs differ in frequency alone, which gives the crossbow two distinct clips.
    high.frequency = 880.0;
    folders["cBow"]["Attack"] = sound.audio(test::with_audio_header(test::make_wav(low)));
    folders["cBow"]["Attack2"] = sound.audio(test::with_audio_header(test::make_wav(high)));
    folders["swordL"]["Attack"] = sound.audio(test::with_audio_header(test::make_wav(high)));
    // A text node where a clip is expected, so that the sword has only one usable sound.
    folders["swordL"]["Attack2"] = "not audio";
    mount(character, "Character.nx", nx_character);
    mount(sound, "Sound.nx", nx_sound);
    ASSERT_EQ(Sound::init().code, 0);

    const uint64_t cbow_attack = Sound(nx_sound["Weapon.img"]["cBow"]["Attack"]).id();
    const uint64_t cbow_attack2 = Sound(nx_sound["Weapon.img"]["cBow"]["Attack2"]).id();
    const uint64_t sword_attack = Sound(nx_sound["Weapon.img"]["swordL"]["Attack"]).id();
    // An id of 0 means no sound. Without these checks the crossbow comparisons below could pass as
    // 0 == 0, or fail to tell Attack from Attack2.
    ASSERT_NE(cbow_attack, 0u);
    ASSERT_NE(cbow_attack2, 0u);
    ASSERT_NE(cbow_attack, cbow_attack2);

    // Its record names no folder, so the sounds come from cBow, the default for prefix 146.
    const WeaponData& crossbow = WeaponData::get(1462400);
    EXPECT_EQ(crossbow.get_attack_sound(true).id(), cbow_attack2);
    EXPECT_EQ(crossbow.get_attack_sound(false).id(), cbow_attack);

    const WeaponData& sword = WeaponData::get(1302400);
    // Attack2 holds no audio, so asking for it falls back to Attack.
    EXPECT_EQ(sword.get_attack_sound(true).id(), sword_attack);
    EXPECT_EQ(sword.get_attack_sound(false).id(), sword_attack);

    // The record names a folder the sound archive lacks; both requests then give the empty sound.
    const WeaponData& dagger = WeaponData::get(1332400);
    EXPECT_EQ(dagger.get_attack_sound(true).id(), 0u);
    EXPECT_EQ(dagger.get_attack_sound(false).id(), 0u);
}

}  // namespace
}  // namespace pq

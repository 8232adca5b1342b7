/*
 * Fills a temporary folder with the demo archives, opens them as the global archive roots and
 * resets those roots after the test.
 */
#include "demo_set_fixture.h"

#include "demo_archive_copy.h"

#include "data/nx/nx_files.h"

namespace pq::test {

void DemoSetTest::SetUp() {
    put_demo_archives(dir.path());
    const InitError result = nx_init_files();
    ASSERT_EQ(result.code, 0) << result.detail;
}

void DemoSetTest::TearDown() { close_game_archives(); }

void close_game_archives() {
    // A root left off this list would keep its node into the next test.
    for (NxNode* root : {&nx_base, &nx_character, &nx_effect, &nx_etc, &nx_item, &nx_map, &nx_map_pretty,
                         &nx_map_latest, &nx_map001, &nx_mob, &nx_morph, &nx_npc, &nx_quest, &nx_reactor, &nx_skill,
                         &nx_sound, &nx_string, &nx_taming_mob, &nx_ui}) {
        *root = NxNode();
    }
}

}  // namespace pq::test

#pragma once

// Generated Skill.nx and Effect.nx (and Sound.nx) for the move tests, a
// fresh Stage (combo count and map effects) and the built-in skill pool, all
// restored after each case, with the audio closed again. Skill data records are cached for the whole run, so each id
// stands for the same generated node in every case.

#include "app/core/configuration.h"
#include "app/string_utils.h"
#include "audio/sound.h"
#include "character/player/player.h"
#include "character/player/skill_pool.h"
#include "data/cache/skill_class_table.h"
#include "data/nx/nx_files.h"
#include "gameplay/combat/skill/skill.h"
#include "gameplay/combat/skill/skill_map_effects.h"
#include "gameplay/stage/stage.h"
#include "nxwrite/nx_writer.h"

#include "../../support/process_state.h"
#include "../../support/records_archives.h"

#include <string>

namespace pq::test {

class SkillFixture : public RecordArchives {
protected:
    void SetUp() override {
        RecordArchives::SetUp();
        renew<Configuration>();
        ASSERT_TRUE(replace_skill_pool(builtin_skill_pool()));
        renew<Stage>();
        reset_tile_skill_marks();
    }

    void TearDown() override {
        reset_tile_skill_marks();
        Sound::reset();
        nx_sound = NxNode();
        nx_skill = NxNode();
        nx_effect = NxNode();
        ASSERT_TRUE(replace_skill_pool(builtin_skill_pool()));
        renew<Stage>();
        RecordArchives::TearDown();
    }

    // The node of a skill id in the Skill.nx being written.
    NxWriter::Node& skill(int32_t id) {
        return skills.root()[zero_pad(id / 10000, 3) + ".img"]["skill"][skill_node_name(id)];
    }
    void mount_skills() { mount(skills, "Skill.nx", nx_skill); }
    void mount_effects() { mount(effects, "Effect.nx", nx_effect); }

    // count frames of a width x 2 picture.
    static void frames(NxWriter::Node& node, int count, uint16_t width = 2) {
        for (int i = 0; i < count; ++i)
            node[std::to_string(i)] = NxPixels::solid(width, 2, 0, 0, 255);
    }

    NxWriter skills;
    NxWriter effects;
};

}  // namespace pq::test

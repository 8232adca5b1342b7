#pragma once

// The aura manager over a Skill.nx of its own: the five status strips, two
// aura skills and two crystal skills, every picture 10 x 4 with its pivot at
// the top left, told apart in the drawn quads by where it lies in the atlas.
// The manager, the skill-kind cache and the renderer start each case fresh.

#include "app/core/constants.h"
#include "data/nx/nx_file.h"
#include "data/nx/nx_files.h"
#include "gameplay/custom_skills/aura_manager.h"
#include "gameplay/custom_skills/skill_kinds.h"
#include "gameplay/stage/stage.h"
#include "net/packet_reader.h"
#include "nxwrite/nx_writer.h"
#include "render/graphics_gl.h"

#include "../../support/nx_temp_dir.h"
#include "../../support/process_state.h"
#include "../../support/render_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pq::test {

inline constexpr int32_t WARCRY = 10011;     // aura: 2 back frames, 2 front frames
inline constexpr int32_t BANNER = 10013;     // aura: back art only
inline constexpr int32_t RECALL = 10012;     // crystals
inline constexpr int32_t SHARDS = 10014;     // crystals
inline constexpr int32_t BARE_SKILL = 10015;  // no art at all
inline constexpr int SNOW_FRAMES = 5;
inline constexpr int SNOW_DELAY_MS = 96;  // 12 steps

// One zone-packet body after its sub-op byte.
struct ZoneBody {
    std::vector<int8_t> bytes;

    ZoneBody& byte(int v) {
        bytes.push_back(static_cast<int8_t>(v));
        return *this;
    }
    ZoneBody& i32(int32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<int8_t>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
        return *this;
    }
    // A reader over the bytes, valid while this body lives.
    PacketReader reader() const { return PacketReader(bytes.data(), bytes.size()); }
};

// One drawn sprite, named after its art.
struct Sprite {
    std::string art;
    int x;
    int y;
    int w;
    int h;
    float alpha;
    float r;
};

class AuraFixture : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        ASSERT_TRUE(start(default_font_paths()));
        reset_skill_kinds();
        AuraManager::get().reset();
        NxWriter writer;
        strip(writer, "001.img/status/chill", "chill", 2);
        strip(writer, "001.img/status/snow", "snow", SNOW_FRAMES, SNOW_DELAY_MS);
        strip(writer, "001.img/status/stun", "stun", 1);
        strip(writer, "001.img/status/freeze", "freeze", 1);
        strip(writer, "001.img/status/lance", "lance", 1);
        strip(writer, "001.img/skill/0010011/aura", "warcry back", 2);
        strip(writer, "001.img/skill/0010011/auraFront", "warcry front", 2);
        strip(writer, "001.img/skill/0010013/aura", "banner back", 1);
        strip(writer, "001.img/skill/0010012/crystal", "recall crystal", 1);
        strip(writer, "001.img/skill/0010014/crystal", "shards crystal", 1);
        writer.root()["001.img"]["skill"]["0010015"]["quillZone"] = "recall";
        writer.save(dir.file("Skill.nx"));
        file = std::make_unique<NxFile>(dir.file("Skill.nx"));
        nx_skill = file->root();
        for (const auto& [name, path] : frames)
            atlas[name] = GraphicsGL::get().add_bitmap(nx_skill.resolve(path).get_bitmap());
    }

    void TearDown() override {
        AuraManager::get().reset();
        nx_skill = NxNode();
        reset_skill_kinds();
        renew<GraphicsGL>();
        renew<Constants>();
    }

    static AuraManager& manager() { return AuraManager::get(); }
    static int32_t player_oid() { return Stage::get().get_player().get_oid(); }

    // Sub-op 6, 7 and 31 bodies.
    static void mark(int target, int32_t oid, int kind, int32_t ms, int snow = 0) {
        ZoneBody body;
        body.byte(target).i32(oid).byte(kind).i32(ms).byte(snow);
        PacketReader r = body.reader();
        manager().handle_mob_status(r);
    }
    static void aura(int32_t oid, int32_t skill, int32_t ms) {
        ZoneBody body;
        body.i32(oid).i32(skill).i32(ms);
        PacketReader r = body.reader();
        manager().handle_aura(r);
    }
    static void crystals(int32_t oid, int32_t skill, int count, int threshold, int32_t ms, int32_t recall_ms = 0) {
        ZoneBody body;
        body.i32(oid).i32(skill).byte(count).byte(threshold).i32(ms).i32(recall_ms);
        PacketReader r = body.reader();
        manager().handle_crystal(r);
    }
    static void steps(int n) {
        for (int i = 0; i < n; ++i)
            manager().update();
    }

    // What the drawing calls inside `draw` put on screen, in paint order.
    template <typename Draw>
    std::vector<Sprite> drawn(Draw draw) {
        GraphicsGL::get().begin_frame();
        draw();
        std::vector<Sprite> result;
        for (const Quad& q : GraphicsGL::get().quads()) {
            std::string art = "?";
            for (const auto& [name, at] : atlas) {
                if (at.left == q.vertices[0].u && at.top == q.vertices[0].v)
                    art = name;
            }
            result.push_back(Sprite{art, q.vertices[0].x, q.vertices[0].y, q.vertices[2].x - q.vertices[0].x,
                                    q.vertices[2].y - q.vertices[0].y, q.vertices[0].a, q.vertices[0].r});
        }
        return result;
    }

    static std::vector<std::string> arts(const std::vector<Sprite>& sprites) {
        std::vector<std::string> result;
        for (const Sprite& s : sprites)
            result.push_back(s.art);
        return result;
    }

    NxTempDir dir;
    std::unique_ptr<NxFile> file;

private:
    // count frames of 10 x 4 under path; frame i is named "name i", the only
    // frame of a one-frame strip "name".
    void strip(NxWriter& writer, const std::string& path, const std::string& name, int count, int delay_ms = -1) {
        NxWriter::Node* node = &writer.root();
        for (size_t from = 0; from <= path.size();) {
            const size_t slash = std::min(path.find('/', from), path.size());
            node = &(*node)[path.substr(from, slash - from)];
            from = slash + 1;
        }
        for (int i = 0; i < count; ++i) {
            auto& frame = (*node)[std::to_string(i)];
            frame = NxPixels::pattern(10, 4, static_cast<uint8_t>(frames.size() + 1));
            if (i == 0 && delay_ms >= 0)
                frame["delay"] = delay_ms;
            frames[count == 1 ? name : name + " " + std::to_string(i)] = path + "/" + std::to_string(i);
        }
    }

    std::map<std::string, std::string> frames;  // name -> archive path
    std::map<std::string, AtlasRect> atlas;
};

}  // namespace pq::test

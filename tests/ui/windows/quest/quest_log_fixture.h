#pragma once

#include "../../../support/ui_frame_fixture.h"
#include "../../../support/ui_widget_fixture.h"

#include "app/core/configuration.h"
#include "character/stats/basic_stat.h"
#include "data/nx/nx_files.h"
#include "ui/framework/ui.h"
#include "ui/windows/quest/quest_drag_state.h"
#include "ui/windows/quest/ui_quest_log.h"

#include <memory>
#include <string>
#include <vector>

namespace pq::test {

// The quest log over generated Quest, Map, Npc and UI archives, with a
// recording UI whose host answers the player (level 30, job 0, on map
// 100000000) and its quest log. Tests write the archives, then open().
class QuestLogTest : public WidgetTest {
protected:
    static constexpr int32_t HOME_MAP = 100000000;
    static constexpr int32_t QUEST_GIVER = 9000001;

    void SetUp() override {
        WidgetTest::SetUp();
        ui = std::make_unique<UIFixture>();
        UIQuestLog::reset_region_cache();
        QuestDragState::get().reset();
        Configuration::get<PosQUEST>().set_point({300, 160});
        host().stats.set_stat(BasicStat::LEVEL, 30);
        host().stats.set_stat(BasicStat::JOB, 0);
        host().map = HOME_MAP;
    }
    void TearDown() override {
        ui.reset();
        nx_quest = NxNode();
        nx_map = NxNode();
        nx_npc = NxNode();
        UIQuestLog::reset_region_cache();
        QuestDragState::get().reset();
        WidgetTest::TearDown();
    }

    RecordingHost& host() { return dynamic_cast<RecordingHost&>(UI::get().host()); }

    NxWriter::Node& info(const std::string& id) { return quest.root()["QuestInfo.img"][id]; }
    NxWriter::Node& start(const std::string& id) { return quest.root()["Check.img"][id]["0"]; }
    NxWriter::Node& finish(const std::string& id) { return quest.root()["Check.img"][id]["1"]; }
    // A quest that QUEST_GIVER offers to anyone.
    void startable(int32_t id, const std::string& name, int32_t npc = QUEST_GIVER) {
        info(std::to_string(id))["name"] = name;
        start(std::to_string(id))["npc"] = npc;
    }
    // A quest with a name only, for the started and completed records.
    void named(int32_t id, const std::string& name, int32_t area = 0) {
        info(std::to_string(id))["name"] = name;
        if (area != 0)
            info(std::to_string(id))["area"] = area;
    }

    // Saves the archives and opens the log (built by the add protocol).
    UIQuestLog& open_log() {
        nx_quest = open(quest, "Quest.nx");
        nx_map = open(map, "Map.nx");
        nx_npc = open(npc, "Npc.nx");
        nx_ui = open(art, "UI.nx");
        return *UI::get().emplace<UIQuestLog>(host().quests);
    }

    static std::vector<std::string> names(const std::vector<UIQuestLog::QuestEntry>& entries) {
        std::vector<std::string> out;
        for (const auto& entry : entries)
            out.push_back(entry.name.get_text());
        return out;
    }
    static std::vector<int16_t> ids(const std::vector<UIQuestLog::QuestEntry>& entries) {
        std::vector<int16_t> out;
        for (const auto& entry : entries)
            out.push_back(entry.id);
        return out;
    }

    std::unique_ptr<UIFixture> ui;
    NxWriter quest;
    NxWriter map;
    NxWriter npc;
    NxWriter art;
};

}  // namespace pq::test

#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "data/nx/nx_node.h"

namespace pq {

class Char;

// Which body action or weapon stance a character plays for a move. Built once
// from the skill's node and never changed.
class SkillAction {
public:
    virtual ~SkillAction() = default;
    // Attack type 0 close, 1 ranged, 2 magic.
    virtual void apply(Char& user, int32_t attack_type) const = 0;
};

class NoAction : public SkillAction {
public:
    void apply(Char&, int32_t) const override {}
};

// The one text of action/0.
class SingleAction : public SkillAction {
public:
    explicit SingleAction(NxNode skill);
    void apply(Char& user, int32_t attack_type) const override;

private:
    std::string action_;
};

// action/1 for a two-handed weapon, action/0 otherwise.
class TwoHandedAction : public SkillAction {
public:
    explicit TwoHandedAction(NxNode skill);
    void apply(Char& user, int32_t attack_type) const override;

private:
    std::array<std::string, 2> actions_;  // [0] two-handed, [1] otherwise
};

// The action text of the user's exact level of the skill; nothing for a
// level without an entry.
class ByLevelAction : public SkillAction {
public:
    ByLevelAction(NxNode skill, int32_t skill_id);
    void apply(Char& user, int32_t attack_type) const override;

private:
    std::map<int32_t, std::string> actions_;
    int32_t skill_id_;
};

// The plain weapon attack's stance, also used by attack skills without an
// action text of their own.
class RegularAction : public SkillAction {
public:
    void apply(Char& user, int32_t attack_type) const override;
};

}  // namespace pq

#pragma once

#include <cstdint>

namespace pq {

// Every opcode the client sends, in numeric order. Packet builders name
// these; no other place of the program writes an outgoing opcode number.
enum OutOpcode : int16_t {
    LOGIN_REQUEST = 1,
    CHARLIST_REQUEST = 5,
    ACCEPT_TOS = 7,
    SET_GENDER = 8,
    SERVERLIST_REQUEST = 11,
    SELECT_CHAR = 19,
    PLAYER_LOGIN = 20,
    CHECK_CHARNAME = 21,
    CREATE_CHAR = 22,
    DELETE_CHAR = 23,
    PONG = 24,
    REGISTER_PIC = 29,
    SELECT_CHAR_PIC = 30,
    CLIENT_START = 35,
    CHANGE_MAP = 38,  // byte 0, int32 -1, string portal name, byte 0, int16 0
    CHANGE_CHANNEL = 39,  // byte channel (0-based), int32 0
    MOVE_PLAYER = 41,  // 9 zero bytes, then a one-fragment movement list
    LEAVE_CHAIR = 42,  // int16 -1
    SIT_ON_CHAIR = 43,  // int32 chair item id
    // The player's attacks; 44 also carries the gold explosion.
    CLOSE_ATTACK = 44,
    RANGED_ATTACK = 45,
    MAGIC_ATTACK = 46,
    // int32 time, byte attack index (255 body contact), byte 0, int32 damage,
    // int32 mob id, int32 mob oid, byte 1 when the player is at or right of the hit
    TAKE_DAMAGE = 48,
    GENERAL_CHAT = 49,  // string text, byte 1 (the chat bar) or 0
    FACE_EXPRESSION = 51,  // int32 expression 1 to 23
    NPC_TALK = 58,  // int32 oid of the NPC
    // byte talk type, byte action (1 accept or next, 0 decline, previous or
    // cancel, 255 end); then a string (a text answer) or an int32 (a number or
    // the chosen selection's id)
    NPC_TALK_ANSWER = 60,
    // byte mode: 0 buy {int16 shop position, int32 item, int16 count}, 1 sell
    // {int16 inventory slot, int32 item, int16 count}, 3 leave (no fields)
    NPC_SHOP = 61,
    NPC_STORAGE = 62,  // byte mode (StorageRequestMode, net/storage_request_mode.h), then its fields
    MERCHANT_PERMIT_CHECK = 63,  // empty: may the player set up a hired merchant
    OWL_OPENED = 66,  // empty: the owl search window opened
    OWL_VISIT_SHOP = 67,  // int32, int32: the two visit values of an owl search result row
    GATHER_ITEMS = 69,  // int32 time, byte inventory tab
    SORT_ITEMS = 70,  // int32 time, byte inventory tab
    // int32 time, byte source tab, int16 source slot, int16 destination slot
    // (0 drops on the ground; worn slots negative), int16 count
    MOVE_ITEM = 71,
    USE_ITEM = 72,  // int32 time, int16 slot, int32 item id
    USE_FOOD_ITEM = 76,  // int32 0, int16 slot, int32 item id (the 2120000 range)
    // int16 cash slot, int32 item id, then the item's own fields: a pet's new
    // name, or a megaphone's message
    USE_CASH_ITEM = 79,
    // int32 time, int16 use-tab slot of the scroll, int16 negated worn slot, int16 flag 0
    SCROLL_EQUIP = 86,
    HEAL_OVER_TIME = 89,  // 8 zero bytes, int16 HP amount, int16 MP amount
    SPEND_SP = 90,  // int32 time, int32 skill id
    USE_SKILL = 91,  // int32 time, int32 skill id, int16 level, then the skill's own fields
    CUSTOM_SKILL_USE = 91,  // int32 time, int32 skill id, int16 level, byte mode (0 charge, 1 release, 2 use, 3 door), byte facing left, then the mode's own fields
    ANCHOR_RELEASE = 92,  // int32 skill id of the anchor the player lets go
    CANCEL_BUFF = 92,  // int32 buff id: a skill id, or the negative item id of an item buff
    AIM_SKILL = 93,  // int32 skill id, byte level, byte 0, byte attack speed, byte facing left
    DROP_GOLD = 94,  // int32 0, int32 amount
    CHAR_INFO_REQUEST = 97,  // int32 random value, int32 oid of the character
    PET_ITEM = 98,  // int32 0, int16 cash slot of the pet, byte 0
    REPORT_PLAYER = 106,  // byte 1, string name, byte reason 0..3, string details, string extra (empty)
    // byte mode (1 start, 2 complete: int16 quest id, int32 NPC id; 3 forfeit: int16 quest id)
    QUEST_ACTION = 107,
    // byte count 5, then per macro: string name, byte shout, 6 x int32 skill id
    SKILL_MACRO = 110,
    GROUP_CHAT = 119,  // byte audience (0 buddies .. 4 world), byte count, count x int32 id, string text
    WHISPER = 120,  // byte 6, string recipient, string message
    PLAYER_INTERACTION = 123,  // byte mode; mode 4 (visit): int32 room id
    PARTY_OPERATION = 124,  // byte mode; mode 3 (accept an invitation): int32 party id
    DENY_PARTY_REQUEST = 125,  // byte 0, string inviter name as received
    GUILD_OPERATION = 126,  // byte mode; mode 6 (accept an invitation): int32 guild id, int32 own id
    DENY_GUILD_REQUEST = 127,  // byte 0, string inviter name
    MAP_READY_ACCOUNT = 128,  // bytes 17, 12: after MAP_READY when the account flag is set
    BUDDYLIST_MODIFY = 130,  // byte mode; mode 2 (accept a request): int32 requester id
    // int32 mode 0, int32 count, count x (int32 key code, byte type, int32 action)
    CHANGE_KEYMAP = 135,
    RPS_GAME = 136,  // byte hand picked: 0 rock, 1 paper, 2 scissors
    ALLIANCE_OPERATION = 143,  // byte mode; mode 4 (accept an invitation): int32 union id
    FAMILY_CHART_REQUEST = 145,  // string name of the member at the chart's centre
    FAMILY_INFO_REQUEST = 146,  // empty: the server answers with the family record (95)
    FAMILY_INVITE = 147,  // string name of the character invited as a junior
    FAMILY_LEAVE = 149,  // int32 own character id
    ACCEPT_FAMILY = 150,  // int32 requester id, string empty, byte 1
    FAMILY_USE_PRIVILEGE = 151,  // int32 privilege index; 0 and 1 then string target name
    FAMILY_SUMMON_ANSWER = 153,  // string family name as received, byte 1 accept / 0 decline
    // byte mode: 0 write {byte 0, byte notice, string title, string body, int32 0},
    // 1 delete {int32 post}, 2 page {int32 page}, 3 open {int32 post}, 4 reply {int32 post, string text}
    GUILD_BBS_OPERATION = 155,
    PET_PICKUP = 170,  // int32 pet unique id, 13 zero bytes, int32 oid of the drop
    // int32 oid, point reported last, a one-fragment movement list
    MOVE_SUMMON = 175,
    // int32 oid, int32 0, byte 0x80 facing left, byte count, point twice,
    // per mob: int32 oid, int32 0, int32 0, point twice, int16 0, int32 0
    SUMMON_ATTACK = 176,
    // int32 oid, int16 1, byte flag, byte action, 2 zero bytes, aim low and
    // high byte, 13 zero bytes, the start position, a one-fragment movement list
    MOVE_MONSTER = 188,
    PICKUP_ITEM = 202,  // int32 0, byte 0, int16 x, int16 y, int32 oid of the drop
    HIT_REACTOR = 205,  // int32 oid, point player position, int16 pose, 4 zero bytes, int32 0
    MAP_READY = 207,  // empty: the client shows the new map
    PARTY_SEARCH_START = 222,  // int32 min level, int32 max level, int32 6 members, int32 0x3FFFFFF job mask
    EVENT_LIST_REQUEST = 241,  // empty: the server answers with the event list (195)
    PVP_ATTACK = 261,  // byte count, int32 skill id, byte hits, count x (int32 character id, int32 damage)
    STAT_UP = 263,  // byte custom stat: 0 weapon attack .. 5 critical damage
    TRADE_CENTER_REQUEST = 264,  // byte mode (1 search .. 10 claim), then the mode's fields
    PET_LOOT_REQUEST = 265,  // byte 0: asks the server to let the pets loot
    FLASK_FILL = 266,  // byte flask (0 HP, 1 MP), int16 use-tab slot of the potion, int16 1 one potion / 0 as many as fit
    FLASK_AUTO_FILL = 267,  // byte flask (0 HP, 1 MP), byte auto-fill wanted (1 on, 0 off)
    BOUNTY_ACTION = 268,  // byte sub-op; sub-op 3 (a sighting): int32 character id
    // byte mode: 1 deposit {int32 gold}, 2 next Siege level, 3 alliance data,
    // 4 emblem {byte symbol, byte colour}, 5 citizen fee {int32}, 6 end a
    // citizenship {int32 town id}, 7 remove a citizen {int32 id}, 8 town list
    CITY_OPERATION = 269,
    SIGN_UP = 270,
    ACCOUNT_RECOVERY = 271,
    // byte mode; 0 take: int32 bot, byte inventory type, int16 slot; 1 give:
    // int32 bot, byte inventory type, int16 slot; 2 take worn: int32 bot,
    // int16 slot, int16 slot negated
    BOT_ITEM_ACTION = 360,
    // byte mode: 0 visit {int32 owner id, 0 own farm}, 1 leave, 2 place {int32
    // unit id, int16 x, int16 y}, 3 move {int32 farm monster id, int16 x, int16 y},
    // 4 remove {int32 farm monster id}
    MONSTER_LIFE = 1024,
    // byte mode: 0 ask for the collection, 1 set the team {byte n, n x int32 unit id}
    MONSTER_BATTLE = 1025,
};

}  // namespace pq

#pragma once

// Every setting of the Settings file, one type per setting. Code finds a
// setting by its type: Configuration::get<ServerIP>().get_string().

#include "app/core/configuration.h"
#include "platform/font_paths.h"

#include <vector>

namespace pq {

#define PQ_SETTING(Type, key, default_value)                  \
    struct Type : SettingEntry {                              \
        Type() : SettingEntry(key, default_value) {}          \
    };

// Section Connection
PQ_SETTING(ServerIP, "ServerIP", "127.0.0.1")
PQ_SETTING(ServerPort, "ServerPort", "9484")
// The 32-byte packet cipher key as 64 hexadecimal digits.
PQ_SETTING(CipherKey, "CipherKey", "")
PQ_SETTING(SaveLogin, "SaveLogin", "false")
PQ_SETTING(DefaultAccount, "Account", "")
PQ_SETTING(DefaultPassword, "Password", "")
// The guest account: one text used as both account name and password by the
// login window's guest button.
PQ_SETTING(GuestLogin, "GuestLogin", "")
PQ_SETTING(DefaultWorld, "World", "0")
PQ_SETTING(DefaultChannel, "Channel", "0")
PQ_SETTING(DefaultCharacter, "Character", "0")
PQ_SETTING(DefaultRegion, "Region", "5")

// Section Display
PQ_SETTING(Width, "Width", "1920")
PQ_SETTING(Height, "Height", "1080")
PQ_SETTING(Fullscreen, "Fullscreen", "false")
PQ_SETTING(VSync, "VSync", "true")

// Section Audio
PQ_SETTING(BGMVolume, "BGMVolume", "50")
PQ_SETTING(SFXVolume, "SFXVolume", "50")

// Section Quality
PQ_SETTING(GraphicsQuality, "GraphicsQuality", "50")
PQ_SETTING(EffectsQuality, "EffectsQuality", "50")
PQ_SETTING(ScreenShake, "ScreenShake", "true")

// Section Input
PQ_SETTING(MouseSpeed, "MouseSpeed", "50")
PQ_SETTING(Chatopen, "Chatopen", "false")

// Section Warnings
PQ_SETTING(HPWarning, "HPWarning", "20")
PQ_SETTING(MPWarning, "MPWarning", "0")

// Section Permissions
PQ_SETTING(AllowWhisper, "AllowWhisper", "true")
PQ_SETTING(AllowChatInvite, "AllowChatInvite", "true")
PQ_SETTING(AllowPartyInvite, "AllowPartyInvite", "true")
PQ_SETTING(AllowGuildChat, "AllowGuildChat", "true")
PQ_SETTING(AllowAllianceChat, "AllowAllianceChat", "true")
PQ_SETTING(AllowFamilyInvite, "AllowFamilyInvite", "true")
PQ_SETTING(AllowFriendChat, "AllowFriendChat", "true")
PQ_SETTING(AllowTradeRequest, "AllowTradeRequest", "true")
PQ_SETTING(AllowExpeditionInvite, "AllowExpeditionInvite", "true")
PQ_SETTING(AllowGuildInvite, "AllowGuildInvite", "true")
PQ_SETTING(AllowAllianceInvite, "AllowAllianceInvite", "true")
PQ_SETTING(AllowFollow, "AllowFollow", "true")

// Section Fonts
PQ_SETTING(FontPathNormal, "FontPathNormal", "ROBOTO_REGULAR")
PQ_SETTING(FontPathBold, "FontPathBold", "ROBOTO_BOLD")
struct FontPathCJK : SettingEntry {
    FontPathCJK() : SettingEntry("FontPathCJK", platform::default_cjk_font_path()) {}
};
PQ_SETTING(FontPathHebrew, "FontPathHebrew", "NOTO_HEBREW")
struct FontPathEmoji : SettingEntry {
    FontPathEmoji() : SettingEntry("FontPathEmoji", platform::default_emoji_font_path()) {}
};

// Section MiniMap
PQ_SETTING(MiniMapSimpleMode, "MiniMapSimpleMode", "false")
PQ_SETTING(MiniMapType, "MiniMapType", "0")
PQ_SETTING(MiniMapDefaultHelpers, "MiniMapDefaultHelpers", "false")

// Section Misc
PQ_SETTING(ScreenshotFolder, "ScreenshotFolder", "screenshots")
PQ_SETTING(TrackedQuests, "TrackedQuests", "")

// Written under "# Other"
PQ_SETTING(FPSCap, "FPSCap", "120")
PQ_SETTING(KeyConfigLayout, "KeyConfigLayout", "Full")
PQ_SETTING(ShowFPS, "ShowFPS", "false")

// Saved window positions, written under "# Window Positions"
PQ_SETTING(PosADDBUDDY, "PosADDBUDDY", "(0, 0)")
PQ_SETTING(PosALLIANCE, "PosALLIANCE", "(200, 80)")
PQ_SETTING(PosAVATARMEGAPHONE, "PosAVATARMEGAPHONE", "(350, 180)")
PQ_SETTING(PosBUDDYGROUP, "PosBUDDYGROUP", "(0, 0)")
PQ_SETTING(PosBUDDYLIST, "PosBUDDYLIST", "(120, 120)")
PQ_SETTING(PosCHANNEL, "PosCHANNEL", "(215, 100)")
PQ_SETTING(PosCHARINFO, "PosCHARINFO", "(264, 264)")
PQ_SETTING(PosCHAT, "PosCHAT", "(0, 1052)")
PQ_SETTING(PosEQINV, "PosEQINV", "(250,160)")
PQ_SETTING(PosEVENT, "PosEVENT", "(99, 100)")
PQ_SETTING(PosFAMILY, "PosFAMILY", "(200, 100)")
PQ_SETTING(PosFAMILYTREE, "PosFAMILYTREE", "(100, 50)")
PQ_SETTING(PosGUILD, "PosGUILD", "(200, 80)")
PQ_SETTING(PosGUILDBBS, "PosGUILDBBS", "(220, 100)")
PQ_SETTING(PosGUILDMARK, "PosGUILDMARK", "(300, 150)")
PQ_SETTING(PosHIREDMERCHANT, "PosHIREDMERCHANT", "(150, 80)")
PQ_SETTING(PosINV, "PosINV", "(300,160)")
PQ_SETTING(PosITEMMEGAPHONE, "PosITEMMEGAPHONE", "(360, 160)")
PQ_SETTING(PosJOYPAD, "PosJOYPAD", "(312, 134)")
PQ_SETTING(PosKEYCONFIG, "PosKEYCONFIG", "(65, 10)")
PQ_SETTING(PosMAP, "PosMAP", "(100,35)")
PQ_SETTING(PosMEGAPHONE, "PosMEGAPHONE", "(320, 200)")
PQ_SETTING(PosMINIGAME, "PosMINIGAME", "(200, 100)")
PQ_SETTING(PosMINIMAP, "PosMINIMAP", "(0, 0)")
PQ_SETTING(PosMONSTERBATTLE, "PosMONSTERBATTLE", "(120, 60)")
PQ_SETTING(PosMONSTERLIFE, "PosMONSTERLIFE", "(140, 40)")
PQ_SETTING(PosNOTICE, "PosNOTICE", "(266, 240)")
PQ_SETTING(PosOPTIONMENU, "PosOPTIONMENU", "(170, -1)")
PQ_SETTING(PosOWL, "PosOWL", "(250, 120)")
PQ_SETTING(PosPARTYHELPER, "PosPARTYHELPER", "(680,100)")
PQ_SETTING(PosPARTYHUD, "PosPARTYHUD", "(560,320)")
PQ_SETTING(PosPARTYINVITE, "PosPARTYINVITE", "(420, 100)")
PQ_SETTING(PosPARTYSEARCH, "PosPARTYSEARCH", "(200, 100)")
PQ_SETTING(PosPARTYSETTINGS, "PosPARTYSETTINGS", "(420, 200)")
PQ_SETTING(PosPELKOCHAT, "PosPELKOCHAT", "(50, 46)")
PQ_SETTING(PosPERSONALSHOP, "PosPERSONALSHOP", "(150, 80)")
PQ_SETTING(PosQUEST, "PosQUEST", "(300,160)")
PQ_SETTING(PosQUESTHELPER, "PosQUESTHELPER", "(560,100)")
PQ_SETTING(PosQUILLBOUNTY, "PosQUILLBOUNTY", "(340, 90)")
PQ_SETTING(PosQUILLTRADE, "PosQUILLTRADE", "(390, 60)")
PQ_SETTING(PosRANKING, "PosRANKING", "(100, 50)")
PQ_SETTING(PosSHOP, "PosSHOP", "(146, 48)")
PQ_SETTING(PosSKILL, "PosSKILL", "(96,96)")
PQ_SETTING(PosSKILLMACRO, "PosSKILLMACRO", "(200, 150)")
PQ_SETTING(PosSTATS, "PosSTATS", "(72,72)")
PQ_SETTING(PosSTORAGE, "PosSTORAGE", "(100, 48)")
PQ_SETTING(PosSYSTEMOPTION, "PosSYSTEMOPTION", "(200, 100)")
PQ_SETTING(PosTRADE, "PosTRADE", "(200, 100)")
PQ_SETTING(PosUSERLIST, "PosUSERLIST", "(104, 104)")

// Window positions that last for one run only: never loaded or saved.
PQ_SETTING(PosFARMCHAT, "PosFARMCHAT", "(200, 100)")
PQ_SETTING(PosREPORT, "PosREPORT", "(300, 200)")
PQ_SETTING(PosSOCIALCHAT, "PosSOCIALCHAT", "(200, 100)")
PQ_SETTING(PosWHISPER, "PosWHISPER", "(300, 200)")

#undef PQ_SETTING

// Typed list of every registered setting, in the order of the file's fixed
// sections, then the others; Configuration registers exactly these.
template <typename... Ts>
struct SettingList {};

using RegisteredSettings = SettingList<
    ServerIP,
    ServerPort,
    CipherKey,
    SaveLogin,
    DefaultAccount,
    DefaultPassword,
    GuestLogin,
    DefaultWorld,
    DefaultChannel,
    DefaultCharacter,
    DefaultRegion,
    Width,
    Height,
    Fullscreen,
    VSync,
    BGMVolume,
    SFXVolume,
    GraphicsQuality,
    EffectsQuality,
    ScreenShake,
    MouseSpeed,
    Chatopen,
    HPWarning,
    MPWarning,
    AllowWhisper,
    AllowChatInvite,
    AllowPartyInvite,
    AllowGuildChat,
    AllowAllianceChat,
    AllowFamilyInvite,
    AllowFriendChat,
    AllowTradeRequest,
    AllowExpeditionInvite,
    AllowGuildInvite,
    AllowAllianceInvite,
    AllowFollow,
    FontPathNormal,
    FontPathBold,
    FontPathCJK,
    FontPathHebrew,
    FontPathEmoji,
    MiniMapSimpleMode,
    MiniMapType,
    MiniMapDefaultHelpers,
    ScreenshotFolder,
    TrackedQuests,
    FPSCap,
    KeyConfigLayout,
    ShowFPS,
    PosADDBUDDY,
    PosALLIANCE,
    PosAVATARMEGAPHONE,
    PosBUDDYGROUP,
    PosBUDDYLIST,
    PosCHANNEL,
    PosCHARINFO,
    PosCHAT,
    PosEQINV,
    PosEVENT,
    PosFAMILY,
    PosFAMILYTREE,
    PosGUILD,
    PosGUILDBBS,
    PosGUILDMARK,
    PosHIREDMERCHANT,
    PosINV,
    PosITEMMEGAPHONE,
    PosJOYPAD,
    PosKEYCONFIG,
    PosMAP,
    PosMEGAPHONE,
    PosMINIGAME,
    PosMINIMAP,
    PosMONSTERBATTLE,
    PosMONSTERLIFE,
    PosNOTICE,
    PosOPTIONMENU,
    PosOWL,
    PosPARTYHELPER,
    PosPARTYHUD,
    PosPARTYINVITE,
    PosPARTYSEARCH,
    PosPARTYSETTINGS,
    PosPELKOCHAT,
    PosPERSONALSHOP,
    PosQUEST,
    PosQUESTHELPER,
    PosQUILLBOUNTY,
    PosQUILLTRADE,
    PosRANKING,
    PosSHOP,
    PosSKILL,
    PosSKILLMACRO,
    PosSTATS,
    PosSTORAGE,
    PosSYSTEMOPTION,
    PosTRADE,
    PosUSERLIST>;

// The fixed sections of the file, in the order they are written.
struct SettingSection {
    const char* name;
    std::vector<const char*> keys;
};

inline const std::vector<SettingSection>& fixed_setting_sections() {
    static const std::vector<SettingSection> sections = {
        {"Connection", {"ServerIP", "ServerPort", "CipherKey", "SaveLogin", "Account", "Password", "GuestLogin", "World", "Channel", "Character", "Region"}},
        {"Display", {"Width", "Height", "Fullscreen", "VSync"}},
        {"Audio", {"BGMVolume", "SFXVolume"}},
        {"Quality", {"GraphicsQuality", "EffectsQuality", "ScreenShake"}},
        {"Input", {"MouseSpeed", "Chatopen"}},
        {"Warnings", {"HPWarning", "MPWarning"}},
        {"Permissions", {"AllowWhisper", "AllowChatInvite", "AllowPartyInvite", "AllowGuildChat", "AllowAllianceChat", "AllowFamilyInvite", "AllowFriendChat", "AllowTradeRequest", "AllowExpeditionInvite", "AllowGuildInvite", "AllowAllianceInvite", "AllowFollow"}},
        {"Fonts", {"FontPathNormal", "FontPathBold", "FontPathCJK", "FontPathHebrew", "FontPathEmoji"}},
        {"MiniMap", {"MiniMapSimpleMode", "MiniMapType", "MiniMapDefaultHelpers"}},
        {"Misc", {"ScreenshotFolder", "TrackedQuests"}},
    };
    return sections;
}

}  // namespace pq

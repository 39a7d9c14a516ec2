#pragma once

#include <array>
#include <span>

// The words of the five top-bar menus: their buttons, panel titles and
// heights, the resting texts of their info screens, the help text of every
// control, and the fixed texts of the A6 SETTINGS checklists. The long texts
// are generated from tools/tables/menu-texts.txt (A6MenuTextsTable.cpp).
namespace A6MenuTexts
{
enum class Menu
{
    a6Settings = 0,
    programSettings = 1,
    midiSettings = 2,
    librarian = 3,
    generation = 4,
};
inline constexpr int menuCount = 5;

struct MenuFrame
{
    const char* buttonText;
    const char* panelTitle;
    int panelHeight; // design pixels
};

inline constexpr std::array<MenuFrame, menuCount> menuFrames { {
    { "A6 SETTINGS", "A6 Settings", 470 },
    { "PROGRAM SETTINGS", "Program Settings", 470 },
    { "MIDI SETTINGS", "MIDI Settings", 370 },
    { "LIBRARIAN", "Librarian", 370 },
    { "GENERATION", "Generation", 420 },
} };

// One control of a menu (a label and the box it names share a row) and the
// text its hover shows. The rows are in the order the lookup tests them.
struct HoverText
{
    const char* control;
    const char* text;
};

std::span<const HoverText> a6SettingsHoverTexts();
std::span<const HoverText> programSettingsHoverTexts();
std::span<const HoverText> midiSettingsHoverTexts();
std::span<const HoverText> librarianHoverTexts();
// BASS, CREATE TAG HASH FILE, GEN RANGE, ... ; the eleven category buttons
// after BASS are not listed: their text is the category name followed by
// otherCategorySuffix().
std::span<const HoverText> generationHoverTexts();
const char* otherCategorySuffix();
// The twelve GENERATION category buttons, BASS first.
inline constexpr std::array<const char*, 12> generationCategoryNames {
    "BASS",  "LEAD", "PAD",       "PLUCK",      "BELL", "FX", "PERCUSSION", "STRINGS / CHOIR",
    "BRASS", "KEYS", "SEQ / ARP", "ATMOSPHERE",
};

// The info screen's text while no control is hovered. The LIBRARIAN screen
// shows librarianStructureText() instead (empty here).
const char* restingText (Menu menu);
const char* librarianStructureText();

// A6 SETTINGS: the sync buttons' tooltips and the engine optimizer boxes'
// items (item id = index + 1).
inline constexpr const char* programSyncTooltip = "Read the current A6 Program edit buffer into the editor.";
inline constexpr const char* bankSyncTooltip = "Read all 128 Programs from the currently selected A6 Program bank.";
inline constexpr const char* systemSyncTooltip = "Read USER, PRESET1, and PRESET2 Program banks from the A6.";
inline constexpr std::array<const char*, 5> oscEngineItems {
    "Normal", "Fast Pitch Changes", "Smooth Pitch Changes", "Super Smooth PWM/LFO", "Ultra Fast Pitch Changes",
};
inline constexpr std::array<const char*, 5> filterEngineItems {
    "Normal", "Fast Percussive", "Warm Pads - Dark Bass", "Medium Percussive", "Ultra Percussive",
};

// The two GLOBAL checklists of A6 SETTINGS.
const char* panelTabChecklist();
const char* midiTabChecklist();
} // namespace A6MenuTexts

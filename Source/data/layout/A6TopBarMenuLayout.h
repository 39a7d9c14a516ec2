#pragma once

#include "data/layout/LayoutRect.h"

#include <array>

// Where each of the five top-bar menus puts its controls inside the drop-down
// panel, as pure geometry in the window's coordinates. Every menu shares one
// frame: an info display in the right column and the controls walked down the
// left column, each strip and gap clamped to what is left.
namespace A6TopBarMenuLayout
{
struct MenuFrame
{
    LayoutRect infoDisplay;
    LayoutRect leftColumn; // x0, cy, L, ch
};

MenuFrame computeFrame (LayoutRect panel);

//==== A6 SETTINGS ============================================================
struct A6SettingsPlacement
{
    LayoutRect infoDisplay;
    LayoutRect syncHeader, programSync, bankSync, systemSync;
    LayoutRect engineHeader, oscEngineLabel, oscEngineBox, filterEngineLabel, filterEngineBox;
    LayoutRect globalHeader, globalPanelInfo, globalMidiInfo;
};

A6SettingsPlacement placeA6Settings (LayoutRect panel);

//==== PROGRAM SETTINGS =======================================================
// A caption over a control, one of three cells in a row.
struct Cell
{
    LayoutRect caption;
    LayoutRect control;
};

// The cell rule: three cells 18 apart, the control (at most maxControlWidth
// wide, 28 high) centred in its cell 3 pixels under its 13-pixel caption.
Cell placeCell (LayoutRect row, int column, int maxControlWidth);

struct ProgramSettingsPlacement
{
    LayoutRect infoDisplay;
    LayoutRect defaultsBanner;
    Cell defaultPage, sidebarTop, sidebarBottom;
    Cell diagnosticMode, unsavedWarnings, autoSaveTools;
    LayoutRect resetWarnings;
    LayoutRect lookAndFeelBanner;
    Cell squareWidthFix, envelopeTimeResponse, layoutColor;
    Cell digitalFxVisibility; // a fourth LOOK AND FEEL row of its own
    Cell valueBoxColor, lcdColor, lcdScreenType;
    Cell dropdownColor, font, defaultLedColor;
};

ProgramSettingsPlacement placeProgramSettings (LayoutRect panel);

//==== MIDI SETTINGS ==========================================================
struct MidiPortRow
{
    LayoutRect label, box, channelLabel, channelBox;
};

struct MidiSettingsPlacement
{
    LayoutRect infoDisplay;
    LayoutRect connectionBanner;
    MidiPortRow input, output, controller;
    LayoutRect openControllerInput;
    LayoutRect modeLabel, modeBox, scan, openInput, openOutput;
    LayoutRect behaviorBanner;
    LayoutRect followIncoming, sendImmediately, sendShownValues;
};

MidiSettingsPlacement placeMidiSettings (LayoutRect panel);

//==== LIBRARIAN ==============================================================
struct LibrarianRow
{
    LayoutRect banner, leftButton, rightButton;
};

struct LibrarianPlacement
{
    LayoutRect infoDisplay;
    LayoutRect header;
    // SETUP, PROGRAMS, MIXES, BANKS, ENVIRONMENT: the banner with IMPORT /
    // EXPORT SYSEX, LOAD / SAVE PROGRAM, LOAD / SAVE MIX, LOAD / SAVE BANK and
    // LOAD / SAVE ENVIRONMENT.
    std::array<LibrarianRow, 5> rows;
    LayoutRect setStorage;
};

LibrarianPlacement placeLibrarian (LayoutRect panel);

//==== GENERATION =============================================================
struct GenerationPlacement
{
    LayoutRect infoDisplay;
    std::array<LayoutRect, 12> categoryButtons;
    LayoutRect rangeSafeLabel, rangeSlider, rangeExperimentalLabel;
    LayoutRect optionsLabel, analogDistortion, digitalEffects;
    LayoutRect voiceModeLabel, forceMono, forcePoly;
    LayoutRect createTagHashFile;
    // The research controls of diagnostic mode; all empty outside it.
    LayoutRect feedbackTitle, feedbackSafe, feedbackExperimental, feedbackBad;
    LayoutRect feedbackBadReason, feedbackNotBass, feedbackDoesNotPlay, feedbackTooExperimental;
    LayoutRect captureBassReference, captureFilterMap, captureProgramDumpVerification, dumpStep;
    LayoutRect expectedParameter, currentParameter, progress, status;
};

GenerationPlacement placeGeneration (LayoutRect panel, bool diagnosticMode);
} // namespace A6TopBarMenuLayout

#pragma once

#include "data/layout/A6WindowFrames.h"
#include "data/layout/LayoutRect.h"

#include <array>
#include <optional>
#include <vector>

// Where the relayout of the main window puts its bars, page area, overlays and
// popups, as pure geometry. The frames come scaled from A6WindowFrames; what is
// placed inside them is in design pixels and scaled only where named so.
namespace A6WindowLayout
{
//==== Top bar ================================================================
struct TopBarPlacement
{
    LayoutRect logo;
    LayoutRect lastNrpn;         // empty outside diagnostic mode
    LayoutRect layoutModeButton; // empty outside diagnostic mode
    LayoutRect title;            // the last-NRPN strip outside diagnostic mode, else empty
    std::array<LayoutRect, 5> menuButtons;
};

// The logo keeps its image's aspect ratio at the bar's height (2.12 : 1 without
// an image), the menu row sits below the last-NRPN strip, and in diagnostic
// mode the LAYOUT button takes the right end of the row.
TopBarPlacement placeTopBar (LayoutRect topBarInner, double scale, int logoImageWidth, int logoImageHeight,
                             bool diagnosticMode);

// The drop-down panel of the top-bar menus: it overlaps the bar's last 8
// (scaled) pixels; its height belongs to the open menu, 190 with none.
int topBarMenuPanelHeight (int activeMenuIndex);
LayoutRect topBarMenuPanel (LayoutRect topBar, double scale, int activeMenuIndex);

//==== Page area ==============================================================
struct PageAreaPlacement
{
    std::array<LayoutRect, 6> tabs;
    LayoutRect viewport;
};

PageAreaPlacement placePageArea (LayoutRect pageInner, double scale);

// A vertical scroll bar only for content more than 8 pixels taller than the
// viewport; below that the view stays at the top.
bool needsVerticalScrollBar (int contentHeight, int viewportHeight);

// The content height after the overrides moved things: the lowest bottom edge
// of the registered page targets (0 when none), the content height the page
// wants and its height override, if any.
int contentHeightAfterOverrides (int viewportHeight, int lowestTargetBottom, std::optional<int> pageHeightOverride,
                                 int currentContentHeight);

//==== Page overlays ==========================================================
int modOverlayHeight (int activeTabCount);
LayoutRect modOverlay (LayoutRect pageInner, int activeTabCount);
LayoutRect envelopeTriggerPopup (LayoutRect pageInner, int viewportY);
LayoutRect mixSettingsOverlay (LayoutRect pageInner, int viewportHeight);
LayoutRect constructionPanel (LayoutRect pageInner, int viewportHeight);
inline constexpr LayoutRect croutesButton { 672, 743, 92, 24 };

//==== Sidebar ================================================================
struct SidebarPanes
{
    LayoutRect upper;
    LayoutRect lower;
    int gap = 0;
};

// Two panes of equal height with a scaled gap between them.
SidebarPanes splitSidebar (LayoutRect sidebarInner, double scale);

// The control tools inside a pane's content area (the pane below its tool
// dropdown). Every size is cut from what remains, so none becomes negative.

// MORPH KNOB: the knob between the low and high endpoint columns, the four slot
// texts two by two under it, and the three buttons (FLIP, ASSIGN, SHUFFLE).
struct MorphPanePlacement
{
    LayoutRect knob;
    std::array<LayoutRect, 8> endpoints; // 0..3 low of slots 1..4, 4..7 high
    std::array<LayoutRect, 4> slotDisplays;
    std::array<LayoutRect, 3> buttons;
};
MorphPanePlacement placeMorphPane (LayoutRect content);

// MACROS: the header row (LED, ASSIGN MODE, CLEAR), six knobs in three columns
// and two rows, the two sliders of macros 7 and 8, and the info line at the
// bottom.
struct MacrosPanePlacement
{
    LayoutRect led, assignModeButton, clearButton, info;
    std::array<LayoutRect, 8> labels;
    std::array<LayoutRect, 8> knobs;
};
MacrosPanePlacement placeMacrosPane (LayoutRect content);

// NOTES: the header behind the four scope buttons (two by two) and the editor.
struct NotesPanePlacement
{
    LayoutRect header;
    std::array<LayoutRect, 4> scopeButtons; // PROGRAM, MIX, BANK, ENVIRONMENT
    LayoutRect editor;
};
NotesPanePlacement placeNotesPane (LayoutRect content);

// MIDI CONTROL: the target display, the four captions and choosers (INPUT TYPE,
// CHANNEL, CONTROLLER, LSB) in two rows, the information label and the learn
// row at the bottom. Without the LSB chooser the controller spans the row and
// the LSB caption and chooser get empty bounds.
struct MidiControlPanePlacement
{
    LayoutRect display;
    std::array<LayoutRect, 4> captions;
    std::array<LayoutRect, 4> choosers;
    LayoutRect information, learnLed, learnButton, clearButton;
};
MidiControlPanePlacement placeMidiControlPane (LayoutRect content, bool lsbVisible);

//==== Bottom bar =============================================================
struct BottomBarPlacement
{
    LayoutRect bankNameDisplay, programBrowserButton, programNumberDisplay, patchNameDisplay;
    LayoutRect mixSettingsButton, sequencerButton, trackingButton, clearKnobsButton;
    LayoutRect bankLabel, bankLeftButton, bankRightButton;
    LayoutRect programNumberEntryLabel;
    LayoutRect programGroupLabel;
    std::array<LayoutRect, 13> programGroupButtons, programGroupValues;
    LayoutRect programNumberLabel;
    std::array<LayoutRect, 10> programNumberButtons, programNumberValues;
    LayoutRect programLed, programLedLabel, mixLed, mixLedLabel;
    LayoutRect programUpButton, programDownButton;
};

// Fixed offsets from the bar's centre; not scaled.
BottomBarPlacement placeBottomBar (LayoutRect bottomBarInner);

// The Program Selection card grows up from the bottom bar to 12 pixels under
// the top bar.
LayoutRect programSelectionExpansion (LayoutRect topBar, LayoutRect bottomBar, LayoutRect bottomBarInner);

// What the card holds, in its bounds `area`: the 128 slot buttons in eight
// columns of sixteen, and below them the tag row with EDIT TAGS on its left
// and the two name editors on its right. Sizes never go below 0.
struct ProgramSelectionGridPlacement
{
    std::array<LayoutRect, 128> slotButtons;
    LayoutRect tagsHeader;
    std::array<LayoutRect, 24> tagButtons;
    LayoutRect editTagsLabel, editTagsButton, editTagsLed, tagNameEditor, tagNameLabel, clearAllTagsBadge;
    LayoutRect programNameCaption, programNameEditor, bankNameCaption, bankNameEditor;
};
ProgramSelectionGridPlacement placeProgramSelectionGrid (LayoutRect area);

//==== Popups =================================================================
LayoutRect creditsPanel (int windowWidth, int windowHeight);

// The lines of the help popup's text, in the display's own wrapping: their
// kind (0 heading, 1 text, 2 blank) and whether a line continues the one
// before it.
struct HelpTextLine
{
    int kind = 1;
    bool continuation = false;
};

// The text height of the lines, rounded up, with the display's vertical inset
// above and below.
int helpTextHeight (const std::vector<HelpTextLine>& lines, int verticalInset);

struct HelpPopupRoom
{
    int x = 0;
    int width = 0;
    int top = 0;  // t
    int room = 0; // r
};

// Where the help popup may go, beside the sidebar's help display and over the
// page; no value when the page is too small for it.
std::optional<HelpPopupRoom> helpPopupRoom (LayoutRect pageInner, int bottomBarInnerY, int viewportY,
                                            LayoutRect sidebarHelpDisplay);

struct HelpPopupPlacement
{
    LayoutRect header, closeButton, display, image;
    int reservedImageHeight = 0;
};

// The image height the popup gives an illustration of imageWidth x
// imageHeight at the given popup width; 0 without an image.
int helpPopupImageHeight (int popupWidth, int imageWidth, int imageHeight);

HelpPopupPlacement placeHelpPopup (const HelpPopupRoom& room, int textHeight, int imageHeight,
                                   LayoutRect sidebarHelpDisplay);

//==== Corrections after the overrides =======================================
// An override of the last-NRPN line that would lie under the logo (widened by 8
// pixels each side) is taken back.
bool lastNrpnOverrideCoversLogo (LayoutRect overrideBounds, LayoutRect logo, LayoutRect lastNrpnNow);
} // namespace A6WindowLayout

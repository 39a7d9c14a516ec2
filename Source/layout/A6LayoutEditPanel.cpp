/*
 * Shows the bounds and style of the selected layout items as editable fields, and turns typing and
 * clicks into calls to the panel's callbacks. Nothing here writes the store or moves a component.
 * A selection arrives through the two setters, which call refreshTargets to refill both choosers
 * and then the fields from the store. An edit takes the opposite way: a field or button runs
 * applyFields, which reads the fields and reports new bounds and style. The flag updatingFields is
 * set while the panel fills its own controls, so that these changes are not taken for user edits.
 * Two pages share one set of child components, and resized places those of the current page.
 */
#include "layout/A6LayoutEditPanel.h"

#include "data/layout/LayoutFieldText.h"
#include "layout/A6LayoutEditOverlay.h"
#include "layout/LayoutPanelRows.h"

#include <algorithm>
#include <cmath>

namespace
{
using Target = A6LayoutOverrideStore::Target;

// Each tab gets one of these for both its on and its off colour, so its look depends on the
// current page alone.
const juce::Colour currentTabColour (0xff30343a);
const juce::Colour otherTabColour (0xff16181b);

// Counts every character, sign and decimal point included: "-12345" just fits.
constexpr int fieldMaximumLength = 6;
constexpr int labelAboveFieldHeight = 14;
constexpr int rowGap = 4;

// Sets the text without a notification, so relabelling never looks like an edit.
void setLabelStyle (juce::Label& label, const juce::String& text, juce::Justification justification,
                    juce::Colour colour)
{
    label.setText (text, juce::dontSendNotification);
    label.setJustificationType (justification);
    label.setColour (juce::Label::textColourId, colour);
}

// Sets the rectangle of a label placed above its field in one 42-pixel cell.
void placeLabelAboveField (juce::Label& label, juce::TextEditor& field, juce::Rectangle<int> cell)
{
    label.setBounds (cell.removeFromTop (juce::jmin (labelAboveFieldHeight, cell.getHeight())));
    field.setBounds (cell);
}

// The cast alone would cut towards zero. Rounding first gives 3 for 2.5 and -3 for -2.5, so scaled
// positions on both sides of zero behave alike.
int roundHalfAwayFromZero (double value)
{
    return (int) std::round (value);
}

// Brings a list of ids into a form in which two selections can be compared as sets: { "b", "",
// "a", "b" } becomes { "a", "b" }. The sort has to come before std::unique, which only drops
// neighbouring repeats.
std::vector<juce::String> sortedDistinct (std::vector<juce::String> ids)
{
    ids.erase (std::remove_if (ids.begin(), ids.end(), [] (const juce::String& id) { return id.isEmpty(); }),
               ids.end());
    std::sort (ids.begin(), ids.end());
    ids.erase (std::unique (ids.begin(), ids.end()), ids.end());
    return ids;
}
} // namespace

A6LayoutEditPanel::A6LayoutEditPanel()
{
    searchField.setTextToShowWhenEmpty ("SEARCH ALL PAGE ITEMS", juce::Colours::grey);
    searchField.setColour (juce::TextEditor::backgroundColourId, juce::Colour (0xff111111));
    searchField.setColour (juce::TextEditor::textColourId, juce::Colours::white);
    searchField.setColour (juce::TextEditor::outlineColourId, juce::Colour (0xff707070));
    searchField.setColour (juce::TextEditor::focusedOutlineColourId, juce::Colour (0xff4f8bc9));
    searchField.setSelectAllWhenFocused (true);
    searchField.onTextChange = [this]
    {
        // A search narrows the list only; the selection and the fields stay as they are.
        if (! updatingFields)
            rebuildTargetChoices();
    };
    searchField.onEscapeKey = [this]
    {
        searchField.setText ({}, false);
        searchField.giveAwayKeyboardFocus();
    };
    addAndMakeVisible (searchField);

    targetChooser.setTextWhenNothingSelected ("ALL ITEMS ON THIS PAGE");
    targetChooser.onChange = [this] { chooseTarget(); };
    addAndMakeVisible (targetChooser);

    groupPresetChooser.setTextWhenNothingSelected ("GROUP PRESET");
    groupPresetChooser.onChange = [this] { chooseGroupPreset(); };
    addAndMakeVisible (groupPresetChooser);

    for (auto* tab : { &selectTab, &sizeTab })
    {
        // The toggle state of a tab shows which page is open and is set by updatePageVisibility.
        // If a click toggled it as well, a second click on the open tab would switch it off.
        tab->setClickingTogglesState (false);
        addAndMakeVisible (*tab);
    }
    selectTab.onClick = [this] { setCurrentPage (selectPage); };
    sizeTab.onClick = [this] { setCurrentPage (sizePage); };

    setLabelStyle (selectionLabel, "No selection", juce::Justification::centredLeft, juce::Colours::white);
    addAndMakeVisible (selectionLabel);
    setLabelStyle (groupLabel, {}, juce::Justification::centredLeft, juce::Colours::lightgrey);
    addAndMakeVisible (groupLabel);

    const std::pair<juce::Label*, juce::TextEditor*> coordinates[] = {
        { &xLabel, &xField }, { &yLabel, &yField }, { &widthLabel, &widthField }, { &heightLabel, &heightField }
    };
    // Must stay in the order of the pairs above, as both arrays are read with the same index.
    const char* coordinateNames[] = { "X", "Y", "W", "H" };
    for (size_t i = 0; i < std::size (coordinates); ++i)
    {
        auto& [label, field] = coordinates[i];
        setLabelStyle (*label, coordinateNames[i], juce::Justification::centred, juce::Colours::white);
        addAndMakeVisible (*label);
        configureField (*field);
        addAndMakeVisible (*field);
    }

    setLabelStyle (fontLabel, "FONT", juce::Justification::centred, juce::Colours::white);
    addAndMakeVisible (fontLabel);
    // The font size is the one field that takes a decimal point; the visual size is a whole number
    // like the coordinates.
    configureDecimalField (fontField);
    addAndMakeVisible (fontField);

    setLabelStyle (visualLabel, "VISUAL", juce::Justification::centred, juce::Colours::white);
    addAndMakeVisible (visualLabel);
    configureField (visualField);
    addAndMakeVisible (visualField);

    setLabelStyle (textLabel, "TEXT", juce::Justification::centred, juce::Colours::white);
    addAndMakeVisible (textLabel);
    // The text field gets no input restrictions, because any character may belong to an element's
    // text.
    textField.setJustification (juce::Justification::centredLeft);
    textField.setSelectAllWhenFocused (true);
    addAndMakeVisible (textField);

    // The button flips its own state before onClick runs, so applyFields reads the new state from
    // it.
    boldButton.setClickingTogglesState (true);
    addAndMakeVisible (boldButton);

    for (auto* button : { &applyButton, &selectButton, &deselectButton, &undoButton, &fitPageButton, &frontButton,
                          &backButton, &groupButton, &lockButton, &unlockButton, &ungroupButton, &swapBoundsButton,
                          &revertButton, &resetButton, &resetAllButton, &saveButton, &saveAsButton, &loadButton })
    {
        button->setClickingTogglesState (false);
        addAndMakeVisible (*button);
    }
    swapBoundsButton.setTooltip ("Swap the position and size of the two selected layout items.");
    // Stays off until updateFieldsFromSelection finds exactly two valid items.
    swapBoundsButton.setEnabled (false);

    // Return and loss of focus in any of these fields commit the whole set of fields, not just the
    // one that was edited.
    for (auto* field : allFields())
    {
        field->onReturnKey = [this] { applyFields(); };
        field->onFocusLost = [this] { applyFields(); };
    }
    boldButton.onClick = [this] { applyFields(); };
    applyButton.onClick = [this] { applyFields(); };
    selectButton.onClick = [this] { setCurrentPage (selectPage); };
    deselectButton.onClick = [this]
    {
        if (onDeselect)
            onDeselect();
    };
    undoButton.onClick = [this]
    {
        if (onUndo)
            onUndo();
    };
    fitPageButton.onClick = [this]
    {
        if (onFitPage)
            onFitPage();
    };
    // The callback is read from the member at the moment of the click, so the owner may assign or
    // replace it after the panel has been built.
    frontButton.onClick = [this] { withPrimary (onBringToFront); };
    backButton.onClick = [this] { withPrimary (onSendToBack); };
    groupButton.onClick = [this] { withPrimary (onGroup); };
    lockButton.onClick = [this] { withPrimary (onLockGroup); };
    unlockButton.onClick = [this] { withPrimary (onUnlockGroup); };
    ungroupButton.onClick = [this] { withPrimary (onUngroup); };
    swapBoundsButton.onClick = [this] { swapBounds(); };
    resetButton.onClick = [this] { withPrimary (onResetTarget); };
    resetAllButton.onClick = [this]
    {
        if (onResetAll)
            onResetAll();
    };
    saveButton.onClick = [this]
    {
        if (onSave)
            onSave();
    };
    saveAsButton.onClick = [this]
    {
        if (onSaveAs)
            onSaveAs();
    };
    loadButton.onClick = [this]
    {
        if (onLoad)
            onLoad();
    };
    revertButton.onClick = [this]
    {
        if (onRevert)
            onRevert();
    };

    // Brings tabs and child visibility in line with the starting page, since every child was made
    // visible above.
    updatePageVisibility();
}

A6LayoutEditPanel::~A6LayoutEditPanel()
{
    // A field that still has the keyboard focus loses it while the panel is
    // torn down; its commit must not reach a half-destroyed panel.
    for (auto* field : allFields())
        field->onFocusLost = nullptr;
}

// The fields that show and edit the selection. The search field is left out on purpose of this
// list's users: it must neither be cleared with the selection nor commit an edit.
std::vector<juce::TextEditor*> A6LayoutEditPanel::allFields()
{
    return { &xField, &yField, &widthField, &heightField, &fontField, &visualField, &textField };
}

// The restriction filters characters, not their order, so "-" or "1-2" can still be typed. That is
// why applyFields parses the text instead of relying on its form.
void A6LayoutEditPanel::configureField (juce::TextEditor& field)
{
    field.setJustification (juce::Justification::centred);
    field.setInputRestrictions (fieldMaximumLength, "-0123456789");
    field.setSelectAllWhenFocused (true);
}

// Has no minus sign, so a negative font size cannot be typed.
void A6LayoutEditPanel::configureDecimalField (juce::TextEditor& field)
{
    field.setJustification (juce::Justification::centred);
    field.setInputRestrictions (fieldMaximumLength, "0123456789.");
    field.setSelectAllWhenFocused (true);
}

// Gives null without a store or an id. The pointer is for use at once: a callback may lead to the
// targets being registered again, so ids are what is kept across callbacks.
const Target* A6LayoutEditPanel::findTarget (const juce::String& id) const
{
    return layoutStore != nullptr && id.isNotEmpty() ? layoutStore->findTarget (id) : nullptr;
}

void A6LayoutEditPanel::withPrimary (const std::function<void (const juce::String&)>& command) const
{
    // A copy: the command usually pushes a new selection into this panel.
    const auto id = primaryTargetId;
    if (id.isNotEmpty() && command)
        command (id);
}

//==== Selection ===========================================================

std::vector<juce::String> A6LayoutEditPanel::getValidSelectedTargetIds() const
{
    // Without a store no id can be checked, so nothing counts as selected.
    if (layoutStore == nullptr)
        return {};
    auto candidates = selectedTargetIds;
    // A primary on its own still counts as a selection of one.
    if (candidates.empty() && primaryTargetId.isNotEmpty())
        candidates.push_back (primaryTargetId);

    // Keeps the order of selection and drops repeats and ids the store does not know: { a, gone,
    // a, b } gives { a, b }. The size of this result decides between the single and the multiple
    // mode of the fields, so it must count real items only.
    std::vector<juce::String> valid;
    for (const auto& id : candidates)
        if (findTarget (id) != nullptr && std::find (valid.begin(), valid.end(), id) == valid.end())
            valid.push_back (id);
    return valid;
}

// Unites the items' bounds, each taken relative to its parent component. Missing and empty
// components are skipped, and an empty rectangle comes back when none is left, which applyFields
// takes as nothing to edit. Items at (10, 10, 20, 20) and (50, 30, 10, 10) give (10, 10, 50, 30).
juce::Rectangle<int> A6LayoutEditPanel::getSelectionBounds (const std::vector<juce::String>& ids) const
{
    juce::Rectangle<int> united;
    bool any = false;
    for (const auto& id : ids)
    {
        const auto* target = findTarget (id);
        if (target == nullptr || target->component == nullptr)
            continue;
        const auto bounds = target->component->getBounds();
        if (bounds.getWidth() <= 0 || bounds.getHeight() <= 0)
            continue;
        united = any ? united.getUnion (bounds) : bounds;
        any = true;
    }
    return united;
}

// Replaces the whole selection with one item; an empty or blank id clears it. No selection
// callback is called, so the owner can push a selection from inside one without starting a loop.
void A6LayoutEditPanel::setSelectedTargetId (juce::String id)
{
    primaryTargetId = id.trim();
    selectedTargetIds.clear();
    if (primaryTargetId.isNotEmpty())
        selectedTargetIds.push_back (primaryTargetId);
    refreshTargets();
}

// Keeps the primary if it is still in the new list, otherwise the last id takes over. With primary
// a, the list { b, a } keeps a, while { b, c } makes c the primary.
void A6LayoutEditPanel::setSelectedTargetIds (std::vector<juce::String> ids)
{
    selectedTargetIds = cleanLayoutSelection (ids);
    if (selectedTargetIds.empty())
        primaryTargetId = {};
    else if (std::find (selectedTargetIds.begin(), selectedTargetIds.end(), primaryTargetId) == selectedTargetIds.end())
        primaryTargetId = selectedTargetIds.back();
    refreshTargets();
}

//==== Choosers ============================================================

void A6LayoutEditPanel::rebuildTargetChoices()
{
    // The setter restores the previous value, not false, so when refreshTargets calls this method
    // the flag stays set until that outer call ends.
    const juce::ScopedValueSetter<bool> updating (updatingFields, true);
    targetChooser.clear (juce::dontSendNotification);
    // Maps a menu entry back to its target: entry n stands for the target at choiceTargetIndices[n
    // - 1]. It must be rebuilt together with the menu, as a search leaves gaps in the indices.
    choiceTargetIndices.clear();
    if (layoutStore == nullptr)
        return;

    const auto query = searchField.getText().trim().toLowerCase();
    targetChooser.setTextWhenNothingSelected (selectedTargetIds.size() > 1 ? "MULTIPLE SELECTED"
                                                                           : "ALL ITEMS ON THIS PAGE");
    int chosenItemId = 0;
    const auto& targets = layoutStore->targets;
    for (size_t i = 0; i < targets.size(); ++i)
    {
        const auto& target = targets[i];
        const auto& role = target.metadata.role;
        // The query is looked for in the name, id and role joined together, ignoring case. An
        // empty query keeps every target.
        if (query.isNotEmpty() && ! (target.displayName + " " + target.id + " " + role).toLowerCase().contains (query))
            continue;
        choiceTargetIndices.push_back (i);
        // Taken after the push, so the first entry gets 1. Zero is not available as an entry id,
        // because the combo box uses it for "nothing selected".
        const auto itemId = (int) choiceTargetIndices.size();
        auto text = target.displayName;
        // The role is added only if the name does not already tell it: "Volume" with the role
        // "knob" becomes "Volume  [KNOB]", while "Volume Knob" stays as it is.
        if (role.isNotEmpty() && ! target.displayName.containsIgnoreCase (role))
            text << "  [" << role.toUpperCase() << "]";
        // Ids count up from 1, so they are unique; ComboBox::addItem would
        // search the whole menu for each one.
        if (text.isNotEmpty())
            targetChooser.getRootMenu()->addItem (itemId, text);
        // With several items selected no single entry is marked, so the box shows "MULTIPLE
        // SELECTED" instead.
        if (selectedTargetIds.size() <= 1 && target.id == primaryTargetId)
            chosenItemId = itemId;
    }
    // The id is still 0 if the primary was filtered out by the search; the box then shows its
    // placeholder text although an item is selected.
    targetChooser.setSelectedId (chosenItemId, juce::dontSendNotification);
}

// Finds the preset that has exactly the selected items, whatever their order, and returns its
// index plus 1, or 0 for none. The first of several equal presets wins. As the selection holds
// registered ids only, a preset with an unregistered member does not match.
int A6LayoutEditPanel::getMatchingGroupPresetComboId() const
{
    const auto selection = sortedDistinct (getValidSelectedTargetIds());
    if (selection.empty() || layoutStore == nullptr)
        return 0;
    const auto& presets = layoutStore->groupPresets;
    for (size_t i = 0; i < presets.size(); ++i)
        if (sortedDistinct (presets[i].members) == selection)
            return (int) i + 1;
    return 0;
}

void A6LayoutEditPanel::refreshTargets()
{
    // Covers the whole refill, including the field update at the end.
    const juce::ScopedValueSetter<bool> updating (updatingFields, true);
    groupPresetChooser.clear (juce::dontSendNotification);
    if (layoutStore == nullptr)
    {
        targetChooser.clear (juce::dontSendNotification);
        choiceTargetIndices.clear();
        return;
    }

    // Has to run before the fields are updated only in the sense of display; both read the same
    // selection and neither changes it.
    rebuildTargetChoices();
    const auto& presets = layoutStore->groupPresets;
    for (size_t i = 0; i < presets.size(); ++i)
        groupPresetChooser.addItem (presets[i].name, (int) i + 1);
    // Derived from the selection, so a preset is also shown as chosen when its items were picked
    // one by one.
    groupPresetChooser.setSelectedId (getMatchingGroupPresetComboId(), juce::dontSendNotification);
    updateFieldsFromSelection();
}

void A6LayoutEditPanel::chooseTarget()
{
    if (updatingFields || layoutStore == nullptr)
        return;
    const auto itemId = targetChooser.getSelectedId();
    // Zero means that nothing is selected, and the upper limit guards the index lookup below.
    if (itemId < 1 || itemId > (int) choiceTargetIndices.size())
        return;
    const auto index = choiceTargetIndices[(size_t) itemId - 1];
    // The list holds indices from the time it was built, and the store may have fewer targets by
    // now.
    if (index >= layoutStore->targets.size())
        return;
    primaryTargetId = layoutStore->targets[index].id;
    // Passes a copy, because the callback may push a selection back into this panel and so
    // overwrite primaryTargetId while the argument is still in use.
    if (onTargetSelected)
        onTargetSelected (juce::String (primaryTargetId));
    // Fills the fields even if the callback is not set or pushes nothing back.
    updateFieldsFromSelection();
}

void A6LayoutEditPanel::chooseGroupPreset()
{
    if (updatingFields || layoutStore == nullptr)
        return;
    const auto itemId = groupPresetChooser.getSelectedId();
    // Preset entries are numbered from 1 in the order of the store, as refreshTargets added them.
    if (itemId < 1 || itemId > (int) layoutStore->groupPresets.size())
        return;
    selectedTargetIds = layoutStore->groupPresets[(size_t) itemId - 1].members;
    // Set before the callback: if the owner pushes the same ids back through setSelectedTargetIds,
    // the first member is found in the list and stays primary.
    primaryTargetId = selectedTargetIds.empty() ? juce::String() : selectedTargetIds.front();
    // Hands over a temporary copy for the same reason as in chooseTarget: the member may be
    // replaced during the call.
    if (onGroupPresetSelected)
        onGroupPresetSelected (std::vector<juce::String> (selectedTargetIds));
    updateFieldsFromSelection();
}

//==== Fields ==============================================================

void A6LayoutEditPanel::clearSelectionFields (bool keepBounds)
{
    selectionLabel.setText ("No selection", juce::dontSendNotification);
    groupLabel.setText ({}, juce::dontSendNotification);
    visualLabel.setText ("VISUAL", juce::dontSendNotification);
    // With keepBounds the four coordinate fields keep their text. This is used when valid items
    // are selected but the primary cannot be found; without any valid item all fields are emptied.
    for (auto* field : allFields())
        if (! keepBounds || (field != &xField && field != &yField && field != &widthField && field != &heightField))
            field->setText ({}, false);
    // Goes together with the emptied text field. If the old text were kept here, applyFields would
    // take the empty field for something the user typed.
    textFieldShownText = {};
    for (auto* c : std::initializer_list<juce::Component*> { &fontField, &visualField, &textField, &boldButton,
                                                             &deselectButton, &groupButton, &lockButton, &unlockButton,
                                                             &ungroupButton, &swapBoundsButton })
        c->setEnabled (false);
    boldButton.setToggleState (false, juce::dontSendNotification);
    // Fitting the page needs a store but no selection.
    fitPageButton.setEnabled (layoutStore != nullptr);
}

// Shows the selection in one of two modes. One valid item shows its own bounds and the style
// controls it supports; several show their united bounds, with all style controls off. The values
// come from the components and the store each time, so calling this again discards text that was
// typed but not applied.
void A6LayoutEditPanel::updateFieldsFromSelection()
{
    const juce::ScopedValueSetter<bool> updating (updatingFields, true);
    const auto ids = getValidSelectedTargetIds();
    const auto count = ids.size();
    if (layoutStore == nullptr || primaryTargetId.isEmpty() || count == 0)
    {
        clearSelectionFields (false);
        return;
    }
    const auto* target = findTarget (primaryTargetId);
    if (target == nullptr)
    {
        clearSelectionFields (true);
        return;
    }

    const bool single = count == 1;
    const auto bounds = single
                            ? (target->component != nullptr ? target->component->getBounds() : juce::Rectangle<int>())
                            : getSelectionBounds (ids);
    selectionLabel.setText (single ? target->displayName : juce::String ((int) count) + " selected group",
                            juce::dontSendNotification);
    xField.setText (juce::String (bounds.getX()), false);
    yField.setText (juce::String (bounds.getY()), false);
    widthField.setText (juce::String (bounds.getWidth()), false);
    heightField.setText (juce::String (bounds.getHeight()), false);

    // An override wins over the target's default, value by value; a target without overrides
    // starts from an empty style.
    const auto style = layoutStore->getStyleOverride (primaryTargetId).value_or (Style {});
    const auto& supports = target->metadata;
    // Style belongs to one item, so a multiple selection switches off all four style controls,
    // whatever the primary supports.
    const bool font = single && supports.supportsFont;
    const bool visual = single && supports.supportsVisualSize;
    const bool text = single && supports.supportsText;
    const bool bold = single && supports.supportsBold;
    fontField.setEnabled (font);
    visualField.setEnabled (visual);
    textField.setEnabled (text);
    boldButton.setEnabled (bold);
    deselectButton.setEnabled (true);
    fitPageButton.setEnabled (true);
    swapBoundsButton.setEnabled (count == 2);

    const auto fontSize = style.fontSize.value_or (target->defaultFontSize);
    // A size of 0 or less means there is nothing to show and leaves the field blank. Otherwise one
    // decimal is shown, so 12 appears as "12.0".
    fontField.setText (font && fontSize > 0.0f ? juce::String (fontSize, 1) : juce::String(), false);
    const auto visualSize = style.visualSize.value_or (target->defaultVisualSize);
    visualField.setText (visual && visualSize >= 1 ? juce::String (visualSize) : juce::String(), false);
    visualLabel.setText (visual && supports.visualSizeLabel.isNotEmpty() ? supports.visualSizeLabel.toUpperCase()
                                                                         : juce::String ("VISUAL"),
                         juce::dontSendNotification);
    // Remembers exactly what was put into the field. applyFields compares against this to tell a
    // typed text from the element's own.
    textFieldShownText = text ? LayoutFieldText::fromText (layoutTargetShownText (*target, style)) : juce::String();
    textField.setText (textFieldShownText, false);
    boldButton.setToggleState (bold && style.bold.value_or (target->defaultBold), juce::dontSendNotification);

    if (! single)
    {
        // Several items can be grouped, but locking and ungrouping act on a group found through a
        // single item.
        groupLabel.setText ("Group: multiple selection", juce::dontSendNotification);
        groupButton.setEnabled (true);
        lockButton.setEnabled (false);
        unlockButton.setEnabled (false);
        ungroupButton.setEnabled (false);
        return;
    }
    // The first group that lists the primary is the one shown.
    const auto& groups = layoutStore->groups;
    const auto group =
        std::find_if (groups.begin(), groups.end(),
                      [&] (const A6LayoutOverrideStore::Group& g)
                      { return std::find (g.members.begin(), g.members.end(), primaryTargetId) != g.members.end(); });
    const bool grouped = group != groups.end();
    groupLabel.setText (grouped ? "Group: " + group->name + (group->locked ? " / locked" : " / unlocked")
                                : juce::String ("Group: none"),
                        juce::dontSendNotification);
    // A single item can be grouped only if it carries an association id.
    groupButton.setEnabled (supports.associationId.isNotEmpty());
    // At most one of the two lock buttons is enabled, and neither for an item outside a group.
    lockButton.setEnabled (grouped && ! group->locked);
    unlockButton.setEnabled (grouped && group->locked);
    ungroupButton.setEnabled (grouped);
}

// Commits all fields at once. Several items are scaled together and get no style change; a single
// item gets its bounds first and then its style.
void A6LayoutEditPanel::applyFields()
{
    // A field can lose the focus while the panel is being refilled; without this check
    // half-updated values would be reported as an edit.
    if (updatingFields || layoutStore == nullptr || primaryTargetId.isEmpty())
        return;
    const auto ids = getValidSelectedTargetIds();
    if (ids.empty())
        return;

    const auto* target = findTarget (primaryTargetId);
    juce::Rectangle<int> current;
    if (ids.size() > 1)
        current = getSelectionBounds (ids);
    else if (target != nullptr && target->component != nullptr)
        current = target->component->getBounds();
    // Also ends the call for a single item whose target or component is missing, as its bounds
    // stay empty. The code for one item further down relies on this when it uses target without
    // another check.
    if (current.getWidth() <= 0 || current.getHeight() <= 0)
        return;

    const auto x = LayoutFieldText::leadingInteger (xField.getText());
    const auto y = LayoutFieldText::leadingInteger (yField.getText());
    // Width and height are raised to the overlay's minimum of 8, so a typed 3 is applied as 8.
    // Position has no such limit.
    const auto w =
        juce::jmax (A6LayoutEditOverlay::minimumEditSize, LayoutFieldText::leadingInteger (widthField.getText()));
    const auto h =
        juce::jmax (A6LayoutEditOverlay::minimumEditSize, LayoutFieldText::leadingInteger (heightField.getText()));

    if (ids.size() > 1)
    {
        // The selection is scaled as one: every item keeps its place and size
        // relative to the selection's top-left corner.
        const auto sx = (double) w / current.getWidth();
        const auto sy = (double) h / current.getHeight();
        std::vector<BoundsEdit> edits;
        for (const auto& id : ids)
        {
            const auto* item = findTarget (id);
            if (item == nullptr || item->component == nullptr)
                continue;
            const auto c = item->component->getBounds();
            if (c.getWidth() <= 0 || c.getHeight() <= 0)
                continue;
            // With the selection at (100, 50, 200, 100) and a typed width of 400, sx is 2. An item
            // at x = 150 lies 50 from the left edge and moves to 50 * 2 + 100 = 200.
            const auto nx = roundHalfAwayFromZero ((c.getX() - current.getX()) * sx) + x;
            const auto ny = roundHalfAwayFromZero ((c.getY() - current.getY()) * sy) + y;
            // An item that is not resizable still moves with the selection but keeps its size.
            auto nw = c.getWidth(), nh = c.getHeight();
            if (item->resizable)
            {
                // The width is the scaled right edge minus the scaled left edge, not the scaled
                // width. Touching items therefore stay touching after rounding: at a scale of
                // 1.25, items spanning 0 to 10 and 10 to 20 become 0 to 13 and 13 to 25. Rounding
                // each width by itself would give 13 twice and an overlap of one pixel.
                nw = juce::jmax (A6LayoutEditOverlay::minimumEditSize,
                                 roundHalfAwayFromZero ((c.getRight() - current.getX()) * sx) + x - nx);
                nh = juce::jmax (A6LayoutEditOverlay::minimumEditSize,
                                 roundHalfAwayFromZero ((c.getBottom() - current.getY()) * sy) + y - ny);
            }
            edits.emplace_back (id, juce::Rectangle<int> (nx, ny, nw, nh));
        }
        if (edits.empty())
            return;
        // One batch lets the owner handle the scaling as a single change. The fallback reports
        // item by item, from ids and bounds already collected, so a callback that registers the
        // targets again does not disturb the loop.
        if (onBoundsBatchChanged)
            onBoundsBatchChanged (edits);
        else if (onBoundsChanged)
            for (const auto& [id, bounds] : edits)
                onBoundsChanged (id, bounds);
        return;
    }

    // One item. Everything the style edit needs is read before the bounds
    // callback, which refreshes this panel's fields and may register every
    // target again.
    const auto id = primaryTargetId;
    const auto supports = target->metadata;
    const bool bottomFixed = layoutTargetResizesFromBottom (target);
    // For an element that is anchored at its bottom, a new height moves the top instead: y = 100
    // and height 40 changed to 60 give y = 100 + 40 - 60 = 80, and the bottom stays at 140. If the
    // user typed another y as well, that value is taken as it is.
    const auto y2 = bottomFixed && y == current.getY() && h != current.getHeight() ? y + current.getHeight() - h : y;
    const bool sizeChanged = w != current.getWidth() || h != current.getHeight();

    // Starts from the present override, so style values that have no field in this panel are
    // handed back unchanged.
    auto style = layoutStore->getStyleOverride (id).value_or (Style {});
    const auto shownVisualSize = style.visualSize.value_or (target->defaultVisualSize);
    const auto fontText = fontField.getText().trim();
    const auto visualText = visualField.getText().trim();
    // Only a text the user typed becomes a text override: the field shows
    // the element's own text, which the window may change at any time.
    const auto textText = textField.getText();
    const auto textTyped = textText != textFieldShownText;
    const auto boldOn = boldButton.getToggleState();

    if (onBoundsChanged)
        onBoundsChanged (id, { x, y2, w, h });
    if (! onStyleChanged)
        return;

    // An empty field removes the override, and the target's default size applies again.
    if (supports.supportsFont)
        style.fontSize =
            fontText.isNotEmpty() ? std::optional<float> (LayoutFieldText::leadingNumber (fontText)) : std::nullopt;
    if (supports.supportsVisualSize)
    {
        const auto typed = LayoutFieldText::leadingInteger (visualText);
        // When the size changes, a visual size the user left alone follows the shorter side: 60 by
        // 40 gives 40. A number that differs from the one shown was typed on purpose and wins.
        // Without a size change the field counts as it stands, and an empty one removes the
        // override.
        if (sizeChanged)
            style.visualSize = visualText.isNotEmpty() && typed != shownVisualSize ? typed : juce::jmin (w, h);
        else
            style.visualSize = visualText.isNotEmpty() ? std::optional<int> (typed) : std::nullopt;
    }
    if (supports.supportsText && textTyped)
        style.text = LayoutFieldText::toText (textText);
    if (supports.supportsBold)
        style.bold = boldOn;

    // The last three kinds of style are not edited here, but their targets still get the callback,
    // with the override as it was read above.
    if (supports.supportsFont || supports.supportsVisualSize || supports.supportsText || supports.supportsBold
        || supports.supportsButtonStyle || supports.supportsLedColor || supports.supportsLcdStyle)
        onStyleChanged (id, style);
}

void A6LayoutEditPanel::swapBounds()
{
    // Swapping needs the batch callback, since both items have to change in one step; there is no
    // fallback to single reports.
    if (layoutStore == nullptr || ! onBoundsBatchChanged)
        return;
    const auto ids = getValidSelectedTargetIds();
    if (ids.size() != 2)
        return;
    // Gives an empty rectangle for a missing target or component, which the size check below
    // rejects.
    const auto boundsOf = [this] (const juce::String& id)
    {
        const auto* target = findTarget (id);
        return target != nullptr && target->component != nullptr ? target->component->getBounds()
                                                                 : juce::Rectangle<int>();
    };
    const auto a = boundsOf (ids[0]), b = boundsOf (ids[1]);
    if (a.getWidth() <= 0 || a.getHeight() <= 0 || b.getWidth() <= 0 || b.getHeight() <= 0)
        return;
    // Both rectangles were read before the call, so each item gets the other's old position and
    // size.
    onBoundsBatchChanged ({ { ids[0], b }, { ids[1], a } });
    updateFieldsFromSelection();
}

//==== Pages and layout ====================================================

void A6LayoutEditPanel::setCurrentPage (int page)
{
    if (page != selectPage && page != sizePage)
        return;
    // The open page needs no new layout, only its tabs and visibility put right.
    if (page == currentPage)
    {
        updatePageVisibility();
        return;
    }
    currentPage = page;
    updatePageVisibility();
    // The pages place shared children such as the save and load buttons at different spots, so a
    // switch needs a new layout. It reads currentPage, which must be set before.
    resized();
}

// Children in neither of the two lists, such as the search field, the selection label and the save
// button, belong to both pages and stay visible. A new control used on one page only must be added
// to that page's list.
void A6LayoutEditPanel::updatePageVisibility()
{
    const bool select = currentPage == selectPage;
    for (auto [tab, current] : { std::pair (&selectTab, select), std::pair (&sizeTab, ! select) })
    {
        tab->setToggleState (current, juce::dontSendNotification);
        const auto colour = current ? currentTabColour : otherTabColour;
        tab->setColour (juce::TextButton::buttonColourId, colour);
        tab->setColour (juce::TextButton::buttonOnColourId, colour);
    }

    for (auto* c : std::initializer_list<juce::Component*> {
             &groupPresetChooser, &groupLabel, &fitPageButton, &frontButton, &backButton, &groupButton, &lockButton,
             &unlockButton, &ungroupButton, &swapBoundsButton, &resetAllButton })
        c->setVisible (select);
    for (auto* c : std::initializer_list<juce::Component*> {
             &xLabel, &yLabel, &widthLabel, &heightLabel, &xField, &yField, &widthField, &heightField, &fontLabel,
             &fontField, &visualLabel, &visualField, &textLabel, &textField, &boldButton, &applyButton, &selectButton })
        c->setVisible (! select);
}

void A6LayoutEditPanel::resized()
{
    // Clears every position first, so that a child that is not on the current page keeps no old
    // bounds.
    for (auto* child : getChildren())
        child->setBounds ({});

    // In a sidebar pane of the design size the SELECT page's fourteen rows do
    // not fit at their full heights: they close up so that LOAD, REVERT and
    // RESET stay reachable.
    constexpr int selectPageHeight = 24 + 28 + 26 + 11 * 22 + 13 * rowGap;
    // The full layout needs 78 for the top three rows, 242 for eleven button rows and 52 for
    // thirteen gaps, 372 in all. The compact one takes 68 + 198 + 13 = 279. A row added to the
    // page must also be added to selectPageHeight.
    const auto compact = currentPage == selectPage && getHeight() < selectPageHeight;
    const auto gap = compact ? 1 : rowGap;
    const auto buttonRow = compact ? 18 : 22;

    LayoutPanelRows rows (*this);
    bool firstRow = true;
    // Takes the next row from the top, with a gap before every row but the first. Each call uses
    // up space, so the order of the calls below is the order on screen.
    const auto row = [&] (int height)
    {
        if (! std::exchange (firstRow, false))
            rows.skip (gap);
        return rows.takeRow (height);
    };
    const auto placeTwo = [] (juce::Component& a, juce::Component& b, juce::Rectangle<int> r)
    {
        const auto [left, right] = LayoutPanelRows::twoColumns (r);
        a.setBounds (left);
        b.setBounds (right);
    };
    const auto placeThree = [] (juce::Component& a, juce::Component& b, juce::Component& c, juce::Rectangle<int> r)
    {
        const auto [first, second, third] = LayoutPanelRows::threeColumns (r);
        a.setBounds (first);
        b.setBounds (second);
        c.setBounds (third);
    };

    searchField.setBounds (row (compact ? 22 : 24));
    targetChooser.setBounds (row (compact ? 24 : 28));
    if (currentPage == selectPage)
    {
        groupPresetChooser.setBounds (row (compact ? 22 : 26));
        placeTwo (selectTab, sizeTab, row (buttonRow));
        fitPageButton.setBounds (row (buttonRow));
        selectionLabel.setBounds (row (buttonRow));
        groupLabel.setBounds (row (buttonRow));
        placeTwo (frontButton, backButton, row (buttonRow));
        placeTwo (groupButton, ungroupButton, row (buttonRow));
        placeTwo (lockButton, unlockButton, row (buttonRow));
        swapBoundsButton.setBounds (row (buttonRow));
        placeThree (deselectButton, undoButton, saveButton, row (buttonRow));
        placeThree (loadButton, saveAsButton, revertButton, row (buttonRow));
        placeTwo (resetButton, resetAllButton, row (buttonRow));
    }
    else
    {
        // This page has no compact form: its ten rows and nine gaps take 324 pixels.
        placeTwo (selectTab, sizeTab, row (22));
        selectionLabel.setBounds (row (22));

        const auto coordinates = LayoutPanelRows::fourColumns (row (42));
        const std::pair<juce::Label*, juce::TextEditor*> cells[] = {
            { &xLabel, &xField }, { &yLabel, &yField }, { &widthLabel, &widthField }, { &heightLabel, &heightField }
        };
        // The cells are listed in the order of the columns, left to right.
        for (size_t i = 0; i < coordinates.size(); ++i)
            placeLabelAboveField (*cells[i].first, *cells[i].second, coordinates[i]);

        const auto [fontCell, visualCell] = LayoutPanelRows::twoColumns (row (42));
        placeLabelAboveField (fontLabel, fontField, fontCell);
        placeLabelAboveField (visualLabel, visualField, visualCell);

        auto textRow = row (42);
        textLabel.setBounds (textRow.removeFromTop (juce::jmin (labelAboveFieldHeight, textRow.getHeight())));
        // Bold takes a third of the row but at most 72 pixels: 50 of 150, 72 of 300. It is cut off
        // before the text field, which gets what remains.
        boldButton.setBounds (
            textRow.removeFromRight (juce::jlimit (0, textRow.getWidth(), juce::jmin (textRow.getWidth() / 3, 72))));
        // Leaves the usual column gap between the text and the bold button.
        textField.setBounds (textRow.withTrimmedRight (juce::jmin (LayoutPanelRows::columnGap, textRow.getWidth())));

        placeThree (applyButton, undoButton, saveButton, row (22));
        placeThree (loadButton, saveAsButton, revertButton, row (22));
        placeThree (selectButton, deselectButton, resetButton, row (22));
    }
    updatePageVisibility();
}

// The selection rule of every setter: trimmed, no empty ids, no repeats, in
// order of first appearance.
std::vector<juce::String> cleanLayoutSelection (const std::vector<juce::String>& ids)
{
    // Comparing the trimmed ids makes " a" and "a" the same item: { " a", "b", "", "a" } gives {
    // "a", "b" }.
    std::vector<juce::String> cleaned;
    for (const auto& id : ids)
        if (const auto trimmed = id.trim();
            trimmed.isNotEmpty() && std::find (cleaned.begin(), cleaned.end(), trimmed) == cleaned.end())
            cleaned.push_back (trimmed);
    return cleaned;
}

void A6LayoutEditPanel::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
}

/*
 * Draws one page with the layout tool's panels, each in a dark pane: the edit panel on two of its
 * pages, the attributes panel and the properties panel. The edit panels share a local store that
 * holds a single registered label. The store, the label and its parent are declared before the
 * sheet, so they are destroyed after the panels that point to them.
 */
#include "Gallery.h"
#include "layout/A6LayoutAttributesPanel.h"
#include "layout/A6LayoutEditPanel.h"
#include "layout/A6ParameterPropertiesPanel.h"

namespace
{
constexpr int paneWidth = 300;

// The layout tool's panels sit in a sidebar pane and draw no background of
// their own; this stands in for the pane behind them.
template <typename Panel>
class SidebarPane : public juce::Component
{
public:
    SidebarPane() { addAndMakeVisible (panel); }
    // The sheet sets the pane's bounds when it is added, and this passes the full area on to the
    // panel.
    void resized() override { panel.setBounds (getLocalBounds()); }
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff1d1f22)); }

    Panel panel;
};

A6LayoutOverrideStore::TargetMetadata knobMetadata()
{
    A6LayoutOverrideStore::TargetMetadata metadata;
    metadata.role = "Knob";
    metadata.associationId = "filter1.cutoff";
    metadata.associationLabel = "Cutoff";
    metadata.visualSizeLabel = "Knob";
    metadata.supportsVisualSize = true;
    metadata.supportsFont = true;
    metadata.supportsText = true;
    metadata.supportsBold = true;
    return metadata;
}
} // namespace

void renderLayoutPanelsPage (Gallery& gallery)
{
    // One registered item to select, as in layout mode.
    A6LayoutOverrideStore store;
    // This component is not put on the sheet. It gives the label a parent and real bounds, so the
    // store has something to register.
    juce::Component editorPage;
    juce::Label knob ({}, "CUTOFF");
    editorPage.addAndMakeVisible (knob);
    knob.setBounds (412, 188, 56, 56);
    // The same id has to appear in the group below and in setSelectedTargetId, since the target is
    // found by this text.
    store.registerTarget ("param.filter1.cutoff.knob", "Cutoff Knob", knob, true, knobMetadata());
    store.groups.push_back ({ "association.filter1.cutoff", "Cutoff", { "param.filter1.cutoff.knob", "x" }, false });

    GallerySheet sheet (paneWidth);
    for (const auto page : { A6LayoutEditPanel::selectPage, A6LayoutEditPanel::sizePage })
    {
        auto pane = std::make_unique<SidebarPane<A6LayoutEditPanel>>();
        // The panel borrows the store. It is attached before the target is selected, because the
        // id is only known through the store.
        pane->panel.layoutStore = &store;
        pane->panel.setCurrentPage (page);
        pane->panel.setSelectedTargetId ("param.filter1.cutoff.knob");
        sheet.add (page == A6LayoutEditPanel::selectPage ? "LAYOUT EDIT, SELECT page" : "LAYOUT EDIT, SIZE page",
                   std::move (pane), paneWidth, page == A6LayoutEditPanel::selectPage ? 380 : 330);
    }

    sheet.add ("PARAMETER ATTRIBUTES", std::make_unique<SidebarPane<A6LayoutAttributesPanel>>(), paneWidth, 160);

    auto properties = std::make_unique<SidebarPane<A6ParameterPropertiesPanel>>();
    // Shows the editing controls directly, without a selected item, so that the picture has all
    // the rows its caption promises.
    for (auto* child : properties->panel.getEditingChildren())
        child->setVisible (true);
    sheet.add ("PARAMETER PROPERTIES, every row", std::move (properties), paneWidth, 480);
    gallery.save (sheet);
}

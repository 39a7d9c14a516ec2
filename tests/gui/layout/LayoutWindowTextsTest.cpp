#include "LayoutTargetIdWalk.h"
#include "MainWindowFixture.h"
#include "layout/A6LayoutOverrideStore.h"

#include <map>
#include <optional>
#include <set>

// Texts the window sets while it runs (a tool's mode on its buttons, a bound
// macro's name, a menu's title) belong to the window: a
// relayout leaves them as they are, unless the layout gives the element a
// text override, and removing the override brings the window's text back.
// Checked over every text-carrying target of every state the id walk visits.

namespace
{
using Access = MainComponentTestAccess;
using Style = A6LayoutOverrideStore::StyleOverride;

// Sets a text the way the window's own code does; false for an element whose
// text no style reaches.
bool setTextAsTheWindowDoes (juce::Component& component, const juce::String& text)
{
    if (auto* label = dynamic_cast<juce::Label*> (&component))
        label->setText (text, juce::dontSendNotification);
    else if (auto* button = dynamic_cast<juce::TextButton*> (&component))
        button->setButtonText (text);
    else if (auto* editor = dynamic_cast<juce::TextEditor*> (&component))
        editor->setText (text, false);
    else
        return false;
    return true;
}

struct WindowTextsCheck
{
    std::set<juce::String> checkedIds;
    juce::StringArray faults;
    int overriddenCount = 0;

    struct Item
    {
        juce::String id;
        juce::Component* component = nullptr;
        juce::String original;
        juce::String overrideText; // empty: no text override
        juce::String ownText;      // what the window's relayout leaves of the set text
    };

    void visit (MainComponent& window, const juce::String& state)
    {
        auto& store = Access::layoutStore (window);
        std::vector<Item> items;
        for (const auto& target : store.targets)
            if (target.metadata.supportsText && target.component != nullptr
                && (dynamic_cast<juce::Label*> (target.component) != nullptr
                    || dynamic_cast<juce::TextButton*> (target.component) != nullptr
                    || dynamic_cast<juce::TextEditor*> (target.component) != nullptr)
                && checkedIds.insert (target.id).second)
                items.push_back ({ target.id, target.component, currentTextOf (*target.component), {}, {} });
        if (items.empty())
            return;

        // Every third element gets a text override, as a layout file gives it.
        std::map<juce::String, std::optional<Style>> stylesBefore;
        for (size_t i = 0; i < items.size(); i += 3)
        {
            auto& item = items[i];
            stylesBefore[item.id] = store.getStyleOverride (item.id);
            auto style = stylesBefore[item.id].value_or (Style {});
            item.overrideText = "LAYOUT " + juce::String ((int) i);
            style.text = item.overrideText;
            store.setStyleOverride (item.id, style, false);
            ++overriddenCount;
        }
        const auto setWindowTexts = [&items]
        {
            for (size_t i = 0; i < items.size(); ++i)
                setTextAsTheWindowDoes (*items[i].component, "LIVE " + juce::String ((int) i));
        };

        // What the window's own relayout makes of those texts: the same
        // relayout with no target registered, so the store reaches none.
        Access::layoutRegistrationPassEnabled (window) = false;
        store.clearRegistrations();
        setWindowTexts();
        window.resized();
        for (auto& item : items)
            item.ownText = currentTextOf (*item.component);
        Access::layoutRegistrationPassEnabled (window) = true;

        setWindowTexts();
        window.resized();
        for (const auto& item : items)
        {
            const auto expected = item.overrideText.isNotEmpty() ? item.overrideText : item.ownText;
            if (const auto shown = currentTextOf (*item.component); shown != expected)
                faults.add (state + ": " + item.id + " shows \"" + shown + "\", not \"" + expected + "\"");
        }

        for (const auto& [id, style] : stylesBefore)
            store.setStyleOverride (id, style.value_or (Style {}), false);
        window.resized();
        for (const auto& item : items)
            if (item.overrideText.isNotEmpty())
                if (const auto shown = currentTextOf (*item.component); shown != item.ownText)
                    faults.add (state + ": " + item.id + " shows \"" + shown + "\" after its override went, not \""
                                + item.ownText + "\"");

        for (const auto& item : items)
            setTextAsTheWindowDoes (*item.component, item.original);
        window.resized();
    }
};

class LayoutWindowTexts : public MainWindowFixture
{
};
} // namespace

TEST_F (LayoutWindowTexts, ARelayoutKeepsTheTextsTheWindowSetUnlessTheLayoutOverridesThem)
{
    auto& shown = buildStill();
    shown.setSize (1280, 1024);
    WindowTextsCheck check;
    LayoutTargetIdWalk walk;
    walk.visitState = [&check] (MainComponent& walked, const juce::String& state) { check.visit (walked, state); };
    walk.walk (shown);

    // The elements whose texts the window sets while it runs are among them
    // (the notes box is not: what a text editor holds is never a layout text).
    for (const auto* id : { "sidebar.top.morph.action.1", "sidebar.top.morph.action.3", "sidebar.top.macros.label.1",
                            "sidebar.bottom.macros.label.8", "popup.topBar.label" })
        EXPECT_EQ (check.checkedIds.count (id), 1u) << id;
    EXPECT_GT (check.overriddenCount, 100);
    EXPECT_TRUE (check.faults.isEmpty()) << check.faults.size() << " faults, the first of them:\n"
                                         << juce::StringArray (check.faults.begin(),
                                                               juce::jmin (40, check.faults.size()))
                                                .joinIntoString ("\n");
}

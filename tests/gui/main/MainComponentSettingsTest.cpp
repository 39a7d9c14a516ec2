#include "AssertionWatch.h"
#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"

#include <gtest/gtest.h>

using Access = MainComponentTestAccess;

namespace
{
class MainWindowSettings : public MainWindowFixture
{
};
} // namespace

TEST_F (MainWindowSettings, LivesInTheOrvaneConfigFolderAndReadsWhatIsThere)
{
    const auto file = folders.orvaneConfigFolder().getChildFile ("Orvane.settings");
    {
        juce::PropertiesFile::Options options;
        options.storageFormat = juce::PropertiesFile::storeAsXML;
        juce::PropertiesFile prepared (file, options);
        prepared.setValue ("defaultPage", 3);
        prepared.setValue ("lcdColor", 2);
        ASSERT_TRUE (prepared.save());
    }

    auto& w = build();
    auto& store = Access::settingsStore (w);
    ASSERT_NE (store, nullptr);
    EXPECT_EQ (store->getFile(), file);
    EXPECT_TRUE (store->isValidFile());
    EXPECT_EQ (store->getIntValue ("defaultPage"), 3);
    EXPECT_EQ (store->getIntValue ("lcdColor"), 2);
    EXPECT_FALSE (file.getSiblingFile ("Orvane.settings.bak").exists());
    EXPECT_TRUE (Access::startupLog (w).isEmpty());
}

TEST_F (MainWindowSettings, AnUnreadableFileIsKeptBeforeAnythingWritesTheStore)
{
    const auto file = folders.orvaneConfigFolder().getChildFile ("Orvane.settings");
    ASSERT_TRUE (file.getParentDirectory().createDirectory());
    const juce::String garbage ("<PROPERTIES><VALUE name=\"defaultPage\" val=\"3\"");
    ASSERT_TRUE (file.replaceWithText (garbage));

    AssertionWatch standardError;
    auto& w = build();
    const auto expected =
        juce::String ("STARTUP: settings file unreadable; kept as Orvane.settings.bak, defaults used at ");

    EXPECT_EQ (file.getSiblingFile ("Orvane.settings.bak").loadFileAsString(), garbage);
    // The defaults are used, and written back as a first start writes them.
    EXPECT_EQ (Access::settingsStore (w)->getIntValue ("defaultPage"), 5);
    EXPECT_TRUE (Access::startupLog (w).startsWith (expected));
    EXPECT_EQ (Access::startupLog (w).indexOf ("STARTUP:"), Access::startupLog (w).lastIndexOf ("STARTUP:"));
    EXPECT_NE (standardError.text().find (expected.toStdString()), std::string::npos);
}

#include "FileSizeLimit.h"
#include "TemporaryFolder.h"
#include "data/util/SettingsFileText.h"

#include <gtest/gtest.h>

// The settings file as JUCE's properties file writes it (the window's tests
// compare the two writers byte for byte), now through the checked writer.

TEST (SettingsFileText, ValuesAsAttributesAndXmlValuesAsElements)
{
    juce::StringPairArray properties (false);
    properties.set ("defaultPage", "5");
    properties.set ("libraryRootDirectory", "/home/me/A6 & more <stuff>");
    properties.set ("midiControl.ccAssignments", "<ASSIGNMENTS><CC number=\"7\"/></ASSIGNMENTS>");
    properties.set ("empty", "");

    const auto document = SettingsFileText::createDocument (properties);
    EXPECT_EQ (document->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader()),
               "<PROPERTIES><VALUE name=\"defaultPage\" val=\"5\"/>"
               "<VALUE name=\"libraryRootDirectory\" val=\"/home/me/A6 &amp; more &lt;stuff&gt;\"/>"
               "<VALUE name=\"midiControl.ccAssignments\"><ASSIGNMENTS><CC number=\"7\"/></ASSIGNMENTS></VALUE>"
               "<VALUE name=\"empty\" val=\"\"/></PROPERTIES>");
}

TEST (SettingsFileText, AFullDiskKeepsTheStoredFile)
{
    TemporaryFolder scratch ("orvane-settings-text");
    const auto file = scratch.root.getChildFile ("Orvane.settings");
    juce::StringPairArray properties (false);
    properties.set ("defaultPage", "3");
    ASSERT_TRUE (SettingsFileText::write (file, properties));
    const auto stored = file.loadFileAsString();
    EXPECT_TRUE (stored.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));

    properties.set ("libraryRootDirectory", juce::String::repeatedString ("/long", 2000));
    EXPECT_EQ (runWithFileSizeLimit (4096,
                                     [&]
                                     {
                                         const auto written = SettingsFileText::write (file, properties);
                                         return written ? std::string ("ok")
                                                        : written.getErrorMessage().toStdString();
                                     }),
               "file too large");
    EXPECT_EQ (file.loadFileAsString(), stored);
    EXPECT_EQ (scratch.root.getNumberOfChildFiles (juce::File::findFiles), 1);
}

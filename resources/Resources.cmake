# Every embedded resource, in the order of BinaryData::namedResourceList.
# The list is explicit: a stray file in resources/ never ends up in the binary.
# The PNGs are drawn by tools/ArtworkGenerator (scripts/generate-artwork).
# The A4 pitch model is measured from hardware we do not have, so it is not
# shipped and pitch predictions use equal temperament.
set(ORVANE_RESOURCE_FILES
    LargeBlack.png
    LargeBlackDepressed.png
    LargeGrey.png
    LargeGreyDepressed.png
    SmallLightGreyButton.png
    SmallLightGreyButtonDepressed.png
    SmallBlackButton.png
    SmallBlackButtonDepressed.png
    SmallDarkGreyButton.png
    SmallDarkGreyButtonDepressed.png
    A6LEDOn.png
    A6LEDOff.png
    A6LEDRed.png
    A6LEDOrange.png
    A6LEDWhite.png
    A6KnobWhite.png
    A6KnobRed.png
    A6Slider.png
    BottomBarGreyTexture.png
    OrvaneLogo.png
    OrvaneLogoLimitedRed.png
    OrvaneLogoVarnBlack.png
    ParameterHelpBassBoost.png
    ParameterHelpBassBoostWhite.png
    ParameterHelpDiffusion.png
    ParameterHelpDiffusionWhite.png
    ParameterHelpEarlyReflections.png
    ParameterHelpEarlyReflectionsWhite.png
    ParameterHelpPassFilter.png
    ParameterHelpPassFilterWhite.png
    ParameterHelpTriggeredFlange.png
    ParameterHelpTriggeredFlangeWhite.png
    ParameterHelpChorusFlange.png
    ParameterHelpChorusFlangeWhite.png
    A6KnownProgramTags.json
    Default.layout.json
)
list(TRANSFORM ORVANE_RESOURCE_FILES PREPEND "${CMAKE_CURRENT_LIST_DIR}/")

juce_add_binary_data(OrvaneBinaryData
    HEADER_NAME BinaryData.h
    NAMESPACE BinaryData
    SOURCES ${ORVANE_RESOURCE_FILES})

# Every embedded resource, in the order of BinaryData::namedResourceList.
# The list is explicit: a stray file in resources/ never ends up in the binary.
set(ORVANE_RESOURCE_FILES
    A6KnownProgramTags.json
    Default.layout.json
)
list(TRANSFORM ORVANE_RESOURCE_FILES PREPEND "${CMAKE_CURRENT_LIST_DIR}/")

juce_add_binary_data(OrvaneBinaryData
    HEADER_NAME BinaryData.h
    NAMESPACE BinaryData
    SOURCES ${ORVANE_RESOURCE_FILES})

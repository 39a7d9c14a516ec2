#pragma once

#include "data/library/A6Library.h"
#include "data/library/A6ProgramTagAssociations.h"

#include <juce_core/juce_core.h>

#include <span>
#include <utility>
#include <vector>

// The slot object: the JSON object that describes one library slot in bank,
// environment and import documents, and whose fields (stored parameter
// values, Wedge preset, raw SysEx, fingerprints, control pages) also stand at
// the top of program documents and of the plug-in's editor state. Its writers
// add fields to an object in a fixed key order; its readers take them back
// into the library. Message thread only.
namespace A6Librarian
{
//==============================================================================
// The parameter-value array: [{"id", "rawValue", "page", "section"}], one
// entry per parameter control, in control order; a program's array then
// holds the window's values that no parameter control holds, named by their
// target ids.

// One control's value as the editor holds it.
struct ParameterValue
{
    juce::String id;
    int rawValue = 0;
    int page = 0; // an A6PageId
    juce::String section;
};

// "PERFORMANCE", "OSC 1", "OSC 2", "PRE-FILTER MIX", "LFOs", "ENVELOPES",
// "EFFECTS" for pages 0..6; empty for any other.
juce::String getParameterPageName (int page);

juce::var createLibrarianParameterValueArray (std::span<const ParameterValue> values);

// What applying an array needs of the parameter controls.
class ParameterControlAccess
{
public:
    virtual ~ParameterControlAccess() = default;
    // The first control whose parameter id equals the id exactly, or -1.
    virtual int findControlById (const juce::String& id) const = 0;
    virtual int getRawMinimum (int control) const = 0;
    virtual int getRawMaximum (int control) const = 0;
    virtual int getCurrentRaw (int control) const = 0;
    // Stores and shows the value without firing a callback: nothing is sent
    // to the synth and nothing reported to the host.
    virtual void setCurrentRawWithoutCallbacks (int control, int raw) = 0;
};

// Applies the entries that name a control, in order: a missing "rawValue"
// reads as 0, values are held to the control's range, and with
// skipOscillatorShapeValues the PWM and ENV 1 level of both oscillators are
// left out. Returns the number of entries that matched a control, equal
// values included; the caller refreshes the panels when it is above 0.
int applyLibrarianParameterValueArray (const juce::Array<juce::var>* values, bool skipOscillatorShapeValues,
                                       ParameterControlAccess& controls);

// The entries of an array that name no parameter control but a value of the
// window that no control of the table holds (the EFFECTS page's settings and
// grid cells, by their target ids: an id starting "__"), in the array's
// order, each raw value held to 0..4095 (a missing one reads as 0). What an
// earlier build wrote has none.
std::vector<std::pair<juce::String, int>> readTargetValuesOfParameterValueArray (const juce::Array<juce::var>* values);

//==============================================================================
// Writers of fields

// {"schema", "group", "program", "name"} for a preset 0..227.
juce::var createWedgePresetAssignmentObject (int program);

// "wedgePreset" when the slot has an assignment 0..227.
void addWedgePresetAssignmentToObjectIfAvailable (juce::DynamicObject* slotObject, const A6Library& library, int bank,
                                                  int slot);

// "programPayloadSha256", "nameNeutralPayloadSha256", "packedPayloadSha256"
// and "rawSysExSha256", in that order, each only when not empty.
void addProgramFingerprintProperties (juce::DynamicObject* object, const juce::MemoryBlock& dump);

// "rawByteLength" and "sysexBase64" of a dump, in that order.
void addRawSysExProperties (juce::DynamicObject* object, const juce::MemoryBlock& dump);

// For a slot with a cached message: "source" "cached-program-sysex" (in place
// when the object has a "source"), "rawByteLength", "sysexBase64", and the
// fingerprints when the caller hands in a tag table (the table only says
// that fingerprints are wanted).
void addProgramSlotRawSysExToObject (juce::DynamicObject* slotObject, const A6Library& library, int bank, int slot,
                                     const A6ProgramTagAssociations::Library* knownTags);

// The control-pages state on screen: what the control tools would store, and
// whether they hold any assignment (a morph slot, a macro or a MIDI-control
// assignment).
struct LiveControlPages
{
    juce::var state;
    bool holdsAnyAssignment = false;
};

// "controlPages": for the live slot the live state when the tools hold an
// assignment or the slot already has a stored state (the stored state when
// there is no live state object); for any other slot the stored state.
// Nothing when the value is not an object.
void addControlPagesStateToSlotObjectIfAvailable (juce::DynamicObject* slotObject, const A6Library& library, int bank,
                                                  int slot, const LiveControlPages& live);

//==============================================================================
// Readers of fields

// A non-empty "parameters" array becomes the slot's stored values.
bool storeProgramSlotParameterValuesFromObject (A6Library& library, int bank, int slot,
                                                const juce::DynamicObject* object);

// "wedgePreset"."program" 0..227 becomes the slot's assignment; anything else
// (none, out of range, not a number) clears it.
bool storeWedgePresetAssignmentFromObject (A6Library& library, int bank, int slot, const juce::DynamicObject* object);

// One message of a SysEx byte buffer, F0 to F7.
struct A6SysExMessageSlice
{
    size_t offset = 0;
    size_t length = 0;
    int opcode = -1;
    int byte6 = -1;
    int byte7 = -1;
    bool isA6 = false;
    bool isProgramDump = false;
};

// What a scan passed over.
struct A6SysExScanReport
{
    // Messages cut short: by a new F0 before their F7, or by the end.
    int incompleteMessages = 0;
    // Bytes that belong to no message, complete or cut short.
    size_t bytesOutsideMessages = 0;
};

// Splits a buffer into its complete messages. An F0 before the closing F7
// ends the open message as incomplete, so a message cut short never swallows
// the next one.
std::vector<A6SysExMessageSlice> scanA6SysExMessages (const void* data, size_t size,
                                                      A6SysExScanReport* report = nullptr);
std::vector<A6SysExMessageSlice> scanA6SysExMessages (const juce::MemoryBlock& data,
                                                      A6SysExScanReport* report = nullptr);

// The one Program message of an object's "sysexBase64": the first whole,
// valid Program message whose program number is preferredProgram, else the
// first whole, valid one (any one when preferredProgram is negative). A
// message with the A6 header and a Program opcode that is cut, padded or
// damaged is passed over. Only `out` is written. The lines a load logs go to
// `report` when it is not null.
bool decodeProgramSlotRawSysEx (const juce::DynamicObject* object, int preferredProgram, juce::MemoryBlock& out,
                                juce::StringArray* report);
} // namespace A6Librarian

#!/usr/bin/env python3
"""Writes Source/data/help/ParameterHelpTables.h: the help entries (ids and titles) and the
digital-effect parameter catalogue.

The catalogue comes from tools/tables/effect-catalogue.txt, one effect per line:
    <effect index> <effect key>, "<effect name>": CONFIG: <col> <label> (<nrpn>), ...;
    PARAM<n> <group>: <col> <label>, ...; ...
Parameter rows take NRPN 3603 + 6 * row + column. The help ids and titles are built from
the naming rules below. The help prose is written separately and stays empty here.
Re-run after editing either; the header is only rewritten when its contents change.
"""
import pathlib
import re
import sys

root = pathlib.Path(__file__).resolve().parent.parent
catalogue_source = root / "tools/tables/effect-catalogue.txt"
target = root / "Source/data/help/ParameterHelpTables.h"


def help_entries():
    entries = []

    env_fields = [
        ("attacklevel", "Attack Level"), ("attacktime", "Attack Time"), ("decay1time", "Decay 1 Time"),
        ("decay2level", "Decay 2 Level"), ("decay2time", "Decay 2 Time"), ("delaytime", "Delay Time"),
        ("keybase", "Key Base"), ("keytrack", "Key Track"), ("leveltrack", "Level Track"),
        ("loopcount", "Loop Count"), ("loopend", "Loop End"), ("loopstart", "Loop Start"),
        ("looptype", "Loop Type"), ("offsetlevel", "Offset Level"), ("polarity", "Polarity"),
        ("release1time", "Release 1 Time"), ("release2level", "Release 2 Level"),
        ("release2time", "Release 2 Time"), ("releasemod", "Release Mod"), ("reset", "Reset"),
        ("retriggerstage", "Retrigger Stage"), ("shape", "Shape"), ("smoothslope", "Smooth Slope"),
        ("smoothtime", "Smooth Time"), ("sustainlevel", "Sustain Level"), ("sustainpedal", "Sustain Pedal"),
        ("triggerenable", "Trigger Enable"), ("triggerlevel", "Trigger Level"), ("triggermode", "Trigger Mode"),
        ("triggerpolarity", "Trigger Polarity"), ("trigselect", "Trigger Select"),
        ("triggersource", "Trigger Source"), ("velocitymod", "Velocity Mod"),
    ]
    for n in (1, 2, 3):
        entries += [(f"env{n}.{f}", f"ENV {n} {w}") for f, w in env_fields]

    lfo_fields = [
        ("delay", "Delay"), ("enable", "Enable"), ("freerun", "Freerun"), ("level", "Level"), ("offset", "Offset"),
        ("periodsize", "Period Size"), ("phase", "Phase"), ("polarity", "Polarity"), ("rate", "Rate"),
        ("shape", "Shape"), ("startson", "Starts On"), ("syncsource", "Sync Source"),
        ("triggerlevel", "Trigger Level"), ("triggersource", "Trigger Source"), ("triggertype", "Trigger Type"),
        ("wavewidth", "Wave Width"),
    ]
    for n in (1, 2, 3):
        entries += [(f"lfo{n}.{f}", f"LFO {n} {w}") for f, w in lfo_fields]

    sh_fields = [
        ("enable", "Enable"), ("level", "Level"), ("offset", "Offset"), ("periodsize", "Period Size"),
        ("rate", "Rate"), ("samplesource", "Sample Source"), ("syncsource", "Sync Source"),
        ("triggerlevel", "Trigger Level"), ("triggersource", "Trigger Source"), ("triggertype", "Trigger Type"),
    ]
    entries += [(f"sh.{f}", f"S&H {w}") for f, w in sh_fields]

    for n in (1, 2):
        entries += [
            (f"osc{n}.env1pitch.amount", f"ENV 1 TO OSC {n} PITCH AMOUNT"),
            (f"osc{n}.env1pitch.enable", f"ENV 1 TO OSC {n} PITCH ENABLE"),
            (f"osc{n}.env1pitch.offset", f"ENV 1 TO OSC {n} PITCH OFFSET"),
            (f"osc{n}.cents", f"OSC {n} CENTS"),
            (f"osc{n}.fine", f"OSC {n} FINE TUNING"),
            (f"osc{n}.semitone", f"OSC {n} SEMITONE"),
            (f"osc{n}.env1level", f"OSC {n} SQUARE WAVE LEVEL"),
            (f"osc{n}.square", f"OSC {n} SQUARE WAVE"),
            (f"osc{n}.saw", f"OSC {n} SAW WAVE"),
            (f"osc{n}.sine", f"OSC {n} SINE WAVE"),
            (f"osc{n}.triangle", f"OSC {n} TRIANGLE WAVE"),
            (f"osc{n}.pwm", f"OSC {n} SQUARE WAVE WIDTH"),
            (f"osc{n}.filterfm", f"OSC {n} Filter FM Output"),
        ]
    entries += [
        ("osc2.sync", "OSC 2 Sync"),
        ("osc2toosc1.linfm", "OSC 2 to OSC 1 Linear FM"),
        ("osc2toosc1.expfm", "OSC 2 to OSC 1 Exponential FM"),
        ("osc2toosc1.pwm", "OSC 2 to OSC 1 PWM"),
        ("osc.nzext.source", "Source"),
        ("osc.nzext.osc1linfm", "OSC 1 Linear FM"),
        ("osc.nzext.osc1expfm", "OSC 1 Exponential FM"),
        ("osc.nzext.osc1pwm", "OSC 1 PWM"),
        ("osc.nzext.osc2expfm", "OSC 2 Exponential FM"),
        ("osc.nzext.osc2pwm", "OSC 2 PWM"),
    ]

    for n in (1, 2):
        entries += [
            (f"filter{n}.env2amount", "ENV 2 AMOUNT"),
            (f"filter{n}.frequency", "Frequency"),
            (f"filter{n}.keytrack", "Key Track"),
            (f"filter{n}.resonance", "Resonance"),
        ]
    entries += [
        ("filter2.input", "FILTER 2 INPUT"),
        ("filter.bpInvert", "BP INVERT"),
        ("filter.bypass", "FILTER BYPASS"),
        ("filter.feedback", "FILTER FEEDBACK"),
        ("prefilter.noiseext", "NOISE/EXT LEVEL"),
        ("prefilter.osc1", "OSC 1 LEVEL"),
        ("prefilter.osc2", "OSC 2 LEVEL"),
        ("prefilter.ringmod", "RING MOD LEVEL"),
        ("prefilter.subosc1", "SUB OSC 1 LEVEL"),
        ("prefilter.subosc2", "SUB OSC 2 LEVEL"),
        ("postfilter.osc2", "FILTER 1 BAND PASS"),
        ("postfilter.osc1", "FILTER 1 HIGH PASS"),
        ("postfilter.subosc1", "FILTER 1 LOW PASS"),
        ("postfilter.subosc2", "FILTER 2 LOW PASS"),
        ("postfilter.ringmod", "PRE FILTER"),
        ("postfilter.noiseext", "Pre filter source"),
        ("noiseExt.source", "NOISE/EXT SOURCE"),
    ]

    # Mod tabs: the tab name as the mod overlay spells it, which is the id in capitals
    # with blanks for underscores, except for the four named below.
    mod_tabs = [
        "osc1_mod1", "osc1_mod2", "osc1_mod3", "osc1_osc2fm", "osc1_pwm", "osc2_mod1", "osc2_mod2", "osc2_mod3",
        "osc2_pwm", "osc_1_level_mod", "osc_2_level_mod", "sub_osc_1_level_mod", "sub_osc_2_level_mod",
        "ring_mod_level_mod", "noise/ext_level_mod", "pre_filter_mod", "pre-filter_source_mod", "filter_1_mod_1",
        "filter_1_mod_2", "filter_1_mod_3", "filter_1_low_pass_mod", "filter_1_high_pass_mod",
        "filter_1_band_pass_mod", "filter_2_mod_1", "filter_2_mod_2", "filter_2_mod_3", "filter_2_low_pass_mod",
        "lfo_1_mod", "lfo_2_mod", "lfo_3_mod", "s&h_mod",
    ]
    mod_tabs += [f"env_{e}_mod_{m}" for e in (1, 2, 3) for m in (1, 2, 3)]
    mod_tabs += ["analog_distortion_mod", "digital_effects_mod", "voice_mix_mod"]
    entries += [(t, t.upper().replace("_", " ")) for t in mod_tabs]
    entries += [
        ("clock_mod", "Clock Mod"),
        ("portamento_mod", "Portamento Mod"),
        ("sequencer_mod", "Sequencer Mod"),
        ("arp_mod", "Arpeggiator Mod"),
    ]

    entries += [
        ("effects.distortionType", "ANALOG DISTORTION TYPE"),
        ("effects.distortionSend", "ANALOG DISTORTION SEND"),
        ("effects.distortionOutput", "ANALOG DISTORTION OUTPUT"),
        ("effects.distortionRoute", "ANALOG DISTORTION OUTPUT ROUTE"),
        ("effects.digitalEffect", "EFFECT"),
        ("effects.digitalCategory", "EFFECT CATEGORY"),
        ("effects.digitalParams", "DIGITAL EFFECTS PARAMETER"),
        ("effects.digitalConfigParams", "DIGITAL EFFECTS CONFIG PARAMETER"),
        ("effects.voiceLevel", "VOICE MIX LEVEL"),
        ("effects.voicePan", "VOICE MIX PAN"),
        ("effects.voiceProgramOutput", "VOICE MIX OUTPUT"),
        ("effects.voiceOutput", "VOICE OUTPUT"),
    ]

    entries += [
        ("performance.tempo", "Tempo"),
        ("performance.detune", "Detune"),
        ("performance.unisonx", "Unison X"),
        ("performance.monovox", "Mono Voice"),
        ("performance.transpose", "Transpose"),
        ("performance.arp.localbpm", "Local BPM"),
        ("performance.arp.length", "Length"),
        ("performance.arp.octave", "Octave"),
        ("performance.arp.progressor", "Progressor"),
        ("performance.arp.progmin", "Progressor Minimum"),
        ("performance.arp.progmax", "Progressor Maximum"),
        ("performance.portamento.time", "Portamento Time"),
        ("performance.portamento.offset", "Portamento Offset"),
        ("performance.lowerportamento.time", "Lower Portamento Time"),
        ("performance.lowerportamento.offset", "Lower Portamento Offset"),
        ("performance.wheel.toprange", "Top Range"),
        ("performance.wheel.bottomrange", "Bottom Range"),
        ("performance.wheel.scale", "Scale"),
    ]

    entries += [
        ("performance.clock.start", "Keyboard Start"),
        ("performance.clock.modvox", "Clock Mod Vox"),
        ("performance.keyboard.polyphony", "Keyboard Polyphony"),
        ("performance.keyboard.assign", "Keyboard Assign"),
        ("performance.arp.syncsource", "Arp Sync Source"),
        ("performance.arp.stepsize", "Arp Step Size"),
        ("performance.arp.type", "Arp Type"),
        ("performance.arp.center", "Arp Center"),
        ("performance.arp.chord", "Arp Chord"),
        ("performance.arp.run", "Arp Run"),
        ("performance.arp.latch", "Arp Latch"),
        ("performance.arp.trigger.enable", "Arp Trigger Enable"),
        ("performance.arp.trigger.source", "Arp Trigger Source Type"),
        ("performance.arp.trigger.level", "Arp Trigger Level"),
        ("performance.arp.trigger.type", "Arp Trigger Type"),
        ("performance.arp.trigger.retrigger", "Arp Re-Trigger"),
        ("performance.arp.trigger.vox", "Arp Trigger Vox"),
        ("performance.arp.trigger.mode", "Arp Trigger Mode"),
        ("performance.portamento.speed", "Portamento Speed"),
        ("performance.portamento.mode", "Portamento Mode"),
        ("performance.portamento.curve", "Portamento Curve"),
        ("performance.portamento.oscenable", "Portamento Osc Enable"),
        ("performance.portamento.filterenable", "Portamento Filter Enable"),
        ("performance.portamento.stereomode", "Portamento Stereo Mode"),
        ("performance.portamento.enable", "Portamento Enable"),
        ("performance.wheel.topcurve", "Pitch Wheel Top Curve"),
        ("performance.wheel.bottomcurve", "Pitch Wheel Bottom Curve"),
        ("performance.modwheel.curve", "Mod Wheel Curve"),
        ("performance.wheel.osc1", "Pitch Wheel OSC 1"),
        ("performance.wheel.osc2", "Pitch Wheel OSC 2"),
    ]

    entries += [
        ("clock_mod_vox", "Clock Mod Voice"),
        ("keyboard_start", "Clock Start Mode"),
        ("keyboard_polyphony", "Keyboard Poly/Mono"),
        ("keyboard_assign", "Keyboard Voice Assign"),
        ("arp_run", "Arpeggiator Run"),
        ("arp_chord", "Arpeggiator Chord"),
        ("arp_latch", "Arpeggiator Latch"),
        ("arp_type", "Arpeggiator Type"),
        ("arp_center", "Arpeggiator Center"),
        ("arp_sync_source", "Arpeggiator Sync Source"),
        ("arp_step_size", "Arpeggiator Step Size"),
        ("arp_trigger_enable", "Arpeggiator Trigger Enable"),
        ("arp_trigger_source_type", "Arpeggiator Trigger Source"),
        ("arp_trigger_level", "Arpeggiator Trigger Level"),
        ("arp_trigger_type", "Arpeggiator Trigger Type"),
        ("arp_retrigger", "Arpeggiator Retrigger"),
        ("arp_trigger_vox", "Arpeggiator Trigger Voice"),
        ("arp_trigger_mode", "Arpeggiator Trigger Mode"),
        ("portamento_curve", "Portamento Curve"),
        ("portamento_enable", "Portamento Enable"),
        ("portamento_osc_enable", "Portamento Oscillator Enable"),
        ("portamento_filter_enable", "Portamento Filter Enable"),
        ("portamento_mode", "Portamento Mode"),
        ("portamento_speed", "Portamento Speed"),
        ("portamento_stereo_mode", "Portamento Start Mode"),
        ("pitch_wheel_top_curve", "Pitch Wheel Top Curve"),
        ("pitch_wheel_bottom_curve", "Pitch Wheel Bottom Curve"),
        ("pitch_wheel_osc_1", "Pitch Wheel OSC 1 Enable"),
        ("pitch_wheel_osc_2", "Pitch Wheel OSC 2 Enable"),
        ("mod_wheel_curve", "Mod Wheel Curve"),
    ]

    if len(entries) != 355:
        sys.exit(f"{len(entries)} help entries, expected 355")
    if len({i.lower() for i, _ in entries}) != len(entries):
        sys.exit("help ids are not unique ignoring case")
    return entries


cell_pattern = re.compile(r"^(\d) (.+?)(?: \((\d+)\))?$")


def catalogue():
    rows = []
    for line in catalogue_source.read_text().splitlines():
        line = line.strip().rstrip(".")
        if not line:
            continue
        m = re.match(r'^(\d+) ([a-z0-9_]+), "([^"]+)": (.*)$', line)
        if not m:
            sys.exit(f"cannot read: {line}")
        index, key, name, body = int(m[1]), m[2], m[3], m[4]
        for segment in body.split("; "):
            head, cells = segment.split(": ", 1)
            if head == "CONFIG":
                row_name, row_index, group = "CONFIG", 0, "config"
            else:
                row_name, group = head.split(" ")
                row_index = int(row_name[len("PARAM"):])
            for cell in cells.split(", "):
                c = cell_pattern.match(cell)
                if not c:
                    sys.exit(f"cannot read cell '{cell}' of {name}")
                column, label = int(c[1]), c[2]
                if row_index == 0:
                    if c[3] is None:
                        sys.exit(f"CONFIG cell '{cell}' of {name} has no NRPN")
                    nrpn = int(c[3])
                else:
                    nrpn = 3603 + 6 * row_index + column
                help_id = f"effects.digital.{key}.{group}.{label.lower().replace(' ', '_')}"
                rows.append((index, name, row_name, label, nrpn, row_index, column, help_id))
    if len(rows) != 567:
        sys.exit(f"{len(rows)} catalogue rows, expected 567")
    return rows


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


out = [
    "// generated by tools/generate_parameter_help_tables.py from tools/tables/effect-catalogue.txt; do not edit",
    "#pragma once",
    "",
    '#include "data/help/ParameterHelp.h"',
    "",
    "#include <iterator>",
    "",
    "namespace ParameterHelpTables",
    "{",
    "// Help records by id. The prose fields are filled in with the help texts.",
    "inline constexpr ParameterHelpContent parameterHelpEntries[] = {",
]
for help_id, title in help_entries():
    out.append(f'    {{ {c_string(help_id)}, {c_string(title)}, "", "", "" }},')
out += [
    "};",
    "static_assert (std::size (parameterHelpEntries) == 355);",
    "",
    "// Every digital-effect parameter: effects one after the other (not in effect-index",
    "// order), CONFIG row first, rows and columns ascending.",
    "inline constexpr DigitalEffectParameterHelpMapping digitalEffectParameterHelpMappings[] = {",
]
for index, name, row_name, label, nrpn, row_index, column, help_id in catalogue():
    out.append(f"    {{ {c_string(name)}, {c_string(row_name)}, {c_string(label)}, {nrpn}, {row_index}, {column}, 0, "
               f"{c_string(help_id)} }},")
out += [
    "};",
    "static_assert (std::size (digitalEffectParameterHelpMappings) == 567);",
    "} // namespace ParameterHelpTables",
]
text = "\n".join(out) + "\n"
if not target.exists() or target.read_text() != text:
    target.write_text(text)
    print(f"wrote {target.relative_to(root)}")

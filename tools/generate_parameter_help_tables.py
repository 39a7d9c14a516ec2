#!/usr/bin/env python3
"""Writes Source/data/help/ParameterHelpTables.h: the 355 help entries, the 54 digital-effect
family entries and the digital-effect parameter catalogue.

The catalogue comes from tools/tables/effect-catalogue.txt, one effect per line:
    <effect index> <effect key>, "<effect name>": CONFIG: <col> <label> (<nrpn>), ...;
    PARAM<n> <group>: <col> <label>, ...; ...
Parameter rows take NRPN 3603 + 6 * row + column. The help ids and titles are built from
the naming rules below.

The help prose comes from tools/tables/help-prose/, one file per batch ("1-envelopes.txt"
... "6-effect-families.txt"; the leading digit is the batch). A file holds one block per
help id:

    == env1.attacktime
    description:
    First sentence.
    Second sentence.
    tips:
    one line, starting with a lower-case word.
    details:
    First paragraph, on one line.

    Second paragraph.

Lines starting with "#" are comments. Field text is taken verbatim: the description's two
lines keep their line break, a blank line between details paragraphs becomes a paragraph
break. Records of batches without a file stay empty; a batch file holds every id of its
batch. Every rule below is checked and a broken one stops the run with the id and the rule.

    tools/generate_parameter_help_tables.py          rewrite the header when it changed
    tools/generate_parameter_help_tables.py --check  fail when the header is not what the
                                                     sources give (the test suite runs it)
    --prose DIR reads the prose from another folder (the generator's own tests use it).
"""
import pathlib
import re
import sys

root = pathlib.Path(__file__).resolve().parent.parent
catalogue_source = root / "tools/tables/effect-catalogue.txt"
prose_dir = root / "tools/tables/help-prose"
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

    entries += [(t, title) for t, title in mod_tab_entries()]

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


def mod_tab_entries():
    # The tab name as the mod overlay spells it, which is the id in capitals with blanks
    # for underscores, except for the four named below.
    tabs = [
        "osc1_mod1", "osc1_mod2", "osc1_mod3", "osc1_osc2fm", "osc1_pwm", "osc2_mod1", "osc2_mod2", "osc2_mod3",
        "osc2_pwm", "osc_1_level_mod", "osc_2_level_mod", "sub_osc_1_level_mod", "sub_osc_2_level_mod",
        "ring_mod_level_mod", "noise/ext_level_mod", "pre_filter_mod", "pre-filter_source_mod", "filter_1_mod_1",
        "filter_1_mod_2", "filter_1_mod_3", "filter_1_low_pass_mod", "filter_1_high_pass_mod",
        "filter_1_band_pass_mod", "filter_2_mod_1", "filter_2_mod_2", "filter_2_mod_3", "filter_2_low_pass_mod",
        "lfo_1_mod", "lfo_2_mod", "lfo_3_mod", "s&h_mod",
    ]
    tabs += [f"env_{e}_mod_{m}" for e in (1, 2, 3) for m in (1, 2, 3)]
    tabs += ["analog_distortion_mod", "digital_effects_mod", "voice_mix_mod"]
    return [(t, t.upper().replace("_", " ")) for t in tabs] + [
        ("clock_mod", "Clock Mod"),
        ("portamento_mod", "Portamento Mod"),
        ("sequencer_mod", "Sequencer Mod"),
        ("arp_mod", "Arpeggiator Mod"),
    ]


family_entries = [
    ("config_send", "EFFECT SEND LEVEL"), ("effect_output", "EFFECT OUTPUT LEVEL"),
    ("input_pan", "EFFECT INPUT PAN"), ("input_blend", "EFFECT INPUT BLEND"), ("effect_mix", "EFFECT MIX"),
    ("reverb_decay_time", "REVERB DECAY TIME"), ("nonlinear_reverb_time", "NONLINEAR REVERB TIME"),
    ("bass_boost", "BASS BOOST"), ("bass_boost_frequency", "BASS BOOST FREQUENCY"),
    ("low_pass_filter", "LOW-PASS FILTER"), ("high_pass_filter", "HIGH-PASS FILTER"), ("low_shelf", "LOW SHELF"),
    ("reverb_density", "REVERB DENSITY"), ("delay_density", "DELAY DENSITY"),
    ("reverb_diffusion", "REVERB DIFFUSION"), ("pre_delay_time", "PRE-DELAY TIME"),
    ("pre_delay_mix", "PRE-DELAY MIX"), ("low_damp_frequency", "LOW DAMP FREQUENCY"),
    ("high_damp_frequency", "HIGH DAMP FREQUENCY"), ("reverb_swirl", "REVERB SWIRL"),
    ("early_reflection_spread", "EARLY REFLECTION SPREAD"), ("early_reflection_shape", "EARLY REFLECTION SHAPE"),
    ("early_reflection_level", "EARLY REFLECTION LEVEL"), ("reverb_depth", "REVERB DEPTH"),
    ("modulation_depth", "MODULATION DEPTH"), ("stereo_width", "STEREO WIDTH"),
    ("reverb_direction", "REVERB DIRECTION"), ("reverb_gate", "REVERB GATE"),
    ("reverb_hold_time", "REVERB HOLD TIME"), ("reverb_release_time", "REVERB RELEASE TIME"),
    ("delay_time", "DELAY TIME"), ("delay_feedback", "DELAY FEEDBACK"),
    ("chorus_flange_feedback", "CHORUS / FLANGE FEEDBACK"), ("low_cut_filter", "LOW-CUT FILTER"),
    ("high_cut_filter", "HIGH-CUT FILTER"), ("modulation_rate", "MODULATION RATE"),
    ("tremolo_rate", "TREMOLO RATE"), ("tremolo_depth", "TREMOLO DEPTH"), ("pan_rate", "AUTO-PAN RATE"),
    ("pan_depth", "AUTO-PAN DEPTH"), ("feedback_high_pass_filter", "FEEDBACK HIGH-PASS FILTER"),
    ("feedback_low_pass_filter", "FEEDBACK LOW-PASS FILTER"), ("through_zero", "THROUGH ZERO"),
    ("modulation_waveform", "MODULATION WAVEFORM"), ("flange_trigger_source", "FLANGE TRIGGER SOURCE"),
    ("flange_trigger_attack", "FLANGE TRIGGER ATTACK THRESHOLD"),
    ("flange_trigger_release", "FLANGE TRIGGER RELEASE THRESHOLD"), ("pitch_semitone", "PITCH SHIFT SEMITONE"),
    ("pitch_fine", "PITCH SHIFT FINE TUNE"), ("effect_voice_level", "EFFECT VOICE LEVEL"),
    ("effect_voice_pan", "EFFECT VOICE PAN"), ("rotary_motor", "ROTARY SPEAKER MOTOR"),
    ("rotary_speed", "ROTARY SPEAKER SPEED"), ("high_rotor_level", "HIGH ROTOR LEVEL"),
]
family_prefix = "effects.digital.family."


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


#==============================================================================
# Help prose

batch_names = {
    1: "envelopes",
    2: "LFOs and sample and hold",
    3: "oscillators, noise source, filters, pre- and post-filter mix",
    4: "mod tabs",
    5: "effects page, performance parameters and performance interface settings",
    6: "digital-effect families",
}


def batch_of(help_id):
    if help_id.startswith(family_prefix):
        return 6
    if re.match(r"env[123]\.", help_id):
        return 1
    if re.match(r"(lfo[123]|sh)\.", help_id):
        return 2
    if re.match(r"(osc1|osc2|osc2toosc1|osc\.nzext|filter1|filter2|filter|prefilter|postfilter|noiseExt)\.", help_id):
        return 3
    if help_id in {t for t, _ in mod_tab_entries()}:
        return 4
    return 5


class ProseError(Exception):
    pass


def fail(help_id, rule):
    raise ProseError(f"{help_id}: {rule}")


# Lines the sidebar's LCD reads as headings or as the raw-value line of a details text.
lcd_heading_lines = {"NAME:", "VALUE:", "PARAMETER NAME:", "SELECTED PARAMETER:", "DESCRIPTION:", "TIPS:", "DETAILS:"}
placeholder_words = re.compile(r"\b(TODO|TBD|FIXME|XXX|placeholder|lorem|ipsum)\b", re.IGNORECASE)


def check_text(help_id, field, text):
    if not text:
        fail(help_id, f"{field} is empty")
    for ch in text:
        if ch == "\n":
            continue
        if not (" " <= ch <= "~"):
            fail(help_id, f"{field} holds the character {ch!r}, which is not printable ASCII")
    if text != text.strip():
        fail(help_id, f"{field} has leading or trailing blanks")
    for line in text.split("\n"):
        if line != line.strip():
            fail(help_id, f"{field} has a line with leading or trailing blanks")
        if "  " in line:
            fail(help_id, f"{field} has a run of blanks")
        if line in lcd_heading_lines or line.upper().startswith("RAW VALUE:"):
            fail(help_id, f"{field} has a line the sidebar would draw as a heading: {line!r}")
    m = placeholder_words.search(text)
    if m:
        fail(help_id, f"{field} holds placeholder text ({m[0]})")


def check_length(help_id, field, text, low, high):
    if not low <= len(text) <= high:
        fail(help_id, f"{field} is {len(text)} characters long, not {low} to {high}")


# Captions of the window that end in a full stop inside a sentence.
abbreviated_captions = re.compile(r"\b(DIST|PROG|PORTA|PARAM)\. ")


def is_one_sentence(line):
    # One sentence: it ends with a full stop and no full stop, question or exclamation
    # mark followed by a blank starts another one inside it.
    return line.endswith(".") and not re.search(r"[.!?] ", abbreviated_captions.sub("", line))


def check_record(help_id, fields):
    for field in ("description", "tips", "details"):
        if field not in fields:
            fail(help_id, f"has no {field}")
        check_text(help_id, field, fields[field])

    description = fields["description"]
    check_length(help_id, "description", description, 80, 350)
    lines = description.split("\n")
    if len(lines) != 2:
        fail(help_id, "description is not two sentences separated by one line break")
    for line in lines:
        if not line or not is_one_sentence(line):
            fail(help_id, f"description line is not one sentence: {line!r}")
    if help_id == "performance.tempo" and "APPROXIMATE" in description.upper():
        fail(help_id, "description repeats the approximate-values warning the page puts before it")

    tips = fields["tips"]
    check_length(help_id, "tips", tips, 80, 290)
    if "\n" in tips:
        fail(help_id, "tips hold a line break")
    if not re.match(r"[a-z]", tips):
        fail(help_id, "tips do not start with a lower-case word")

    details = fields["details"]
    check_length(help_id, "details", details, 300, 900)
    if "\n\n\n" in details or re.search(r"(?<!\n)\n(?!\n)", details):
        fail(help_id, "details hold a line break that is not one paragraph break")


def read_prose(known_ids):
    """Returns {help id: {field: text}} for every batch file, checked."""
    records, errors = {}, []
    if not prose_dir.exists():
        return records
    batches_seen = {}
    for path in sorted(prose_dir.glob("*.txt")):
        m = re.match(r"(\d)-", path.name)
        if not m or int(m[1]) not in batch_names:
            raise ProseError(f"{path.name}: a prose file name starts with its batch number 1 to 6 and a hyphen")
        batch = int(m[1])
        if batch in batches_seen:
            raise ProseError(f"{path.name}: batch {batch} already comes from {batches_seen[batch]}")
        batches_seen[batch] = path.name
        # Latin-1 maps every byte to one character, so a stray byte reaches the field checks
        # and is reported with the id it stands in.
        raw = path.read_bytes().decode("latin-1")

        current_id, current_field, fields = None, None, None

        def finish():
            if current_id is None:
                return
            for field, lines in fields.items():
                text = "\n".join(lines).strip("\n")
                fields[field] = text
            records[current_id] = fields
            try:
                check_record(current_id, fields)
            except ProseError as e:
                errors.append(str(e))

        for number, line in enumerate(raw.split("\n"), 1):
            if line.startswith("#"):
                continue
            if line.startswith("== "):
                finish()
                current_id = line[3:].strip()
                if current_id not in known_ids:
                    fail(current_id, f"is not a help id ({path.name} line {number})")
                if current_id in records:
                    fail(current_id, f"is written twice ({path.name} line {number})")
                if batch_of(current_id) != batch:
                    fail(current_id, f"belongs to batch {batch_of(current_id)}, not to {path.name}")
                current_field, fields = None, {}
                continue
            if line in ("description:", "tips:", "details:"):
                if current_id is None:
                    raise ProseError(f"{path.name} line {number}: a field before the first '== <id>' line")
                current_field = line[:-1]
                if current_field in fields:
                    fail(current_id, f"has two {current_field} fields")
                fields[current_field] = []
                continue
            if current_field is None:
                if line.strip():
                    where = f"{current_id}" if current_id else path.name
                    raise ProseError(f"{where}: line {number} of {path.name} stands outside a field")
                continue
            fields[current_field].append(line)
        finish()

        missing = [i for i in known_ids if batch_of(i) == batch and i not in records]
        if missing:
            errors.append(f"{path.name}: batch {batch} lacks {len(missing)} ids, first {missing[0]}")
    if errors:
        raise ProseError("\n".join(errors))
    return records


#==============================================================================
# The header

def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def c_text(text, indent):
    # Adjacent literals, one per line of the text, keep long fields readable in the header.
    if not text:
        return '""'
    pieces = re.findall(r"[^\n]*\n+|[^\n]+$", text)
    return ("\n" + " " * indent).join(c_string(p) for p in pieces)


def content(help_id, title, prose, indent):
    fields = prose.get(help_id, {})
    if not fields:
        return f'{{ {c_string(help_id)}, {c_string(title)}, "", "", "" }}'
    inner = " " * (indent + 4)
    return (
        "{\n"
        + f"{inner}{c_string(help_id)},\n"
        + f"{inner}{c_string(title)},\n"
        + f"{inner}{c_text(fields.get('description', ''), indent + 4)},\n"
        + f"{inner}{c_text(fields.get('tips', ''), indent + 4)},\n"
        + f"{inner}{c_text(fields.get('details', ''), indent + 4)},\n"
        + " " * indent
        + "}"
    )


def header_text():
    entries = help_entries()
    families = [(family_prefix + key, title) for key, title in family_entries]
    if len(families) != 54:
        sys.exit(f"{len(families)} family entries, expected 54")
    known = [i for i, _ in entries] + [i for i, _ in families]
    prose = read_prose(known)
    filled = sorted({batch_of(i) for i in prose})

    out = [
        "// generated by tools/generate_parameter_help_tables.py from tools/tables/effect-catalogue.txt",
        "// and tools/tables/help-prose/; do not edit",
        "#pragma once",
        "",
        '#include "data/help/ParameterHelp.h"',
        "",
        "#include <iterator>",
        "",
        "namespace ParameterHelpTables",
        "{",
        "// Help prose is filled for the batches " + (", ".join(str(b) for b in filled) if filled else "(none yet)")
        + " of 6.",
        f"inline constexpr int filledHelpProseBatchCount = {len(filled)};",
        "",
        "// Help records by id.",
        "inline constexpr ParameterHelpContent parameterHelpEntries[] = {",
    ]
    for help_id, title in entries:
        out.append("    " + content(help_id, title, prose, 4) + ",")
    out += [
        "};",
        "static_assert (std::size (parameterHelpEntries) == 355);",
        "",
        "// One help text per kind of digital-effect parameter, shared by every effect that has it.",
        "inline constexpr DigitalEffectParameterFamilyHelpEntry digitalEffectParameterFamilyHelpEntries[] = {",
    ]
    for key, title in family_entries:
        out.append(f"    {{ {c_string(key)}, " + content(family_prefix + key, title, prose, 4) + " },")
    out += [
        "};",
        "static_assert (std::size (digitalEffectParameterFamilyHelpEntries) == 54);",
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
    return "\n".join(out) + "\n"


def main(argv):
    global prose_dir
    args = argv[1:]
    check = "--check" in args
    if "--prose" in args:
        # Another prose folder, for the generator's own tests.
        i = args.index("--prose")
        if i + 1 >= len(args):
            sys.exit(f"usage: {argv[0]} [--check] [--prose DIR]")
        prose_dir = pathlib.Path(args[i + 1])
        del args[i:i + 2]
    if [a for a in args if a != "--check"]:
        sys.exit(f"usage: {argv[0]} [--check] [--prose DIR]")
    try:
        text = header_text()
    except ProseError as e:
        sys.exit("help prose:\n" + str(e))
    current = target.read_text() if target.exists() else None
    if check:
        if current != text:
            sys.exit(f"{target.relative_to(root)} is not what the catalogue and the help prose give; "
                     "run tools/generate_parameter_help_tables.py")
        return
    if current != text:
        target.write_text(text)
        print(f"wrote {target.relative_to(root)}")


if __name__ == "__main__":
    main(sys.argv)

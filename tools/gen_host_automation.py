#!/usr/bin/env python3
"""Generates Source/data/params/A6HostAutomationTargets.cpp, the 495 host automation
rows, from the design text that lists them.

Usage: tools/gen_host_automation.py DESIGN.md [OUTPUT.cpp]

The design gives most rows as tables and the rest as patterns ("oscillator 2
repeats oscillator 1 with osc1 -> osc2", the effect grid, the modulation tabs).
The tables are read from the text; the patterns are expanded here, exactly as
the text words them. Re-run whenever the design text changes; the output is
committed and the build never runs this script.
"""

import math
import re
import sys
from pathlib import Path

ROW_COUNT = 495

# Labels the design text gives differently from the rest of the window: the
# host names a choice as the panel menu does. Each old label must still be in
# the design text, so a changed text is noticed here.
LABEL_CORRECTIONS = {
    # The NZEXT source at raw 1026 is pink noise, as the panel menu and the value texts say.
    "nzextSourceChoiceLabels": {"PWM Noise": "Pink Noise"},
}

# Choice raw values that the data layer already keeps: the design table is
# checked against them instead of being a second copy.
SHARED_RAW_VALUES = {
    "nzextSourceChoiceRawValues": ("data/params/A6SourceSelectors.h", "A6SourceSelectors::nzextSourceRaws"),
    "envelopeCurveChoiceRawValues": ("data/params/A6PanelValueRules.h", "A6PanelValueRules::envelopeCurveRaws"),
    "envelopePolarityChoiceRawValues": ("data/params/A6PanelValueRules.h", "A6PanelValueRules::envelopePolarityRaws"),
    "envelopeTriggerModeChoiceRawValues": ("data/params/A6PanelValueRules.h",
                                           "A6PanelValueRules::envelopeTriggerModeRaws"),
    "envelopeLoopStartChoiceRawValues": ("data/params/A6PanelValueRules.h", "A6PanelValueRules::envelopeLoopStartRaws"),
    "envelopeLoopEndChoiceRawValues": ("data/params/A6PanelValueRules.h", "A6PanelValueRules::envelopeLoopEndRaws"),
    "envelopeLoopTypeChoiceRawValues": ("data/params/A6PanelValueRules.h", "A6PanelValueRules::envelopeLoopTypeRaws"),
    "envelopeResetChoiceRawValues": ("data/params/A6PanelValueRules.h", "A6PanelValueRules::envelopeResetRaws"),
}


# The amounts of the effects page. Their host parameters declared whole
# percent (the pan whole steps either side of the centre) in earlier builds,
# so a host's lane written then holds k / 100, which named the raw value the
# knob sent for k percent, a half rounded up (30 % is 1228.5, sent as 1229).
# They now take every raw value; a value halfway between two still names the
# upper one, where JUCE's integer parameters take the even neighbour. The
# table carries the rule, as the host's audio thread reads it for every point
# it plays.
HALVES_ROUND_UP = {
    "__interface:3072",  # voice level
    "__interface:3073",  # voice pan
    "__interface:3331",  # distortion send
    "__interface:3332",  # distortion output
}


def section_text(text):
    """The chapter titled "Host automation parameters", up to the next chapter."""
    start = re.search(r"^# [^\n]*: Host automation parameters$", text, re.M).start()
    end = text.index("\n# ", start + 1)
    return text[start:end]


def quoted(cell):
    return re.findall(r'"((?:[^"\\]|\\.)*)"', cell)


def parse_choice_lists(text):
    """Returns {labelsName: [labels]} and {rawName: (labelsName, [raws])}."""
    labels, raws = {}, {}
    current_labels = None
    for line in text.splitlines():
        if not line.startswith("| `") and not line.startswith("| |"):
            continue
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if len(cells) != 4 or not cells[2].startswith("`") or "RawValues" not in cells[2]:
            continue
        if cells[0]:
            current_labels = cells[0].strip("`")
            ref = re.search(r"the six labels of `(\w+)`", cells[1])
            labels[current_labels] = list(labels[ref.group(1)]) if ref else quoted(cells[1])
        raw_cell = cells[3]
        if "):" in raw_cell:
            raw_cell = raw_cell.split("):", 1)[1]
        raws[cells[2].strip("`")] = (current_labels, [int(v) for v in re.findall(r"-?\d+", raw_cell)])
    return labels, raws


def parse_row(line):
    cells = [c.strip() for c in line.strip().strip("|").split("|")]
    if len(cells) != 5 or not cells[0].startswith('"a6_'):
        return None
    parameter_id, target_id, short_name = (quoted(c)[0] for c in cells[:3])
    row = {"parameterId": parameter_id, "targetId": target_id, "shortName": short_name,
           "default": int(cells[3])}
    range_match = re.fullmatch(r"(-?\d+)\.\.(-?\d+)", cells[4])
    if range_match:
        row["min"], row["max"] = int(range_match.group(1)), int(range_match.group(2))
        row["choice"] = None
    else:
        names = re.findall(r"`(\w+)`", cells[4])
        row["min"], row["max"] = 0, 4095
        row["choice"] = names[1]
    return row


def parse_tables(text):
    """Every table of rows, keyed by the parameter ID of its first row."""
    tables, current = {}, None
    for line in text.splitlines():
        row = parse_row(line)
        if row is None:
            current = None
            continue
        if current is None:
            current = tables.setdefault(row["parameterId"], [])
        current.append(row)
    return tables


def renamed(rows, replacements, short_replacements):
    result = []
    for row in rows:
        copy = dict(row)
        for old, new in replacements:
            copy["parameterId"] = copy["parameterId"].replace(old, new)
            copy["targetId"] = copy["targetId"].replace(old, new)
        for old, new in short_replacements:
            copy["shortName"] = copy["shortName"].replace(old, new)
        result.append(copy)
    return result


def parse_mod_tabs(text):
    tabs = []
    for line in text.splitlines():
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if len(cells) == 4 and cells[1].startswith('"a6_mod_') and cells[3] in ("yes", "no"):
            tabs.append((quoted(cells[0])[0], quoted(cells[1])[0], quoted(cells[2])[0], cells[3] == "yes"))
    return tabs


def build_rows(text):
    tables = parse_tables(text)
    rows = []
    rows += tables["a6_performance_tempo"]

    osc1 = tables["a6_osc1_semitone"]
    rows += osc1
    osc2 = renamed(osc1, [("osc1", "osc2")], [("O1", "O2")])
    fine = next(i for i, r in enumerate(osc2) if r["parameterId"] == "a6_osc2_fine")
    osc2[fine + 1:fine + 1] = tables["a6_osc2_sync"]
    rows += osc2

    rows += tables["a6_osc2_to_osc1_soft"]
    rows += tables["a6_osc_nzext_source"]
    rows += tables["a6_prefilter_osc1"]

    filter1 = tables["a6_filter1_frequency"]
    rows += filter1 + renamed(filter1, [("filter1", "filter2")], [("F1", "F2")])
    rows += tables["a6_postfilter_filter1_hp"]

    lfo1 = tables["a6_lfo1_wave"]
    rows += lfo1
    for n in (2, 3):
        lfo = renamed(lfo1, [("lfo1", "lfo%d" % n)], [("L1", "L%d" % n)])
        for r in lfo:
            if r["choice"] == "lfo1EnableChoiceRawValues":
                r["choice"] = "lfo%dEnableChoiceRawValues" % n
        rows += lfo

    rows += tables["a6_sh_sample_source"]

    env1 = tables["a6_env1_delay_time"]
    rows += env1
    for n in (2, 3):
        rows += renamed(env1, [("env1", "env%d" % n)], [("E1", "E%d" % n)])
    table_rows = len(rows)

    rows += tables["a6_fx_voice_level"]

    def effect_row(parameter_id, target_id, short_name, default):
        return {"parameterId": parameter_id, "targetId": target_id, "shortName": short_name,
                "default": default, "min": 0, "max": 4095, "choice": None}

    for k in range(1, 7):
        rows.append(effect_row("a6_fx_config_%d" % k, "__effect:%d:0:%d" % (3603 + k, k - 1),
                               "FX Cfg%d" % k, 2048 if k == 2 else 0))
    for r in range(1, 6):
        for c in range(1, 7):
            rows.append(effect_row("a6_fx_grid_r%d_c%d" % (r, c),
                                   "__effect:%d:%d:%d" % (3608 + 6 * (r - 1) + c, r, c - 1),
                                   "FX R%dC%d" % (r, c), 0))

    short_words = {"source": "Src", "destination": "Dst", "level": "Lvl", "offset": "Off"}
    tabs = parse_mod_tabs(text)
    for tab, enable_id, enable_short, has_destination in tabs:
        fields = ["enable", "source"] + (["destination"] if has_destination else []) + ["level", "offset"]
        for field in fields:
            row = {"parameterId": enable_id.replace("enable", field),
                   "targetId": "__mod:%s:%s" % (tab, field), "min": 0, "max": 4095}
            if field == "enable":
                row.update(shortName=enable_short, default=0, choice="offOn01ChoiceRawValues")
            else:
                assert enable_short.endswith(" On")
                row.update(shortName=enable_short[:-2] + short_words[field],
                           default=2048 if field in ("level", "offset") else 0, choice=None)
            rows.append(row)

    counts = {"table": table_rows, "tabs": len(tabs)}
    return rows, counts


def cpp_string(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def corrected(labels):
    result = {name: list(values) for name, values in labels.items()}
    for name, corrections in LABEL_CORRECTIONS.items():
        for old, new in corrections.items():
            assert old in result[name], (name, old)
            result[name][result[name].index(old)] = new
    return result


def generate(design_path):
    text = section_text(Path(design_path).read_text(encoding="utf-8"))
    labels, raws = parse_choice_lists(text)
    labels = corrected(labels)
    rows, counts = build_rows(text)

    assert counts["table"] == 231, counts
    assert counts["tabs"] == 47, counts
    assert len(rows) == ROW_COUNT, len(rows)
    assert len({r["parameterId"] for r in rows}) == ROW_COUNT, "parameter IDs must be unique"
    assert [math.ceil(i * 4095 / 29) for i in range(29)] == raws["digitalEffectChoiceRawValues"][1]
    for name, (label_name, values) in raws.items():
        assert len(labels[label_name]) == len(values), name
    choice_rows = [r for r in rows if r["choice"]]
    assert len(choice_rows) == 129, len(choice_rows)
    for r in choice_rows:
        assert r["default"] in raws[r["choice"]][1], r
    for target_id in HALVES_ROUND_UP:
        rounded = [r for r in rows if r["targetId"] == target_id]
        assert len(rounded) == 1 and not rounded[0]["choice"], target_id

    out = []
    out.append("// generated by tools/gen_host_automation.py from the host automation design tables; do not edit")
    out.append("")
    out.append('#include "data/params/A6HostAutomationTargets.h"')
    out.append("")
    for header in sorted({header for header, _ in SHARED_RAW_VALUES.values()}):
        out.append('#include "%s"' % header)
    out.append("")
    out.append("namespace")
    out.append("{")
    for name, values in labels.items():
        out.append("constexpr const char* %s[] { %s };" % (name, ", ".join(cpp_string(v) for v in values)))
    out.append("")
    for name, (_, values) in raws.items():
        if name in SHARED_RAW_VALUES:
            table = SHARED_RAW_VALUES[name][1]
            out.append("static_assert (%s == std::array<int, %d> { %s });" % (table, len(values), ", ".join(str(v) for v in values)))
            out.append("constexpr const int* %s = %s.data();" % (name, table))
        else:
            out.append("constexpr int %s[] { %s };" % (name, ", ".join(str(v) for v in values)))
    out.append("} // namespace")
    out.append("")
    out.append("// Hosts store these parameter IDs in projects and automation lanes: the rows,")
    out.append("// their order and their IDs never change.")
    out.append("constexpr std::array<HostAutomationTarget, hostAutomationTargetCount> hostAutomationTargets { {")
    for r in rows:
        if r["choice"]:
            label_name = raws[r["choice"]][0]
            count = len(raws[r["choice"]][1])
            tail = "%s, %s, %d" % (label_name, r["choice"], count)
        else:
            tail = "nullptr, nullptr, 0"
        if r["targetId"] in HALVES_ROUND_UP:
            tail += ", true"
        out.append("    { %s, %s, %s, %d, %d, %d, %s }," % (cpp_string(r["parameterId"]), cpp_string(r["targetId"]),
                                                         cpp_string(r["shortName"]), r["min"], r["max"],
                                                         r["default"], tail))
    out.append("} };")
    out.append("")
    out.append("namespace")
    out.append("{")
    out.append("constexpr int countChoiceRows()")
    out.append("{")
    out.append("    int n = 0;")
    out.append("    for (const auto& row : hostAutomationTargets)")
    out.append("        n += (row.valueCount > 0 && row.valueLabels != nullptr) ? 1 : 0;")
    out.append("    return n;")
    out.append("}")
    out.append("static_assert (countChoiceRows() == 129);")
    out.append("static_assert (hostAutomationTargetCount - countChoiceRows() == 366);")
    out.append("} // namespace")
    return "\n".join(out) + "\n"


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    output = generate(sys.argv[1])
    target = Path(sys.argv[2]) if len(sys.argv) == 3 else \
        Path(__file__).resolve().parent.parent / "Source" / "data" / "params" / "A6HostAutomationTargets.cpp"
    if not target.exists() or target.read_text(encoding="utf-8") != output:
        target.write_text(output, encoding="utf-8")
        print("wrote", target)
    else:
        print("unchanged", target)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the XML fuzz target's seeds into a folder: the texts Orvane writes
(the settings file, the window-state file, the plug-in state's text) as JUCE's
writer lays them out, a settings file as JUCE's writer stores values that are
XML (elements after text among them) and one holding effects presets as an
earlier build kept them, the plug-in states inside the earlier builds' host
states, each as its text and as the whole chunk the plug-in is handed, and a few
small texts of each construct an XML parser reads (references, CDATA,
comments and processing instructions in every place, document types, closing
tags of other names, texts cut short), so the fuzzer starts from real
structure."""
import glob
import os
import sys

from write_json_seeds import ROOT, plugin_chunk, write_seeds

# What JUCE's writer writes as itself; every other character is a reference.
LEGAL = set("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,;:-()_+=?!$#@[]/|*%~{}'\\")
NAMED = {"&": "&amp;", '"': "&quot;", ">": "&gt;", "<": "&lt;"}


def escaped(text, in_attribute):
    out = []
    for character in text:
        if character in LEGAL:
            out.append(character)
        elif character in NAMED:
            out.append(NAMED[character])
        elif character in "\r\n" and not in_attribute:
            out.append(character)
        else:
            out.append("&#%d;" % ord(character))
    return "".join(out)


HEADER = '<?xml version="1.0" encoding="UTF-8"?>'


def settings_file(values, nest_xml=False):
    """The settings file as SettingsFileText::write lays it out, or, with
    nest_xml, as JUCE's writer stores a value that is XML."""
    lines = [HEADER, "", "<PROPERTIES>"]
    for name, value in values:
        if nest_xml and value.startswith("<"):
            lines.append('  <VALUE name="%s">' % escaped(name, True))
            lines.append("    " + value)
            lines.append("  </VALUE>")
        else:
            lines.append('  <VALUE name="%s" val="%s"/>' % (escaped(name, True), escaped(value, True)))
    lines.append("</PROPERTIES>")
    return "\r\n".join(lines) + "\r\n"


SETTINGS = [
    ("a6.oscSquareWidthCenter52", "1"),
    ("defaultPage", "3"),
    ("libraryRootDirectory", "/home/zo\u00eb/A6 & \"more\" <stuff>"),
    ("a6Midi.inputName", "A6 MIDI 1 \u2014 port"),
    ("midiControl.ccAssignments", "osc1.freq=cc7,1,7,32\nfilter.cutoff=nrpn,2,3,4\n"),
    ("effects.userPresets", '[{"name": "Wide", "values": [1, 2.5, -3]}]'),
    ("notes", "caf\u00e9 \U0001F600\ttab\x01"),
    ("xml", '<ASSIGNMENTS><CC number="7" target="a&amp;b"/>text &lt;<![CDATA[<raw>]]></ASSIGNMENTS>'),
]

XML_VALUES = [
    ("a6Midi.inputName", "<a>t<b><c/></b></a>"),
    ("a6Midi.outputName", '<a>t<b first="%s" second="x"/></a>' % ("0123456789" * 7)),
    ("xml", '<ASSIGNMENTS><CC number="7" target="a&amp;b"/>text &lt;</ASSIGNMENTS>'),
]


def legacy_presets(count):
    """Effects presets as an earlier build kept them in the settings."""
    presets = []
    for p in range(count):
        parameters = ", ".join('{"nrpn": %d, "value": %d}' % (3331 + n, (p * 97 + n * 31) % 4096) for n in range(36))
        presets.append('{"schema": "a6.effects-user-preset.v1", "type": "effects", "name": "My FX %02d", '
                       '"digitalEffect": %d, "parameters": [%s]}' % (p + 1, p % 29, parameters))
    return "[" + ", ".join(presets) + "]"


SHAPES = {
    "window-state": HEADER + "\r\n\r\n" + '<OrvanePluginWindowState editorWidth="1600" editorHeight="1280"/>\r\n',
    "references": '<a b="&amp;&LT;&gt;&quot;&apos;&#10;&#x1F600;">&amp;&#233;&#xe9;&#000000001234;</a>',
    "markup-between": '\ufeff <?xml version="1.0"?>\n<!-- c --><?p x?><r>t<!--c--><?p?><a/>'
                      '<![CDATA[<b>]]>u</r><!-- after -->',
    "closing-tags": "<a><b><c></zz></b c='>'></a",
    "cut-short": '<r a="&amp;x"><b><!-- open',
    "instructions-in-tags": "<r<?></?>>" + "<a<?></?>>" * 5,
    "comments-in-tags": "<r<!-- -->>" + "<a b<!---->='1'>" * 5,
    "instruction-then-text": "<r><?p?> <b/><?q?>x</r>",
    "entity-names": "<r>&<a><a>;&x<!--;&#1<!--&#x1<a>;</r>",
    "doctype": '<!DOCTYPE r [<!ENTITY e "<a>">]><r>&e;</r>',
    "doctype-groups": '<!DOCTYPE r [<!ELEMENT r ANY><![ IGNORE [<!x <!y>>]]><!-- c -->]><r/>',
    "deep": "<r>" + "<a>" * 70 + "</a>" * 70 + "</r>",
}


def chunks_in_earlier_states():
    """The plug-in's chunk inside each host state, as decode receives it."""
    for path in sorted(glob.glob(os.path.join(ROOT, "tests", "fixtures", "earlier-build-states", "*.state"))):
        with open(path, "rb") as f:
            chunk = plugin_chunk(f.read())
        if chunk is not None:
            yield os.path.basename(path), chunk


def main():
    seeds = {
        "settings.xml": settings_file(SETTINGS).encode("utf-8"),
        "settings-xml-values-as-elements.xml": settings_file(SETTINGS + XML_VALUES, nest_xml=True).encode("utf-8"),
        "settings-legacy-presets.xml": settings_file(SETTINGS + [("effects.userPresets", legacy_presets(8))]).encode("utf-8"),
    }
    for name, text in SHAPES.items():
        seeds["shape-" + name + ".xml"] = text.encode("utf-8")
    for name, chunk in chunks_in_earlier_states():
        seeds["state-" + name + ".chunk"] = chunk
        seeds["state-" + name + ".xml"] = chunk[8:-1]
    write_seeds(sys.argv[1], seeds, "XML")


if __name__ == "__main__":
    main()

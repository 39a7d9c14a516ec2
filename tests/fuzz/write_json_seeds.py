#!/usr/bin/env python3
"""Writes the JSON fuzz target's seeds into a folder: the repository's JSON
files, the editor documents inside the earlier builds' plug-in states, and a
few small documents of the shapes the readers meet (Program, Bank, environment,
clipboard, tag table), so the fuzzer starts from real structure."""
import glob
import html
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")

# JUCE's MemoryBlock::toBase64Encoding: "<size>.<characters>", six bits per
# character from this alphabet, least significant bits first.
ALPHABET = ".ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+"


def juce_base64(text):
    size, characters = text.split(".", 1)
    value, position = 0, 0
    for character in characters:
        index = ALPHABET.find(character)
        if index >= 0:
            value |= index << position
            position += 6
    size = int(size)
    return (value & ((1 << (8 * size)) - 1)).to_bytes(size, "little")


def plugin_chunk(state_bytes):
    """The plug-in's own chunk inside a state a host took through JUCE's VST3
    hosting, without the trailer JUCE's wrapper appends to it."""
    length = int.from_bytes(state_bytes[4:8], "little")
    outer = state_bytes[8:8 + length].decode("utf-8")
    component = re.search(r"<IComponent>(.*?)</IComponent>", outer, re.S)
    if component is None:
        return None
    chunk = juce_base64(component.group(1).strip())
    return chunk[:int.from_bytes(chunk[4:8], "little") + 9]


def editor_document(state_bytes):
    """The editor document of a state a host took through JUCE's VST3 hosting."""
    chunk = plugin_chunk(state_bytes)
    if chunk is None:
        return None
    document = re.search(r"<EditorStateJson>(.*?)</EditorStateJson>", chunk[8:-1].decode("utf-8"), re.S)
    return html.unescape(document.group(1)) if document else None


def write_seeds(folder, seeds, kind):
    os.makedirs(folder, exist_ok=True)
    for name, data in seeds.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
    print("%d %s seeds in %s" % (len(seeds), kind, folder))


SHAPES = {
    "program": '{"schema":"a6.program.v1","name":"Brain Activity","normalizedName":"brain activity","bank":"USER",'
               '"bankNumber":0,"program":5,"notes":"warm pad \\u2014 caf\\u00e9","tags":["PAD","BASS"],'
               '"parameters":[{"id":"osc1.freq","raw":2048,"display":"C3","section":"OSC 1"}],'
               '"sysexBase64":"8AAADh0AAAA=","controlPages":{"morph":{"value":50.5,"slots":[]}}}',
    "bank": '{"schema":"a6.bank.v1","bankNumber":1,"name":"PRESET1","notes":"","slots":[{"index":0,"type":"program",'
            '"name":"One","tags":[]},{"index":127,"type":"mix","mixPayloadBase64":"tgo=","mixPayloadByteLength":2}]}',
    "environment": '{"format":"A6Exchange","version":1,"notes":"Tour set","selectedBank":2,"selectedProgram":77,'
                   '"banks":[{"id":"USER","slots":[{"index":0,"name":"Astrology Sweep","wedgePreset":-1}]}]}',
    "clipboard": '{"format":"orvane.edit-clipboard.v1","page":"NOTES","text":"line one\\nline two\\t\\"quoted\\""}',
    "tags": '[{"sha256":"sha256:0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef",'
            '"name":"Zo\u00eb \u041c\u0430\u0440\u0438\u044f \u97f3\u697d","tags":"pad"}]',
    "scalars": "[true, false, null, -0, 1.5e-7, -123456789012345678, 'single', \"\\ud83d\\ude00\", {}, []]",
}


def main():
    folder = sys.argv[1]
    seeds = {}
    for path in sorted(glob.glob(os.path.join(ROOT, "resources", "*.json"))):
        with open(path, "rb") as f:
            seeds["resource-" + os.path.basename(path)] = f.read()
    for path in sorted(glob.glob(os.path.join(ROOT, "tests", "fixtures", "earlier-build-states", "*.state"))):
        with open(path, "rb") as f:
            document = editor_document(f.read())
        if document:
            seeds["state-" + os.path.basename(path) + ".json"] = document.encode("utf-8")
    for name, text in SHAPES.items():
        seeds["shape-" + name + ".json"] = text.encode("utf-8")
    write_seeds(folder, seeds, "JSON")


if __name__ == "__main__":
    main()

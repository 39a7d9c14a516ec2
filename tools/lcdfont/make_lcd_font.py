#!/usr/bin/env python3
"""Generates Source/data/layout/A6LcdLargeFontGlyphs.cpp from tools/lcdfont/glyphs.txt.

Run it after editing the glyph drawings:
    python3 tools/lcdfont/make_lcd_font.py
It checks every glyph against the metrics the renderer and the layouts rely on
(cell width, height, row offset and advance per character group) and writes
the table only when its content changed.
"""
import pathlib
import sys

here = pathlib.Path(__file__).resolve().parent
repo = here.parent.parent
source = here / "glyphs.txt"
target = repo / "Source" / "data" / "layout" / "A6LcdLargeFontGlyphs.cpp"

# (characters, width, height, xOffset, yOffset, advance) of the normalized set.
metricGroups = [
    ("/023456789?ABCDEFGHJKLOPQRSTUVXYZ\\bdhjk{}", 6, 12, 0, 0, 7),
    ("acenosuvxz", 6, 8, 0, 4, 7),
    ("()1[]", 4, 12, 0, 0, 5),
    ("gpqy", 6, 10, 0, 4, 7),
    ("MNW", 7, 12, 0, 0, 8),
    ("!l", 2, 12, 1, 0, 4),
    ("<>", 6, 10, 0, 1, 7),
    ("mw", 7, 8, 0, 4, 8),
    ("|~", 7, 14, 0, 0, 7),
    (" ", 1, 1, 0, 0, 5),
    ("\"", 3, 3, 0, 0, 5),
    ("#", 6, 9, 0, 2, 7),
    ("$", 7, 12, 0, 0, 7),
    ("%", 6, 11, 0, 1, 7),
    ("&", 8, 12, 0, 0, 9),
    ("'", 2, 3, 1, 0, 4),
    ("*", 5, 7, 0, 3, 6),
    ("+", 6, 8, 0, 2, 7),
    (",", 2, 3, 1, 9, 4),
    ("-", 5, 2, 0, 5, 6),
    (".", 2, 2, 1, 10, 4),
    (":", 2, 7, 1, 3, 4),
    (";", 2, 9, 1, 3, 4),
    ("=", 6, 6, 0, 4, 7),
    ("@", 6, 10, 0, 2, 7),
    ("I", 4, 12, 0, 0, 6),
    ("^", 6, 3, 0, 0, 7),
    ("_", 6, 2, 0, 10, 7),
    ("`", 4, 4, 1, 0, 7),
    ("f", 5, 12, 0, 0, 6),
    ("i", 2, 11, 1, 1, 4),
    ("r", 5, 8, 0, 4, 6),
    ("t", 5, 11, 0, 1, 6),
]

# Where the authentic set differs: (width, height, xOffset, yOffset, advance).
authenticMetrics = {c: (6, 13, 0, 0, 7) for c in "023456789"}
authenticMetrics.update({
    "1": (4, 13, 0, 0, 5), "]": (4, 13, 0, 0, 5),
    ";": (2, 10, 1, 3, 4), "%": (6, 12, 0, 0, 7), "@": (6, 11, 0, 2, 7),
    "&": (8, 11, 0, 2, 9), "$": (7, 14, 0, 0, 7), "=": (7, 14, 0, 0, 7),
})
# The authentic display prints these one row taller, repeating the bottom stroke.
tallerInAuthentic = "0123456789]"


def parse():
    shared, authentic = {}, {}
    blocks = [b for b in source.read_text().split("\n\n")]
    for block in blocks:
        lines = [l for l in block.splitlines() if l and not l.startswith("//")]
        if not lines:
            continue
        head = lines[0].split()
        code, xo, yo, adv = (int(v) for v in head[:4])
        rows = lines[1:]
        if rows and rows[0].startswith("dark "):
            w, h = (int(v) for v in rows[0][5:].split("x"))
            rows = ["." * w] * h
        glyph = (code, xo, yo, adv, rows)
        (authentic if "authentic" in head[4:] else shared)[code] = glyph
    return shared, authentic


def metrics(glyph):
    code, xo, yo, adv, rows = glyph
    return (len(rows[0]), len(rows), xo, yo, adv)


def check(glyph, expected, label):
    code, xo, yo, adv, rows = glyph
    if any(len(r) != len(rows[0]) or set(r) - set("#.") for r in rows):
        sys.exit(f"{label} glyph {chr(code)!r}: ragged or bad rows")
    if metrics(glyph) != expected:
        sys.exit(f"{label} glyph {chr(code)!r}: metrics {metrics(glyph)} expected {expected}")
    if yo + len(rows) > 14 or xo + len(rows[0]) > 9:
        sys.exit(f"{label} glyph {chr(code)!r} leaves its cell")


def build():
    shared, authenticOnly = parse()
    expected = {}
    for chars, w, h, xo, yo, adv in metricGroups:
        for c in chars:
            expected[c] = (w, h, xo, yo, adv)
    if sorted(map(ord, expected)) != list(range(32, 127)):
        sys.exit("metric groups do not cover 32..126 exactly once")
    if sorted(shared) != list(range(32, 127)):
        sys.exit("glyphs.txt does not hold 95 glyphs")

    normalized = [shared[c] for c in range(32, 127)]
    for g in normalized:
        check(g, expected[chr(g[0])], "normalized")

    authentic = []
    for g in normalized:
        c = chr(g[0])
        if c in tallerInAuthentic:
            g = (g[0], g[1], g[2], g[3], g[4] + [g[4][-1]])
        elif g[0] in authenticOnly:
            g = authenticOnly[g[0]]
        check(g, authenticMetrics.get(c, expected[c]), "authentic")
        authentic.append(g)
    differing = sum(1 for a, n in zip(authentic, normalized) if a != n)
    if differing != 17:
        sys.exit(f"the sets differ in {differing} glyphs, expected 17")
    return normalized, authentic


def cppChar(code):
    c = chr(code)
    return {"\\": "backslash", "'": "apostrophe", " ": "space"}.get(c, c)


def emit(name, glyphs):
    out = [f"constexpr std::array<A6LcdGlyph, A6LcdLargeFont::glyphCount> {name} {{ {{"]
    for code, xo, yo, adv, rows in glyphs:
        cells = ['"' + r.replace("#", "1").replace(".", "0") + '"' for r in rows]
        cells += ['""'] * (14 - len(rows))
        out.append(f"    // {cppChar(code)}")
        out.append(f"    {{ {code}, {len(rows[0])}, {len(rows)}, {xo}, {yo}, {adv},")
        out.append("      { " + ", ".join(cells) + " } },")
    out.append("} };")
    return "\n".join(out)


def main():
    normalized, authentic = build()
    text = "\n".join([
        "// generated by tools/lcdfont/make_lcd_font.py from tools/lcdfont/glyphs.txt; do not edit",
        "",
        '#include "data/layout/A6LcdLargeFont.h"',
        "",
        "namespace A6LcdLargeFont",
        "{",
        emit("normalizedGlyphs", normalized),
        "",
        emit("authenticGlyphs", authentic),
        "",
        "static_assert (isValidGlyphTable (normalizedGlyphs));",
        "static_assert (isValidGlyphTable (authenticGlyphs));",
        "} // namespace A6LcdLargeFont",
        "",
    ])
    if not target.exists() or target.read_text() != text:
        target.write_text(text)
        print(f"wrote {target.relative_to(repo)}")
    else:
        print("unchanged")


main()

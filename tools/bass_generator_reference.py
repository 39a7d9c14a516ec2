#!/usr/bin/env python3
"""A second, independent transcription of the bass program generator.

It follows the written rules of the generator step by step (the random source and
its five kinds of draw, the recipe choice and unison, the common defaults and the six
recipes, the experimental variation, the interface edits with the effect decisions, the
modulation routings, the guardrails and the fixed parameter sequence) without sharing
any code with the C++ one. A draw taken under the wrong condition, or skipped because
its value is not used, changes every later value of a Program; only two transcriptions
that agree over many seeds catch that.

    bass_generator_reference.py --seed 1700000000000 [--experimental X] [--voice 0|1|2]
                                [--no-distortion] [--no-effects]
        prints the reference Program as JSON.
    bass_generator_reference.py --compare path/to/orvane_print_bass_program [--seeds 2000]
        runs the C++ tool over the options grid and compares every entry.

One reading is settled here as in the C++ one: at or below an experimental amount of
0.001 the design works with 0, so such an amount gives exactly the Program of 0.
"""

import argparse
import json
import math
import subprocess
import sys

MASK48 = (1 << 48) - 1


def round_half_away(x):
    a = abs(x)
    whole = math.floor(a)
    r = whole + 1 if a - whole >= 0.5 else whole
    return int(r) if x >= 0 else -int(r)


class RandomSource:
    """The 48-bit linear congruential source: state = state * 0x5DEECE66D + 11 mod 2^48."""

    def __init__(self, seed):
        self.state = seed & MASK48
        self.draws = 0

    def _output(self):
        self.state = (self.state * 0x5DEECE66D + 11) & MASK48
        self.draws += 1
        return self.state >> 16

    def fraction(self):
        return self._output() * (2.0 ** -32)

    def chance(self, p):
        return self.fraction() < p

    def below(self, n):
        return (self._output() * n) >> 32

    def uniform(self, a, b):
        return a + self.fraction() * (b - a)

    def percent_chance(self, count):
        draw = self.below(100)
        return count >= 0 and draw < min(count, 100)


RECIPES = [
    ("learned_sub_bass", "learned sub bass with a reinforced low fundamental"),
    ("learned_classic_analog_bass", "learned classic analog bass with controlled two-oscillator weight"),
    ("learned_plucked_bass", "learned plucked bass with fast amp and filter movement"),
    ("learned_aggressive_resonant_bass", "learned aggressive/resonant bass with guarded gain"),
    ("learned_sync_fm_bass", "learned sync/FM-flavored bass with cautious ring/FM edge"),
    ("learned_moving_modulated_bass", "learned moving/modulated bass with gentle routed motion"),
]
SUB, CLASSIC, PLUCKED, AGGRESSIVE, SYNCFM, MOVING = range(6)

FILTER2_INPUTS = {"OFF": ("FILTER 2 INPUT OFF", 0), "MIX": ("FILTER 2 INPUT MIX", 1025),
                  "NOTCH": ("FILTER 2 INPUT NOTCH", 2051)}

# The 47 tabs in the generator's own order, with the enable NRPN of each.
MOD_TAB_ENABLES = [
    ("CLOCK MOD", 648), ("PORTAMENTO MOD", 3977), ("SEQUENCER MOD", 824), ("ARP MOD", 917),
    ("OSC1 OSC2FM", 1956), ("OSC1 PWM", 1957), ("OSC1 MOD1", 1958), ("OSC1 MOD2", 1959), ("OSC1 MOD3", 1960),
    ("OSC2 PWM", 2073), ("OSC2 MOD1", 2074), ("OSC2 MOD2", 2075), ("OSC2 MOD3", 2076),
    ("OSC 1 LEVEL MOD", 2197), ("OSC 2 LEVEL MOD", 2198), ("SUB OSC 1 LEVEL MOD", 2199),
    ("SUB OSC 2 LEVEL MOD", 2200), ("RING MOD LEVEL MOD", 2201), ("NOISE/EXTERNAL LEVEL MOD", 2202),
    ("FILTER 1 MOD 1", 2319), ("FILTER 1 MOD 2", 2318), ("FILTER 1 MOD 3", 2317),
    ("FILTER 2 MOD 1", 2447), ("FILTER 2 MOD 2", 2446), ("FILTER 2 MOD 3", 2445),
    ("FILTER 1 LOW PASS MOD", 2579), ("FILTER 1 HIGH PASS MOD", 2580), ("FILTER 1 BAND PASS MOD", 2581),
    ("FILTER 1 MIX LEVEL MOD", 2584), ("FILTER 2 LOW PASS MOD", 2583), ("PRE FILTER MOD", 2582),
    ("ENV 1 MOD 1", 2707), ("ENV 1 MOD 2", 2708), ("ENV 1 MOD 3", 2709),
    ("ENV 2 MOD 1", 2835), ("ENV 2 MOD 2", 2836), ("ENV 2 MOD 3", 2837),
    ("ENV 3 MOD 1", 2963), ("ENV 3 MOD 2", 2964), ("ENV 3 MOD 3", 2965),
    ("VOICE MIX MOD", 3076), ("ANALOG DISTORTION MOD", 3330), ("DIGITAL EFFECTS MOD", 3585),
    ("LFO 1 MOD", 1033), ("LFO 2 MOD", 1161), ("LFO 3 MOD", 1289), ("S&H MOD", 1421),
]

# The routed tabs: enable, source, destination (None when fixed), level and offset NRPNs,
# with the raw value of each destination the generator uses.
ROUTED_TABS = {
    "FILTER 1 MOD 1": (2319, 2322, 2325, 2331, 2328, {1: 0}),
    "FILTER 1 MOD 2": (2318, 2323, 2326, 2332, 2329, {2: 2048}),
    "FILTER 2 MOD 1": (2447, 2450, 2453, 2459, 2456, {1: 0}),
    "FILTER 2 MOD 2": (2446, 2451, 2454, 2460, 2457, {2: 2048}),
    "OSC1 PWM": (1957, 1967, 1972, 1982, 1977, {1: 0}),
    "OSC2 PWM": (2073, 2081, 2085, 2093, 2089, {1: 0}),
    "OSC1 OSC2FM": (1956, 1966, 1971, 1981, 1976, {1: 0}),
    "OSC2 MOD1": (2074, 2082, 2086, 2094, 2090, {1: 0}),
    "RING MOD LEVEL MOD": (2201, 2207, None, 2213, 2219, {}),
    "DIGITAL EFFECTS MOD": (3585, 3594, 3596, 3600, 3598, {3: 2048}),
}
SOURCES = {"LFO 1": 571, "LFO 2": 623, "ENVELOPE 2": 830}

EFFECT_NAMES = {3: "Room Reverb", 12: "Mono Delay", 13: "Ping Pong Delay", 16: "Stereo Chorus/Flanger",
                17: "Quad Chorus"}


class ParameterEdits:
    def __init__(self):
        self.entries = {}

    def raw(self, pid, value):
        self.entries[pid] = ("raw", float(value))

    def display(self, pid, value):
        self.entries[pid] = ("display", float(value))


class InterfaceEdits:
    def __init__(self):
        self.entries = {}

    def set(self, label, nrpn, raw):
        self.entries[nrpn] = (label, raw)


def percent_to_raw(p):
    if p < 0:
        return 0
    return max(0, min(4095, round_half_away(min(p, 100) / 100 * 4095)))


def mod_amount_to_raw(p, divisor):
    h = -10000.0 if p < -100 else min(p, 100) * 100
    target = round_half_away(h)
    if target < -9999:
        return 0
    if target > 9999:
        return 4095

    def back(c):
        if c > 4094:
            return 10000
        num = (c - 2048) * 320000
        magnitude = (2 * abs(num) + divisor) // (2 * divisor)
        return magnitude if num >= 0 else -magnitude

    k = round_half_away(h * divisor / 320000 + 2048)
    first = max(0, min(4095, k))
    best = first
    best_distance = abs((10000 if k > 4094 else back(first)) - target)
    for c in range(max(min(k, 4095), 4) - 4, min(first, 4091) + 4 + 1):
        d = abs(back(c) - target)
        if d < best_distance:
            best, best_distance = c, d
    return best


def route(iedits, tab, source, destination, level, offset):
    enable, source_nrpn, destination_nrpn, level_nrpn, offset_nrpn, destinations = ROUTED_TABS[tab]
    iedits.set(tab + " ENABLE ON", enable, 1)
    iedits.set(tab + " SOURCE", source_nrpn, SOURCES[source])
    if destination_nrpn is not None and destination in destinations:
        iedits.set(tab + " DESTINATION", destination_nrpn, destinations[destination])
    iedits.set(tab + " LEVEL", level_nrpn, mod_amount_to_raw(level, 65534))
    iedits.set(tab + " OFFSET", offset_nrpn, mod_amount_to_raw(offset, 65535))


def generate(seed, amount=0.0, voice=0, distortion_allowed=True, effects_allowed=True):
    rnd = RandomSource(seed)
    mono = voice == 1

    # Recipe and unison.
    f = rnd.fraction()
    recipe = 5
    for index, bound in enumerate((0.22, 0.46, 0.62, 0.78, 0.86)):
        if f < bound:
            recipe = index
            break
    unison, detune = 0, 0.0
    unison_chance = {CLASSIC: 0.14, AGGRESSIVE: 0.08, MOVING: 0.18}.get(recipe)
    if unison_chance is not None and rnd.chance(unison_chance):
        detune = 2 + 6 * rnd.fraction()
        unison = 2
    e = min(max(amount, 0.0), 1.0)
    if e <= 0.001:
        e = 0.0
    experimental = e > 0.001

    v = {}  # design values by parameter id
    notes = []
    pedits = ParameterEdits()

    # Common defaults.
    rnd.fraction(); rnd.fraction()
    v["osc1.triangle"] = rnd.chance(0.12)
    v["osc1.sine"] = rnd.chance(0.08)
    rnd.fraction()
    v["osc1.pwm"] = 0.55 * (43 + 15 * rnd.fraction()) + 22.5
    rnd.fraction(); rnd.fraction()
    v["osc2.triangle"] = rnd.chance(0.08)
    v["osc2.sine"] = rnd.chance(0.14)
    rnd.fraction(); rnd.fraction()
    v["osc2.fine"] = rnd.below(9) - 4
    v["osc2.pwm"] = 0.6 * (42 + 20 * rnd.fraction()) + 20
    for _ in range(4):
        rnd.fraction()
    v["env2.decay2level"] = 0.65 * (18 + 34 * rnd.fraction()) + 15.05
    classic_sustain = 0.7 * (-35 + 78 * rnd.fraction()) + 0.255
    v["env2.release2time"] = 1 if rnd.chance(0.62) else 0.95 * (120 + 500 * rnd.fraction()) + 0.05
    v["env3.attacktime"] = 1 if rnd.chance(0.86) else 0.45 * (1 + 17 * rnd.fraction()) + 0.55
    rnd.fraction()
    v["env3.decay2level"] = 0.6 * (72 + 28 * rnd.fraction()) + 37.5
    rnd.fraction()
    v["env3.release2time"] = 1 if rnd.chance(0.56) else 0.95 * (45 + 215 * rnd.fraction()) + 0.05
    f0 = rnd.fraction()

    v["osc1.saw"] = 0
    v["osc1.square"] = False
    v["osc2.saw"] = False
    v["osc2.square"] = False
    for pid in ("prefilter.subosc1", "prefilter.osc2", "prefilter.subosc2", "prefilter.ringmod",
                "prefilter.noiseext", "filter1.keytrack", "filter2.keytrack", "postfilter.osc1",
                "postfilter.osc2", "env2.decay2time", "env3.decay2time", "osc2.cents"):
        v[pid] = 0
    v["prefilter.osc1"] = 44
    filter2_input = "OFF"
    portamento, portamento_time = False, 0.0
    noise_source = 0
    feedback = False
    mix_forced = False

    def chance_level(p, base, width):
        return base + width * rnd.fraction() if rnd.chance(p) else 0

    if recipe == SUB:
        v["osc1.saw"] = 1 if f0 < 0.7 else 0
        v["osc1.square"] = rnd.chance(0.35)
        v["osc1.triangle"] = rnd.chance(0.18)
        v["osc1.sine"] = rnd.chance(0.35)
        v["osc1.semitone"] = -12 if rnd.chance(0.7) else -24
        v["osc2.triangle"] = rnd.chance(0.18)
        v["osc2.sine"] = rnd.chance(0.65)
        v["osc2.semitone"] = -12 if rnd.chance(0.75) else -24
        v["osc2.cents"] = rnd.below(5) - 2
        v["prefilter.osc1"] = 34 + 18 * rnd.fraction()
        v["prefilter.subosc1"] = 24 + 18 * rnd.fraction()
        v["prefilter.osc2"] = 8 + 14 * rnd.fraction() if v["osc2.sine"] else 0
        v["prefilter.subosc2"] = chance_level(0.35, 6, 12)
        v["filter1.frequency"] = 0.65 * (0.07 + 0.41 * rnd.fraction()) + 0.075775
        v["filter1.resonance"] = 5 * rnd.fraction()
        v["filter1.env2amount"] = 22 * rnd.fraction()
        v["postfilter.subosc1"] = 82 + 18 * rnd.fraction()
        v["env2.decay1time"] = 0.65 * (250 + 2150 * rnd.fraction()) + 123.9
        v["env2.sustainlevel"] = -18 + 36 * rnd.fraction()
        v["env3.decay1time"] = 900 + 1700 * rnd.fraction()
        v["env3.sustainlevel"] = 78 + 22 * rnd.fraction()
        v["env3.release2time"] = 45 + 135 * rnd.fraction()
        v["filter2.frequency"] = 8
        v["filter2.resonance"] = 0
        v["filter2.env2amount"] = 0
        v["postfilter.subosc2"] = 0
        v["postfilter.ringmod"] = 0
        v["env3.attacktime"] = 1
        v["osc2.saw"] = False
        v["osc2.square"] = False
        filter2_input = "OFF"
        mix_forced = True
    elif recipe == CLASSIC:
        v["osc1.square"] = f0 < 0.55
        v["osc1.triangle"] = rnd.chance(0.1)
        v["osc1.semitone"] = -12 if rnd.chance(0.56) else 0
        v["osc2.saw"] = rnd.chance(0.7)
        v["osc2.square"] = rnd.chance(0.42)
        v["osc2.sine"] = rnd.chance(0.12)
        v["osc2.semitone"] = 0 if rnd.chance(0.52) else -12
        v["osc2.cents"] = rnd.below(11) - 5
        v["osc2.fine"] = rnd.below(7) - 3
        v["prefilter.osc1"] = 36 + 22 * rnd.fraction()
        v["prefilter.subosc1"] = chance_level(0.52, 8, 16)
        v["prefilter.osc2"] = 16 + 26 * rnd.fraction()
        v["prefilter.subosc2"] = chance_level(0.26, 5, 11)
        v["env2.sustainlevel"] = classic_sustain
        filter2_input = "MIX"
        v["filter1.frequency"] = 0.75 * (0.16 + 0.99 * rnd.fraction()) + 0.054125
        v["filter1.resonance"] = 10 * rnd.fraction()
        v["filter1.env2amount"] = 0.85 * (8 + 34 * rnd.fraction()) + 2.7
        v["filter2.frequency"] = 0.75 * (0.12 + 0.98 * rnd.fraction()) + 0.04385
        v["filter2.resonance"] = 8 * rnd.fraction()
        v["filter2.env2amount"] = 18 * rnd.fraction()
        v["postfilter.subosc1"] = 64 + 28 * rnd.fraction()
        v["postfilter.subosc2"] = 26 * rnd.fraction()
        v["env2.decay1time"] = 0.75 * (260 + 2940 * rnd.fraction()) + 88.5
        v["env3.decay1time"] = 500 + 1700 * rnd.fraction()
        v["env3.sustainlevel"] = 68 + 28 * rnd.fraction()
        v["osc1.saw"] = 1
        v["osc1.sine"] = False
        v["postfilter.ringmod"] = 0
    elif recipe == PLUCKED:
        v["osc1.square"] = f0 < 0.64
        v["osc1.semitone"] = -12 if rnd.chance(0.62) else 0
        v["osc2.saw"] = rnd.chance(0.42)
        v["osc2.square"] = rnd.chance(0.3)
        v["osc2.semitone"] = 0 if rnd.chance(0.62) else -12
        v["osc2.cents"] = rnd.below(9) - 4
        v["prefilter.osc1"] = 42 + 24 * rnd.fraction()
        v["prefilter.subosc1"] = chance_level(0.38, 6, 12)
        v["prefilter.osc2"] = chance_level(0.6, 10, 24)
        filter2_input = "MIX"
        fs = [rnd.fraction() for _ in range(14)]
        v["filter1.frequency"] = 0.82 * (0.32 + 1.88 * fs[0]) + 0.1008
        v["filter1.resonance"] = 16 * fs[1]
        v["filter1.env2amount"] = 34 + 36 * fs[2]
        v["filter2.frequency"] = 0.85 * (0.22 + 1.48 * fs[3]) + 0.0525
        v["filter2.resonance"] = 10 * fs[4]
        v["postfilter.subosc1"] = 62 + 28 * fs[5]
        v["env2.decay1time"] = 90 + 630 * fs[6]
        v["env2.decay2level"] = 42 * fs[7]
        v["env2.sustainlevel"] = -46 + 54 * fs[8]
        v["env2.release2time"] = 1 + 139 * fs[9]
        v["env3.decay1time"] = 60 + 590 * fs[10]
        v["env3.decay2level"] = 58 + 30 * fs[11]
        v["env3.sustainlevel"] = 34 + 32 * fs[12]
        v["env3.release2time"] = 12 + 108 * fs[13]
        v["filter2.env2amount"] = 0
        v["env3.attacktime"] = 1
        v["osc1.saw"] = 1
        v["osc1.triangle"] = False
        v["osc1.sine"] = False
        v["postfilter.subosc2"] = 0
        v["postfilter.ringmod"] = 0
    elif recipe == AGGRESSIVE:
        v["osc1.semitone"] = -12 if rnd.chance(0.7) else -6
        v["osc1.saw"] = 2 if f0 < 0.72 else 1
        v["osc2.square"] = rnd.chance(0.52)
        d = rnd.below(13)
        v["osc2.semitone"] = 0 if d <= 4 else (-12 if d <= 8 else (-6 if d <= 11 else 7))
        v["osc2.cents"] = rnd.below(15) - 7
        v["prefilter.osc1"] = 34 + 20 * rnd.fraction()
        v["prefilter.subosc1"] = chance_level(0.58, 6, 14)
        v["prefilter.osc2"] = 18 + 26 * rnd.fraction()
        v["prefilter.subosc2"] = chance_level(0.24, 4, 10)
        v["prefilter.ringmod"] = chance_level(0.38, 4, 9)
        v["prefilter.noiseext"] = chance_level(0.28, 3, 5)
        noise_source = 820 if v["prefilter.noiseext"] > 0 else 0
        feedback = rnd.chance(0.32)
        filter2_input = "MIX"
        v["filter1.frequency"] = 0.85 * (0.22 + 1.48 * rnd.fraction()) + 0.032475
        g = rnd.fraction()
        v["filter1.resonance"] = 14 + 24 * g if feedback else 14 + 32 * g
        v["filter1.env2amount"] = 32 + 42 * rnd.fraction()
        v["filter2.frequency"] = 0.88 * (0.18 + 1.42 * rnd.fraction()) + 0.021048
        v["filter2.resonance"] = 4 + 24 * rnd.fraction()
        v["filter2.env2amount"] = 24 * rnd.fraction()
        v["postfilter.subosc1"] = 58 + 30 * rnd.fraction()
        v["postfilter.ringmod"] = chance_level(0.2, 8, 16)
        v["env2.decay1time"] = 120 + 1330 * rnd.fraction()
        v["env2.sustainlevel"] = -38 + 46 * rnd.fraction()
        v["env3.decay1time"] = 300 + 1300 * rnd.fraction()
        v["env3.sustainlevel"] = 58 + 30 * rnd.fraction()
        if rnd.chance(0.18):
            portamento, portamento_time = True, 0.035 + 0.105 * rnd.fraction()
        v["env3.attacktime"] = 1
        v["osc2.saw"] = True
        v["osc1.square"] = True
        v["osc1.triangle"] = False
        v["osc1.sine"] = False
        v["postfilter.subosc2"] = 0
    elif recipe == SYNCFM:
        v["osc1.semitone"] = -12 if rnd.chance(0.68) else 0
        v["osc2.square"] = rnd.chance(0.44)
        v["osc2.sine"] = rnd.chance(0.22)
        v["osc1.square"] = f0 < 0.58
        d = rnd.below(12)
        v["osc2.semitone"] = 7 if d <= 3 else (12 if d <= 6 else (0 if d <= 9 else -12))
        v["osc2.cents"] = rnd.below(19) - 9
        v["osc2.fine"] = rnd.below(17) - 8
        v["prefilter.osc1"] = 30 + 20 * rnd.fraction()
        v["prefilter.osc2"] = 24 + 22 * rnd.fraction()
        v["prefilter.subosc1"] = chance_level(0.3, 4, 10)
        v["prefilter.ringmod"] = chance_level(0.52, 4, 12)
        filter2_input = "NOTCH"
        fs = [rnd.fraction() for _ in range(6)]
        v["filter1.frequency"] = 0.82 * (0.28 + 2.17 * fs[0]) + 0.1008
        v["filter1.resonance"] = 4 + 20 * fs[1]
        v["filter1.env2amount"] = 20 + 38 * fs[2]
        v["filter2.frequency"] = 0.88 * (0.28 + 1.92 * fs[3]) + 0.042
        v["filter2.resonance"] = 18 * fs[4]
        v["postfilter.subosc1"] = 56 + 30 * fs[5]
        v["postfilter.ringmod"] = chance_level(0.28, 6, 12)
        fs = [rnd.fraction() for _ in range(4)]
        v["env2.decay1time"] = 180 + 1720 * fs[0]
        v["env2.sustainlevel"] = -32 + 50 * fs[1]
        v["env3.decay1time"] = 400 + 1400 * fs[2]
        v["env3.sustainlevel"] = 62 + 30 * fs[3]
        notes.append("enabled very low ENV2-to-OSC2/FM motion for sync/FM edge")
        v["filter2.env2amount"] = 0
        v["osc1.saw"] = 1
        v["osc2.saw"] = True
        v["env3.attacktime"] = 1
        v["postfilter.subosc2"] = 0
    else:
        v["osc1.square"] = f0 < 0.45
        v["osc1.triangle"] = rnd.chance(0.22)
        v["osc1.semitone"] = -12 if rnd.chance(0.64) else 0
        v["osc2.saw"] = rnd.chance(0.46)
        v["osc2.square"] = rnd.chance(0.3)
        v["osc2.sine"] = rnd.chance(0.2)
        v["osc2.semitone"] = 0 if rnd.chance(0.58) else -12
        v["osc2.cents"] = rnd.below(13) - 6
        v["prefilter.osc1"] = 32 + 23 * rnd.fraction()
        v["prefilter.subosc1"] = chance_level(0.62, 8, 20)
        v["prefilter.osc2"] = chance_level(0.62, 10, 26)
        filter2_input = "MIX"
        fs = [rnd.fraction() for _ in range(12)]
        v["filter1.frequency"] = 0.78 * (0.12 + 1.38 * fs[0]) + 0.04763
        v["filter1.resonance"] = 14 * fs[1]
        v["filter1.env2amount"] = 14 + 38 * fs[2]
        v["filter2.frequency"] = 0.8 * (0.14 + 1.11 * fs[3]) + 0.03508
        v["filter2.resonance"] = 12 * fs[4]
        v["filter2.env2amount"] = 18 * fs[5]
        v["postfilter.subosc1"] = 62 + 28 * fs[6]
        v["env2.decay1time"] = 420 + 2980 * fs[7]
        v["env2.sustainlevel"] = -24 + 54 * fs[8]
        v["env3.attacktime"] = 1 + 7 * fs[9]
        v["env3.decay1time"] = 800 + 1800 * fs[10]
        v["env3.sustainlevel"] = 64 + 32 * fs[11]
        if rnd.chance(0.14):
            portamento, portamento_time = True, 0.03 + 0.08 * rnd.fraction()
        pedits.raw("lfo1.enable", 4095)
        pedits.display("lfo1.rate", 0.08 + 0.34 * rnd.fraction())
        pedits.display("lfo1.level", 20 + 28 * rnd.fraction())
        pedits.display("lfo1.wavewidth", 50)
        notes.append("enabled gentle LFO1 movement on filter/PWM")
        v["osc1.saw"] = 1
        v["postfilter.subosc2"] = 0
        v["postfilter.ringmod"] = 0

    cross_motion = False
    if experimental:
        def pc(c):
            return rnd.percent_chance(round_half_away(c * e))

        def raise_to(pid, candidate):
            if candidate > v[pid]:
                v[pid] = candidate

        def pull(pid, target):
            v[pid] = v[pid] + (target - v[pid]) * e

        if mix_forced:
            filter2_input = "MIX"
        elif pc(48):
            filter2_input = "MIX"
        if pc(45):
            filter2_input = "NOTCH"
        if not feedback:
            feedback = pc(58)
        fA, fB, fC, fD, fE = (rnd.fraction() for _ in range(5))
        top = 32 if feedback else 52
        raise_to("filter1.resonance", 24 * e + ((top - 24) * e + 12) * fC)
        low = 8 + 44 * e
        raise_to("filter1.env2amount", low + fE * ((48 + 52 * e) - low))
        fF = rnd.fraction()
        v["filter1.keytrack"] = rnd.uniform(-24 * e, 82 * e) if pc(58) else 0
        v["filter2.keytrack"] = rnd.uniform(-42 * e, 74 * e) if pc(50) else 0
        if pc(42):
            d = rnd.below(22)
            table = [-24] * 6 + [-19] * 2 + [-12] * 7 + [-7] * 4 + [0] * 2 + [7]
            v["osc1.semitone"] = table[d]
        if pc(64):
            d = rnd.below(28)
            table = [-19] * 2 + [-12] * 5 + [-7] * 4 + [0] * 4 + [5] * 2 + [7] * 6 + [12] * 4 + [19]
            v["osc2.semitone"] = table[d]
        k24 = round_half_away(24 * e)
        k18 = round_half_away(18 * e)
        gC = rnd.below(2 * k24 + 1)
        gF = rnd.below(2 * k18 + 1)
        fP1 = rnd.fraction()
        fP2 = rnd.fraction()
        if pc(84):
            raise_to("prefilter.ringmod", rnd.uniform(8 * e, 8 + 26 * e))
        if pc(68):
            raise_to("prefilter.noiseext", rnd.uniform(3 * e, 4 + 14 * e))
        if pc(58):
            raise_to("prefilter.subosc2", rnd.uniform(5 * e, 8 + 16 * e))
        v["postfilter.osc1"] = rnd.uniform(4 * e, 30 * e) if pc(48) else 0
        v["postfilter.osc2"] = rnd.uniform(8 * e, 38 * e) if pc(54) else 0
        if pc(70):
            raise_to("postfilter.ringmod", rnd.uniform(14 * e, 8 + 36 * e))
        raise_to("postfilter.subosc2", rnd.uniform(14 * e, 12 + 36 * e))
        if v["prefilter.noiseext"] > 0:
            noise_source = 820

        K = min(round_half_away(100 * e), 100)
        variant = None
        if rnd.below(100) < K:
            if rnd.chance(0.6):
                variant = "A"
        if variant is None:
            if rnd.below(100) < K:
                variant = "B"
        if variant is None:
            v["env2.decay2time"] = 0
        else:
            q1, q2, q3, q4 = (rnd.fraction() for _ in range(4))
            if variant == "A":
                v["env2.decay2time"] = (10 + 510 * q2) * e
                pull("env2.decay2level", 44 * q3)
                pull("env2.sustainlevel", -78 + 88 * q4)
                pull("env2.decay1time", 25 + 235 * q1)
            else:
                v["env2.decay2time"] = 2200 * q2 * e
                pull("env2.decay2level", 42 + 58 * q3)
                pull("env2.sustainlevel", -32 + 96 * q4)
                pull("env2.decay1time", 1800 + 5000 * q1)

        v["env3.decay2time"] = 0
        if rnd.below(100) < K:
            h1 = rnd.fraction()
            short = rnd.chance(0.58)
            h3 = rnd.fraction()
            target = 35 + 295 * h3 if short else 2200 + 3600 * h3
            if rnd.chance(0.56):
                v["env3.decay2time"] = (10 + 1290 * rnd.fraction()) * e
            pull("env2.release2time", 1 + 759 * h1)
            pull("env3.decay1time", target)
            g1, g2, g3 = rnd.fraction(), rnd.fraction(), rnd.fraction()
            pull("env3.decay2level", 20 + 80 * g1)
            pull("env3.sustainlevel", 8 + 88 * g2)
            pull("env3.release2time", 4 + 716 * g3)

        if mono and not portamento:
            if pc(56):
                portamento, portamento_time = True, rnd.uniform(0.018 * e, 0.28 * e)

        pedits.raw("lfo1.enable", 4095)
        pedits.display("lfo1.rate", rnd.uniform(0.08 + 0.17 * e, 0.42 + 2.78 * e))
        pedits.display("lfo1.level", rnd.uniform(18 + 30 * e, 56 + 40 * e))
        pedits.display("lfo1.wavewidth", rnd.uniform(50 - 38 * e, 50 + 38 * e))
        raise_to("filter2.resonance", 12 * e + fD * ((8 + 38 * e) - 12 * e))
        raise_to("filter2.env2amount", 14 * e + fF * ((18 + 40 * e) - 14 * e))
        low = 1 - 0.62 * e
        v["filter1.frequency"] *= low + fA * ((1 + 3.2 * e) - low)
        low = 1 - 0.64 * e
        v["filter2.frequency"] *= low + fB * ((1 + 2.4 * e) - low)
        v["osc2.cents"] += gC - k24
        v["osc2.fine"] += gF - k18
        pull("osc1.pwm", 4 + 92 * fP1)
        pull("osc2.pwm", 4 + 92 * fP2)
        v["postfilter.osc1"] = max(v["postfilter.osc1"], 0)
        v["postfilter.osc2"] = max(v["postfilter.osc2"], 0)

        if pc(62):
            pedits.raw("lfo2.enable", 4095)
            pedits.display("lfo2.rate", rnd.uniform(0.07, 0.2 + 2.6 * e))
            pedits.display("lfo2.level", rnd.uniform(24 * e, 20 + 62 * e))
            pedits.display("lfo2.offset", rnd.uniform(-18 * e, 18 * e))
            pedits.display("lfo2.wavewidth", rnd.uniform(50 - 40 * e, 50 + 40 * e))
            notes.append("safe-to-experimental slider enabled LFO2 cross-motion")
            cross_motion = True

    # Effect decisions and interface edits.
    iedits = InterfaceEdits()
    dist_pairs = [(10, 36), (16, 48), (22, 58), (44, 78), (28, 68), (20, 64)]
    fx_pairs = [(12, 34), (20, 48), (26, 62), (22, 58), (32, 70), (36, 76)]
    lo, hi = dist_pairs[recipe]
    dist_chance = round_half_away(lo + (hi - lo) * e)
    effect_used, effect_index = False, 12
    if effects_allowed:
        lo, hi = fx_pairs[recipe]
        if rnd.below(100) < round_half_away(lo + (hi - lo) * e):
            weights = [round_half_away(30 - 12 * e), round_half_away(18 + 6 * e), round_half_away(26 - 4 * e),
                       round_half_away(14 + 4 * e), round_half_away(12 + 6 * e)]
            r = rnd.below(sum(weights))
            for candidate, weight in zip((12, 13, 16, 17, 3), weights):
                effect_index = candidate
                if weight > r:
                    break
                r -= weight
            effect_used = True
    dist_used, dist_type, send, output = False, 0, 0.0, 0.0
    if distortion_allowed:
        if rnd.below(100) < dist_chance:
            if recipe == AGGRESSIVE:
                spans = [(24, 8), (36, 22), (30, 44), (10, 26)]
            else:
                spans = [(46, 8), (35, 22), (16, 44), (3, 26)]
            weights = [round_half_away(a + (b - a) * e) for a, b in spans]
            r = rnd.below(sum(weights))
            for index, weight in enumerate(weights):
                dist_type = index
                if weight > r:
                    break
                r -= weight
            if recipe == AGGRESSIVE:
                send = rnd.uniform(6 + 8 * e, 24 + 10 * e)
            elif recipe == SYNCFM:
                send = rnd.uniform(4 + 6 * e, 18 + 12 * e)
            else:
                send = rnd.uniform(3 + 5 * e, 14 + 12 * e)
            output = rnd.uniform(58 + 4 * e, 92 + 8 * e)
            dist_used = True
    type_names = ["EASY", "LIGHT", "HEAVY", "KILLER"]
    type_text = type_names[dist_type] if dist_used else "OFF"

    porta_on = mono and portamento
    iedits.set("KEYBOARD POLYPHONY MONO" if mono else "KEYBOARD POLYPHONY POLY", 3716, 4095 if mono else 0)
    iedits.set("KEYBOARD ASSIGN LOWEST" if mono else "KEYBOARD ASSIGN ROTARY", 3718, 0 if mono else 4095)
    iedits.set("PORTAMENTO ENABLE ON" if porta_on else "PORTAMENTO ENABLE OFF", 3976, 1 if porta_on else 0)
    iedits.set("PORTAMENTO OSC ENABLE OSC 1 + 2" if porta_on else "PORTAMENTO OSC ENABLE NONE", 3978,
               3072 if porta_on else 0)
    iedits.set("PORTAMENTO FILTER ENABLE NONE", 3979, 0)
    iedits.set("PORTAMENTO MODE NORMAL", 3980, 0)
    iedits.set("PORTAMENTO SPEED OCTAVE", 3981, 0)
    iedits.set("PORTAMENTO KEYBOARD LASTKEY", 3983, 0)
    iedits.set("NOISE/EXT SOURCE WHITE" if noise_source else "NOISE/EXT SOURCE OFF", 2182, noise_source)
    iedits.set("FILTER FEEDBACK ON" if feedback else "FILTER FEEDBACK OFF", 2228, 1 if feedback else 0)
    iedits.set("FILTER BYPASS OFF", 2337, 0)
    iedits.set(FILTER2_INPUTS[filter2_input][0], 2465, FILTER2_INPUTS[filter2_input][1])
    iedits.set("BP INVERT OFF", 2609, 0)
    iedits.set("VOICE MIX LEVEL", 3072, 3194 if recipe == AGGRESSIVE else 3440)
    iedits.set("VOICE MIX PAN", 3073, 2048)
    iedits.set("VOICE MIX VOICE OUTPUT ON", 3077, 1)
    iedits.set("VOICE MIX OUTPUT MAIN", 3078, 1365)
    iedits.set("ANALOG DISTORTION SEND" if dist_used else "ANALOG DISTORTION SEND OFF", 3331,
               percent_to_raw(send) if dist_used else 0)
    iedits.set("ANALOG DISTORTION OUTPUT" if dist_used else "ANALOG DISTORTION OUTPUT OFF", 3332,
               percent_to_raw(output) if dist_used else 0)
    iedits.set("ANALOG DISTORTION TYPE " + type_text, 3333, [1011, 2039, 3067, 4095][dist_type if dist_used else 0])
    iedits.set("ANALOG DISTORTION MAIN OUTPUT ON" if dist_used else "ANALOG DISTORTION MAIN OUTPUT OFF", 3336,
               4095 if dist_used else 0)
    iedits.set("ANALOG DISTORTION DFX1 OUTPUT OFF", 3334, 0)
    iedits.set("ANALOG DISTORTION DFX2 OUTPUT OFF", 3335, 0)
    if effect_used:
        iedits.set("DIGITAL EFFECTS SELECTION " + EFFECT_NAMES[effect_index], 3603, (effect_index * 4095 + 28) // 29)
        iedits.set("DIGITAL EFFECTS SEND", 3604, percent_to_raw(rnd.uniform(3 + 5 * e, 14 + 14 * e)))
    else:
        iedits.set("DIGITAL EFFECTS SELECTION MONO DELAY", 3603, 1695)
        iedits.set("DIGITAL EFFECTS SEND OFF", 3604, 0)
    iedits.set("DIGITAL EFFECTS PAN CENTER", 3605, 2048)
    iedits.set("DIGITAL EFFECTS MIX/BLEND OFF", 3606, 0)
    iedits.set("DIGITAL EFFECTS OUTPUT 1 OFF", 3607, 0)
    iedits.set("DIGITAL EFFECTS OUTPUT 2 OFF", 3608, 0)
    iedits.set("DIGITAL EFFECTS OUTPUT 3 OFF", 3609, 0)
    if effect_used:
        iedits.set("DIGITAL EFFECTS OUTPUT", 3608 if effect_index in (16, 17) else 3607,
                   percent_to_raw(rnd.uniform(34 + 8 * e, 72 + 16 * e)))
    for nrpn in range(3610, 3639):
        iedits.set("DIGITAL EFFECTS PARAMETER OFF", nrpn, 0)
    if effect_used:
        if effect_index in (12, 13):
            params = [("DIGITAL EFFECTS DELAY 100MS", 3609, 1, 4 + 2 * e),
                      ("DIGITAL EFFECTS DELAY 10MS", 3610, 10 + 8 * e, 65 + 25 * e),
                      ("DIGITAL EFFECTS DELAY FEEDBACK", 3612, 6 + 8 * e, 24 + 20 * e),
                      ("DIGITAL EFFECTS DELAY LOW CUT", 3613, 18, 42 + 16 * e),
                      ("DIGITAL EFFECTS DELAY HIGH CUT", 3614, 34 - 10 * e, 68 + 14 * e)]
        elif effect_index in (16, 17):
            params = [("DIGITAL EFFECTS CHORUS RATE", 3609, 5 + 3 * e, 22 + 12 * e),
                      ("DIGITAL EFFECTS CHORUS DEPTH", 3610, 4 + 6 * e, 20 + 20 * e),
                      ("DIGITAL EFFECTS CHORUS FEEDBACK", 3611, 4 * e, 12 + 16 * e),
                      ("DIGITAL EFFECTS CHORUS LPF", 3613, 45 - 11 * e, 78 + 10 * e)]
        else:
            params = [("DIGITAL EFFECTS ROOM DECAY", 3609, 8 + 4 * e, 22 + 16 * e),
                      ("DIGITAL EFFECTS ROOM LPF", 3610, 36 - 8 * e, 64 + 10 * e),
                      ("DIGITAL EFFECTS ROOM PRE-DELAY", 3611, 0, 18 + 16 * e),
                      ("DIGITAL EFFECTS ROOM DENSITY", 3615, 28 + 12 * e, 58 + 24 * e),
                      ("DIGITAL EFFECTS ROOM DIFFUSION", 3616, 28 + 8 * e, 64 + 22 * e)]
        for label, nrpn, a, b in params:
            iedits.set(label, nrpn, percent_to_raw(rnd.uniform(a, b)))

    # Modulation routings: everything off, then the motion.
    for tab, enable in MOD_TAB_ENABLES:
        iedits.set(tab + " ENABLE OFF", enable, 0)
    f2_on = filter2_input != "OFF"
    if experimental:
        def chance_of(c):
            return rnd.below(100) < round_half_away(c)

        level = rnd.uniform(2 + 6 * e, 6 + 16 * e)
        route(iedits, "FILTER 1 MOD 1", "LFO 1", 1, level, rnd.uniform(-3 * e, 3 * e))
        if f2_on:
            level = rnd.uniform(6 * e, 4 + 14 * e)
            route(iedits, "FILTER 2 MOD 1", "LFO 1", 1, level, rnd.uniform(-3 * e, 3 * e))
        if v["osc1.square"]:
            route(iedits, "OSC1 PWM", "LFO 1", 1, rnd.uniform(2 + 5 * e, 5 + 15 * e), 0)
        if v["osc2.square"]:
            if chance_of(64 * e):
                route(iedits, "OSC2 PWM", "LFO 1", 1, rnd.uniform(6 * e, 4 + 14 * e), 0)
        if recipe == SYNCFM or chance_of(62 * e):
            route(iedits, "OSC1 OSC2FM", "ENVELOPE 2", 1, rnd.uniform(2 + 6 * e, 7 + 15 * e), 0)
        if cross_motion:
            level = rnd.uniform(4 * e, 3 + 9 * e)
            route(iedits, "FILTER 1 MOD 2", "LFO 2", 2, level, rnd.uniform(-2 * e, 2 * e))
            if f2_on:
                level = rnd.uniform(3 * e, 2 + 8 * e)
                route(iedits, "FILTER 2 MOD 2", "LFO 2", 2, level, rnd.uniform(-2 * e, 2 * e))
            if chance_of(42 * e):
                route(iedits, "OSC2 MOD1", "LFO 2", 1, rnd.uniform(1.5 * e, 1 + 4.5 * e), 0)
            if v["prefilter.ringmod"] > 0:
                if chance_of(48 * e):
                    route(iedits, "RING MOD LEVEL MOD", "LFO 2", None, rnd.uniform(5 * e, 3 + 13 * e), 0)
        if effect_used:
            if chance_of(52 * e):
                route(iedits, "DIGITAL EFFECTS MOD", "LFO 1", 3, rnd.uniform(3 * e, 2 + 10 * e), 0)
        notes.append("safe-to-experimental slider routed filter, PWM, FM, optional LFO2, and effects modulation")
    elif recipe == SYNCFM:
        route(iedits, "OSC1 OSC2FM", "ENVELOPE 2", 1, rnd.uniform(2, 7), 0)
    elif recipe == MOVING:
        route(iedits, "FILTER 1 MOD 1", "LFO 1", 1, rnd.uniform(2, 6), 0)
        if v["osc1.square"] or v["osc2.square"]:
            route(iedits, "OSC1 PWM" if v["osc1.square"] else "OSC2 PWM", "LFO 1", 1, rnd.uniform(2, 5), 0)

    # Guardrails.
    pre = ["prefilter.osc1", "prefilter.subosc1", "prefilter.osc2", "prefilter.subosc2", "prefilter.ringmod",
           "prefilter.noiseext"]

    def scale(ids, limit, label):
        total = 0.0
        for pid in ids:
            total += max(v[pid], 0)
        if limit >= total or total <= 0:
            return
        for pid in ids:
            v[pid] = v[pid] * (limit / total)
        notes.append("%s gain scaled from %.1f to %.1f" % (label, total, limit))

    if sum_in_order(v, pre) < 55:
        v["prefilter.osc1"] = max(42, v["prefilter.osc1"])
        v["prefilter.subosc1"] = max(18, v["prefilter.subosc1"])
        notes.append("audible pre-filter source repaired")
    if sum_in_order(v, ["postfilter.subosc1", "postfilter.osc1", "postfilter.osc2", "postfilter.subosc2",
                        "postfilter.ringmod"]) < 55:
        v["postfilter.subosc1"] = max(78, v["postfilter.subosc1"])
        notes.append("audible post-filter output repaired")
    if v["prefilter.osc1"] + v["prefilter.subosc1"] > 0 and not (
            v["osc1.saw"] or v["osc1.square"] or v["osc1.triangle"] or v["osc1.sine"]):
        v["osc1.saw"] = 1
        notes.append("OSC1 waveform repaired")
    if v["prefilter.osc2"] + v["prefilter.subosc2"] > 0 and not (
            v["osc2.saw"] or v["osc2.square"] or v["osc2.triangle"] or v["osc2.sine"]):
        v["osc2.saw"] = True
        notes.append("OSC2 waveform repaired")
    if filter2_input == "OFF":
        v["postfilter.subosc2"] = 0
        v["filter2.resonance"] = 0
        v["filter2.env2amount"] = 0
    if feedback:
        v["prefilter.noiseext"] = min(v["prefilter.noiseext"], 5 + 3 * e)
        v["prefilter.ringmod"] = min(v["prefilter.ringmod"], 10 + 4 * e)
        v["filter2.resonance"] = min(v["filter2.resonance"], 20 + 4 * e)
        v["filter1.resonance"] = min(v["filter1.resonance"], 38 + 6 * e)
        scale(pre, 150, "resonant pre-filter")
    elif v["filter1.resonance"] > 32 or v["filter2.resonance"] > 24:
        scale(pre, 150, "resonant pre-filter")
    base = 205 if recipe == AGGRESSIVE else 178
    scale(pre, base + (235 - base) * e, "pre-filter")
    scale(["postfilter.osc1", "postfilter.subosc1", "postfilter.osc2", "postfilter.subosc2", "postfilter.ringmod"],
          155 + 35 * e, "post-filter")
    if v["filter2.frequency"] < 0.0218:
        v["filter2.frequency"] = 0.0218
    else:
        v["filter2.frequency"] = min(v["filter2.frequency"], 3.75 + 4.75 * e)
    v["filter1.resonance"] = min(v["filter1.resonance"], 48 + 16 * e)
    v["filter2.resonance"] = min(v["filter2.resonance"], 32 + 14 * e)
    if v["filter1.env2amount"] < 0:
        v["filter1.env2amount"] = 0
    else:
        v["filter1.env2amount"] = min(v["filter1.env2amount"], 78 + 22 * e)
    noise_value = noise_source if v["prefilter.noiseext"] > 0 else 0
    iedits.set("NOISE/EXT SOURCE WHITE" if noise_value else "NOISE/EXT SOURCE OFF", 2182, noise_value)
    if v["postfilter.subosc2"] > 0:
        v["postfilter.subosc1"] = max(48, v["postfilter.subosc1"])
        notes.append("Filter 2 output kept secondary until postfilter SUBOSC2 verification is complete")

    # The fixed parameter sequence.
    f1 = v["filter1.frequency"]
    f1 = 0.0218 if f1 < 0.0218 else min(f1, 4.35 + 6.15 * e)
    r1 = 0 if v["filter1.resonance"] < 0 else v["filter1.resonance"]
    r2 = 0 if v["filter2.resonance"] < 0 else v["filter2.resonance"]
    a2 = 0 if v["filter2.env2amount"] < 0 else min(v["filter2.env2amount"], 28 + 30 * e)
    on = lambda flag: 1 if flag else 0
    D, R = pedits.display, pedits.raw
    D("performance.detune", detune)
    D("performance.unisonx", unison)
    D("performance.monovox", 1 if mono else 16)
    D("performance.transpose", 0)
    D("performance.lowerportamento.time", portamento_time if porta_on else 0)
    D("performance.lowerportamento.offset", 0)
    D("osc1.semitone", v["osc1.semitone"])
    D("osc1.cents", 0)
    D("osc1.fine", 0)
    R("osc1.saw", v["osc1.saw"])
    for wave in ("square", "triangle", "sine"):
        R("osc1." + wave, on(v["osc1." + wave]))
    D("osc1.pwm", v["osc1.pwm"])
    D("osc1.env1pitch.amount", 0)
    R("osc1.env1pitch.enable", 0)
    D("osc1.env1pitch.offset", 0)
    D("osc2.semitone", v["osc2.semitone"])
    D("osc2.cents", v["osc2.cents"])
    D("osc2.fine", v["osc2.fine"])
    for wave in ("saw", "square", "triangle", "sine"):
        R("osc2." + wave, on(v["osc2." + wave]))
    D("osc2.pwm", v["osc2.pwm"])
    D("osc2.env1pitch.amount", 0)
    R("osc2.env1pitch.enable", 0)
    D("osc2.env1pitch.offset", 0)
    for pid in pre:
        D(pid, v[pid])
    for pid in ("postfilter.osc1", "postfilter.subosc1", "postfilter.osc2", "postfilter.subosc2",
                "postfilter.ringmod"):
        D(pid, v[pid])
    R("postfilter.noiseext", 0)
    D("filter1.frequency", f1)
    D("filter1.resonance", r1)
    D("filter1.keytrack", v["filter1.keytrack"])
    D("filter1.env2amount", v["filter1.env2amount"])
    D("filter2.frequency", v["filter2.frequency"])
    D("filter2.resonance", r2)
    D("filter2.keytrack", v["filter2.keytrack"])
    D("filter2.env2amount", a2)
    if not experimental:
        R("lfo1.enable", 0)
    if not cross_motion:
        R("lfo2.enable", 0)
    R("lfo3.enable", 0)
    R("sh.enable", 0)
    for n in (1, 2, 3):
        for field, kind, value in (("triggerenable", R, 0), ("triggermode", R, 0), ("triggersource", R, 0),
                                   ("triggerlevel", D, 0), ("triggerpolarity", R, 0), ("trigselect", R, 0),
                                   ("retriggerstage", R, 0), ("loopstart", D, 0), ("loopend", D, 0),
                                   ("loopcount", D, 0), ("looptype", R, 0), ("sustainpedal", R, 0),
                                   ("keytrack", D, 0), ("keybase", D, 60), ("leveltrack", D, 0),
                                   ("velocitymod", D, 0), ("releasemod", D, 0), ("reset", R, 0)):
            kind("env%d.%s" % (n, field), value)
    for field, value in zip(("delaytime", "attacktime", "decay1time", "decay2time", "release1time", "release2time",
                             "sustainlevel", "offsetlevel", "attacklevel"), (0, 1, 50, 50, 1, 1, 0, 0, 100)):
        D("env1." + field, value)
    R("env1.polarity", 4095)
    env_fields = ("delaytime", "attacktime", "decay1time", "decay2time", "release1time", "release2time",
                  "decay2level", "sustainlevel", "release2level", "offsetlevel", "attacklevel", "smoothtime")
    for n, constants in ((2, {"delaytime": 0, "attacktime": 1, "release1time": 0, "release2level": 0,
                              "offsetlevel": 0, "attacklevel": 100, "smoothtime": 0}),
                         (3, {"delaytime": 0, "release1time": 0, "release2level": 0, "offsetlevel": 0,
                              "attacklevel": 100, "smoothtime": 36})):
        for field in env_fields:
            pid = "env%d.%s" % (n, field)
            D(pid, constants[field] if field in constants else v[pid])
        R("env%d.polarity" % n, 4095)

    return {
        "seed": str(seed),
        "recipeId": RECIPES[recipe][0],
        "unisonVoices": unison,
        "detune": detune,
        "analogDistortion": type_text if dist_used else "off",
        "digitalEffect": EFFECT_NAMES[effect_index] if effect_used else "off",
        "parameterEdits": [{"parameterId": pid, "valueKind": kind, "value": value}
                           for pid, (kind, value) in pedits.entries.items()],
        "interfaceEdits": [{"label": label, "nrpn": nrpn, "rawValue": raw}
                           for nrpn, (label, raw) in iedits.entries.items()],
        "notes": notes,
        "preFilterTotal": sum_in_order(v, pre),
        "postFilterTotal": sum_in_order(v, ["postfilter.osc1", "postfilter.subosc1", "postfilter.osc2",
                                            "postfilter.subosc2", "postfilter.ringmod"]),
    }


def sum_in_order(values, ids):
    total = 0.0
    for pid in ids:
        total += values[pid]
    return total


#==============================================================================
EXPERIMENTAL_GRID = [0.0, 0.001, 0.0011, 0.25, 0.5, 0.75, 1.0]


def options_grid(count):
    """`count` seeds, each with the next options of the grid in turn."""
    combos = [(e, voice, dist, fx) for e in EXPERIMENTAL_GRID for voice in (0, 1, 2)
              for dist in (1, 0) for fx in (1, 0)]
    seeds = []
    for i in range(count):
        # Spread over the clock's range, with a few seeds beyond 48 bits and below 0.
        seed = 1700000000000 + i * 7919 * 104729
        if i % 97 == 5:
            seed = -seed
        if i % 89 == 7:
            seed += 3 << 52
        seeds.append((seed,) + combos[i % len(combos)])
    return seeds


def compare_values(path, ours, theirs, problems):
    if isinstance(ours, dict):
        if not isinstance(theirs, dict) or list(ours.keys()) != list(theirs.keys()):
            problems.append("%s: keys %s against %s" % (path, list(ours.keys()),
                                                         list(theirs.keys()) if isinstance(theirs, dict) else theirs))
            return
        for key in ours:
            compare_values(path + "." + key, ours[key], theirs[key], problems)
    elif isinstance(ours, list):
        if not isinstance(theirs, list) or len(ours) != len(theirs):
            problems.append("%s: %d entries against %s" % (path, len(ours),
                                                            len(theirs) if isinstance(theirs, list) else theirs))
        for i, (a, b) in enumerate(zip(ours, theirs if isinstance(theirs, list) else [])):
            compare_values("%s[%d]" % (path, i), a, b, problems)
    elif isinstance(ours, bool) or isinstance(ours, str):
        if ours != theirs:
            problems.append("%s: %r against %r" % (path, ours, theirs))
    else:
        if not isinstance(theirs, (int, float)) or isinstance(theirs, bool) or abs(ours - theirs) > 1e-9:
            problems.append("%s: %r against %r" % (path, ours, theirs))


def run_comparison(tool, count):
    grid = options_grid(count)
    lines = "".join("%d %r %d %d %d\n" % entry for entry in grid)
    result = subprocess.run([tool, "--batch"], input=lines, capture_output=True, text=True, check=False)
    if result.returncode != 0:
        print(result.stderr)
        print("the tool failed with exit code %d" % result.returncode)
        return 1
    outputs = result.stdout.splitlines()
    if len(outputs) != len(grid):
        print("the tool printed %d programs for %d seeds" % (len(outputs), len(grid)))
        return 1
    failures = 0
    for (seed, e, voice, dist, fx), line in zip(grid, outputs):
        ours = generate(seed, e, voice, bool(dist), bool(fx))
        problems = []
        compare_values("program", ours, json.loads(line), problems)
        if problems:
            failures += 1
            if failures <= 5:
                print("seed %d experimental %r voice %d distortion %d effects %d differs:" % (seed, e, voice, dist, fx))
                for problem in problems[:10]:
                    print("  " + problem)
    print("%d of %d programs agree" % (len(grid) - failures, len(grid)))
    return 1 if failures else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seed", type=int)
    parser.add_argument("--experimental", type=float, default=0.0)
    parser.add_argument("--voice", type=int, default=0)
    parser.add_argument("--no-distortion", action="store_true")
    parser.add_argument("--no-effects", action="store_true")
    parser.add_argument("--compare", metavar="TOOL")
    parser.add_argument("--seeds", type=int, default=2000)
    args = parser.parse_args()
    if args.compare:
        return run_comparison(args.compare, args.seeds)
    if args.seed is None:
        parser.error("give --seed or --compare")
    print(json.dumps(generate(args.seed, args.experimental, args.voice, not args.no_distortion,
                              not args.no_effects)))
    return 0


if __name__ == "__main__":
    sys.exit(main())

#include "data/params/A6ModSources.h"

#include <algorithm>

// Row i starts at ceil (i * 4095 / 79); the comment names the source as the menus show it.
constinit const std::array<A6NormalModSource, a6NormalModSourceCount> a6NormalModSources =
    std::to_array<A6NormalModSource> ({
        {0, 1, 1},      // OFFSET ONLY
        {52, 1, 2},     // VOX KEY NUMBER
        {104, 1, 3},    // VOX KEY ON VEL
        {156, 1, 4},    // VOX KEY OFF VEL
        {208, 1, 5},    // KEY AFTERTOUCH
        {260, 1, 6},    // MIDI AFTERTOUCH
        {312, 2, 1},    // MOD WHEEL
        {363, 2, 2},    // PITCH WHEEL
        {415, 2, 3},    // RIBBON VALUE
        {467, 2, 4},    // RIBBON LEFT
        {519, 2, 5},    // RIBBON RIGHT
        {571, 3, 1},    // LFO 1
        {623, 3, 2},    // LFO 2
        {674, 3, 3},    // LFO 3
        {726, 5, 1},    // SAMPLE AND HOLD LVL
        {778, 4, 1},    // ENVELOPE 1
        {830, 4, 2},    // ENVELOPE 2
        {882, 4, 3},    // ENVELOPE 3
        {934, 6, 1},    // TRACK GEN STEP
        {985, 6, 2},    // TRACK GEN LEVEL
        {1037, 7, 1},   // SEQ LEVEL A
        {1089, 7, 2},   // SEQ LEVEL B
        {1141, 7, 3},   // SEQ LEVEL C
        {1193, 7, 4},   // ARP KEY NUMBER
        {1245, 7, 5},   // ARP VELOCITY
        {1296, 8, 1},   // PORTA LEVEL
        {1348, 8, 2},   // PORTA RAW LEVEL
        {1400, 5, 2},   // VOICE RANDOM
        {1452, 2, 6},   // SUSTAIN PEDAL
        {1504, 2, 7},   // FOOT SWITCH
        {1556, 2, 8},   // CONTROL PEDAL
        {1607, 2, 9},   // MIDI VOLUME
        {1659, 9, 1},   // PGM KEY NUMBER
        {1711, 9, 2},   // KEY TRIG RATE
        {1763, 9, 3},   // PGM KEY ON VEL
        {1815, 9, 4},   // PGM KEY OFF VEL
        {1867, 9, 5},   // PGM KEY DOWN
        {1918, 9, 6},   // PGM NUMKEYS ON
        {1970, 10, 1},  // TEMPO
        {2022, 10, 2},  // MASTER CLOCK
        {2074, 10, 3},  // MIDI CLOCK
        {2126, 10, 4},  // MIDI START
        {2178, 10, 5},  // MIDI STOP
        {2229, 10, 6},  // MIDI FIRST CLK
        {2281, 10, 7},  // MIDI START/CONT
        {2333, 10, 8},  // SAMPHOLD CLOCK
        {2385, 9, 7},   // PGM KEY TRIGGER
        {2437, 11, 1},  // EXT TRIGGER 1
        {2489, 11, 2},  // EXT TRIGGER 2
        {2540, 5, 3},   // GLOBAL RANDOM
        {2592, 12, 1},  // ENV 1 ATTACK
        {2644, 12, 2},  // ENV 1 DECAY 1
        {2696, 12, 3},  // ENV 1 DECAY 2
        {2748, 12, 4},  // ENV 1 SUSTAIN
        {2800, 12, 5},  // ENV 1 RELEASE 1
        {2851, 12, 6},  // ENV 1 RELEASE 2
        {2903, 12, 7},  // ENV 1 END
        {2955, 12, 8},  // ENV 2 ATTACK
        {3007, 12, 9},  // ENV 2 DECAY 1
        {3059, 12, 10}, // ENV 2 DECAY 2
        {3111, 12, 11}, // ENV 2 SUSTAIN
        {3162, 12, 12}, // ENV 2 RELEASE 1
        {3214, 12, 13}, // ENV 2 RELEASE 2
        {3266, 12, 14}, // ENV 2 END
        {3318, 12, 15}, // ENV 3 ATTACK
        {3370, 12, 16}, // ENV 3 DECAY 1
        {3422, 12, 17}, // ENV 3 DECAY 2
        {3473, 12, 18}, // ENV 3 SUSTAIN
        {3525, 12, 19}, // ENV 3 RELEASE 1
        {3577, 12, 20}, // ENV 3 RELEASE 2
        {3629, 12, 21}, // ENV 3 END
        {3681, 11, 3},  // MIDI CC A
        {3733, 11, 4},  // MIDI CC B
        {3784, 11, 5},  // MIDI CC C
        {3836, 11, 6},  // MIDI CC D
        {3888, 11, 7},  // MIDI CC E
        {3940, 11, 8},  // MIDI CC F
        {3992, 11, 9},  // MIDI CC G
        {4044, 11, 10}, // MIDI CC H
    });

int getA6NormalModSourceRawValue (int sourceCategory, int sourceType)
{
    for (const auto& source : a6NormalModSources)
        if (source.sourceCategory == sourceCategory && source.sourceType == sourceType)
            return source.raw;
    return -1;
}

std::pair<int, int> getA6NormalModSourceIdsForRawValue (int raw)
{
    const auto value = std::clamp (raw, 0, 4095);
    const auto* found = &a6NormalModSources.front();
    for (const auto& source : a6NormalModSources)
        if (source.raw <= value)
            found = &source;
    return {found->sourceCategory, found->sourceType};
}

/*
 * Pins down two helpers for sound file names through tables of cases: one cuts off the folders,
 * the other decides whether a name is accepted.
 */
#include "data/sound_file_name.h"

#include <gtest/gtest.h>

namespace fenra {
namespace {

// Slash and backslash both separate on every platform, and whichever comes last counts, so
// "odd\name.wav" loses its first half.
TEST(StripPathTest, KeepsTheTextAfterTheLastSeparator) {
    struct Case {
        const char* path;
        const char* name;
    };
    const Case cases[] = {
        {"C:\\Sounds\\tune.mid", "tune.mid"},
        {"/home/anna/sounds/bell.wav", "bell.wav"},
        {"/home/anna/odd\\name.wav", "name.wav"},
        {"C:\\mixed/last\\x.wav", "x.wav"},
        {"tune.mid", "tune.mid"},
        {"folder/", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stripPath(c.path), c.name) << c.path;
    }
}

// The ending is compared with case and without a dot, which is why "nodotwav" passes. CR and LF
// are refused anywhere in the name.
TEST(SoundFileTest, AcceptsNamesEndingInWavOrMidOnOneLine) {
    struct Case {
        const char* name;
        bool accepted;
    };
    const Case cases[] = {
        {"C:\\Sounds\\tune.mid", true},
        {"/home/anna/bell.wav", true},
        {"nodotwav", true},
        {"Bell.WAV", false},
        {"tune.Mid", false},
        {"tune.midi", false},
        {"song.mp3", false},
        {"", false},
        {"/tmp/a\rb.wav", false},
        {"/tmp/a\nb.mid", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isAcceptableSoundFile(c.name), c.accepted) << c.name;
    }
}

} // namespace
} // namespace fenra

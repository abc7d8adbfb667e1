#pragma once
// The factory banks of our own making: each preset is a set of panel values drawn from a
// sound family (basses, leads, sync leads, brass, strings and pads, keys and bells,
// sequences, effects) with seeded variation, packed by the preset record's own packer.
// Integer arithmetic and a fixed generator only, so every build makes the same bytes.

#include <QByteArray>
#include <cstdint>

namespace KD_FactoryGen {
// The plain starting sound: one oscillator, open filter, simple envelopes, no arpeggiator
// or modulation, category 0.
QByteArray defaultPreset();
// 100 images of 169 bytes: bank 0 the Velaris set, 1 the Corva set (the default preset
// first), 3 the Corva II 3.1 set.
QByteArray bankImages(int bank);
// "vostkd31.vkd": a complete bank file of bank 3.
QByteArray bankFile31();

// The generator's own pseudo-random source (xorshift32), the same on every platform.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : s_(seed ? seed : 0x9E3779B9u) {}
    std::uint32_t next();
    // lo..hi inclusive.
    std::int64_t between(std::int64_t lo, std::int64_t hi);

private:
    std::uint32_t s_;
};
}

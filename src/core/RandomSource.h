#pragma once
// Every random draw of the program comes from here, so tests can seed it.

#include <cstdint>
#include <random>

class RandomSource {
public:
    // A value in [0, 1), like the platform's Rnd.
    static double Rnd();
    // An integer in [lo, hi].
    static std::int64_t InRange(std::int64_t lo, std::int64_t hi);
    static void seed(std::uint64_t s);
    static std::mt19937_64 &engine();
};

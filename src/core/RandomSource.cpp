/*
 * A single process-wide 64-bit Mersenne Twister, seeded from random_device on first use, serves
 * both draws; seed() replaces its state so tests can repeat them.
 */
#include "core/RandomSource.h"

std::mt19937_64 &RandomSource::engine()
{
    static std::mt19937_64 e{std::random_device{}()};
    return e;
}

double RandomSource::Rnd()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine());
}

std::int64_t RandomSource::InRange(std::int64_t lo, std::int64_t hi)
{
    if (hi < lo)
        return lo;
    return std::uniform_int_distribution<std::int64_t>(lo, hi)(engine());
}

void RandomSource::seed(std::uint64_t s) { engine().seed(s); }

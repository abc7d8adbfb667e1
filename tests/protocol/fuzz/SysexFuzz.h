#pragma once
// The input fuzzer's entry point, shared by the libFuzzer target (clang, sanitizers) and the
// ordinary replay test (gcc, every CI run).
//
// A case is: byte 0 and 1 set the flags the input path reads, byte 2 the morph controller,
// and the rest is cut into blocks, each with a length prefix (one byte; 0xFF is followed by
// two bytes giving half the length, for blocks past the assembly cap). Each block goes to
// Midi_KD_Module::SysexFilter, and after each one the checks run; a failed check throws
// SysexFuzz::Violation.

#include <QByteArray>
#include <QList>
#include <cstddef>
#include <cstdint>
#include <random>
#include <stdexcept>

namespace SysexFuzz {
struct Violation : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void runCase(const std::uint8_t *data, std::size_t size);
inline void runCase(const QByteArray &c) { runCase(reinterpret_cast<const std::uint8_t *>(c.constData()), std::size_t(c.size())); }

// Seed cases built from the message layouts (no dumps of any instrument).
QList<QByteArray> seedCorpus();
// A case of random flags and blocks cut from real-shaped messages, damaged at random.
QByteArray randomCase(std::mt19937 &rng);

// Building blocks for the cases.
QByteArray encodeCase(std::uint8_t flagsA, std::uint8_t flagsB, std::uint8_t morphController,
                      const QList<QByteArray> &blocks);
}

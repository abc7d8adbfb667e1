#pragma once
// Fixed-size arrays of the global state. Every index may come from outside input
// (file bytes, MIDI bytes, settings lines), so each access is checked and an index
// outside 0..N-1 throws; the event loop absorbs the exception and the program goes on.

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

template <typename T, std::size_t N>
class CheckedArray {
public:
    static constexpr std::size_t Size = N;

    T &operator[](std::int64_t i) { return data_[check(i)]; }
    const T &operator[](std::int64_t i) const { return data_[check(i)]; }
    T &at(std::int64_t i) { return data_[check(i)]; }
    const T &at(std::int64_t i) const { return data_[check(i)]; }

    static constexpr std::int64_t ubound() { return static_cast<std::int64_t>(N) - 1; }
    static constexpr std::size_t size() { return N; }
    static bool inRange(std::int64_t i) { return i >= 0 && i < static_cast<std::int64_t>(N); }

    void fill(const T &v) { data_.fill(v); }
    auto begin() { return data_.begin(); }
    auto end() { return data_.end(); }
    auto begin() const { return data_.begin(); }
    auto end() const { return data_.end(); }

private:
    static std::size_t check(std::int64_t i)
    {
        if (!inRange(i))
            throw std::out_of_range("index " + std::to_string(i) + " outside 0.." + std::to_string(N - 1));
        return static_cast<std::size_t>(i);
    }
    std::array<T, N> data_{};
};

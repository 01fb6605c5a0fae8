// A double's bit pattern and back, by copying: std::bit_cast is missing from
// some targets' C++ libraries.
#pragma once

#include <cstdint>
#include <cstring>

namespace rt {

inline std::uint64_t BitsOfDouble(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

inline double DoubleOfBits(std::uint64_t bits) {
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace rt

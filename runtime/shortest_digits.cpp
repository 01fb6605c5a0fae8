#include "runtime/shortest_digits.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "runtime/big_unsigned.h"
#include "runtime/double_bits.h"

namespace rt {
namespace {

constexpr int kMaxDigits = 17;  // enough for every double

// decimal * 10^k against binary * 2^f, exactly.
std::strong_ordering CompareScaled(std::uint64_t decimal, int k, std::uint64_t binary, int f) {
    BigUnsigned left = BigUnsigned::FromUint64(decimal);
    BigUnsigned right = BigUnsigned::FromUint64(binary);
    if (k >= 0) {
        left.MultiplyByPowerOfFive(static_cast<std::uint64_t>(k));
        left.ShiftLeft(static_cast<std::uint64_t>(k));
    } else {
        right.MultiplyByPowerOfFive(static_cast<std::uint64_t>(-k));
        right.ShiftLeft(static_cast<std::uint64_t>(-k));
    }
    if (f >= 0) {
        right.ShiftLeft(static_cast<std::uint64_t>(f));
    } else {
        left.ShiftLeft(static_cast<std::uint64_t>(-f));
    }
    return left <=> right;
}

// The decimals that round to m * 2^e: between the midpoints to the doubles
// on either side, each midpoint included when m is even (a tie goes to the
// even neighbour). Both midpoints are written as a multiple of 2^(e - 2).
struct RoundingInterval {
    std::uint64_t low, high;  // in units of 2^(e - 2)
    int f;                    // e - 2
    bool inclusive;

    bool Holds(std::uint64_t decimal, int k) const {
        const auto above_low = CompareScaled(decimal, k, low, f);
        const auto below_high = CompareScaled(decimal, k, high, f);
        if (inclusive) return above_low >= 0 && below_high <= 0;
        return above_low > 0 && below_high < 0;
    }
};

RoundingInterval IntervalOf(std::uint64_t bits) {
    const int exponent_field = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
    int e = -1074;
    if (exponent_field != 0) {
        m |= std::uint64_t{1} << 52;
        e = exponent_field - 1075;
    }
    // At a power of two (above the smallest normal binade) the double below
    // is half as far away as the one above.
    const bool narrower_below = m == (std::uint64_t{1} << 52) && exponent_field > 1;
    return {narrower_below ? 4 * m - 1 : 4 * m - 2, 4 * m + 2, e - 2, (m & 1) == 0};
}

DecimalDigits WithoutTrailingZeros(std::uint64_t decimal, int k) {
    while (decimal % 10 == 0) {
        decimal /= 10;
        ++k;
    }
    std::string digits = std::to_string(decimal);
    const int exponent = k + static_cast<int>(digits.size());
    return {std::move(digits), exponent};
}

// A decimal of `count` digits that reads back as the double, if there is
// one: the nearest to it, or where the interval is narrower below, the
// nearest may fall below it while the next number up of as many digits lies
// inside. (At 17 digits the nearest always lies inside.)
std::optional<DecimalDigits> ReadingBack(std::uint64_t bits, const RoundingInterval& interval,
                                         int count) {
    const DecimalDigits nearest = LeadingDecimalDigits(DoubleOfBits(bits), count);
    const std::uint64_t decimal = std::stoull(nearest.digits);
    const int k = nearest.exponent - count;
    if (interval.Holds(decimal, k)) return WithoutTrailingZeros(decimal, k);
    if (interval.Holds(decimal + 1, k)) return WithoutTrailingZeros(decimal + 1, k);
    return std::nullopt;
}

}  // namespace

DecimalDigits ShortestDecimalDigits(double value) {
    const std::uint64_t bits = BitsOfDouble(value) & ~(std::uint64_t{1} << 63);
    if (bits == 0) return {"0", 1};
    const RoundingInterval interval = IntervalOf(bits);
    // If some decimal of n digits reads back, so does one of n + 1 (the same
    // with a 0 after it), so the fewest digits are found by bisection.
    int fewest = 1;
    int enough = kMaxDigits;
    DecimalDigits found = *ReadingBack(bits, interval, kMaxDigits);
    while (fewest < enough) {
        const int count = (fewest + enough) / 2;
        if (auto digits = ReadingBack(bits, interval, count)) {
            found = std::move(*digits);
            enough = count;
        } else {
            fewest = count + 1;
        }
    }
    return found;
}

}  // namespace rt

// The decimal conversion against an exact rounding worked out with GMP on
// random decimals: long and short, across the whole range, and ties between
// neighbours nudged by the least amounts. On x86 the C library's strtold
// reads the same decimals; where it differs is printed, not failed.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <gmpxx.h>
#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <cstdlib>
#include <cstring>
#define CHECK_AGAINST_STRTOLD 1
#endif

#include "runtime/decimal_to_extended.h"

namespace {

using rt::DecimalToExtended;
using rt::ExtendedResult;

constexpr long kDenormalUnitExponent = -16445;  // 2^-16445, the denormals' unit
constexpr long kLargestField = 32766;

ExtendedResult Bits(std::uint64_t significand, long exponent_field) {
    return {{significand, static_cast<std::uint16_t>(exponent_field)}, rt::Fault::kNone};
}
const ExtendedResult kOverflow = {{}, rt::Fault::kOverflow};

std::string Shown(const ExtendedResult& result) {
    if (result.fault == rt::Fault::kOverflow) return "overflow";
    std::ostringstream out;
    out << std::hex << "0x" << result.value.significand << std::dec << " field "
        << result.value.sign_exponent;
    if (result.fault != rt::Fault::kNone) out << " fault " << static_cast<int>(result.fault);
    return out.str();
}

std::uint64_t ToUint64(const mpz_class& value) {
    const mpz_class high = value >> 32;
    const mpz_class low = value - (high << 32);
    return std::uint64_t{high.get_ui()} << 32 | low.get_ui();
}

mpz_class FromUint64(std::uint64_t value) {
    return mpz_class(static_cast<unsigned long>(value >> 32)) << 32 |
           mpz_class(static_cast<unsigned long>(value & 0xFFFFFFFF));
}

mpz_class PowerOf(unsigned long base, unsigned long exponent) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), base, exponent);
    return power;
}

// digits * 10^exponent to the nearest extended value, ties to even: the
// value as the fraction numerator / denominator, its unit in the last
// place from its binary order, the quotient by that unit, and the
// remainder against half the unit.
ExtendedResult ExactRounding(const std::string& digits, long exponent) {
    mpz_class numerator(digits.empty() ? "0" : digits, 10);
    if (numerator == 0) return Bits(0, 0);
    mpz_class denominator = 1;
    if (exponent >= 0) {
        numerator *= PowerOf(10, static_cast<unsigned long>(exponent));
    } else {
        denominator = PowerOf(10, static_cast<unsigned long>(-exponent));
    }

    // 2^order <= value < 2^(order + 1).
    long order = static_cast<long>(mpz_sizeinbase(numerator.get_mpz_t(), 2)) -
                 static_cast<long>(mpz_sizeinbase(denominator.get_mpz_t(), 2));
    const auto at_least_two_to = [&](long power) {
        return power >= 0 ? numerator >= (denominator << power)
                          : (numerator << -power) >= denominator;
    };
    while (!at_least_two_to(order)) --order;
    while (at_least_two_to(order + 1)) ++order;

    long unit = std::max(order - 63, kDenormalUnitExponent);
    if (unit >= 0) {
        denominator <<= unit;
    } else {
        numerator <<= -unit;
    }
    mpz_class quotient, remainder;
    mpz_fdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), numerator.get_mpz_t(),
                denominator.get_mpz_t());
    const int against_half = cmp(2 * remainder, denominator);
    if (against_half > 0 || (against_half == 0 && mpz_odd_p(quotient.get_mpz_t()))) ++quotient;
    const mpz_class integer_bit = mpz_class(1) << 63;
    if (quotient == 2 * integer_bit) {
        quotient = integer_bit;
        ++unit;
    }
    const long field = quotient >= integer_bit ? unit - kDenormalUnitExponent + 1 : 0;
    if (field > kLargestField) return kOverflow;
    return Bits(ToUint64(quotient), field);
}

// Tallies where the C library's strtold reads a decimal differently from
// the exact rounding, and prints the tally with a few of the decimals.
class StrtoldComparison {
public:
    ~StrtoldComparison() {
#ifdef CHECK_AGAINST_STRTOLD
        std::cout << "strtold differs from the exact rounding in " << differences_ << " of "
                  << cases_ << " decimals" << (differences_ > 0 ? ":" : "") << '\n'
                  << examples_.str();
#endif
    }

    void Compare([[maybe_unused]] const std::string& digits, [[maybe_unused]] long exponent,
                 [[maybe_unused]] const ExtendedResult& exact) {
#ifdef CHECK_AGAINST_STRTOLD
        const std::string text = (digits.empty() ? "0" : digits) + "e" + std::to_string(exponent);
        const long double value = std::strtold(text.c_str(), nullptr);
        ExtendedResult read;
        std::memcpy(&read.value.significand, &value, 8);
        std::memcpy(&read.value.sign_exponent, reinterpret_cast<const char*>(&value) + 8, 2);
        if (read.value.sign_exponent == 0x7FFF) read = kOverflow;
        ++cases_;
        if (Shown(read) == Shown(exact)) return;
        if (++differences_ <= 10) {
            const std::string shortened =
                digits.size() <= 40 ? digits
                                    : digits.substr(0, 20) + "..(" + std::to_string(digits.size()) +
                                          " digits).." + digits.substr(digits.size() - 12);
            examples_ << "  " << shortened << "e" << exponent << ": strtold " << Shown(read)
                      << ", exact " << Shown(exact) << '\n';
        }
#endif
    }

private:
    long cases_ = 0;
    long differences_ = 0;
    std::ostringstream examples_;
};

std::string RandomDigits(std::mt19937_64& random, std::size_t count) {
    std::uniform_int_distribution<int> digit(0, 9);
    std::string digits(count, '0');
    for (char& c : digits) c = static_cast<char>('0' + digit(random));
    return digits;
}

// A length from 1 to `longest`, short ones as likely as long ones on a
// logarithmic scale.
std::size_t RandomLength(std::mt19937_64& random, std::size_t longest) {
    std::uniform_real_distribution<double> scale(0, std::log(static_cast<double>(longest)));
    return std::min(longest, static_cast<std::size_t>(std::exp(scale(random))));
}

TEST(DecimalToExtendedAgainstExactRounding, RandomDecimalsOverTheWholeRange) {
    std::mt19937_64 random(20240601);
    StrtoldComparison strtold;
    for (int i = 0; i < 20000; ++i) {
        // Up to 3000 digits mostly, some beyond the digits that decide.
        const std::size_t length = RandomLength(random, i % 50 == 0 ? 20000 : 3000);
        std::string digits = RandomDigits(random, length);
        if (i % 7 == 0) digits = std::string(i % 23, '0') + digits + std::string(i % 31, '0');
        // The value's decimal order from below zero to beyond the range.
        const long order = std::uniform_int_distribution<long>(-5000, 4960)(random);
        const long exponent = order - static_cast<long>(digits.size());
        const ExtendedResult exact = ExactRounding(digits, exponent);
        ASSERT_EQ(Shown(DecimalToExtended(digits, exponent)), Shown(exact))
            << digits << "e" << exponent;
        strtold.Compare(digits, exponent, exact);
    }
}

// Two adjacent extended values; the upper one may be the first beyond the
// range.
struct Neighbours {
    std::uint64_t significand;
    long exponent_field;

    // The unit in the last place as a power of two.
    long Unit() const { return std::max(exponent_field, 1L) + kDenormalUnitExponent - 1; }
    ExtendedResult Lower() const { return Bits(significand, exponent_field); }
    ExtendedResult Upper() const {
        if (significand == ~std::uint64_t{0}) {
            return exponent_field == kLargestField
                       ? kOverflow
                       : Bits(std::uint64_t{1} << 63, exponent_field + 1);
        }
        const std::uint64_t next = significand + 1;
        return Bits(next, exponent_field == 0 && next >> 63 != 0 ? 1 : exponent_field);
    }
};

Neighbours RandomNeighbours(std::mt19937_64& random) {
    const std::uint64_t bits = random();
    // A third denormals or the smallest or largest normals, the rest anywhere.
    long field;
    switch (random() % 6) {
    case 0:
        field = 0;
        break;
    case 1:
        field = 1 + static_cast<long>(random() % 3);
        break;
    case 2:
        field = kLargestField - static_cast<long>(random() % 3);
        break;
    default:
        field = std::uniform_int_distribution<long>(0, kLargestField)(random);
    }
    const std::uint64_t integer_bit = std::uint64_t{1} << 63;
    return {field == 0 ? bits & ~integer_bit : bits | integer_bit, field};
}

// m * 2^twos as digits and a power of ten, exactly.
struct Decimal {
    std::string digits;
    long exponent;
};

Decimal DecimalOf(const mpz_class& m, long twos) {
    if (twos >= 0) return {mpz_class(m << twos).get_str(), 0};
    return {mpz_class(m * PowerOf(5, static_cast<unsigned long>(-twos))).get_str(), twos};
}

TEST(DecimalToExtendedAgainstExactRounding, TiesAndTheLeastNudges) {
    std::mt19937_64 random(7031);
    StrtoldComparison strtold;
    const auto check = [&strtold](const std::string& digits, long exponent,
                                  const ExtendedResult& expected, const char* what) {
        const ExtendedResult exact = ExactRounding(digits, exponent);
        ASSERT_EQ(Shown(exact), Shown(expected)) << "reference, " << what;
        ASSERT_EQ(Shown(DecimalToExtended(digits, exponent)), Shown(expected))
            << what << ": " << digits << "e" << exponent;
        strtold.Compare(digits, exponent, exact);
    };
    for (int i = 0; i < 600; ++i) {
        const Neighbours n = RandomNeighbours(random);
        const Decimal midpoint = DecimalOf(2 * FromUint64(n.significand) + 1, n.Unit() - 1);
        const ExtendedResult even = n.significand % 2 == 0 ? n.Lower() : n.Upper();

        // Trailing zeros, and nudges of one in a place from just past the
        // last digit to past the digits that decide.
        const std::size_t zeros = RandomLength(random, 10) - 1;
        const std::size_t place = RandomLength(random, i % 10 == 0 ? 12000 : 40);
        const std::string padded = "00" + midpoint.digits + std::string(zeros, '0');
        const long padded_exponent = midpoint.exponent - static_cast<long>(zeros);
        const long nudge_exponent = padded_exponent - static_cast<long>(place);
        std::string below = mpz_class(mpz_class(padded, 10) * PowerOf(10, place) - 1).get_str();

        check(padded, padded_exponent, even, "tie");
        check(padded + std::string(place - 1, '0') + "1", nudge_exponent, n.Upper(), "above");
        check(below, nudge_exponent, n.Lower(), "below");
        if (n.significand != 0) {
            const Decimal lower = DecimalOf(FromUint64(n.significand), n.Unit());
            check(lower.digits, lower.exponent, n.Lower(), "exact");
        }
    }
}

}  // namespace

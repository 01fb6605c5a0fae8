#include "runtime/big_unsigned.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace rt {
namespace {

using Wide = unsigned __int128;

constexpr std::size_t kDigitsPerChunk = 19;  // 10^19 < 2^64
constexpr std::uint64_t PowerOfTen(std::size_t exponent) {
    std::uint64_t power = 1;
    for (; exponent > 0; --exponent) power *= 10;
    return power;
}

constexpr std::uint64_t kFiveToThe27 =
    7450580596923828125ULL;  // the largest power of five below 2^64

}  // namespace

BigUnsigned::BigUnsigned(std::uint64_t value) {
    if (value != 0) limbs_.push_back(value);
}

BigUnsigned BigUnsigned::FromDecimal(std::string_view digits) {
    BigUnsigned number;
    number.limbs_.reserve(digits.size() / kDigitsPerChunk + 1);
    // The first chunk takes what is left over, so that all others are full.
    std::size_t chunk = digits.size() % kDigitsPerChunk;
    if (chunk == 0) chunk = kDigitsPerChunk;
    for (std::size_t i = 0; i < digits.size(); i += chunk, chunk = kDigitsPerChunk) {
        std::uint64_t value = 0;
        for (std::size_t k = i; k < i + chunk; ++k) {
            value = value * 10 + static_cast<std::uint64_t>(digits[k] - '0');
        }
        number.MultiplyAdd(PowerOfTen(chunk), value);
    }
    return number;
}

std::uint64_t BigUnsigned::BitLength() const {
    if (limbs_.empty()) return 0;
    return 64 * static_cast<std::uint64_t>(limbs_.size() - 1) +
           static_cast<std::uint64_t>(std::bit_width(limbs_.back()));
}

unsigned __int128 BigUnsigned::BitsFrom(std::uint64_t from) const {
    const std::uint64_t index = from / 64;
    const unsigned shift = static_cast<unsigned>(from % 64);
    const auto limb = [this](std::uint64_t k) -> Wide {
        return k < limbs_.size() ? limbs_[static_cast<std::size_t>(k)] : 0;
    };
    const Wide low = limb(index) | limb(index + 1) << 64;
    if (shift == 0) return low;
    return low >> shift | limb(index + 2) << (128 - shift);
}

void BigUnsigned::MultiplyAdd(std::uint64_t factor, std::uint64_t addend) {
    std::uint64_t carry = addend;
    for (std::uint64_t& limb : limbs_) {
        const Wide product = static_cast<Wide>(limb) * factor + carry;
        limb = static_cast<std::uint64_t>(product);
        carry = static_cast<std::uint64_t>(product >> 64);
    }
    if (carry != 0) limbs_.push_back(carry);
    if (factor == 0) DropHighZeros();
}

void BigUnsigned::MultiplyByPowerOfFive(std::uint64_t exponent) {
    for (; exponent >= 27; exponent -= 27) MultiplyAdd(kFiveToThe27, 0);
    std::uint64_t rest = 1;
    for (; exponent > 0; --exponent) rest *= 5;
    MultiplyAdd(rest, 0);
}

void BigUnsigned::ShiftLeft(std::uint64_t bits) {
    if (limbs_.empty()) return;
    const unsigned shift = static_cast<unsigned>(bits % 64);
    if (shift != 0) {
        std::uint64_t carry = 0;
        for (std::uint64_t& limb : limbs_) {
            const std::uint64_t next = limb >> (64 - shift);
            limb = limb << shift | carry;
            carry = next;
        }
        if (carry != 0) limbs_.push_back(carry);
    }
    limbs_.insert(limbs_.begin(), static_cast<std::size_t>(bits / 64), 0);
}

void BigUnsigned::Subtract(const BigUnsigned& smaller) {
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        if (i >= smaller.limbs_.size() && borrow == 0) break;
        const std::uint64_t subtrahend = i < smaller.limbs_.size() ? smaller.limbs_[i] : 0;
        const std::uint64_t difference = limbs_[i] - subtrahend - borrow;
        borrow = (limbs_[i] < subtrahend || (limbs_[i] == subtrahend && borrow != 0)) ? 1 : 0;
        limbs_[i] = difference;
    }
    DropHighZeros();
}

std::strong_ordering operator<=>(const BigUnsigned& a, const BigUnsigned& b) {
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() <=> b.limbs_.size();
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
        if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] <=> b.limbs_[i];
    }
    return std::strong_ordering::equal;
}

void BigUnsigned::DropHighZeros() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

SmallQuotient DivideWithSmallQuotient(const BigUnsigned& numerator, const BigUnsigned& divisor) {
    // Both are cut to the divisor's top 62 bits; the quotient of the cut
    // numbers, with the cut divisor taken one larger, falls short of the
    // true one by at most about 2^64 / 2^61 = 8, which the loop below makes
    // up. The cut numerator stays below 2^64 * 2^62.
    const std::uint64_t length = divisor.BitLength();
    const std::uint64_t cut = length > 62 ? length - 62 : 0;
    const Wide numerator_top = numerator.BitsFrom(cut);
    const auto divisor_top = static_cast<std::uint64_t>(divisor.BitsFrom(cut));
    std::uint64_t quotient =
        static_cast<std::uint64_t>(numerator_top / (cut == 0 ? divisor_top : divisor_top + 1));

    BigUnsigned product = divisor;
    product.MultiplyAdd(quotient, 0);
    BigUnsigned remainder = numerator;
    remainder.Subtract(product);
    while (remainder >= divisor) {
        remainder.Subtract(divisor);
        ++quotient;
    }
    return {quotient, std::move(remainder)};
}

}  // namespace rt

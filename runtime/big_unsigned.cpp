/*
 * Does schoolbook arithmetic on 32-bit limbs, with 64-bit intermediates to hold products and
 * borrows. The operations keep the top limb nonzero, so zero is the empty vector and a number with
 * more limbs is the larger one. Division rests on the other operations: it estimates a 32-bit
 * quotient digit from the leading bits, subtracts that multiple and corrects the rest by single
 * subtractions.
 */
#include "runtime/big_unsigned.h"

#include <bit>
#include <utility>

namespace rt {
namespace {

constexpr std::size_t kDigitsPerChunk = 9;          // 10^9 < 2^32
constexpr std::uint32_t kFiveToThe13 = 1220703125;  // the largest power of five below 2^32

constexpr std::uint32_t PowerOfTen(std::size_t exponent) {
    std::uint32_t power = 1;
    for (; exponent > 0; --exponent) power *= 10;
    return power;
}

// remainder / divisor for a quotient below 2^32 (remainder < 2^32 *
// divisor); leaves the remainder of the division in `remainder`.
std::uint32_t DivideInPlace(BigUnsigned& remainder, const BigUnsigned& divisor) {
    // Both are cut to the divisor's top 32 bits. The quotient of the cut
    // numbers, with the cut divisor taken one larger, falls short of the
    // true one by at most about 2^32 / 2^31 + 1 = 3, which the loop below
    // makes up. The cut remainder stays below 2^32 * 2^32.
    const std::uint64_t length = divisor.BitLength();
    const std::uint64_t cut = length > 32 ? length - 32 : 0;
    const std::uint64_t remainder_top = remainder.BitsFrom(cut);
    const std::uint64_t divisor_top = divisor.BitsFrom(cut);
    // With cut == 0 both numbers are complete and the quotient is exact. Otherwise the enlarged
    // divisor keeps the estimate from exceeding the true quotient, so the product never exceeds
    // the remainder, as Subtract requires.
    auto quotient =
        static_cast<std::uint32_t>(remainder_top / (cut == 0 ? divisor_top : divisor_top + 1));
    BigUnsigned product = divisor;
    product.MultiplyAdd(quotient, 0);
    remainder.Subtract(product);
    while (remainder >= divisor) {
        remainder.Subtract(divisor);
        ++quotient;
    }
    return quotient;
}

}  // namespace

BigUnsigned::BigUnsigned(std::uint32_t value) {
    if (value != 0) limbs_.push_back(value);
}

BigUnsigned BigUnsigned::FromUint64(std::uint64_t value) {
    // A zero high half stays the empty number through the shift, and MultiplyAdd then appends the
    // low half as the only limb.
    BigUnsigned big(static_cast<std::uint32_t>(value >> 32));
    big.ShiftLeft(32);
    big.MultiplyAdd(1, static_cast<std::uint32_t>(value));
    return big;
}

BigUnsigned BigUnsigned::FromDecimal(std::string_view digits) {
    BigUnsigned number;
    number.limbs_.reserve(digits.size() / kDigitsPerChunk + 1);
    // The first chunk takes what is left over, so that all others are full.
    std::size_t chunk = digits.size() % kDigitsPerChunk;
    if (chunk == 0) chunk = kDigitsPerChunk;
    // Twenty digits go in as chunks of 2, 9 and 9. The step advances by the chunk just read before
    // setting the size to 9, so the order of the two assignments matters.
    for (std::size_t i = 0; i < digits.size(); i += chunk, chunk = kDigitsPerChunk) {
        std::uint32_t value = 0;
        for (std::size_t k = i; k < i + chunk; ++k) {
            value = value * 10 + static_cast<std::uint32_t>(digits[k] - '0');
        }
        number.MultiplyAdd(PowerOfTen(chunk), value);
    }
    return number;
}

std::uint64_t BigUnsigned::BitLength() const {
    if (limbs_.empty()) return 0;
    return 32 * static_cast<std::uint64_t>(limbs_.size() - 1) +
           static_cast<std::uint64_t>(std::bit_width(limbs_.back()));
}

std::uint64_t BigUnsigned::BitsFrom(std::uint64_t from) const {
    const std::uint64_t index = from / 32;
    const unsigned shift = static_cast<unsigned>(from % 32);
    const auto limb = [this](std::uint64_t k) -> std::uint64_t {
        return k < limbs_.size() ? limbs_[static_cast<std::size_t>(k)] : 0;
    };
    // The 64 bits can touch three limbs: from bit 40, index is 1 and shift is 8, and the low 8
    // bits of limb 3 fill the top.
    const std::uint64_t low = limb(index) | limb(index + 1) << 32;
    // Without this return, the shift by 64 - 0 below would be undefined.
    if (shift == 0) return low;
    return low >> shift | limb(index + 2) << (64 - shift);
}

void BigUnsigned::MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
    std::uint32_t carry = addend;
    for (std::uint32_t& limb : limbs_) {
        // Cannot overflow: (2^32 - 1)^2 + (2^32 - 1) is below 2^64.
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = static_cast<std::uint32_t>(product >> 32);
    }
    if (carry != 0) limbs_.push_back(carry);
    // A nonzero factor turns the top limb into zero only when a carry is appended above it, so
    // only factor 0 can leave zeros on top.
    if (factor == 0) DropHighZeros();
}

void BigUnsigned::MultiplyByPowerOfFive(std::uint64_t exponent) {
    // An exponent of 30 takes two passes by 5^13 and one by 5^4 = 625.
    for (; exponent >= 13; exponent -= 13) MultiplyAdd(kFiveToThe13, 0);
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent) rest *= 5;
    MultiplyAdd(rest, 0);
}

void BigUnsigned::ShiftLeft(std::uint64_t bits) {
    // Zero must stay empty; the insertion below would give it zero limbs.
    if (limbs_.empty()) return;
    const unsigned shift = static_cast<unsigned>(bits % 32);
    // A shift of 0 is left out because limb >> 32 would be undefined.
    if (shift != 0) {
        std::uint32_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint32_t next = limb >> (32 - shift);
            limb = limb << shift | carry;
            carry = next;
        }
        if (carry != 0) limbs_.push_back(carry);
    }
    limbs_.insert(limbs_.begin(), static_cast<std::size_t>(bits / 32), 0);
}

void BigUnsigned::Subtract(const BigUnsigned& smaller) {
    std::uint32_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        // Once the smaller number is used up and nothing is borrowed, the higher limbs stay as
        // they are.
        if (i >= smaller.limbs_.size() && borrow == 0) break;
        // Needs 64 bits: a limb of 0xFFFFFFFF plus a borrow is 2^32.
        const std::uint64_t subtrahend =
            std::uint64_t{i < smaller.limbs_.size() ? smaller.limbs_[i] : 0} + borrow;
        borrow = limbs_[i] < subtrahend ? 1 : 0;
        limbs_[i] = static_cast<std::uint32_t>(limbs_[i] - subtrahend);
    }
    DropHighZeros();
}

std::strong_ordering operator<=>(const BigUnsigned& a, const BigUnsigned& b) {
    // Valid only because no number keeps a zero limb on top.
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
    // Two quotient digits of 32 bits, the high one by the divisor times 2^32.
    BigUnsigned remainder = numerator;
    BigUnsigned shifted = divisor;
    shifted.ShiftLeft(32);
    // Taking the high digit first leaves a remainder below divisor * 2^32, which is the limit
    // DivideInPlace sets for the low digit.
    const std::uint32_t high = DivideInPlace(remainder, shifted);
    const std::uint32_t low = DivideInPlace(remainder, divisor);
    return {std::uint64_t{high} << 32 | low, std::move(remainder)};
}

}  // namespace rt

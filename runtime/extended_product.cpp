// Rounding the exact product P of two doubles to extended (64 bits) and then
// to double (53 bits) gives the double nearest P, as one IEEE double
// multiplication does, except where the first rounding lands exactly on a
// midpoint between two doubles: then the second rounding ties to even and
// may go the other way. So a step takes the double product, in every
// processor's correctly rounded binary64 multiplication, where
// - both operands and the product are normal doubles, the product above the
//   smallest normal (below it the double grid is coarser than 53 bits of P),
//   and
// - P, whose 106 bits come exactly from the two 53-bit significands, lies
//   farther than half an extended unit from a double midpoint;
// and a zero factor gives the zero of its sign either way. The extended
// formula serves everywhere else: about one step in 250, subnormals
// and overflows among them. The chain of double multiplications carries 4
// cycles a step where the extended one, rounded through memory on the x87
// unit, carries about 13; the test beside it takes a few more.
#include "runtime/extended_product.h"

#include "runtime/double_bits.h"
#include "runtime/extended.h"

namespace rt {
namespace {

using u64 = std::uint64_t;

constexpr u64 kFractionMask = (u64{1} << 52) - 1;
constexpr u64 kIntegerBit = u64{1} << 52;
constexpr u64 kSignBit = u64{1} << 63;
constexpr u64 kSmallestNormalBits = kIntegerBit;
constexpr u64 kInfinityBits = u64{0x7FF} << 52;

// Normal and finite, by the exponent field.
bool IsNormal(u64 bits) {
    const u64 magnitude = bits & ~kSignBit;
    return magnitude >= kSmallestNormalBits && magnitude < kInfinityBits;
}

// Whether a product of significands in [2^104, 2^106), given by its low 64
// bits, may lie within half an extended unit of a midpoint between doubles,
// where rounding through extended may differ from the double product. The
// bits under the double's 53 are the lowest 53 when bit 105 is set and the
// lowest 52 otherwise; the extended format keeps the top 11 of them. Near a
// midpoint, within 2^41 of 2^52 or within 2^40 of 2^51, bits 42 to 50 are
// all ones or all zeros in either case: testing those alone sends 1 step in
// 256 to the extended formula and spares finding which case holds.
bool MayBeNearDoubleMidpoint(u64 low) { return (((low >> 42) + 1) & 0x1FF) <= 1; }

}  // namespace

double RepeatedProductToDouble(double r, double x, std::int32_t count) {
    const u64 x_bits = BitsOfDouble(x);
    const u64 x_significand = (x_bits & kFractionMask) | kIntegerBit;
    const bool x_normal = IsNormal(x_bits);
    std::int32_t i = 0;
    while (i < count) {
        // While r and x are normal and so are the products, well above the
        // smallest normal, every r is the previous product.
        if (x_normal && IsNormal(BitsOfDouble(r))) {
            for (; i < count; ++i) {
                const double product = r * x;
                const u64 magnitude = BitsOfDouble(product) & ~kSignBit;
                const u64 low = ((BitsOfDouble(r) & kFractionMask) | kIntegerBit) * x_significand;
                if (magnitude - (kSmallestNormalBits + 1) >=
                        kInfinityBits - (kSmallestNormalBits + 1) ||
                    MayBeNearDoubleMidpoint(low)) [[unlikely]] {
                    break;
                }
                r = product;
            }
            if (i == count) break;
        }
        // A zero factor gives the zero of its sign either way, and once a
        // chain has underflowed to 0 it stays there.
        r = r == 0 || x == 0 ? r * x : ToDouble(Extended(r) * x);
        ++i;
    }
    return r;
}

}  // namespace rt

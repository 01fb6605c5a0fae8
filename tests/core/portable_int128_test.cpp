// The 128-bit integers of two 64-bit halves against the compiler's own, on
// random operands of every size and on operands built from the 32-bit
// digits that make a long division correct its estimated quotient digits.
#include "runtime/portable_int128.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>

namespace {

#ifdef __SIZEOF_INT128__

using rt::PortableInt128;
using rt::PortableUint128;
using Native = unsigned __int128;
using NativeSigned = __int128;

// The two operation tests each draw this many pairs and the conversion test draws a tenth as many
// operands. Shift counts come from the loop index modulo 128, so each count from 0 to 127 meets at
// least 1562 operands.
constexpr long kPairs = 200000;
constexpr int kFailuresShown = 10;

// The high half is widened before the shift, because shifting a 64-bit value by 64 is undefined.
Native ToNative(PortableUint128 x) { return (Native{x.High()} << 64) | x.Low(); }
// Signed values are compared as their 128-bit patterns, so -1 becomes 2^128 - 1 on both sides of a
// check.
Native ToNative(PortableInt128 x) { return ToNative(static_cast<PortableUint128>(x)); }

PortableUint128 ToPortable(Native x) {
    return PortableUint128::FromHalves(static_cast<std::uint64_t>(x >> 64),
                                       static_cast<std::uint64_t>(x));
}

// Standard streams are not relied on to print a 128-bit integer, so the halves are written apart.
// The low half is not padded: 2^64 + 1 reads 0x1_1.
std::string Hex(Native x) {
    std::ostringstream out;
    out << std::hex << std::uppercase << "0x" << static_cast<std::uint64_t>(x >> 64) << "_"
        << static_cast<std::uint64_t>(x);
    return out.str();
}

// Operands of every length, signs for the signed type, and the edge values.
Native RandomOperand(std::mt19937_64& random) {
    static constexpr std::uint32_t kDigits[] = {0,          1,          2,         0x7FFFFFFF,
                                                0x80000000, 0xFFFFFFFE, 0xFFFFFFFF};
    // Drawn before the case is chosen, so case 3 consumes these two numbers as well although it
    // does not use them.
    const Native any = (Native{random()} << 64) | random();
    switch (random() % 5) {
    case 0:
        return any;
    case 1:  // any length, the top bit clear
        // The count stays at 127 or less, since a shift by the full width is undefined. A count of
        // 127 leaves a single bit, so zero turns up as an operand and the division checks have to
        // skip it.
        return any >> (random() % 128);
    case 2:  // the same, negative as a signed number
        // Unsigned negation wraps modulo 2^128: 1 becomes 2^128 - 1, the pattern of the signed -1.
        return -(any >> (random() % 128));
    case 3: {  // the digits on which long division corrects itself
        Native x = 0;
        // Four digits, the most significant first. 0x80000000 followed by three zeros gives 2^127,
        // the pattern of the signed minimum, and four times 0xFFFFFFFF gives that of -1, so the
        // signed test can meet the one quotient that overflows.
        for (int i = 0; i < 4; ++i) x = (x << 32) | kDigits[random() % std::size(kDigits)];
        return x;
    }
    default:  // below 2^64, as most of e^y's operands
        return static_cast<std::uint64_t>(any) >> (random() % 64);
    }
}

// Counts the operations whose result differs from the built-in type's.
class Mismatches {
public:
    // Signed arguments convert to their bit patterns on the way in, so one function serves both
    // types. For a unary operation the callers pass 0 as b, and for a shift the count.
    void Check(const char* operation, Native a, Native b, Native got, Native expected) {
        if (got == expected) return;
        // The count rises before it is compared, so failures beyond the tenth are silent here but
        // still reach the total in ExpectNone.
        if (++count_ <= kFailuresShown) {
            ADD_FAILURE() << operation << " of " << Hex(a) << " and " << Hex(b) << ": got "
                          << Hex(got) << ", expected " << Hex(expected);
        }
    }
    void ExpectNone() const { EXPECT_EQ(count_, 0); }

private:
    long count_ = 0;
};

// One row of the operation table: the same operation on the portable type and on the built-in one.
// Comparisons return their 0 or 1 in the operand type, so that every row fits the same two
// signatures.
template <typename Portable, typename Built>
struct BinaryOperation {
    const char* name;
    // Operands are passed by value, so the rows for += and *= change only their own copies and the
    // caller's pair stays intact for the next row.
    Portable (*portable)(Portable, Portable);
    Built (*native)(Built, Built);
    bool divides;  // undefined for a zero divisor, and for the signed -2^127 / -1
};

using UnsignedOperation = BinaryOperation<PortableUint128, Native>;
using SignedOperation = BinaryOperation<PortableInt128, NativeSigned>;

// The operations both types share, written once for either pair of types.
// The built-in signed type's sums and products wrap through the unsigned
// one, its overflow being undefined.
template <typename Portable, typename Built>
constexpr BinaryOperation<Portable, Built> kOperations[] = {
    {"+", [](Portable a, Portable b) { return a + b; },
     [](Built a, Built b) { return static_cast<Built>(Native(a) + Native(b)); }, false},
    {"-", [](Portable a, Portable b) { return a - b; },
     [](Built a, Built b) { return static_cast<Built>(Native(a) - Native(b)); }, false},
    {"*", [](Portable a, Portable b) { return a * b; },
     [](Built a, Built b) { return static_cast<Built>(Native(a) * Native(b)); }, false},
    {"/", [](Portable a, Portable b) { return a / b; }, [](Built a, Built b) { return a / b; },
     true},
    {"%", [](Portable a, Portable b) { return a % b; }, [](Built a, Built b) { return a % b; },
     true},
    {"&", [](Portable a, Portable b) { return a & b; }, [](Built a, Built b) { return a & b; },
     false},
    {"|", [](Portable a, Portable b) { return a | b; }, [](Built a, Built b) { return a | b; },
     false},
    {"^", [](Portable a, Portable b) { return a ^ b; }, [](Built a, Built b) { return a ^ b; },
     false},
    {"+=", [](Portable a, Portable b) { return a += b; },
     [](Built a, Built b) { return static_cast<Built>(Native(a) + Native(b)); }, false},
    {"*=", [](Portable a, Portable b) { return a *= b; },
     [](Built a, Built b) { return static_cast<Built>(Native(a) * Native(b)); }, false},
    {"<", [](Portable a, Portable b) { return Portable{a < b}; },
     [](Built a, Built b) { return Built{a < b}; }, false},
    {"<=", [](Portable a, Portable b) { return Portable{a <= b}; },
     [](Built a, Built b) { return Built{a <= b}; }, false},
    {">", [](Portable a, Portable b) { return Portable{a > b}; },
     [](Built a, Built b) { return Built{a > b}; }, false},
    {"==", [](Portable a, Portable b) { return Portable{a == b}; },
     [](Built a, Built b) { return Built{a == b}; }, false},
    {"!=", [](Portable a, Portable b) { return Portable{a != b}; },
     [](Built a, Built b) { return Built{a != b}; }, false},
};

// Made by an unsigned shift, because +2^127 does not fit the signed type and so cannot be negated
// there.
constexpr NativeSigned kSignedMinimum = static_cast<NativeSigned>(Native{1} << 127);

TEST(PortableUint128, EveryOperationMatchesTheBuiltInType) {
    // A fixed seed repeats the same operands on each run, so a failure can be reproduced.
    std::mt19937_64 random(1);
    Mismatches mismatches;
    for (long i = 0; i < kPairs; ++i) {
        const Native a = RandomOperand(random);
        const Native b = RandomOperand(random);
        const PortableUint128 pa = ToPortable(a);
        const PortableUint128 pb = ToPortable(b);
        for (const UnsignedOperation& op : kOperations<PortableUint128, Native>) {
            // The skip has to come before the call, as the built-in division by zero is undefined.
            // Unsigned division has no other excluded case.
            if (op.divides && b == 0) continue;
            mismatches.Check(op.name, a, b, ToNative(op.portable(pa, pb)), op.native(a, b));
        }
        const int n = static_cast<int>(i % 128);  // every count, many times
        mismatches.Check("<<", a, n, ToNative(pa << n), a << n);
        mismatches.Check(">>", a, n, ToNative(pa >> n), a >> n);
        PortableUint128 shifted = pa;
        shifted >>= n;
        mismatches.Check(">>=", a, n, ToNative(shifted), a >> n);
        mismatches.Check("unary -", a, 0, ToNative(-pa), -a);
        mismatches.Check("~", a, 0, ToNative(~pa), ~a);
        // The low halves alone feed the widening product. The expected value widens one factor
        // first; a plain 64-bit product would lose the upper half.
        const auto a64 = static_cast<std::uint64_t>(a);
        const auto b64 = static_cast<std::uint64_t>(b);
        mismatches.Check("64x64 *", a64, b64, ToNative(PortableUint128::MultiplyWide(a64, b64)),
                         Native{a64} * b64);
    }
    mismatches.ExpectNone();
}

TEST(PortableInt128, EveryOperationMatchesTheBuiltInType) {
    std::mt19937_64 random(2);
    Mismatches mismatches;
    for (long i = 0; i < kPairs; ++i) {
        const auto a = static_cast<NativeSigned>(RandomOperand(random));
        const auto b = static_cast<NativeSigned>(RandomOperand(random));
        const PortableInt128 pa{ToPortable(static_cast<Native>(a))};
        const PortableInt128 pb{ToPortable(static_cast<Native>(b))};
        for (const SignedOperation& op : kOperations<PortableInt128, NativeSigned>) {
            // -2^127 / -1 would be 2^127, one more than the signed maximum. The built-in remainder
            // is undefined for that pair too, so both rows skip it.
            if (op.divides && (b == 0 || (a == kSignedMinimum && b == -1))) continue;
            mismatches.Check(op.name, a, b, ToNative(op.portable(pa, pb)), op.native(a, b));
        }
        const int n = static_cast<int>(i % 128);
        // The expected bits come from the unsigned type, which shifts bits out at the top without
        // signed overflow.
        mismatches.Check("<<", a, n, ToNative(pa << n), static_cast<Native>(a) << n);
        // Here the built-in operand stays signed, so the expected shift copies the sign bit: -8 >>
        // 1 is -4. An unsigned operand would bring in zeros.
        mismatches.Check(">>", a, n, ToNative(pa >> n), a >> n);
        // Negating as unsigned maps the signed minimum to itself instead of overflowing.
        mismatches.Check("unary -", a, 0, ToNative(-pa), -static_cast<Native>(a));
        mismatches.Check("~", a, 0, ToNative(~pa), ~a);
    }
    mismatches.ExpectNone();
}

// From and to the narrower integers, sign-extended or truncated as the
// built-in conversions do.
TEST(PortableInt128, ConvertsAsTheBuiltInType) {
    std::mt19937_64 random(3);
    Mismatches mismatches;
    for (long i = 0; i < kPairs / 10; ++i) {
        const Native x = RandomOperand(random);
        // Keeps the low 64 bits and reads them as signed: 2^64 - 1 becomes -1. The int below does
        // the same with its own width.
        const auto small = static_cast<std::int64_t>(x);
        const auto tiny = static_cast<int>(x);
        const PortableUint128 unsigned_x = ToPortable(x);
        const PortableInt128 signed_x{unsigned_x};
        // A negative source must fill the high half with ones even though the target is unsigned:
        // -1 becomes 2^128 - 1.
        mismatches.Check("from int64_t", small, 0, ToNative(PortableUint128{small}), Native(small));
        mismatches.Check("signed from int64_t", small, 0, ToNative(PortableInt128{small}),
                         static_cast<Native>(NativeSigned{small}));
        // The same 64 bits, now unsigned, must leave the high half zero: where small is -1 the
        // result is 2^64 - 1. This tells the two constructions apart.
        mismatches.Check("from uint64_t", small, 0,
                         ToNative(PortableInt128{static_cast<std::uint64_t>(small)}),
                         static_cast<std::uint64_t>(small));
        mismatches.Check("from int", tiny, 0, ToNative(PortableUint128{tiny}), Native(tiny));
        mismatches.Check("to uint64_t", x, 0, static_cast<std::uint64_t>(unsigned_x),
                         static_cast<std::uint64_t>(x));
        mismatches.Check("to int64_t", x, 0,
                         static_cast<Native>(static_cast<std::int64_t>(signed_x)),
                         static_cast<Native>(static_cast<std::int64_t>(x)));
        mismatches.Check("to int", x, 0, static_cast<Native>(static_cast<int>(signed_x)),
                         static_cast<Native>(static_cast<int>(x)));
        // Both halves count: 2^64 has a zero low half and must still be true.
        mismatches.Check("to bool", x, 0, static_cast<bool>(unsigned_x), static_cast<bool>(x));
    }
    mismatches.ExpectNone();
}

#else

// Keeps this test's name in builds without the built-in type, where it is reported as skipped.
TEST(PortableUint128, EveryOperationMatchesTheBuiltInType) {
    GTEST_SKIP() << "no built-in 128-bit type to compare with";
}

#endif

}  // namespace

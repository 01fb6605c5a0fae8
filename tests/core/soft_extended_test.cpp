// The software extended arithmetic: the special cases by name; the same
// bits on every processor (a digest of a fixed sequence); and on x86 the
// bits and faults of the x87 unit itself over ten million hard operands
// per operation.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "runtime/soft/soft_extended.h"
#include "tests/core/soft_extended_digest.h"
#include "tests/core/soft_extended_operands.h"
#include "tests/support/x87_long_double.h"

#if defined(__x86_64__) || defined(__i386__)
#include "runtime/fpu_control.h"
#endif

namespace {

using rt::ExtendedBits;
using rt::ExtendedResult;
using rt::Fault;
using soft_operands::Operation;
using soft_operands::Random;
using soft_operands::u64;

// Four digits of sign and exponent, a colon and sixteen digits of significand, so one prints as
// 3FFF:8000000000000000. That is 21 characters and the terminator, well inside the buffer.
std::string Hex(ExtendedBits x) {
    char text[32];
    std::snprintf(text, sizeof text, "%04X:%016llX", static_cast<unsigned>(x.sign_exponent),
                  static_cast<unsigned long long>(x.significand));
    return text;
}

// The switch has no default, which lets a compiler warn when an enumerator is added and not named
// here; the question mark stands for a value outside the list.
std::string Describe(Fault fault) {
    switch (fault) {
    case Fault::kNone:
        return "none";
    case Fault::kInvalidOp:
        return "invalid";
    case Fault::kZeroDivide:
        return "zero divide";
    case Fault::kOverflow:
        return "overflow";
    }
    return "?";
}

// Shows the fault alone when there is one, since Same does not look at the value then.
std::string Describe(ExtendedResult r) {
    return r.fault == Fault::kNone ? Hex(r.value) : Describe(r.fault);
}

// The faults must agree, and the values count when there is none. A faulted result may therefore
// carry anything in its value, which is why Faulted can leave it at zero.
bool Same(ExtendedResult a, ExtendedResult b) {
    return a.fault == b.fault && (a.fault != Fault::kNone || a.value == b.value);
}

// Comparing bits tells minus zero from plus zero, which == on doubles does not; the store of a
// negative extended denormal depends on that.
u64 BitsOf(double d) {
    u64 bits = 0;
    std::memcpy(&bits, &d, sizeof bits);
    return bits;
}

constexpr u64 kIntegerBit = u64{1} << 63;
constexpr std::uint16_t kBias = rt::kExtendedBias;
constexpr ExtendedBits kZero{};
constexpr ExtendedBits kMinusZero{0, 0x8000};
constexpr ExtendedBits kOne{kIntegerBit, kBias};
constexpr ExtendedBits kHalf{kIntegerBit, kBias - 1};
// The significand 0xC0.. is 1.5 and the exponent is one above the bias: 1.5 * 2 = 3.
constexpr ExtendedBits kThree{0xC000000000000000, kBias + 1};
// One unit in the last place of the denormals: 2^-16382 * 2^-63 = 2^-16445.
constexpr ExtendedBits kSmallestDenormal{1, 0};
// All 63 bits below the integer bit, one unit short of kSmallestNormal.
constexpr ExtendedBits kLargestDenormal{~kIntegerBit, 0};
constexpr ExtendedBits kSmallestNormal{kIntegerBit, 1};
constexpr ExtendedBits kLargest{~u64{0}, 0x7FFE};
// Half the spacing of the largest numbers, 2^(16383 - 64), and a little less.
constexpr ExtendedBits kHalfTopUlp{kIntegerBit, 0x7FFE - 64};
// The number just under kHalfTopUlp: one exponent lower, with every significand bit set.
constexpr ExtendedBits kBelowHalfTopUlp{~u64{0}, 0x7FFE - 65};

using BinaryOperation = ExtendedResult (*)(ExtendedBits, ExtendedBits);

// One row of the table: the operation is applied to a and b, and the result is matched with Same.
// The name appears in the message when the row fails.
struct SpecialCase {
    const char* name;
    BinaryOperation operation;
    ExtendedBits a;
    ExtendedBits b;
    ExtendedResult expected;
};

// Gives the one-operand root the signature of BinaryOperation, so that it fits the same table. The
// second operand is ignored, and the rows pass {} for it.
ExtendedResult RootOfFirst(ExtendedBits a, ExtendedBits) { return rt::soft::Sqrt(a); }

constexpr ExtendedResult Faulted(Fault fault) { return {{}, fault}; }

// Some rows worked out, in units of the smallest denormal, 2^-16445. The largest denormal times 1
// + 2^-63 is 2^63 - 2^-63 units, which rounds to 2^63, the smallest normal. The smallest denormal
// times a half is half a unit, a tie that goes to the even zero. The denormal 2 is 2^-16444, whose
// root is exactly 2^-8222. The largest number has an odd significand, so a tie above it rounds up,
// carries into the exponent and leaves the range.
const SpecialCase kSpecialCases[] = {
    {"x_plus_minus_x_is_plus_zero", rt::soft::Add, kThree, rt::soft::Negate(kThree), {kZero}},
    {"minus_zero_plus_minus_zero_is_minus_zero",
     rt::soft::Add,
     kMinusZero,
     kMinusZero,
     {kMinusZero}},
    {"minus_zero_minus_zero_is_minus_zero", rt::soft::Subtract, kMinusZero, kZero, {kMinusZero}},
    {"zero_minus_zero_is_plus_zero", rt::soft::Subtract, kZero, kZero, {kZero}},
    {"minus_x_minus_minus_x_is_plus_zero",
     rt::soft::Subtract,
     rt::soft::Negate(kOne),
     rt::soft::Negate(kOne),
     {kZero}},
    {"zero_plus_denormal_is_the_denormal",
     rt::soft::Add,
     kMinusZero,
     kLargestDenormal,
     {kLargestDenormal}},
    {"zero_times_minus_x_is_minus_zero",
     rt::soft::Multiply,
     kZero,
     rt::soft::Negate(kThree),
     {kMinusZero}},
    {"underflow_to_zero_keeps_the_sign",
     rt::soft::Multiply,
     rt::soft::Negate(kSmallestDenormal),
     kHalf,
     {kMinusZero}},
    {"rounding_up_out_of_the_denormals_gives_the_smallest_normal",
     rt::soft::Multiply,
     kLargestDenormal,
     ExtendedBits{kIntegerBit | 1, kBias},
     {kSmallestNormal}},
    {"zero_over_zero_is_invalid", rt::soft::Divide, kZero, kMinusZero, Faulted(Fault::kInvalidOp)},
    {"x_over_zero_divides_by_zero", rt::soft::Divide, rt::soft::Negate(kOne), kZero,
     Faulted(Fault::kZeroDivide)},
    {"denormal_over_zero_divides_by_zero", rt::soft::Divide, kSmallestDenormal, kMinusZero,
     Faulted(Fault::kZeroDivide)},
    {"minus_zero_over_x_is_minus_zero", rt::soft::Divide, kMinusZero, kThree, {kMinusZero}},
    {"root_of_minus_zero_is_minus_zero", RootOfFirst, kMinusZero, {}, {kMinusZero}},
    {"root_of_a_negative_denormal_is_invalid",
     RootOfFirst,
     rt::soft::Negate(kSmallestDenormal),
     {},
     Faulted(Fault::kInvalidOp)},
    {"root_of_a_denormal_is_normal",
     RootOfFirst,
     ExtendedBits{2, 0},
     {},
     {{kIntegerBit, kBias - 8222}}},
    {"largest_plus_half_its_spacing_ties_up_and_overflows", rt::soft::Add, kLargest, kHalfTopUlp,
     Faulted(Fault::kOverflow)},
    {"largest_plus_less_than_half_its_spacing_stays",
     rt::soft::Add,
     kLargest,
     kBelowHalfTopUlp,
     {kLargest}},
    {"largest_over_a_half_overflows", rt::soft::Divide, kLargest, kHalf, Faulted(Fault::kOverflow)},
};

// Encodings that no operation gives: unnormals (a nonzero exponent field
// with the integer bit clear, a pseudo-zero among them), a pseudo-infinity
// and a pseudo-NaN, which every operation refuses as an invalid operation;
// and pseudo-denormals (exponent field 0, integer bit set), which count as
// the denormal of their value.
const ExtendedBits kUnsupported[] = {
    {0x4000000000000000, kBias},          {0x0000000000000001, 0x0001},
    {0x7FFFFFFFFFFFFFFF, 0x7FFE},         {0x0000000000000000, 0x1234},
    {0x4000000000000000, 0x8000 | kBias}, {0x0000000000000000, 0x7FFF},
    {0x4000000000000000, 0x7FFF},
};
// Exponent field 0 has the same scale as field 1, so a set integer bit here is worth 2^-16382,
// just as in a normal number with field 1.
const ExtendedBits kPseudoDenormals[] = {
    {0x8000000000000000, 0x0000},
    {0xC000000000000001, 0x0000},
    {0xFFFFFFFFFFFFFFFF, 0x8000},
};
// Ordinary partners for them: one, zero, the smallest denormal, the
// smallest normal and the largest finite value.
const ExtendedBits kPartners[] = {
    {kIntegerBit, kBias}, {0, 0}, {1, 0}, {kIntegerBit, 1}, {~u64{0}, 0x7FFE},
};

// A refused encoding must win over whatever the partner would cause. Zero is among the partners,
// so an unnormal divided by zero has to report an invalid operation and not a division by zero.
TEST(SoftExtended, UnsupportedEncodingsAreInvalidOperations) {
    for (const ExtendedBits x : kUnsupported) {
        // Names x in the failures below, whose own messages give just the partner.
        SCOPED_TRACE(Hex(x));
        EXPECT_EQ(rt::soft::Sqrt(x).fault, Fault::kInvalidOp);
        EXPECT_EQ(rt::soft::ToDouble(x).fault, Fault::kInvalidOp);
        for (const ExtendedBits y : kPartners) {
            for (BinaryOperation op :
                 {rt::soft::Add, rt::soft::Subtract, rt::soft::Multiply, rt::soft::Divide}) {
                // Both orders, because the refusal has to work for the left and for the right
                // operand.
                EXPECT_EQ(op(x, y).fault, Fault::kInvalidOp) << Hex(y);
                EXPECT_EQ(op(y, x).fault, Fault::kInvalidOp) << Hex(y);
            }
            // A comparison returns an ordering and no fault, so unordered is how it reports a
            // refused operand.
            EXPECT_EQ(rt::soft::Compare(x, y), std::partial_ordering::unordered) << Hex(y);
        }
    }
    // 0000:8000000000000000 is 2^-16382, the smallest normal's value.
    const ExtendedBits smallest_normal = {kIntegerBit, 1};
    EXPECT_EQ(rt::soft::Compare(kPseudoDenormals[0], smallest_normal),
              std::partial_ordering::equivalent);
    // Adding zero or multiplying by one must still give the normal encoding,
    // 0001:8000000000000000. Handing the operand back unchanged, as a shortcut for zero might,
    // would fail here.
    EXPECT_TRUE(Same(rt::soft::Add(kPseudoDenormals[0], {}), {smallest_normal}));
    EXPECT_TRUE(
        Same(rt::soft::Multiply(kPseudoDenormals[0], {kIntegerBit, kBias}), {smallest_normal}));
}

TEST(SoftExtended, SpecialCases) {
    for (const SpecialCase& c : kSpecialCases) {
        const ExtendedResult r = c.operation(c.a, c.b);
        EXPECT_TRUE(Same(r, c.expected))
            << c.name << ": " << Describe(r) << ", expected " << Describe(c.expected);
    }
}

// The expected result is held as bits, so that the sign of a zero is checked too. The bits are
// ignored in a row that expects a fault.
struct DoubleStoreCase {
    const char* name;
    ExtendedBits value;
    u64 expected_bits;
    Fault expected_fault;
};

// Subnormal doubles are multiples of 2^-1074; the significand 0xA0.. at
// exponent -1073 is 2.5 of them.
const DoubleStoreCase kDoubleStoreCases[] = {
    {"halfway_between_subnormals_ties_down_to_even",
     {0xA000000000000000, kBias - 1073},
     2,
     Fault::kNone},
    {"halfway_between_subnormals_ties_up_to_even",
     {0xE000000000000000, kBias - 1073},
     4,
     Fault::kNone},
    {"negative_halfway_between_subnormals",
     {0xC000000000000000, 0x8000 | (kBias - 1074)},
     0x8000000000000002,
     Fault::kNone},
    {"half_the_smallest_subnormal_ties_to_zero", {kIntegerBit, kBias - 1075}, 0, Fault::kNone},
    {"just_above_half_the_smallest_subnormal", {kIntegerBit | 1, kBias - 1075}, 1, Fault::kNone},
    {"halfway_below_the_smallest_normal_rounds_up_into_it",
     {0xFFFFFFFFFFFFF800, kBias - 1023},
     0x0010000000000000,
     Fault::kNone},
    {"largest_double_plus_half_its_spacing_overflows",
     {0xFFFFFFFFFFFFFC00, kBias + 1023},
     0,
     Fault::kOverflow},
    {"just_below_that_is_the_largest_double",
     {0xFFFFFFFFFFFFFBFF, kBias + 1023},
     0x7FEFFFFFFFFFFFFF,
     Fault::kNone},
    {"extended_denormals_give_zero", {~kIntegerBit, 0x8000}, 0x8000000000000000, Fault::kNone},
};

// Rows worked out, in units of 2^-1074: 0xE0.. at exponent -1073 is 3.5 units, a tie between 3 and
// 4 that goes to the even 4. 0xFFFFFFFFFFFFF800 at -1023 is 2^52 - 1/2 units and rounds to 2^52,
// whose bits are those of the smallest normal double. At exponent 1023 a double drops the low 11
// bits: 0x400 there is exactly half, and the odd kept part rounds up out of the range, while 0x3FF
// is less than half and is cut off.
TEST(SoftExtended, DoubleStoreSpecialCases) {
    for (const DoubleStoreCase& c : kDoubleStoreCases) {
        const rt::soft::DoubleResult r = rt::soft::ToDouble(c.value);
        EXPECT_EQ(r.fault, c.expected_fault) << c.name;
        if (c.expected_fault == Fault::kNone) {
            EXPECT_EQ(BitsOf(r.value), c.expected_bits) << c.name;
        }
    }
}

// The digests of a million results of each operation, recorded on x86-64,
// where the same code agrees with the x87 unit below; aarch64 and wasm32
// gave the same numbers.
TEST(SoftExtended, SameBitsOnEveryProcessor) {
    // The value of Operation is the index, so the entries must stand in the order of that
    // enumeration, one for each value below kCount.
    constexpr u64 kExpected[] = {
        0xDD4893B73054D8B3,  // Add
        0x5F959AC7767BA031,  // Subtract
        0x4662B96D828B564E,  // Multiply
        0x42791A14F6C9F098,  // Divide
        0x0342F33A44955A5A,  // Sqrt
        0xB16F67746916DB06,  // ToDouble
    };
    for (int i = 0; i < static_cast<int>(Operation::kCount); ++i) {
        EXPECT_EQ(soft_operands::DigestOf(static_cast<Operation>(i), 1'000'000), kExpected[i])
            << "operation " << i;
    }
}

#if defined(__x86_64__) || defined(__i386__)

constexpr int kX87Count = 10'000'000;

// Keeps the compiler from folding or narrowing the x87 operation.
long double Opaque(long double v) {
    // The empty statement claims to read and write v in memory. The compiler must store the value
    // and can assume nothing about it afterwards, so the arithmetic on it is done at run time.
    asm volatile("" : "+m"(v));
    return v;
}

// Translates the unit's way of reporting into faults: a NaN is an invalid operation and an
// infinity an overflow. An infinity can also come from a division by zero, so X87Divide has to
// sort that case out before it calls this.
ExtendedResult Checked(long double r) {
    if (std::isnan(r)) return Faulted(Fault::kInvalidOp);
    if (std::isinf(r)) return Faulted(Fault::kOverflow);
    return {test_x87::BitsOf(r)};
}

ExtendedResult X87Add(ExtendedBits a, ExtendedBits b) {
    return Checked(Opaque(test_x87::LongDouble(a)) + Opaque(test_x87::LongDouble(b)));
}
ExtendedResult X87Subtract(ExtendedBits a, ExtendedBits b) {
    return Checked(Opaque(test_x87::LongDouble(a)) - Opaque(test_x87::LongDouble(b)));
}
ExtendedResult X87Multiply(ExtendedBits a, ExtendedBits b) {
    return Checked(Opaque(test_x87::LongDouble(a)) * Opaque(test_x87::LongDouble(b)));
}
ExtendedResult X87Divide(ExtendedBits a, ExtendedBits b) {
    // The unit's infinity from x/0 means a division by zero; an operand it
    // refuses (unordered with itself) makes that an invalid operation first.
    const long double dividend = test_x87::LongDouble(a);
    // Minus zero equals 0 too, so both zeros count as divisors here. 1/0 gives a zero divide and
    // 0/0 an invalid operation. An unnormal over zero is not equal to itself, so it goes on to the
    // real division, whose NaN Checked turns into an invalid operation.
    if (test_x87::LongDouble(b) == 0 && dividend == dividend)
        return Faulted(dividend == 0 ? Fault::kInvalidOp : Fault::kZeroDivide);
    return Checked(Opaque(test_x87::LongDouble(a)) / Opaque(test_x87::LongDouble(b)));
}
// The root of a negative number is a NaN, which Checked reports as invalid; minus zero is its own
// root.
ExtendedResult X87Sqrt(ExtendedBits a) { return Checked(sqrtl(Opaque(test_x87::LongDouble(a)))); }

// Counts the results that differ from the x87 unit's and keeps the first
// few with their operands.
class Differences {
public:
    // A null b marks an operation with one operand, and the listing then leaves the second out.
    void Check(ExtendedBits a, const ExtendedBits* b, ExtendedResult soft, ExtendedResult x87) {
        // Equal results return before the count is touched. The old count is compared, so the
        // first five differences, at counts 0 to 4, are listed and later ones are counted alone.
        if (Same(soft, x87) || count_++ >= 5) return;
        listed_ += Hex(a) + (b != nullptr ? " " + Hex(*b) : "") + ": soft " + Describe(soft) +
                   ", x87 " + Describe(x87) + "\n";
    }
    long Count() const { return count_; }
    const std::string& Listed() const { return listed_; }

private:
    long count_ = 0;
    std::string listed_;
};

// Feeds each pair from the generator to both implementations. The fixed seed makes a failure
// repeat exactly, and the single check at the end gives one short report in place of up to ten
// million.
template <typename Operands>
void ExpectBinaryAsX87(u64 seed, Operands operands, BinaryOperation soft, BinaryOperation x87) {
    // The control word of the x87 unit sets its rounding direction and precision, and with them
    // the last bits of a result, so it has to be set before the first operation.
    rt::SetFloatingPointDefaults();
    Random random(seed);
    Differences differences;
    for (int i = 0; i < kX87Count; ++i) {
        const auto [a, b] = operands(random);
        differences.Check(a, &b, soft(a, b), x87(a, b));
    }
    EXPECT_EQ(differences.Count(), 0) << differences.Listed();
}

TEST(SoftExtendedAsX87, Add) {
    ExpectBinaryAsX87(1, soft_operands::SumOperands, rt::soft::Add, X87Add);
}

// The same generator as for Add with another seed, so subtraction meets a different sequence of
// pairs.
TEST(SoftExtendedAsX87, Subtract) {
    ExpectBinaryAsX87(2, soft_operands::SumOperands, rt::soft::Subtract, X87Subtract);
}

TEST(SoftExtendedAsX87, Multiply) {
    ExpectBinaryAsX87(3, soft_operands::ProductOperands, rt::soft::Multiply, X87Multiply);
}

TEST(SoftExtendedAsX87, Divide) {
    ExpectBinaryAsX87(4, soft_operands::QuotientOperands, rt::soft::Divide, X87Divide);
}

// Has its own loop because a root takes one operand, while ExpectBinaryAsX87 draws pairs.
TEST(SoftExtendedAsX87, Sqrt) {
    rt::SetFloatingPointDefaults();
    Random random(5);
    Differences differences;
    for (int i = 0; i < kX87Count; ++i) {
        const ExtendedBits a = soft_operands::RootOperand(random);
        differences.Check(a, nullptr, rt::soft::Sqrt(a), X87Sqrt(a));
    }
    EXPECT_EQ(differences.Count(), 0) << differences.Listed();
}

// Keeps its own count and list, since Differences compares extended results and these are doubles.
TEST(SoftExtendedAsX87, ToDouble) {
    rt::SetFloatingPointDefaults();
    Random random(6);
    long count = 0;
    std::string listed;
    for (int i = 0; i < kX87Count; ++i) {
        const ExtendedBits a = soft_operands::DoubleStoreOperand(random);
        const rt::soft::DoubleResult soft = rt::soft::ToDouble(a);
        const double x87 = static_cast<double>(Opaque(test_x87::LongDouble(a)));
        // The generator makes finite numbers with a proper integer bit, so an infinity here can
        // come from overflow alone and a NaN does not arise.
        const Fault x87_fault = std::isinf(x87) ? Fault::kOverflow : Fault::kNone;
        // When both overflow, the values are not compared.
        if (soft.fault == x87_fault &&
            (x87_fault != Fault::kNone || BitsOf(soft.value) == BitsOf(x87))) {
            continue;
        }
        if (count++ < 5) {
            char text[96];
            std::snprintf(text, sizeof text, ": soft %016llX %s, x87 %016llX\n",
                          static_cast<unsigned long long>(BitsOf(soft.value)),
                          Describe(soft.fault).c_str(),
                          static_cast<unsigned long long>(BitsOf(x87)));
            listed += Hex(a) + text;
        }
    }
    EXPECT_EQ(count, 0) << listed;
}

// The encodings no operation gives, with ordinary partners on either side:
// the same faults, values and orderings as the unit.
TEST(SoftExtendedAsX87, UnsupportedEncodingsAndPseudoDenormals) {
    rt::SetFloatingPointDefaults();
    std::vector<ExtendedBits> odd(std::begin(kUnsupported), std::end(kUnsupported));
    // The pseudo-denormals join the refused encodings, so the checks below must allow for both
    // outcomes, a fault and a value.
    odd.insert(odd.end(), std::begin(kPseudoDenormals), std::end(kPseudoDenormals));
    const struct {
        BinaryOperation soft;
        BinaryOperation x87;
    } operations[] = {{rt::soft::Add, X87Add},
                      {rt::soft::Subtract, X87Subtract},
                      {rt::soft::Multiply, X87Multiply},
                      {rt::soft::Divide, X87Divide}};
    Differences differences;
    for (const ExtendedBits x : odd) {
        differences.Check(x, nullptr, rt::soft::Sqrt(x), X87Sqrt(x));
        const double stored = static_cast<double>(Opaque(test_x87::LongDouble(x)));
        const rt::soft::DoubleResult soft_stored = rt::soft::ToDouble(x);
        // A refused encoding is stored as a NaN. A pseudo-denormal lies far below 2^-1074 and is
        // stored as a zero of its own sign, without a fault.
        if (std::isnan(stored)) {
            EXPECT_EQ(soft_stored.fault, Fault::kInvalidOp) << Hex(x);
        } else {
            EXPECT_EQ(soft_stored.fault, Fault::kNone) << Hex(x);
            EXPECT_EQ(BitsOf(soft_stored.value), BitsOf(stored)) << Hex(x);
        }
        std::vector<ExtendedBits> partners(std::begin(kPartners), std::end(kPartners));
        // The odd encodings are partners as well, so pairs in which both operands are odd are
        // covered.
        partners.insert(partners.end(), odd.begin(), odd.end());
        for (const ExtendedBits y : partners) {
            for (const auto& op : operations) {
                differences.Check(x, &y, op.soft(x, y), op.x87(x, y));
                differences.Check(y, &x, op.soft(y, x), op.x87(y, x));
            }
            // The unit finds a refused encoding unordered with anything, itself included, and
            // Compare must say the same.
            EXPECT_EQ(rt::soft::Compare(x, y),
                      Opaque(test_x87::LongDouble(x)) <=> Opaque(test_x87::LongDouble(y)))
                << Hex(x) << " " << Hex(y);
        }
    }
    EXPECT_EQ(differences.Count(), 0) << differences.Listed();
}

// Exact conversions and the comparison, on fewer operands: there is no
// rounding to get wrong.
TEST(SoftExtendedAsX87, ConversionsAndComparison) {
    rt::SetFloatingPointDefaults();
    Random random(7);
    for (int i = 0; i < 1'000'000; ++i) {
        // Doubles of every exponent, subnormals and zeros among them.
        u64 bits = random.Next();
        // Clears the exponent field and keeps the sign with at most 52 - shift fraction bits,
        // which makes a subnormal. A shift of 52 leaves no fraction and gives a signed zero.
        if (random.OneIn(4)) bits &= kIntegerBit | (0x000FFFFFFFFFFFFF >> random.Below(53));
        // An exponent field of 0x7FF would be an infinity or a NaN. Flipping its top bit makes it
        // 0x3FF, a finite number of magnitude from 1 up to 2.
        if ((bits >> 52 & 0x7FF) == 0x7FF) bits ^= u64{1} << 62;
        double d;
        std::memcpy(&d, &bits, sizeof d);
        ASSERT_EQ(rt::soft::FromDouble(d), test_x87::BitsOf(d)) << std::hex << bits;

        // The random shift spreads the magnitudes over all bit lengths, down to 0 or 1 at a shift
        // of 63.
        auto n = static_cast<std::int64_t>(random.Next() >> random.Below(64));
        if (random.OneIn(2)) n = -n;
        // The magnitude 2^63 has no positive counterpart in 64 bits and would hardly turn up by
        // chance. It is set after the negation, which would overflow on it.
        if (random.OneIn(1000)) n = INT64_MIN;
        // The 64-bit significand holds any such integer exactly, so both sides are free of
        // rounding.
        ASSERT_EQ(rt::soft::FromInt64(n), test_x87::BitsOf(static_cast<long double>(n))) << n;

        // The pairs for sums suit a comparison too: many have equal or neighbouring exponents and
        // differ in a few low bits, or not at all.
        const auto [a, b] = soft_operands::SumOperands(random);
        ASSERT_EQ(rt::soft::Compare(a, b), test_x87::LongDouble(a) <=> test_x87::LongDouble(b))
            << Hex(a) << " " << Hex(b);
    }
}

#endif

}  // namespace

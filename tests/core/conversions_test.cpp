// Which texts the two field conversions accept, what they make of them, and
// the messages of the ones they reject.
#include <cmath>
#include <gtest/gtest.h>

#include "case_names.h"
#include "tests/support/x87_long_double.h"

#include "runtime/exceptions.h"
#include "runtime/str_to_float.h"
#include "runtime/str_to_int.h"

namespace {

#if CHISQ_TEST_X87
// The values as long double literals, which only x86 reads in the extended
// format; the conversion's own tests cover every processor.
struct FloatCase {
    const char* text;
    char separator;
    // Kept in long double so that the comparison covers the bits beyond a double; 3.84L and 3.84
    // are different values.
    long double expected;
};

class StrToFloatAccepts : public testing::TestWithParam<FloatCase> {};

TEST_P(StrToFloatAccepts, GivesTheDecimalValue) {
    const FloatCase& c = GetParam();
    const long double value = test_x87::LongDouble(rt::StrToFloat(c.text, c.separator));
    EXPECT_EQ(value, c.expected) << '"' << c.text << '"';
    // Zero and minus zero compare equal, so the check above cannot tell them apart. The rows "-0"
    // and "-." depend on this one.
    EXPECT_EQ(std::signbit(value), std::signbit(c.expected)) << '"' << c.text << '"';
}

// An exponent mark without digits counts as exponent 0, so "2e", "2E+" and "2e-" all give 2. A
// lone separator reads as zero. Leading zeros of an exponent do not use up its range, as
// "1e0000000000499" shows, and a value too small for the extended format becomes 0 without an
// error.
INSTANTIATE_TEST_SUITE_P(
    Forms, StrToFloatAccepts,
    testing::Values(FloatCase{"3.84", '.', 3.84L}, FloatCase{" 3.84 ", '.', 3.84L},
                    FloatCase{"3.84e0", '.', 3.84L}, FloatCase{"384E-2", '.', 3.84L},
                    FloatCase{".5", '.', 0.5L}, FloatCase{"5.", '.', 5.0L},
                    FloatCase{"2e", '.', 2.0L}, FloatCase{"2E+", '.', 2.0L},
                    FloatCase{"2e-", '.', 2.0L}, FloatCase{".", '.', 0.0L},
                    FloatCase{"-0", '.', -0.0L}, FloatCase{"-.", '.', -0.0L},
                    FloatCase{"+7", '.', 7.0L}, FloatCase{"3,84", ',', 3.84L},
                    FloatCase{"1.8307E1", '.', 18.307L}, FloatCase{"0001.500", '.', 1.5L},
                    FloatCase{"1e308", '.', 1e308L}, FloatCase{"1e4932", '.', 1e4932L},
                    FloatCase{"1e-400", '.', 1e-400L}, FloatCase{"1e-4999", '.', 0.0L},
                    FloatCase{"1e0000000000499", '.', 1e499L}, FloatCase{"0.000001e5", '.', 0.1L}),
    [](const testing::TestParamInfo<FloatCase>& info) {
        // The suffix keeps the separator visible in the name: "3,84" becomes
        // 3_comma_84_with_comma_separator.
        return case_names::OfText(info.param.text) +
               (info.param.separator == ',' ? "_with_comma_separator" : "");
    });

#endif

TEST(StrToFloat, ExponentDigitsAreTakenWhileBelowFiveHundred) {
    // 1e500 does not fit a double literal, so it is bracketed between two neighbouring texts
    // instead. That also lets this test run where long double is not the extended format.
    EXPECT_GT(rt::StrToFloat("1e500", '.'), rt::StrToFloat("9.99e499", '.'));
    EXPECT_LT(rt::StrToFloat("1e500", '.'), rt::StrToFloat("1.01e500", '.'));
    EXPECT_EQ(rt::StrToFloat("1e-4999", '.'), 0.0);
    EXPECT_THROW(rt::StrToFloat("1e5000", '.'), rt::EConvertError);
    // 1e4999 is taken whole but lies beyond the extended range.
    EXPECT_THROW(rt::StrToFloat("1e4999", '.'), rt::EConvertError);
    // The largest extended value is about 1.19e4932, so this is the first power of ten beyond it;
    // 1e4932 is still accepted.
    EXPECT_THROW(rt::StrToFloat("1e4933", '.'), rt::EConvertError);
}

// Texts whose nearest extended value is a midpoint between two doubles:
// rounded to nearest twice they go to the even double, which may lie on the
// wrong side; rounded to odd first they go where strtod puts them, in the
// double's normal and subnormal range.
TEST(StrToFloat, RoundedToOddReadsAsOneRoundingToDouble) {
    struct Case {
        const char* text;
        double once;   // the text rounded to double at once
        double twice;  // through the nearest extended value
    };
    // The two results of a row are adjacent doubles, written in hexadecimal to be exact. The
    // single rounding ends in an odd digit and the double rounding in the even neighbour: below it
    // in the first, third and fourth rows, above it in the second.
    const Case cases[] = {
        {"33.842333", 0x1.0ebd19157abb9p+5, 0x1.0ebd19157abb8p+5},
        {"61.027393", 0x1.e83819d2391d5p+5, 0x1.e83819d2391d6p+5},
        {"85.794041", 0x1.572d19157abb9p+6, 0x1.572d19157abb8p+6},
        {"7.45205103e-310", 0x0.0892e1f9f210bp-1022, 0x0.0892e1f9f210ap-1022},
    };
    for (const Case& c : cases) {
        // Rounding to odd leaves the last bit set whenever something was cut off, so an inexact
        // value cannot pass for an exact midpoint in the second rounding.
        EXPECT_EQ(rt::ToDouble(rt::StrToFloat(c.text, '.', rt::DecimalRounding::kToOdd)), c.once)
            << c.text;
        // Leaving out the rounding argument must keep rounding to nearest, with the twice-rounded
        // result.
        EXPECT_EQ(rt::ToDouble(rt::StrToFloat(c.text, '.')), c.twice) << c.text;
    }
}

TEST(StrToFloat, RejectsEveryOtherTextWithTheWholeTextInTheMessage) {
    // Spaces are the only padding accepted, so tabs and the full-width space fail. A sign alone is
    // rejected although "-." is accepted, and hexadecimal, INF and NAN are not read as numbers.
    const char* rejected[] = {"",     "   ",   "-",       "e5",      "+E1", "3 .84", "- 3.84",
                              "3,84", "1,000", "$10",     "0x10",    "INF", "NAN",   "\t3",
                              "3\t",  "1..2",  "1.2.3",   "--1",     "+-1", "1e5x",  "1e+-5",
                              "３",   "3　",   "1.5e10.", "1e500 0", "1 e5"};
    for (const char* text : rejected) {
        try {
            rt::StrToFloat(text, '.');
            ADD_FAILURE() << "accepted \"" << text << '"';
        } catch (const rt::EConvertError& e) {
            EXPECT_EQ(e.Message(),
                      std::string("'") + text + "' is not a valid floating point value");
        }
    }
}

TEST(StrToFloat, TheSeparatorIsTheOnlyDecimalPoint) {
    EXPECT_THROW(rt::StrToFloat("3.84", ','), rt::EConvertError);
    EXPECT_EQ(rt::StrToFloat("3,84", ','), rt::StrToFloat("3.84", '.'));
}

TEST(StrToFloat, KeepsLeadingAndTrailingSpacesInTheMessage) {
    try {
        rt::StrToFloat("  x ", '.');
        FAIL();
    } catch (const rt::EConvertError& e) {
        // Spaces are skipped when reading but must survive in the message; quoting a trimmed copy
        // would give 'x' instead.
        EXPECT_EQ(e.Message(), "'  x ' is not a valid floating point value");
    }
}

struct IntCase {
    const char* text;
    std::int32_t expected;
};

class StrToIntAccepts : public testing::TestWithParam<IntCase> {};

TEST_P(StrToIntAccepts, GivesTheValue) {
    EXPECT_EQ(rt::StrToInt(GetParam().text), GetParam().expected) << GetParam().text;
}

// A leading zero does not mean octal: "010" is 10. Hexadecimal digits fill a 32-bit pattern, so
// $FFFFFFFF is -1 and $80000000 the smallest integer. Leading zeros do not count towards the
// width.
INSTANTIATE_TEST_SUITE_P(Forms, StrToIntAccepts,
                         testing::Values(IntCase{"1", 1}, IntCase{" 5", 5}, IntCase{"+7", 7},
                                         IntCase{"-3", -3}, IntCase{"0", 0}, IntCase{"010", 10},
                                         IntCase{"2147483647", 2147483647},
                                         IntCase{"-2147483648", INT32_MIN}, IntCase{"$A", 10},
                                         IntCase{"x10", 16}, IntCase{"X10", 16}, IntCase{"$10", 16},
                                         IntCase{"0x10", 16}, IntCase{"0X10", 16},
                                         IntCase{"$FFFFFFFF", -1}, IntCase{"$80000000", INT32_MIN},
                                         IntCase{"$000000000001", 1}, IntCase{"  $ff", 255},
                                         IntCase{"00000000000000000000042", 42}),
                         [](const testing::TestParamInfo<IntCase>& info) {
                             // Named by text, not by value, because five of the rows give 16 and
                             // names must be unique.
                             return case_names::OfText(info.param.text);
                         });

TEST(StrToInt, RejectsEveryOtherTextWithTheWholeTextInTheMessage) {
    // Unlike the floating-point conversion, this one rejects a trailing space. A sign cannot
    // precede a hexadecimal prefix. Decimal 2147483648 is out of range although the same bits are
    // accepted as $80000000, and $100000000 needs a 33rd bit.
    const char* rejected[] = {
        "",     " ",          "5 ",          "+",          "-",
        "$",    "0x",         "-$5",         "+0x5",       "3.0",
        "1e3",  "2147483648", "-2147483649", "$100000000", "$G",
        "0x1g", "１",         "\t5",         "5\t",        "99999999999999999999"};
    for (const char* text : rejected) {
        try {
            rt::StrToInt(text);
            ADD_FAILURE() << "accepted \"" << text << '"';
        } catch (const rt::EConvertError& e) {
            EXPECT_EQ(e.Message(), std::string("'") + text + "' is not a valid integer value");
        }
    }
}

}  // namespace

// The calculation command: result lines, the order in which it stores its
// values, and what a failure at each step leaves behind.
#include <gtest/gtest.h>

#include "case_names.h"

#include "chisq/density.h"
#include "command/calculation.h"
#include "runtime/decimal_separator.h"
#include "runtime/exceptions.h"

namespace {

// Runs the command on pairs of input texts and compares the whole result line, or the error
// message and what the command has stored by then. Successful inputs are rows of a parameterised
// suite, while failing inputs share one loop that first runs a known good calculation and then
// checks which module-level values have moved. Those values and the decimal separator are global
// and outlive a test, so the fixtures set the separator before each test and the failure loop
// primes the values before each row.
class Calculation : public testing::Test {
protected:
    void SetUp() override { rt::SetDecimalSeparator('.'); }
    // The separator test switches to a comma. Without this reset the comma would stay in force for
    // whatever runs next in the same process.
    void TearDown() override { rt::SetDecimalSeparator('.'); }

    // Known values in every module-level variable before the command runs.
    static void Prime() {
        // No failing row reads as chi-square 2 or DF 2, so a later comparison with 2 shows whether
        // that row's own input was stored.
        command::Calculate("2", "2");
        // A failed ASSERT returns from Prime alone, not from the calling test, which carries on
        // with its row.
        ASSERT_EQ(command::ChiValue, 2.0);
        ASSERT_EQ(chisq::DF, 2);
    }
};

struct LineCase {
    const char* chi_text;
    const char* df_text;
    const char* line;
};

// TEST_P needs a fixture derived from TestWithParam, so the separator is set here again. No test
// of this suite changes it, hence no TearDown.
class CalculationLines : public testing::TestWithParam<LineCase> {
protected:
    void SetUp() override { rt::SetDecimalSeparator('.'); }
};

TEST_P(CalculationLines, AreAppendedExactlyAsBuilt) {
    EXPECT_EQ(command::Calculate(GetParam().chi_text, GetParam().df_text), GetParam().line);
}

// The chi-square value shows four decimals but at most eight significant digits: 123456789 becomes
// 1.2345679E8, and 99999999.99 rounds up to 1E8. The row with " 10 " and "$A" shows that spaces
// around the chi-square text are accepted and that DF may be hexadecimal.
INSTANTIATE_TEST_SUITE_P(
    Examples, CalculationLines,
    testing::Values(
        LineCase{"3.841459", "1", "Prob(カイジジョウ <=3.8415) =0.950     df = 1"},
        LineCase{"0.5", "1", "Prob(カイジジョウ <=0.5000) =0.520     df = 1"},
        LineCase{" 10 ", "$A", "Prob(カイジジョウ <=10.0000) =0.560     df = 10"},
        LineCase{"124.342", "100", "Prob(カイジジョウ <=124.3420) =0.950     df = 100"},
        LineCase{"1.8307E1", "10", "Prob(カイジジョウ <=18.3070) =0.950     df = 10"},
        LineCase{"0", "2", "Prob(カイジジョウ <=0.0000) =0.000     df = 2"},
        LineCase{"-0", "1", "Prob(カイジジョウ <=0.0000) =0.000     df = 1"},
        LineCase{"1e-400", "1", "Prob(カイジジョウ <=0.0000) =0.000     df = 1"},
        LineCase{"99999999.99", "1", "Prob(カイジジョウ <=1E8) =1.000     df = 1"},
        LineCase{"123456789", "3", "Prob(カイジジョウ <=1.2345679E8) =1.000     df = 3"},
        // Negative chi-square values have probability zero, never "-0.000".
        LineCase{"-1", "2", "Prob(カイジジョウ <=-1.0000) =0.000     df = 2"},
        LineCase{"-1", "3", "Prob(カイジジョウ <=-1.0000) =0.000     df = 3"},
        LineCase{"-1000", "2", "Prob(カイジジョウ <=-1000.0000) =0.000     df = 2"},
        LineCase{"-1e308", "5", "Prob(カイジジョウ <=-1E308) =0.000     df = 5"},
        LineCase{"-4.9406564584124654e-324", "2", "Prob(カイジジョウ <=0.0000) =0.000     df = 2"},
        LineCase{"-1e-322", "2", "Prob(カイジジョウ <=0.0000) =0.000     df = 2"},
        // Far above the bulk of the distribution the probability is 1.
        LineCase{"1328.1", "1", "Prob(カイジジョウ <=1328.1000) =1.000     df = 1"},
        LineCase{"1500", "2", "Prob(カイジジョウ <=1500.0000) =1.000     df = 2"},
        LineCase{"3000", "10", "Prob(カイジジョウ <=3000.0000) =1.000     df = 10"},
        LineCase{"10000", "100", "Prob(カイジジョウ <=10000.0000) =1.000     df = 100"},
        LineCase{"1e300", "2", "Prob(カイジジョウ <=1E300) =1.000     df = 2"},
        LineCase{"1e6", "10", "Prob(カイジジョウ <=1000000.0000) =1.000     df = 10"},
        LineCase{"23268.83", "1", "Prob(カイジジョウ <=23268.8300) =1.000     df = 1"},
        LineCase{"3e6", "100", "Prob(カイジジョウ <=3000000.0000) =1.000     df = 100"},
        LineCase{"1e308", "1", "Prob(カイジジョウ <=1E308) =1.000     df = 1"},
        LineCase{"1.7976931348623157e308", "200",
                 "Prob(カイジジョウ <=1.7976931E308) =1.000     df = 200"},
        // Above the density's overflow, where the mass up to it prints 1.000.
        LineCase{"390", "240", "Prob(カイジジョウ <=390.0000) =1.000     df = 240"},
        LineCase{"1e6", "247", "Prob(カイジジョウ <=1000000.0000) =1.000     df = 247"},
        // So close to 0 that the truncation search would overflow.
        LineCase{"1e-320", "1", "Prob(カイジジョウ <=0.0000) =0.000     df = 1"},
        LineCase{"4.9406564584124654e-324", "1", "Prob(カイジジョウ <=0.0000) =0.000     df = 1"}),
    [](const testing::TestParamInfo<LineCase>& info) {
        // GoogleTest needs unique names made of letters, digits and underscores. Both texts go in
        // because "-1" occurs with DF 2 and with DF 3; " 10 " with "$A" gives
        // chi_space_10_space_df_dollar_A.
        return "chi_" + case_names::OfText(info.param.chi_text) + "_df_" +
               case_names::OfText(info.param.df_text);
    });

TEST_F(Calculation, TheLocaleSeparatorReadsAndWritesBothNumbers) {
    rt::SetDecimalSeparator(',');
    EXPECT_EQ(command::Calculate("3,841459", "1"), "Prob(カイジジョウ <=3,8415) =0,950     df = 1");
    EXPECT_EQ(command::Calculate("3,84", "5"), "Prob(カイジジョウ <=3,8400) =0,427     df = 5");
    // The point is no fallback: once the comma is set, a text with a point is rejected.
    EXPECT_THROW(command::Calculate("3.84", "1"), rt::EConvertError);
}

// The second run starts from the globals the first one left, so equal lines show that the result
// does not depend on them.
TEST_F(Calculation, SameTextsTwiceGiveTheSameLine) {
    EXPECT_EQ(command::Calculate("7.814728", "3"), command::Calculate("7.814728", "3"));
}

// Which of the values stored before the failing step hold the new inputs.
struct FailureCase {
    const char* chi_text;
    const char* df_text;
    const char* message;
    // Stays false for 1e309: the text is readable in the extended format but does not fit a
    // double, and the overflow comes before the store.
    bool chi_value_changed;
    bool df_changed;
    bool norm_const_changed;  // SetNormConst got through, the integration failed
};

TEST_F(Calculation, FailuresLeaveTheValuesOfTheStepsBefore) {
    // The rows follow the command's steps: chi-square text, DF text, check for a positive DF,
    // normalising constant, integration. The flags therefore turn true from left to right. DF 344
    // is stored before its constant overflows, while 310 with DF 250 gets as far as the
    // integration.
    const FailureCase cases[] = {
        {"", "", "'' is not a valid floating point value", false, false, false},
        {"3,84", "x", "'3,84' is not a valid floating point value", false, false, false},
        {"1e309", "1", "Floating point overflow", false, false, false},
        {"1e4932", "1", "Floating point overflow", false, false, false},
        {"1e4999", "1", "'1e4999' is not a valid floating point value", false, false, false},
        {"3.84", "", "'' is not a valid integer value", true, false, false},
        {"3.84", "5 ", "'5 ' is not a valid integer value", true, false, false},
        {"3.84", "0", "'0' is not a valid positive integer value", true, false, false},
        {"3.84", "-3", "'-3' is not a valid positive integer value", true, false, false},
        {"3.84", " $FFFFFFFF", "' $FFFFFFFF' is not a valid positive integer value", true, false,
         false},
        {"3.84", "-2147483648", "'-2147483648' is not a valid positive integer value", true, false,
         false},
        {"3.84", "344", "Floating point overflow", true, true, false},
        {"3.84", "2048", "Floating point overflow", true, true, false},
        {"310", "250", "Floating point overflow", true, true, true},
        {"330", "248", "Floating point overflow", true, true, true},
    };
    for (const FailureCase& c : cases) {
        // Needed for each row, since the row before may have replaced some of the values.
        Prime();
        const double norm_const_before = chisq::NormConst;
        const double prob_before = command::Prob;
        try {
            command::Calculate(c.chi_text, c.df_text);
            ADD_FAILURE() << "no error for '" << c.chi_text << "', '" << c.df_text << "'";
        } catch (const rt::Exception& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
        SCOPED_TRACE(std::string("'") + c.chi_text + "', '" + c.df_text + "'");
        EXPECT_EQ(command::ChiValue != 2.0, c.chi_value_changed);
        EXPECT_EQ(chisq::DF != 2, c.df_changed);
        EXPECT_EQ(chisq::NormConst != norm_const_before, c.norm_const_changed);
        // Holds for all rows, even those that fail in the integration: the previous probability
        // stays until a new one is complete.
        EXPECT_EQ(command::Prob, prob_before);
    }
}

// The loop above catches the common base class and compares messages, so the concrete class is
// pinned here. A chi-square text too large for a double counts as an overflow, not as a conversion
// error.
TEST_F(Calculation, ErrorKindsMatchTheirCause) {
    EXPECT_THROW(command::Calculate("abc", "1"), rt::EConvertError);
    EXPECT_THROW(command::Calculate("1", "abc"), rt::EConvertError);
    EXPECT_THROW(command::Calculate("1e309", "1"), rt::EOverflow);
    EXPECT_THROW(command::Calculate("1", "344"), rt::EOverflow);
    EXPECT_THROW(command::Calculate("310", "250"), rt::EOverflow);
}

}  // namespace

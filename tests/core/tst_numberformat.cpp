// SPDX-License-Identifier: MIT
// The number formatter: its rounding against an exact reference (ExactDecimal.h), the
// readouts a user sees, and patterns it refuses.
#include "ExactDecimal.h"
#include "NumberFormat.h"
#include "Radiation.h"

#include <doctest/doctest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

using namespace ExactDecimal;

namespace {

// The readouts as the program computes them, from the slider's whole kelvins.
long double PeakWavelength(int T)
{
    return WienPeakWavelength(static_cast<float>(T));
}

long double Emittance(int T)
{
    return TotalEmittance(static_cast<float>(T));
}

// ---------------------------------------------------------------------------------------
// Generated values, one family per row of the comparison.

enum class Family {
    BinaryHalves,
    DecimalHalves,
    UlpAroundHalves,
    Readouts,
    Huge,
    Tiny,
    TiesAt18thDigit,
    RandomBits,
    ManyDecimals,
};

// A random long double with its leading bit at 2^e, minExponent <= e <= maxExponent,
// and random bits below it as far as the mantissa goes; far enough down, a denormal.
long double RandomFinite(std::mt19937_64 &rng, int minExponent, int maxExponent, bool anySign)
{
    std::uniform_int_distribution<int> exponent(minExponent, maxExponent);
    const int e = exponent(rng);
    const long double high = std::ldexp(static_cast<long double>(rng()), -64);
    const long double low = std::ldexp(static_cast<long double>(rng()), -128);
    const long double magnitude = std::ldexp(1 + high + low, e);
    const bool negative = anySign && (rng() & 1) != 0;
    return negative ? -magnitude : magnitude;
}

// The exponents of the leading bit of the smallest denormal and of the largest finite value.
const int LowestExponent = LDBL_MIN_EXP - LDBL_MANT_DIG;
const int HighestExponent = LDBL_MAX_EXP - 1;

// A huge power of ten and a denormal one, within the range long double has here: x87's
// and arm64's (both 15-bit exponents), or double's on armhf.
#if LDBL_MAX_EXP == 16384
const long double HugePowerOfTen = 1e4000L;
const long double DenormalPowerOfTen = 1e-4950L;
#else
const long double HugePowerOfTen = 1e300L;
const long double DenormalPowerOfTen = 1e-320L;
#endif

std::vector<long double> ExactHalves()
{
    std::vector<long double> v;
    // k / 2^n ends in 5 at the n-th decimal: a half at n - 1 decimals.
    for (int n = 1; n <= 5; ++n)
        for (int k = -4000; k <= 4000; ++k)
            v.push_back(std::ldexp(static_cast<long double>(k), -n));
    // The same with long integer parts, where the 18 digits run out soon after the point.
    for (int n = 1; n <= 5; ++n)
        for (int k = -200; k <= 200; ++k)
            v.push_back(std::ldexp(static_cast<long double>((std::int64_t(1) << 50) + k), -n));
    return v;
}

std::vector<long double> DecimalHalves()
{
    std::vector<long double> v;
    // k / (2 * 10^n) is a half at n decimals, as the nearest long double or double.
    long double divisor = 2;
    for (int n = 0; n <= 4; ++n, divisor *= 10)
        for (int k = -3000; k <= 3000; ++k) {
            v.push_back(static_cast<long double>(k) / divisor);
            v.push_back(static_cast<long double>(static_cast<double>(k) / static_cast<double>(divisor)));
        }
    return v;
}

std::vector<long double> Generate(Family family)
{
    std::mt19937_64 rng(20240517u + unsigned(family));
    std::vector<long double> v;
    switch (family) {
    case Family::BinaryHalves:
        v = ExactHalves();
        v.push_back(0.0L);
        v.push_back(-0.0L);
        break;
    case Family::DecimalHalves:
        v = DecimalHalves();
        break;
    case Family::UlpAroundHalves: {
        std::vector<long double> halves = ExactHalves();
        const std::vector<long double> decimal = DecimalHalves();
        halves.insert(halves.end(), decimal.begin(), decimal.end());
        for (std::size_t i = 0; i < halves.size(); i += 3) {
            v.push_back(std::nextafter(halves[i], HUGE_VALL));
            v.push_back(std::nextafter(halves[i], -HUGE_VALL));
        }
        break;
    }
    case Family::Readouts:
        for (int T = 300; T <= 2000; ++T)
            for (long double x : {PeakWavelength(T), Emittance(T)}) {
                v.push_back(x);
                v.push_back(std::nextafter(x, HUGE_VALL));
                v.push_back(std::nextafter(x, -HUGE_VALL));
            }
        break;
    case Family::Huge:
        v = {LDBL_MAX, -LDBL_MAX, 1e18L, 1e19L, HugePowerOfTen, 123456789012345678.5L, 999999999999999999.5L,
            9999999999999999999.0L};
        for (long double p = 1e18L; p < LDBL_MAX / 10; p *= 10) {
            v.push_back(p);
            v.push_back(std::nextafter(p, HUGE_VALL));
        }
        for (int i = 0; i < 3000; ++i)
            v.push_back(RandomFinite(rng, 56, HighestExponent, true));
        break;
    case Family::Tiny:
        v = {LDBL_MIN, -LDBL_MIN, LDBL_TRUE_MIN, -LDBL_TRUE_MIN, DenormalPowerOfTen, 0.004999999L, 0.005L};
        for (long double p = 1e-5L; p > LDBL_MIN * 10; p /= 10) {
            v.push_back(p);
            v.push_back(5 * p);
            v.push_back(std::nextafter(5 * p, -HUGE_VALL));
        }
        for (int i = 0; i < 3000; ++i)
            v.push_back(RandomFinite(rng, LowestExponent, -10, true));
        break;
    case Family::TiesAt18thDigit:
        // Exactly 19 significant digits ending in 5.
        for (std::int64_t j = 0; j < 2000; ++j) {
            // (2j+1)/2 with 18 integer digits.
            v.push_back(static_cast<long double>(123456789012345000 + 7 * j) + 0.5L);
            // 19-digit integers ending in 5.
            v.push_back(static_cast<long double>(1000000000000000005 + 10 * 7919 * j));
            // Odd k times 2^-27: 5^27 has 19 digits.
            v.push_back(std::ldexp(static_cast<long double>(2 * j + 1), -27));
        }
        break;
    case Family::RandomBits:
        for (int i = 0; i < 30000; ++i)
            v.push_back(RandomFinite(rng, LowestExponent, HighestExponent, true));
        break;
    case Family::ManyDecimals:
        for (int i = 0; i < 3000; ++i)
            v.push_back(RandomFinite(rng, -70, 70, true));
        break;
    }
    return v;
}

} // namespace

// Known answers, for the reference and the formatter alike.
TEST_CASE("number format: known answers")
{
    struct Row
    {
        const char *name;
        long double value;
        int decimals;
        std::string expected;
    };
    std::vector<Row> rows = {
        {"3.625 half up", 3.625L, 2, "3.63"},
        {"3.125 half up", 3.125L, 2, "3.13"},
        {"-3.625 away from zero", -3.625L, 2, "-3.63"},
        {"0.5 to 1", 0.5L, 0, "1"},
        {"2.5 to 3", 2.5L, 0, "3"},
        {"-0.5 to -1", -0.5L, 0, "-1"},
        {"0.49999 to 0", 0.49999L, 0, "0"},
        // Nearest long double to 2.675: with 64 bits or more its 18 digits are 2.675000...;
        // where long double is double (armhf) it is the double of the next row.
        {"2.675 long double", 2.675L, 2, LDBL_MANT_DIG >= 64 ? "2.68" : "2.67"},
        // The double is 2.67499999999999982...: its 18 digits stay below the half.
        {"2.675 double", static_cast<long double>(2.675), 2, "2.67"},
        {"0.0049 to 0.00", 0.0049L, 2, "0.00"},
        {"0.005 to 0.01", 0.005L, 2, "0.01"},
        {"-0.004 no sign", -0.004L, 2, "0.00"},
        {"zero", 0.0L, 3, "0.000"},
        {"negative zero", -0.0L, 1, "0.0"},
        // Where long double is double, 9.995 is 9.99499999999999922 to 18 digits: no carry.
        {"9.995 carries", 9.995L, 2, LDBL_MANT_DIG >= 64 ? "10.00" : "9.99"},
        {"999.5 carries", 999.5L, 0, "1000"},
        {"no grouping", 1234567.25L, 1, "1234567.3"},
        {"1e20 past 18 digits", 1e20L, 1, "100000000000000000000.0"},
        // 2^64 + 2^12 = 18446744073709555712: 18 digits 184467440737095557, then zeros.
        {"20 digits", std::ldexp(1.0L, 64) + 4096.0L, 0, "18446744073709555700"},
        // 2^-27 = 7.450580596923828125e-9: a tie at the 18th digit, kept even.
        {"2^-27", std::ldexp(1.0L, -27), 25, "0.0000000074505805969238281"},
        {"smallest denormal", LDBL_TRUE_MIN, 4, "0.0000"},
        {"2900/928", PeakWavelength(928), 2, "3.13"},
    };
    // 123456789012345674.5 is a tie at the 18th digit, taken to even. It needs 58 bits:
    // where long double is double (armhf) there are no such values.
    if (LDBL_MANT_DIG >= 58) {
        rows.push_back({"tie at 18th digit, even", 123456789012345674.5L, 0, "123456789012345674"});
        rows.push_back({"tie at 18th digit, odd", 123456789012345675.5L, 0, "123456789012345676"});
    }
    for (const Row &row : rows) {
        CAPTURE(row.name);
        CHECK(ReferenceFixed(row.value, row.decimals) == row.expected);
        CHECK(FixedPoint(row.value, row.decimals) == row.expected);
    }
}

TEST_CASE("number format: matches the exact reference")
{
    struct Row
    {
        const char *name;
        Family family;
        int minDecimals, maxDecimals;
    };
    const Row rows[] = {
        {"exact binary halves and zeros", Family::BinaryHalves, 0, 4},
        {"decimal halves, long double and double", Family::DecimalHalves, 0, 4},
        {"one ulp around halves", Family::UlpAroundHalves, 0, 4},
        {"readout values 300..2000 K", Family::Readouts, 0, 4},
        {"huge magnitudes", Family::Huge, 0, 4},
        {"tiny magnitudes and denormals", Family::Tiny, 0, 4},
        {"ties at the 18th digit", Family::TiesAt18thDigit, 0, 4},
        {"random bit patterns", Family::RandomBits, 0, 4},
        {"moderate values, 5..30 decimals", Family::ManyDecimals, 5, 30},
    };
    for (const Row &row : rows) {
        CAPTURE(row.name);
        const std::vector<long double> values = Generate(row.family);
        int mismatches = 0;
        std::string first, firstGot, firstExpected;
        for (long double value : values) {
            const Significant sig = RoundTo18Digits(value);
            for (int decimals = row.minDecimals; decimals <= row.maxDecimals; ++decimals) {
                const std::string got = FixedPoint(value, decimals);
                const std::string expected = ReferenceFixed(sig, std::signbit(value), decimals);
                if (got != expected && mismatches++ == 0) {
                    first = Describe(value) + " with " + std::to_string(decimals) + " decimals";
                    firstGot = got;
                    firstExpected = expected;
                }
            }
        }
        if (mismatches != 0) {
            CAPTURE(first);
            CHECK(firstGot == firstExpected);
        }
        CHECK(mismatches == 0);
    }
}

TEST_CASE("number format: readouts")
{
    struct Row
    {
        int T;
        const char *peak;
        const char *emittance;
    };
    // 2900/800 = 3.625 and 2900/928 = 3.125 are exact halves and round up.
    const Row rows[] = {
        {300, "9.67", "459 "},
        {800, "3.63", "23224 "},
        {928, "3.13", "42051 "},
        {1200, "2.42", "117573 "},
        {1500, "1.93", "287044 "},
        {2000, "1.45", "907200 "},
    };
    for (const std::string separator : {".", ","})
        for (const Row &row : rows) {
            CAPTURE(separator);
            CAPTURE(row.T);
            std::string peak = row.peak;
            peak.replace(peak.find('.'), 1, separator);
            CHECK(Format("%1.2f", PeakWavelength(row.T), separator) == peak);
            CHECK(Format("%1.0f ", Emittance(row.T), separator) == row.emittance);
            CHECK(Format("%d K", row.T) == std::to_string(row.T) + " K");
        }
}

// Patterns that fit their argument: literal text, "%%", width as a minimum.
TEST_CASE("number format: patterns")
{
    struct Row
    {
        const char *pattern;
        bool isInt;
        int intValue;
        long double value;
        const char *expected;
    };
    const Row rows[] = {
        {"%d K", true, 1500, 0.0L, "1500 K"},
        {"%d", true, -42, 0.0L, "-42"},
        {"%d", true, 1234567, 0.0L, "1234567"}, // no grouping
        {"%5d", true, 42, 0.0L, "   42"},
        {"%1.2f", false, 0, 123.456L, "123.46"}, // no blanks
        {"%1.0f ", false, 0, 287043.75L, "287044 "},
        {"%8.2f", false, 0, 3.625L, "    3.63"},
        {"%.1f", false, 0, 0.25L, "0.3"},
        {"T = %1.1f %%", false, 0, 2.25L, "T = 2.3 %"},
    };
    for (const Row &row : rows) {
        CAPTURE(row.pattern);
        CHECK((row.isInt ? Format(row.pattern, row.intValue) : Format(row.pattern, row.value, ".")) == row.expected);
    }
}

// The width counts characters, however many bytes a separator takes in UTF-8.
TEST_CASE("number format: width with a separator of more than one byte")
{
    struct Row
    {
        const char *separator;
        const char *expected;
    };
    // The Arabic decimal separator takes two bytes and is one character; one beyond the
    // BMP takes two UTF-16 units, as Qt counts them.
    const Row rows[] = {
        {",", "    3,63"},
        {"\u066b", "    3\u066b63"},
        {"\U0001d16d", "   3\U0001d16d63"},
    };
    for (const Row &row : rows) {
        CAPTURE(row.separator);
        CHECK(Format("%8.2f", 3.625L, row.separator) == row.expected);
    }
}

TEST_CASE("number format: patterns it refuses")
{
    struct Row
    {
        const char *name;
        const char *pattern;
        bool isInt;
    };
    const Row rows[] = {
        {"%d given a long double", "%d K", false},
        {"%1.2f given an int", "%1.2f", true},
        {"two conversions, int", "%d %d", true},
        {"two conversions, long double", "%1.2f %1.0f", false},
        {"no conversion, int", "K", true},
        {"no conversion, long double", "W/m", false},
        {"only an escaped percent", "100%%", false},
        {"empty", "", true},
        {"dangling percent", "5 %", true},
        {"no type after precision", "%1.2", false},
        {"unknown type", "%s", true},
    };
    for (const Row &row : rows) {
        CAPTURE(row.name);
        std::string message;
        std::string result;
        try {
            result = row.isInt ? Format(row.pattern, 7) : Format(row.pattern, 7.5L, ".");
        } catch (const FormatError &e) {
            message = e.what();
        }
        CAPTURE(result);
        REQUIRE_FALSE(message.empty());
        // The message names the pattern, so the error display tells what went wrong.
        CAPTURE(message);
        CHECK(message.find("'" + std::string(row.pattern) + "'") != std::string::npos);
    }
}

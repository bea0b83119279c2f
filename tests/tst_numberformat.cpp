// SPDX-License-Identifier: MIT
// The number formatter: its rounding against an exact reference (ExactDecimal.h), the
// readouts a user sees, the decimal separator taken from the environment, and patterns it
// refuses.
#include "ExactDecimal.h"
#include "Exception.h"
#include "NumberFormat.h"
#include "Radiation.h"

#include <QProcess>
#include <QtTest>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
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

// ---------------------------------------------------------------------------------------

const char ChildVariable[] = "TST_NUMBERFORMAT_PRINT";

bool LocaleInstalled(const QString &name)
{
    const locale_t l = newlocale(LC_ALL_MASK, name.toLocal8Bit().constData(), locale_t(nullptr));
    if (l == locale_t(nullptr))
        return false;
    freelocale(l);
    return true;
}

} // namespace

class TestNumberFormat : public QObject
{
    Q_OBJECT

public:
    TestNumberFormat()
    {
        // Run as a child by locale(): print under the environment given, then leave before
        // any test runs, as the separator is read once per process.
        if (qEnvironmentVariableIsSet(ChildVariable)) {
            const QString text = Format(QStringLiteral("%1.2f"), 3.625L) + QLatin1Char('\n')
                + Format(QStringLiteral("%1.0f"), 1234567.0L) + QLatin1Char('\n');
            std::fputs(text.toUtf8().constData(), stdout);
            std::fflush(stdout);
            std::exit(0);
        }
    }

private slots:
    void reference_data();
    void reference();
    void matchesReference_data();
    void matchesReference();
    void readouts_data();
    void readouts();
    void patterns_data();
    void patterns();
    void locale_data();
    void locale();
    void badPatterns_data();
    void badPatterns();
};

// Known answers, for the reference and the formatter alike.
void TestNumberFormat::reference_data()
{
    QTest::addColumn<long double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");

    QTest::newRow("3.625 half up") << 3.625L << 2 << "3.63";
    QTest::newRow("3.125 half up") << 3.125L << 2 << "3.13";
    QTest::newRow("-3.625 away from zero") << -3.625L << 2 << "-3.63";
    QTest::newRow("0.5 to 1") << 0.5L << 0 << "1";
    QTest::newRow("2.5 to 3") << 2.5L << 0 << "3";
    QTest::newRow("-0.5 to -1") << -0.5L << 0 << "-1";
    QTest::newRow("0.49999 to 0") << 0.49999L << 0 << "0";
    // Nearest long double to 2.675: with 64 bits or more its 18 digits are 2.675000...;
    // where long double is double (armhf) it is the double of the next row.
    QTest::newRow("2.675 long double") << 2.675L << 2 << (LDBL_MANT_DIG >= 64 ? "2.68" : "2.67");
    // The double is 2.67499999999999982...: its 18 digits stay below the half.
    QTest::newRow("2.675 double") << static_cast<long double>(2.675) << 2 << "2.67";
    QTest::newRow("0.0049 to 0.00") << 0.0049L << 2 << "0.00";
    QTest::newRow("0.005 to 0.01") << 0.005L << 2 << "0.01";
    QTest::newRow("-0.004 no sign") << -0.004L << 2 << "0.00";
    QTest::newRow("zero") << 0.0L << 3 << "0.000";
    QTest::newRow("negative zero") << -0.0L << 1 << "0.0";
    // Where long double is double, 9.995 is 9.99499999999999922 to 18 digits: no carry.
    QTest::newRow("9.995 carries") << 9.995L << 2 << (LDBL_MANT_DIG >= 64 ? "10.00" : "9.99");
    QTest::newRow("999.5 carries") << 999.5L << 0 << "1000";
    QTest::newRow("no grouping") << 1234567.25L << 1 << "1234567.3";
    QTest::newRow("1e20 past 18 digits") << 1e20L << 1 << "100000000000000000000.0";
    // 2^64 + 2^12 = 18446744073709555712: 18 digits 184467440737095557, then zeros.
    QTest::newRow("20 digits") << std::ldexp(1.0L, 64) + 4096.0L << 0 << "18446744073709555700";
    // 123456789012345674.5 is a tie at the 18th digit, taken to even. It needs 58 bits:
    // where long double is double (armhf) there are no such values.
    if (LDBL_MANT_DIG >= 58) {
        QTest::newRow("tie at 18th digit, even") << 123456789012345674.5L << 0 << "123456789012345674";
        QTest::newRow("tie at 18th digit, odd") << 123456789012345675.5L << 0 << "123456789012345676";
    }
    // 2^-27 = 7.450580596923828125e-9: a tie at the 18th digit, kept even.
    QTest::newRow("2^-27") << std::ldexp(1.0L, -27) << 25 << "0.0000000074505805969238281";
    QTest::newRow("smallest denormal") << LDBL_TRUE_MIN << 4 << "0.0000";
    QTest::newRow("2900/928") << PeakWavelength(928) << 2 << "3.13";
}

void TestNumberFormat::reference()
{
    QFETCH(long double, value);
    QFETCH(int, decimals);
    QFETCH(QString, expected);

    QCOMPARE(QString::fromStdString(ReferenceFixed(value, decimals)), expected);
    QCOMPARE(QString::fromStdString(FixedPoint(value, decimals)), expected);
}

void TestNumberFormat::matchesReference_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("minDecimals");
    QTest::addColumn<int>("maxDecimals");

    QTest::newRow("exact binary halves and zeros") << int(Family::BinaryHalves) << 0 << 4;
    QTest::newRow("decimal halves, long double and double") << int(Family::DecimalHalves) << 0 << 4;
    QTest::newRow("one ulp around halves") << int(Family::UlpAroundHalves) << 0 << 4;
    QTest::newRow("readout values 300..2000 K") << int(Family::Readouts) << 0 << 4;
    QTest::newRow("huge magnitudes") << int(Family::Huge) << 0 << 4;
    QTest::newRow("tiny magnitudes and denormals") << int(Family::Tiny) << 0 << 4;
    QTest::newRow("ties at the 18th digit") << int(Family::TiesAt18thDigit) << 0 << 4;
    QTest::newRow("random bit patterns") << int(Family::RandomBits) << 0 << 4;
    QTest::newRow("moderate values, 5..30 decimals") << int(Family::ManyDecimals) << 5 << 30;
}

void TestNumberFormat::matchesReference()
{
    QFETCH(int, family);
    QFETCH(int, minDecimals);
    QFETCH(int, maxDecimals);

    const std::vector<long double> values = Generate(static_cast<Family>(family));
    int mismatches = 0;
    long double firstValue = 0;
    int firstDecimals = 0;
    std::string firstGot, firstExpected;
    for (long double value : values) {
        const Significant sig = RoundTo18Digits(value);
        for (int decimals = minDecimals; decimals <= maxDecimals; ++decimals) {
            const std::string got = FixedPoint(value, decimals);
            const std::string expected = ReferenceFixed(sig, std::signbit(value), decimals);
            if (got != expected && mismatches++ == 0) {
                firstValue = value;
                firstDecimals = decimals;
                firstGot = got;
                firstExpected = expected;
            }
        }
    }
    if (mismatches != 0) {
        qWarning().noquote() << QStringLiteral("%1 of %2 values x decimals differ; first: %3 with %4 decimals")
                                    .arg(mismatches)
                                    .arg(values.size() * std::size_t(maxDecimals - minDecimals + 1))
                                    .arg(Describe(firstValue))
                                    .arg(firstDecimals);
        QCOMPARE(QString::fromStdString(firstGot), QString::fromStdString(firstExpected));
    }
    QCOMPARE(mismatches, 0);
}

void TestNumberFormat::readouts_data()
{
    QTest::addColumn<int>("T");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("peak");
    QTest::addColumn<QString>("emittance");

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
    for (const QString &separator : {QStringLiteral("."), QStringLiteral(",")})
        for (const Row &row : rows) {
            QString peak = QString::fromLatin1(row.peak);
            peak.replace(QLatin1Char('.'), separator);
            QTest::addRow("%d K, '%s'", row.T, qPrintable(separator))
                << row.T << separator << peak << QString::fromLatin1(row.emittance);
        }
}

void TestNumberFormat::readouts()
{
    QFETCH(int, T);
    QFETCH(QString, separator);
    QFETCH(QString, peak);
    QFETCH(QString, emittance);

    QCOMPARE(Format(QStringLiteral("%1.2f"), PeakWavelength(T), separator), peak);
    QCOMPARE(Format(QStringLiteral("%1.0f "), Emittance(T), separator), emittance);
    QCOMPARE(Format(QStringLiteral("%d K"), T), QStringLiteral("%1 K").arg(T));
}

// Patterns that fit their argument: literal text, "%%", width as a minimum.
void TestNumberFormat::patterns_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("isInt");
    QTest::addColumn<int>("intValue");
    QTest::addColumn<long double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("%d K") << "%d K" << true << 1500 << 0.0L << "1500 K";
    QTest::newRow("%d negative") << "%d" << true << -42 << 0.0L << "-42";
    QTest::newRow("%d no grouping") << "%d" << true << 1234567 << 0.0L << "1234567";
    QTest::newRow("%5d pads") << "%5d" << true << 42 << 0.0L << "   42";
    QTest::newRow("%1.2f no blanks") << "%1.2f" << false << 0 << 123.456L << "123.46";
    QTest::newRow("%1.0f with space") << "%1.0f " << false << 0 << 287043.75L << "287044 ";
    QTest::newRow("%8.2f pads") << "%8.2f" << false << 0 << 3.625L << "    3.63";
    QTest::newRow("%.1f") << "%.1f" << false << 0 << 0.25L << "0.3";
    QTest::newRow("prefix and %%") << "T = %1.1f %%" << false << 0 << 2.25L << "T = 2.3 %";
}

void TestNumberFormat::patterns()
{
    QFETCH(QString, pattern);
    QFETCH(bool, isInt);
    QFETCH(int, intValue);
    QFETCH(long double, value);
    QFETCH(QString, expected);

    QCOMPARE(isInt ? Format(pattern, intValue) : Format(pattern, value, QStringLiteral(".")), expected);
}

// The separator is read once per process, so each environment runs in a child process.
void TestNumberFormat::locale_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("effectiveLocale");
    QTest::addColumn<QString>("expected");

    const QString point = QStringLiteral("3.63");
    const QString comma = QStringLiteral("3,63");
    QTest::newRow("nothing set") << QStringList{} << "C" << point;
    QTest::newRow("LC_ALL=C") << QStringList{"LC_ALL=C"} << "C" << point;
    QTest::newRow("LANG=C.UTF-8") << QStringList{"LANG=C.UTF-8"} << "C.UTF-8" << point;
    QTest::newRow("LANG=cs_CZ") << QStringList{"LANG=cs_CZ.UTF-8"} << "cs_CZ.UTF-8" << comma;
    QTest::newRow("LANG=de_DE") << QStringList{"LANG=de_DE.UTF-8"} << "de_DE.UTF-8" << comma;
    QTest::newRow("LANG=fr_FR") << QStringList{"LANG=fr_FR.UTF-8"} << "fr_FR.UTF-8" << comma;
    QTest::newRow("LC_ALL=cs_CZ") << QStringList{"LC_ALL=cs_CZ.UTF-8"} << "cs_CZ.UTF-8" << comma;
    QTest::newRow("LC_NUMERIC=fr_FR over LANG=C")
        << QStringList{"LC_NUMERIC=fr_FR.UTF-8", "LANG=C"} << "fr_FR.UTF-8" << comma;
    QTest::newRow("LC_ALL=C over LANG=cs_CZ") << QStringList{"LC_ALL=C", "LANG=cs_CZ.UTF-8"} << "C" << point;
    QTest::newRow("LC_ALL=de_DE over LANG=C") << QStringList{"LC_ALL=de_DE.UTF-8", "LANG=C"} << "de_DE.UTF-8" << comma;
    QTest::newRow("LC_ALL=C over LC_NUMERIC=cs_CZ")
        << QStringList{"LC_ALL=C", "LC_NUMERIC=cs_CZ.UTF-8"} << "C" << point;
    QTest::newRow("empty LC_ALL ignored") << QStringList{"LC_ALL=", "LANG=cs_CZ.UTF-8"} << "cs_CZ.UTF-8" << comma;
    QTest::newRow("LANGUAGE does not count") << QStringList{"LANGUAGE=cs", "LANG=C"} << "C" << point;
    QTest::newRow("locale not installed") << QStringList{"LANG=xx_YY.UTF-8"} << "C" << point;
}

void TestNumberFormat::locale()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, effectiveLocale);
    QFETCH(QString, expected);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString &key : env.keys())
        if (key.startsWith(QLatin1String("LC_")) || key == QLatin1String("LANG") || key == QLatin1String("LANGUAGE"))
            env.remove(key);
    for (const QString &assignment : environment)
        env.insert(assignment.section(QLatin1Char('='), 0, 0), assignment.section(QLatin1Char('='), 1));
    env.insert(QString::fromLatin1(ChildVariable), QStringLiteral("1"));

    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), QStringList{});
    if (!child.waitForStarted() && qEnvironmentVariableIsSet("BB_EMULATOR"))
        QSKIP("qemu-user cannot start a child process here (the native build runs these cases)");
    QVERIFY2(child.waitForFinished(120000), qPrintable(child.errorString()));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);

    const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 3);
    if (lines[0] != expected && !LocaleInstalled(effectiveLocale))
        QSKIP(qPrintable(
            QStringLiteral("locale %1 is not installed here (scripts/setup.sh test makes it)").arg(effectiveLocale)));
    QCOMPARE(lines[0], expected);
    QCOMPARE(lines[1], QStringLiteral("1234567")); // never a thousands separator
}

void TestNumberFormat::badPatterns_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("isInt");

    QTest::newRow("%d given a long double") << "%d K" << false;
    QTest::newRow("%1.2f given an int") << "%1.2f" << true;
    QTest::newRow("two conversions, int") << "%d %d" << true;
    QTest::newRow("two conversions, long double") << "%1.2f %1.0f" << false;
    QTest::newRow("no conversion, int") << "K" << true;
    QTest::newRow("no conversion, long double") << "W/m" << false;
    QTest::newRow("only an escaped percent") << "100%%" << false;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("dangling percent") << "5 %" << true;
    QTest::newRow("no type after precision") << "%1.2" << false;
    QTest::newRow("unknown type") << "%s" << true;
}

void TestNumberFormat::badPatterns()
{
    QFETCH(QString, pattern);
    QFETCH(bool, isInt);

    QString message;
    QString result;
    try {
        result = isInt ? Format(pattern, 7) : Format(pattern, 7.5L, QStringLiteral("."));
    } catch (const Exception &e) {
        message = e.Message();
    }
    QVERIFY2(!message.isEmpty(), qPrintable(QStringLiteral("no Exception, gave '%1'").arg(result)));
    // The message names the pattern, so the error display tells what went wrong.
    QVERIFY2(message.contains(QLatin1Char('\'') + pattern + QLatin1Char('\'')), qPrintable(message));
}

QTEST_GUILESS_MAIN(TestNumberFormat)
#include "tst_numberformat.moc"

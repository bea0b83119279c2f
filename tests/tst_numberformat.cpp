// SPDX-License-Identifier: MIT
// Number formatting at Qt's edge: the decimal separator taken from the environment, and
// QStrings and the program's Exception around the toolkit-free formatter (whose own
// tests are tests/core/tst_numberformat.cpp).
#include "Exception.h"
#include "QtNumberFormat.h"

#include <QProcess>
#include <QtTest>

#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace {

// Checks Format() called with QStrings: patterns with text beyond ASCII, the separator picked up
// from the environment, and the Exception raised by a pattern that does not fit. The texts and
// bad-pattern tests call Format() in this process. The locale test instead starts this same
// executable again with a changed environment, and the constructor of the test class, seeing the
// variable named here, prints two numbers and exits. The parent then compares the printed lines,
// so what the constructor prints and what locale() reads must change together.
const char ChildVariable[] = "TST_NUMBERFORMAT_PRINT";

// newlocale() with LC_ALL_MASK gives a null handle unless the system can load the named locale for
// the categories asked for. The calling process keeps its own locale, since the handle is never
// put to use, only freed.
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
            // No separator is passed, so Format() has to find it from the environment. The first
            // line shows the separator, the second whether thousands get grouped; each ends in a
            // newline, which locale() counts on when it splits the output.
            const QString text = Format(QStringLiteral("%1.2f"), 3.625L) + QLatin1Char('\n')
                + Format(QStringLiteral("%1.0f"), 1234567.0L) + QLatin1Char('\n');
            std::fputs(text.toUtf8().constData(), stdout);
            std::fflush(stdout);
            std::exit(0);
        }
    }

private slots:
    void texts_data();
    void texts();
    void locale_data();
    void locale();
    void badPatterns_data();
    void badPatterns();
};

// Texts beyond ASCII pass through whole, both ways.
void TestNumberFormat::texts_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("isInt");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("expected");

    QTest::newRow("%d K") << "%d K" << true << ""
                          << "1500 K";
    // 3.625 is exact in binary and so a true tie at two decimals: the expected 3,63 rounds it away
    // from zero, where printf's ties-to-even would give 3,62.
    QTest::newRow("unit after, comma") << QStringLiteral("%1.2f \u03bcm") << false << ","
                                       << QStringLiteral("3,63 \u03bcm");
    QTest::newRow("Czech before, %%") << QStringLiteral("Teplota \u010d. %d %%") << true << ""
                                      << QStringLiteral("Teplota \u010d. 1500 %");
    // Width counts characters, not UTF-8 bytes: the number has four characters, so four spaces
    // fill it to 8, although U+066B alone takes two bytes.
    QTest::newRow("Arabic separator, padded")
        << "%8.2f" << false << QStringLiteral("\u066b") << QStringLiteral("    3\u066b63");
}

void TestNumberFormat::texts()
{
    QFETCH(QString, pattern);
    QFETCH(bool, isInt);
    QFETCH(QString, separator);
    QFETCH(QString, expected);

    // The int rows leave the separator column unused. The others pass it explicitly, so the
    // environment this test runs in has no say in the result.
    QCOMPARE(isInt ? Format(pattern, 1500) : Format(pattern, 3.625L, separator), expected);
}

// The separator is read once per process, so each environment runs in a child process.
void TestNumberFormat::locale_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("effectiveLocale"); // empty: the answer needs no locale of the system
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
    QTest::newRow("LC_ALL=fr_FR") << QStringList{"LC_ALL=fr_FR.UTF-8"} << "fr_FR.UTF-8" << comma;
    QTest::newRow("LC_NUMERIC=fr_FR over LANG=C")
        << QStringList{"LC_NUMERIC=fr_FR.UTF-8", "LANG=C"} << "fr_FR.UTF-8" << comma;
    QTest::newRow("LC_NUMERIC=de_DE over LANG=C")
        << QStringList{"LC_NUMERIC=de_DE.UTF-8", "LANG=C"} << "de_DE.UTF-8" << comma;
    QTest::newRow("LC_ALL=C over LANG=cs_CZ") << QStringList{"LC_ALL=C", "LANG=cs_CZ.UTF-8"} << "C" << point;
    QTest::newRow("LC_ALL=de_DE over LANG=C") << QStringList{"LC_ALL=de_DE.UTF-8", "LANG=C"} << "de_DE.UTF-8" << comma;
    QTest::newRow("LC_ALL=C over LC_NUMERIC=cs_CZ")
        << QStringList{"LC_ALL=C", "LC_NUMERIC=cs_CZ.UTF-8"} << "C" << point;
    // A variable that is set but empty counts as unset, so the choice falls through to LANG and
    // the comma is expected.
    QTest::newRow("empty LC_ALL ignored") << QStringList{"LC_ALL=", "LANG=cs_CZ.UTF-8"} << "cs_CZ.UTF-8" << comma;
    QTest::newRow("LANGUAGE does not count") << QStringList{"LANGUAGE=cs", "LANG=C"} << "C" << point;
    // The effective locale is C here, the fallback for a name the system cannot load. As C can be
    // loaded, a wrong separator in this row fails instead of being skipped.
    QTest::newRow("locale not installed") << QStringList{"LANG=xx_YY.UTF-8"} << "C" << point;
    // One that scripts/setup.sh does not make: Qt knows its separator without the system's data.
    QTest::newRow("LANG=pl_PL, not made here") << QStringList{"LANG=pl_PL.UTF-8"} << "" << comma;
}

// Builds the child's environment from this process's own, less its locale settings, so that only
// the row's assignments decide the separator.
void TestNumberFormat::locale()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, effectiveLocale);
    QFETCH(QString, expected);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // keys() returns a separate list, so removing entries from env does not disturb the loop.
    for (const QString &key : env.keys())
        if (key.startsWith(QLatin1String("LC_")) || key == QLatin1String("LANG") || key == QLatin1String("LANGUAGE"))
            env.remove(key);
    for (const QString &assignment : environment)
        env.insert(assignment.section(QLatin1Char('='), 0, 0), assignment.section(QLatin1Char('='), 1));
    // Goes into the child's environment alone. Set in the parent too, it would end the parent in
    // the constructor before a single test ran.
    env.insert(QString::fromLatin1(ChildVariable), QStringLiteral("1"));

    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), QStringList{});
    // Skips only under the emulator; elsewhere a child that did not start fails at the next check,
    // with the process's error text.
    if (!child.waitForStarted() && qEnvironmentVariableIsSet("BB_EMULATOR"))
        QSKIP("qemu-user cannot start a child process here (the native build runs these cases)");
    QVERIFY2(child.waitForFinished(120000), qPrintable(child.errorString()));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);

    const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'));
    // Two lines, each with its newline, split into three parts, the last one empty. Any extra line
    // of output from the child would break this count.
    QCOMPARE(lines.size(), 3);
    // The skip needs a wrong answer as well as a missing locale, so a right separator passes even
    // where the locale is not installed. An empty effectiveLocale rules the skip out.
    if (lines[0] != expected && !effectiveLocale.isEmpty() && !LocaleInstalled(effectiveLocale))
        QSKIP(qPrintable(
            QStringLiteral("locale %1 is not installed here (scripts/setup.sh test makes it)").arg(effectiveLocale)));
    QCOMPARE(lines[0], expected);
    QCOMPARE(lines[1], QStringLiteral("1234567")); // never a thousands separator
}

// A pattern that does not fit raises the program's own Exception, which the error display
// shows with its message; the message names the pattern.
void TestNumberFormat::badPatterns_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("isInt");

    QTest::newRow("%d given a long double") << "%d K" << false;
    QTest::newRow("%1.2f given an int") << "%1.2f" << true;
    QTest::newRow("unknown type, Czech text") << QStringLiteral("%s \u010d.") << true;
}

void TestNumberFormat::badPatterns()
{
    QFETCH(QString, pattern);
    QFETCH(bool, isInt);

    QString message;
    QString result;
    try {
        // The bool picks the overload, and with it the argument type the pattern is checked
        // against.
        result = isInt ? Format(pattern, 7) : Format(pattern, 7.5L, QStringLiteral("."));
    } catch (const Exception &e) {
        message = QString::fromStdString(e.Message());
    }
    // Checked first, so that a pattern wrongly accepted is reported with the text it produced.
    QVERIFY2(!message.isEmpty(), qPrintable(QStringLiteral("no Exception, gave '%1'").arg(result)));
    // The pattern "%1.2f" itself holds a %1, but a single arg() call does not scan the text it has
    // just inserted.
    QCOMPARE(message, QStringLiteral("Formát '%1' je neplatný nebo neodpovídá argumentu").arg(pattern));
}

// Creates a QCoreApplication before the test object, in the child as well, and needs no display.
QTEST_GUILESS_MAIN(TestNumberFormat)
#include "tst_numberformat.moc"

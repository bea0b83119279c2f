// SPDX-License-Identifier: MIT
// The heading picture's decoder, with good, corrupt and truncated data.
#include "Exception.h"
#include "JpegPicture.h"
#include "Main.h"
#include "QtColors.h"

#include <QFile>
#include <QTest>

class JpegTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void headingDecodes();
    void brokenData_data();
    void brokenData();

private:
    // Read once by initTestCase(), which Qt Test runs before any data function; brokenData_data()
    // cuts and damages copies of it.
    QByteArray heading;
};

void JpegTest::initTestCase()
{
    QFile file(QStringLiteral(":/heading.jpg"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    heading = file.readAll();
    // The broken variants depend on a reasonable length: one keeps just 100 bytes and another
    // starts its damage at byte 200.
    QVERIFY(heading.size() > 1000);
}

void JpegTest::headingDecodes()
{
    const QImage image = DecodeJpeg(heading, QStringLiteral("heading.jpg"));
    QCOMPARE(image.size(), QSize(238, 27));
    // The window's colour behind the letters survives compression closely.
    const QColor background = image.pixelColor(0, 0);
    const QColor window = ToQColor(MainWindowColor);
    // JPEG is lossy, so the channels are compared within 3 steps instead of exactly.
    QVERIFY2(qAbs(background.red() - window.red()) <= 3 && qAbs(background.blue() - window.blue()) <= 3,
        qPrintable(background.name()));
}

void JpegTest::brokenData_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("message");
    QByteArray corrupt = heading;
    // Every seventh byte from 200 on is overwritten. The start and the last two bytes, where a
    // JPEG has its end marker, stay intact, so the damage lies between them.
    for (int i = 200; i < corrupt.size() - 2; i += 7)
        corrupt[i] = char(0xff);
    QByteArray badMarker = heading;
    badMarker[3] = char(0x00); // the first segment's marker
    const QString notJpeg = QStringLiteral("není čitelný JPEG");
    QTest::newRow("empty") << QByteArray() << QStringLiteral("je prázdný");
    QTest::newRow("not a JPEG") << QByteArray("GIF89a, not what you think") << notJpeg;
    QTest::newRow("truncated header") << heading.left(100) << notJpeg;
    // Half the file keeps its beginning but loses the end marker, so the decoder runs out of data.
    QTest::newRow("truncated scan") << heading.left(heading.size() / 2) << notJpeg;
    QTest::newRow("corrupt scan") << corrupt << notJpeg;
    QTest::newRow("bad marker") << badMarker << notJpeg;
}

void JpegTest::brokenData()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, message);
    try {
        DecodeJpeg(data, QStringLiteral("heading.jpg"));
        // Reached only if DecodeJpeg() returns normally, which fails the row.
        QFAIL("a broken picture decoded");
    } catch (const Exception &error) {
        const QString raised = QString::fromStdString(error.Message());
        QVERIFY2(raised.contains(message), qPrintable(raised));
        // The error must also carry the name passed to DecodeJpeg(), so that a user can tell which
        // picture is bad.
        QVERIFY2(raised.contains(QLatin1String("heading.jpg")), qPrintable(raised));
    }
    // Still here: libjpeg's own handler would have ended the process. And the next
    // picture decodes as if nothing had happened.
    QCOMPARE(DecodeJpeg(heading, QStringLiteral("heading.jpg")).size(), QSize(238, 27));
}

QTEST_GUILESS_MAIN(JpegTest)
#include "tst_jpeg.moc"

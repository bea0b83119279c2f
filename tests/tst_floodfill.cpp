// SPDX-License-Identifier: MIT
// Flood fill on small pictures drawn as text: '.' white, '#' black, 'o' the fill.
#include "FloodFill.h"

#include <QTest>

namespace {

// qRgb() sets the alpha byte to 255, so a pixel has to be opaque before it can equal one of these.
const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);
const QRgb Fill = qRgb(91, 153, 247);

// The first row sets the width, so the list must not be empty and no later row may be longer. A
// shorter row would leave pixels unset, and a character other than '#' or 'o' becomes white.
QImage FromText(const QStringList &rows)
{
    QImage image(rows.first().size(), rows.size(), QImage::Format_RGB32);
    for (int y = 0; y < rows.size(); ++y)
        for (int x = 0; x < rows[y].size(); ++x)
            image.setPixel(x, y, rows[y][x] == '#' ? Black : rows[y][x] == 'o' ? Fill : White);
    return image;
}

// The reverse of FromText(), so that a failed comparison prints as a drawing. A colour outside the
// three becomes '?', which matches no expected picture.
QStringList ToText(const QImage &image)
{
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QString row;
        for (int x = 0; x < image.width(); ++x) {
            // With alpha forced to 255, red, green and blue alone decide the letter.
            const QRgb p = image.pixel(x, y) | 0xff000000u;
            row += p == Black ? '#' : p == Fill ? 'o' : p == White ? '.' : '?';
        }
        rows << row;
    }
    return rows;
}

} // namespace

class FloodFillTest : public QObject
{
    Q_OBJECT

private slots:
    void shapes_data();
    void shapes();
    void fillWithTheSameColourEnds();
    void largeAreaNeedsNoDeepStack();
};

void FloodFillTest::shapes_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QPoint>("seed");
    // The mode travels as an int and shapes() casts it back, so the table needs no meta-type for
    // FillMode.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QRect>("touched");

    const int surface = int(FillMode::Surface);
    const int border = int(FillMode::Border);
    QTest::newRow("closed box: inside only")
        << QStringList{"......", ".####.", ".#..#.", ".#..#.", ".####.", "......"} << QPoint(2, 2) << surface
        << QStringList{"......", ".####.", ".#oo#.", ".#oo#.", ".####.", "......"} << QRect(2, 2, 2, 2);
    // The gap is at (4, 3). The touched rectangle bounds the filled pixels, so here it spans the
    // raster although the walls stay black.
    QTest::newRow("leaking box: a gap lets it out")
        << QStringList{"......", ".####.", ".#..#.", ".#....", ".####.", "......"} << QPoint(2, 2) << surface
        << QStringList{"oooooo", "o####o", "o#oo#o", "o#oooo", "o####o", "oooooo"} << QRect(0, 0, 6, 6);
    // All four direct neighbours of (1, 1) are black, while (0, 0) and (2, 2) are white and meet
    // it only at a corner.
    QTest::newRow("diagonal gap does not leak (4-connected)")
        << QStringList{".#...", "#.#..", ".#...", "....."} << QPoint(1, 1) << surface
        << QStringList{".#...", "#o#..", ".#...", "....."} << QRect(1, 1, 1, 1);
    QTest::newRow("area touching the border")
        << QStringList{"..#...", "..#...", "###...", "......"} << QPoint(0, 0) << surface
        << QStringList{"oo#...", "oo#...", "###...", "......"} << QRect(0, 0, 2, 2);
    // The seed is the last valid pixel, so the fill has to spread left and up from it.
    QTest::newRow("whole raster") << QStringList{"....", "....", "...."} << QPoint(3, 2) << surface
                                  << QStringList{"oooo", "oooo", "oooo"} << QRect(0, 0, 4, 3);
    QTest::newRow("concave area reached around corners")
        << QStringList{".....", ".###.", ".#.#.", ".#.#.", "....."} << QPoint(2, 2) << surface
        << QStringList{"ooooo", "o###o", "o#o#o", "o#o#o", "ooooo"} << QRect(0, 0, 5, 5);
    QTest::newRow("seed on another colour: nothing")
        << QStringList{"...", ".#.", "..."} << QPoint(1, 1) << surface << QStringList{"...", ".#.", "..."} << QRect();
    // With three columns x runs from 0 to 2, so 3 is the first value outside.
    QTest::newRow("seed outside: nothing")
        << QStringList{"...", "..."} << QPoint(3, 0) << surface << QStringList{"...", "..."} << QRect();
    // The seed already has the fill colour. The picture stays the same, yet that pixel is reported
    // as touched.
    QTest::newRow("border mode fills up to the border colour")
        << QStringList{".....", ".###.", ".#o#.", ".###.", "....."} << QPoint(2, 2) << border
        << QStringList{".....", ".###.", ".#o#.", ".###.", "....."} << QRect(2, 2, 1, 1);
    // White and fill-coloured pixels alternate like a chessboard, so a fill that stopped at its
    // own colour would never leave (1, 1).
    QTest::newRow("border mode crosses other colours")
        << QStringList{"#####", "#.o.#", "#o.o#", "#####"} << QPoint(1, 1) << border
        << QStringList{"#####", "#ooo#", "#ooo#", "#####"} << QRect(1, 1, 3, 2);
}

void FloodFillTest::shapes()
{
    QFETCH(QStringList, before);
    QFETCH(QPoint, seed);
    QFETCH(int, mode);
    QFETCH(QStringList, after);
    QFETCH(QRect, touched);
    QImage image = FromText(before);
    // The target has two meanings: in Surface mode it is the colour to replace, in Border mode the
    // colour that stops the fill.
    const QRgb target = mode == int(FillMode::Surface) ? White : Black;
    const QRect result = FloodFill(image, seed, target, FillMode(mode), Fill);
    QCOMPARE(ToText(image), after);
    QCOMPARE(result, touched);
}

void FloodFillTest::fillWithTheSameColourEnds()
{
    // Filling white with white, as a fresh raster is prepared, changes nothing and returns.
    QImage image(700, 497, QImage::Format_RGB32);
    image.fill(White);
    const QImage before = image;
    const QRect touched = FloodFill(image, QPoint(1, 1), White, FillMode::Surface, White);
    QCOMPARE(image, before);
    // Pixels count as touched even when their value stays the same.
    QCOMPARE(touched, QRect(0, 0, 700, 497));
}

void FloodFillTest::largeAreaNeedsNoDeepStack()
{
    // A serpentine corridor, one pixel wide, is the worst case for a recursive fill.
    const int size = 1001;
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(White);
    for (int y = 1; y < size; y += 2) {
        for (int x = 0; x < size; ++x)
            image.setPixel(x, y, Black);
        // Row 1 opens at x = 1000, row 3 at x = 0, and so on in turn. This joins 501 open rows
        // into a single path of 502001 pixels.
        image.setPixel((y / 2) % 2 ? 0 : size - 1, y, White); // the turn
    }
    FloodFill(image, QPoint(0, 0), White, FillMode::Surface, Fill);
    // Row 1000 is entered at x = 0, so this corner is the far end of the path and is reached only
    // after all the rest.
    QCOMPARE(image.pixel(size - 1, size - 1) | 0xff000000u, Fill);
    QCOMPARE(image.pixel(size / 2, size / 2) | 0xff000000u, (size / 2) % 2 ? Black : Fill);
}

QTEST_GUILESS_MAIN(FloodFillTest)
#include "tst_floodfill.moc"

// SPDX-License-Identifier: MIT
// The desktop's scale in whole device pixels: taken from wherever the session sets it,
// rounded to the nearest whole number with halves down, then lowered until the window
// fits the screen's work area; below 1 where even 1 does not fit.
#include "DesktopDpi.h"
#include "DesktopScale.h"
#include "StoredMainWindow.h"

#include <QTest>
#include <QtEndian>

namespace {

// The main window's size, whose fit the scales are worked out for.
QSize MainWindowSize()
{
    // Taken from the stored layout, not repeated here. The expected values in the rows below fit a
    // window of 800 by 600.
    return QSize(StoredWindow().Width, StoredWindow().Height);
}

} // namespace

// Follows the scale from its sources to the window. XSettingsDpi() and XResourcesDpi() read the
// dots per inch out of raw bytes, and DesktopScale() joins such a value with Qt's variables into
// one factor. WholeScale() rounds a factor, FittingScale() also lowers it to what the work area
// holds, ShrinkingScale() gives the factor below 1 for small screens, and WindowScale() is checked
// for the combined result. The functions get their input as arguments, so the tests need neither a
// display nor a changed environment.
class DesktopScaleTest : public QObject
{
    Q_OBJECT

private slots:
    void wholeScale_data();
    void wholeScale();
    void fittingScale_data();
    void fittingScale();
    void shrinkingScale_data();
    void shrinkingScale();
    void windowScale_data();
    void windowScale();
    void desktopScale_data();
    void desktopScale();
    void xsettingsDpi_data();
    void xsettingsDpi();
    void xresourcesDpi_data();
    void xresourcesDpi();
};

void DesktopScaleTest::wholeScale_data()
{
    QTest::addColumn<double>("desktop");
    QTest::addColumn<int>("whole");
    QTest::newRow("1") << 1.0 << 1;
    // 96 dpi is scale 1, so 120 / 96 = 1.25.
    QTest::newRow("1.25 (Xft.dpi 120)") << 1.25 << 1;
    // Exactly half goes down, unlike qRound(), which would give 2 here. The next row shows that
    // the smallest excess over half goes up.
    QTest::newRow("1.5 (Xft.dpi 144) rounds down") << 1.5 << 1;
    QTest::newRow("just above 1.5 rounds up") << 1.51 << 2;
    QTest::newRow("1.625 (Xft.dpi 156)") << 1.625 << 2;
    QTest::newRow("1.7 rounds up") << 1.7 << 2;
    QTest::newRow("1.75 (Xft.dpi 168)") << 1.75 << 2;
    QTest::newRow("2") << 2.0 << 2;
    QTest::newRow("2.5 rounds down") << 2.5 << 2;
    QTest::newRow("2.625 rounds up") << 2.625 << 3;
    QTest::newRow("3") << 3.0 << 3;
    // Rounding 0.5 with halves down would give 0, a window of no size; 1 is the lower limit.
    QTest::newRow("below 1 is 1") << 0.5 << 1;
}

void DesktopScaleTest::wholeScale()
{
    QFETCH(double, desktop);
    QFETCH(int, whole);
    QCOMPARE(WholeScale(desktop), whole);
}

void DesktopScaleTest::fittingScale_data()
{
    QTest::addColumn<double>("desktop");
    QTest::addColumn<QSize>("workArea");
    QTest::addColumn<double>("scale");
    QTest::newRow("2x on 3840x2160") << 2.0 << QSize(3840, 2160) << 2.0;
    QTest::newRow("3x on 3840x2160") << 3.0 << QSize(3840, 2160) << 3.0;
    // The fit includes the edge: 1600 by 1200 holds the doubled window with no pixel to spare.
    QTest::newRow("2x exactly twice the window") << 2.0 << MainWindowSize() * 2 << 2.0;
    // Twice the window is 1600 by 1200. The width fits into 1920, but 1200 rows do not fit into
    // 1080, so the scale drops to 1.
    QTest::newRow("2x on 1920x1080 is 1") << 2.0 << QSize(1920, 1080) << 1.0;
    QTest::newRow("2x on 1366x768 is 1") << 2.0 << QSize(1366, 768) << 1.0;
    // One row short: 3 needs 2400 by 1800, so it drops to 2, which needs 1600 by 1200.
    QTest::newRow("3x on 2400x1799 is 2") << 3.0 << QSize(2400, 1799) << 2.0;
    // 4 needs 2400 rows and 3 needs 1800, so the scale goes down one step at a time and not
    // straight to 1.
    QTest::newRow("4x on 3840x2160 is 3") << 4.0 << QSize(3840, 2160) << 3.0;
    // The desktop's scale is rounded first, 1.5 to 1, and is not raised again although 2 would
    // fit.
    QTest::newRow("1.5 on 3840x2160 is 1") << 1.5 << QSize(3840, 2160) << 1.0;
    // Stays at 1 although the window is larger than the screen; going below 1 is left to
    // ShrinkingScale().
    QTest::newRow("1 on 640x480 stays 1") << 1.0 << QSize(640, 480) << 1.0;
}

void DesktopScaleTest::fittingScale()
{
    QFETCH(double, desktop);
    QFETCH(QSize, workArea);
    QFETCH(double, scale);
    QCOMPARE(FittingScale(desktop, MainWindowSize(), workArea), scale);
}

void DesktopScaleTest::shrinkingScale_data()
{
    QTest::addColumn<QSize>("workArea");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("window");
    const QSize designed = MainWindowSize();
    QTest::newRow("the window's own size fits") << designed << 1.0 << designed;
    // A larger work area does not enlarge the window: 1280 / 800 = 1.6, yet the factor stays 1.
    QTest::newRow("1280x1024 fits") << QSize(1280, 1024) << 1.0 << designed;
    QTest::newRow("640x480") << QSize(640, 480) << 0.8 << QSize(640, 480);
    // The tighter side decides: 600 / 800 = 0.75 for the width against 800 / 600 for the height,
    // which gives 600 by 450.
    QTest::newRow("portrait 600x800") << QSize(600, 800) << 0.75 << QSize(600, 450);
    // The height decides here: 570 / 600 = 0.95, and 800 * 0.95 = 760.
    QTest::newRow("1024x600 less a 30 px panel") << QSize(1024, 570) << 0.95 << QSize(760, 570);
    QTest::newRow("800x600 less a 30 px panel") << QSize(800, 570) << 0.95 << QSize(760, 570);
    // The factor is not rounded to a handy step: 569 / 600 is about 0.9483, and the width of
    // 758.67 becomes 759.
    QTest::newRow("1024x600 less a 31 px panel") << QSize(1024, 569) << 569.0 / designed.height() << QSize(759, 569);
    // A default QSize is invalid, with -1 for both sides. It must not be taken for a tiny screen.
    QTest::newRow("no work area known") << QSize() << 1.0 << designed;
}

void DesktopScaleTest::shrinkingScale()
{
    QFETCH(QSize, workArea);
    QFETCH(double, scale);
    QFETCH(QSize, window);
    const QSize designed = MainWindowSize();
    const double f = ShrinkingScale(designed, workArea);
    QCOMPARE(f, scale);
    // Rounded to the nearest pixel, so that the factor still fills the limiting side exactly.
    const QSize shown(qRound(designed.width() * f), qRound(designed.height() * f));
    QCOMPARE(shown, window);
}

void DesktopScaleTest::windowScale_data()
{
    QTest::addColumn<double>("desktop");
    QTest::addColumn<QSize>("workArea");
    QTest::addColumn<double>("scale");
    QTest::newRow("1 on 1280x1024") << 1.0 << QSize(1280, 1024) << 1.0;
    QTest::newRow("2 on 3840x2160") << 2.0 << QSize(3840, 2160) << 2.0;
    // 1.625 is rounded to 2, and 1600 by 1200 fits.
    QTest::newRow("1.625 on 3840x2160") << 1.625 << QSize(3840, 2160) << 2.0;
    QTest::newRow("3 on 2400x1799 is 2") << 3.0 << QSize(2400, 1799) << 2.0;
    QTest::newRow("2 on 1920x1080 is 1") << 2.0 << QSize(1920, 1080) << 1.0;
    // 2 is lowered to 1, which does not fit either, so the shrinking factor takes over: 640 / 800
    // = 480 / 600 = 0.8.
    QTest::newRow("2 on 640x480 shrinks") << 2.0 << QSize(640, 480) << 0.8;
    QTest::newRow("1 on 480x800 shrinks") << 1.0 << QSize(480, 800) << 0.6;
}

void DesktopScaleTest::windowScale()
{
    QFETCH(double, desktop);
    QFETCH(QSize, workArea);
    QFETCH(double, scale);
    QCOMPARE(WindowScale(desktop, MainWindowSize(), workArea), scale);
}

// Qt's variables and the desktop's dots per inch, as KDE, MATE, GNOME or a user set them,
// for the first screen (named "HDMI-1") or the second ("DP-1").
void DesktopScaleTest::desktopScale_data()
{
    QTest::addColumn<QByteArray>("scaleFactor");
    QTest::addColumn<QByteArray>("screenFactors");
    QTest::addColumn<QByteArray>("enableHighDpi");
    // The dots per inch count as a factor of dpi / 96, so 156 gives 1.625.
    QTest::addColumn<double>("dpi");
    QTest::addColumn<int>("screen");
    QTest::addColumn<double>("scale");
    QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << 96.0 << 0 << 1.0;
    QTest::newRow("Xft.dpi 192") << QByteArray() << QByteArray() << QByteArray() << 192.0 << 0 << 2.0;
    QTest::newRow("Xft.dpi 156") << QByteArray() << QByteArray() << QByteArray() << 156.0 << 0 << 1.625;
    QTest::newRow("QT_SCALE_FACTOR=1.625") << QByteArray("1.625") << QByteArray() << QByteArray() << 96.0 << 0 << 1.625;
    QTest::newRow("MATE: QT_SCALE_FACTOR=2, QT_FONT_DPI=96")
        << QByteArray("2") << QByteArray() << QByteArray() << 96.0 << 0 << 2.0;
    // The two multiply: 1.5 * 192 / 96 = 3.
    QTest::newRow("QT_SCALE_FACTOR times the dpi")
        << QByteArray("1.5") << QByteArray() << QByteArray() << 192.0 << 0 << 3.0;
    // A screen factor stands in place of the dpi: the result is 2, not 2 * 192 / 96 = 4.
    QTest::newRow("KDE: QT_SCREEN_SCALE_FACTORS=2 replaces the dpi")
        << QByteArray() << QByteArray("2") << QByteArray() << 192.0 << 0 << 2.0;
    QTest::newRow("QT_SCREEN_SCALE_FACTORS=1.625")
        << QByteArray() << QByteArray("1.625") << QByteArray() << 96.0 << 0 << 1.625;
    // Without names the position in the list counts, from 0: screen 1 gets the second factor.
    QTest::newRow("factors by order, second screen")
        << QByteArray() << QByteArray("1;2") << QByteArray() << 96.0 << 1 << 2.0;
    // With names the order does not matter: the first screen is HDMI-1 and gets 2, though DP-1
    // comes first in the list.
    QTest::newRow("factors by name") << QByteArray() << QByteArray("DP-1=3;HDMI-1=2") << QByteArray() << 96.0 << 0
                                     << 2.0;
    // HDMI-1 is not in the list, so its factor comes from the dpi: 144 / 96 = 1.5.
    QTest::newRow("factors name another screen: the dpi counts")
        << QByteArray() << QByteArray("DP-1=3") << QByteArray() << 144.0 << 0 << 1.5;
    QTest::newRow("screen factors times QT_SCALE_FACTOR")
        << QByteArray("2") << QByteArray("HDMI-1=1.5") << QByteArray() << 96.0 << 0 << 3.0;
    // Only the factor from the dpi is switched off; the next row shows that an explicit
    // QT_SCALE_FACTOR still counts, giving 2 and not 4.
    QTest::newRow("QT_ENABLE_HIGHDPI_SCALING=0: the dpi does not count")
        << QByteArray() << QByteArray() << QByteArray("0") << 192.0 << 0 << 1.0;
    QTest::newRow("QT_ENABLE_HIGHDPI_SCALING=0 keeps QT_SCALE_FACTOR")
        << QByteArray("2") << QByteArray() << QByteArray("0") << 192.0 << 0 << 2.0;
    // A word, a negative factor and an entry without a number are each dropped, which leaves 96 /
    // 96 = 1.
    QTest::newRow("nonsense factors are ignored")
        << QByteArray("big") << QByteArray("HDMI-1=-2;x") << QByteArray() << 96.0 << 0 << 1.0;
}

void DesktopScaleTest::desktopScale()
{
    QFETCH(QByteArray, scaleFactor);
    QFETCH(QByteArray, screenFactors);
    QFETCH(QByteArray, enableHighDpi);
    QFETCH(double, dpi);
    QFETCH(int, screen);
    QFETCH(double, scale);
    const ScaleVariables variables = ReadScaleVariables(scaleFactor, screenFactors, enableHighDpi);
    const QString name = screen == 0 ? QStringLiteral("HDMI-1") : QStringLiteral("DP-1");
    QCOMPARE(DesktopScale(variables, dpi, name, screen), scale);
}

namespace {

// An XSETTINGS property, as a settings daemon writes it, in the given byte order.
class SettingsBytes
{
public:
    // Writes the 12-byte header: the byte order, three unused bytes, the serial and the count. The
    // settings follow it, and the calls can be chained.
    explicit SettingsBytes(bool bigEndian) : big_(bigEndian)
    {
        bytes_.append(char(big_ ? 1 : 0));
        bytes_.append(3, '\0');
        Card32(7); // serial
        Card32(0); // count, set as settings are added
    }
    SettingsBytes &Integer(const QByteArray &name, qint32 value)
    {
        Head(0, name);
        Card32(quint32(value));
        return Counted();
    }
    // The value's length goes in unpadded; the padding after the value brings the next setting to
    // a multiple of 4, and a reader has to skip it.
    SettingsBytes &String(const QByteArray &name, const QByteArray &value)
    {
        Head(1, name);
        Card32(quint32(value.size()));
        bytes_.append(value);
        Pad();
        return Counted();
    }
    SettingsBytes &Color(const QByteArray &name)
    {
        Head(2, name);
        // A colour is four 16-bit channels, 8 bytes in all. Their values do not matter, as a
        // reader looking for the dpi only has to step over them.
        bytes_.append(8, '\x7f');
        return Counted();
    }
    QByteArray Bytes() const { return bytes_; }

private:
    // The part that settings of the three types share: type, an unused byte, the name's length and
    // the padded name, then a serial. The value comes next and is written by the caller.
    void Head(char type, const QByteArray &name)
    {
        bytes_.append(type);
        bytes_.append('\0');
        Card16(quint16(name.size()));
        bytes_.append(name);
        Pad();
        Card32(1); // the setting's serial
    }
    SettingsBytes &Counted()
    {
        ++count_;
        // The count stands at offset 8, after the byte order with its padding and the serial. It
        // is rewritten after each setting, so Bytes() is valid at that point. The address is
        // fetched anew because appending may have moved the buffer.
        uchar *at = reinterpret_cast<uchar *>(bytes_.data()) + 8;
        big_ ? qToBigEndian(count_, at) : qToLittleEndian(count_, at);
        return *this;
    }
    void Card16(quint16 value)
    {
        uchar at[2];
        big_ ? qToBigEndian(value, at) : qToLittleEndian(value, at);
        bytes_.append(reinterpret_cast<const char *>(at), 2);
    }
    void Card32(quint32 value)
    {
        uchar at[4];
        big_ ? qToBigEndian(value, at) : qToLittleEndian(value, at);
        bytes_.append(reinterpret_cast<const char *>(at), 4);
    }
    void Pad()
    {
        // Measured from the start of the property, which works because the header is 12 bytes long
        // and the fixed parts keep to multiples of 4.
        while (bytes_.size() % 4)
            bytes_.append('\0');
    }

    QByteArray bytes_;
    quint32 count_ = 0;
    bool big_;
};

} // namespace

void DesktopScaleTest::xsettingsDpi_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<double>("dpi"); // 0: none
    // Xft/DPI holds 1024ths of a dot per inch, hence 192 * 1024. It stands behind a string and a
    // colour, so it is found only if the lengths and padding of both are stepped over correctly:
    // the 7 bytes of "Adwaita", for one, take up 8.
    const QByteArray gnome = SettingsBytes(false)
                                 .String("Net/ThemeName", "Adwaita")
                                 .Color("Gtk/Color")
                                 .Integer("Gdk/WindowScalingFactor", 2)
                                 .Integer("Xft/DPI", 192 * 1024)
                                 .String("Gtk/FontName", "Cantarell 11")
                                 .Bytes();
    QTest::newRow("GNOME at 2x, after strings and a colour") << gnome << 192.0;
    QTest::newRow("big-endian") << SettingsBytes(true).Integer("Xft/DPI", 156 * 1024).Bytes() << 156.0;
    // 98304 is 96 * 1024, and 512 more is half a dot: 98816 / 1024 = 96.5.
    QTest::newRow("a fractional dpi") << SettingsBytes(false).Integer("Xft/DPI", 98304 + 512).Bytes() << 96.5;
    QTest::newRow("no Xft/DPI") << SettingsBytes(false).Integer("Xft/Antialias", 1).Bytes() << 0.0;
    QTest::newRow("-1: not set") << SettingsBytes(false).Integer("Xft/DPI", -1).Bytes() << 0.0;
    QTest::newRow("empty") << QByteArray() << 0.0;
    // Xft/DPI comes last, so that the end of the property is the end of its value; cutting off 2
    // bytes leaves half of the 4-byte number.
    const QByteArray dpiLast
        = SettingsBytes(false).String("Net/ThemeName", "Adwaita").Integer("Xft/DPI", 192 * 1024).Bytes();
    QTest::newRow("cut short in its value") << dpiLast.left(dpiLast.size() - 2) << 0.0;
    QByteArray lying = dpiLast;
    // Offset 14 is the low byte of the first name's length, after the 12-byte header, the type and
    // an unused byte. It turns 13 into 255, while the whole property has 68 bytes.
    lying[14] = '\xff'; // the theme name's length, far past the end
    QTest::newRow("a length past the end") << lying << 0.0;
    QByteArray unknown = SettingsBytes(false).Integer("Xft/Antialias", 1).Integer("Xft/DPI", 192 * 1024).Bytes();
    // Offset 12 is the type of the first setting. The size of a value of unknown type cannot be
    // told, so the reader cannot find where the next setting starts and has to give up, although a
    // valid Xft/DPI follows.
    unknown[12] = 9;
    QTest::newRow("an unknown type before it") << unknown << 0.0;
}

void DesktopScaleTest::xsettingsDpi()
{
    QFETCH(QByteArray, settings);
    QFETCH(double, dpi);
    // An empty result becomes 0, the mark for no dpi in the rows.
    QCOMPARE(XSettingsDpi(settings).value_or(0), dpi);
}

void DesktopScaleTest::xresourcesDpi_data()
{
    QTest::addColumn<QByteArray>("resources");
    QTest::addColumn<double>("dpi"); // 0: none
    QTest::newRow("xrdb's form") << QByteArray("Xcursor.size:\t24\nXft.dpi:\t192\nXft.hinting:\t1\n") << 192.0;
    // Spaces may stand on both sides of the colon, and the last line needs no line end.
    QTest::newRow("spaces, fraction") << QByteArray("Xft.dpi :  156.5") << 156.5;
    QTest::newRow("the last one counts") << QByteArray("Xft.dpi:\t96\nXft.dpi:\t144\n") << 144.0;
    // The name has to match in full: neither a longer name nor a wildcard counts as Xft.dpi.
    QTest::newRow("another resource's value") << QByteArray("Xft.dpiX:\t192\n*.dpi:\t192\n") << 0.0;
    QTest::newRow("not a number") << QByteArray("Xft.dpi:\tlarge\n") << 0.0;
    QTest::newRow("zero") << QByteArray("Xft.dpi:\t0\n") << 0.0;
    QTest::newRow("none") << QByteArray() << 0.0;
}

void DesktopScaleTest::xresourcesDpi()
{
    QFETCH(QByteArray, resources);
    QFETCH(double, dpi);
    QCOMPARE(XResourcesDpi(resources).value_or(0), dpi);
}

// Runs with a QCoreApplication only, so these tests work where no display is available.
QTEST_GUILESS_MAIN(DesktopScaleTest)
#include "tst_desktopscale.moc"

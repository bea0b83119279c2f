// SPDX-License-Identifier: MIT
#include "DesktopDpi.h"

#include "X11.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QScreen>
#include <QtEndian>

namespace {

// XSETTINGS (freedesktop.org): a byte-order byte, 3 unused, a serial and a count of
// settings, each a type, an unused byte, a name's length and name (padded to 4 bytes),
// a serial, and its value: an integer (type 0), a string (1) or a colour (2).
class SettingsReader
{
public:
    explicit SettingsReader(const QByteArray &bytes) : bytes_(bytes) { }

    // Settings have no fixed length, so they are walked from the first: each one's name and value
    // must be measured to find the next. A string or colour that bears the wanted name is stepped
    // over like any other setting.
    std::optional<double> IntegerNamed(const QByteArray &wanted)
    {
        // The fixed header takes 12 bytes: 4 with the byte order, 4 for the serial and 4 for the
        // count. Below that not even the first byte may be read.
        if (bytes_.size() < 12)
            return std::nullopt;
        bigEndian_ = bytes_[0] == 1;
        pos_ = 8;
        quint32 count = 0;
        if (!Card(count))
            return std::nullopt;
        // A count larger than the settings present does no harm: the first Has or Card that finds
        // too few bytes ends the walk.
        for (quint32 i = 0; i < count; ++i) {
            if (!Has(4))
                return std::nullopt;
            const int type = uchar(bytes_[pos_]);
            pos_ += 2;
            quint16 nameLength = 0;
            if (!Card(nameLength) || !Has(Padded(nameLength)))
                return std::nullopt;
            const QByteArray name = bytes_.mid(pos_, nameLength);
            // "Xft/DPI" has 7 bytes, padded to 8, so pos_ moves on by 12. That may pass the end of
            // the bytes; the check before the next read notices it.
            pos_ += Padded(nameLength) + 4; // the name, and the setting's serial
            quint32 value = 0;
            switch (type) {
            case 0:
                if (!Card(value))
                    return std::nullopt;
                // The value is signed in XSETTINGS. Taken as unsigned, a -1 would become
                // 4294967295 and pass for a huge positive number; as -1 it is dropped by Positive.
                if (name == wanted)
                    return double(qint32(value));
                break;
            case 1:
                if (!Card(value) || !Has(Padded(value)))
                    return std::nullopt;
                pos_ += Padded(value);
                break;
            case 2:
                // A colour is four 16-bit channels. The step is not checked here, since the next
                // setting's Has(4) fails if it went too far.
                pos_ += 8;
                break;
            default:
                // The length of an unknown type's value is unknown too, so the settings after it
                // cannot be found.
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

private:
    // Rounds up to a multiple of 4: 5 gives 8, 8 stays 8, 0 stays 0.
    static qsizetype Padded(quint32 length) { return (qsizetype(length) + 3) / 4 * 4; }
    bool Has(qsizetype length) const { return length >= 0 && pos_ + length <= bytes_.size(); }
    // An unsigned number of the settings' byte order.
    template <class T> bool Card(T &value)
    {
        // On failure neither pos_ nor value changes.
        if (!Has(qsizetype(sizeof(T))))
            return false;
        const uchar *at = reinterpret_cast<const uchar *>(bytes_.constData()) + pos_;
        value = bigEndian_ ? qFromBigEndian<T>(at) : qFromLittleEndian<T>(at);
        pos_ += qsizetype(sizeof(T));
        return true;
    }

    // Only a reference: the array must outlive the reader.
    const QByteArray &bytes_;
    qsizetype pos_ = 0;
    bool bigEndian_ = false;
};

// Zero, negative numbers and NaN count as no answer, which lets DesktopDpi go on to its next
// source.
std::optional<double> Positive(std::optional<double> value)
{
    return value && *value > 0 ? value : std::nullopt;
}

struct DpiAtoms
{
    xcb_atom_t resources = XCB_ATOM_NONE;
    xcb_atom_t settingsOwner = XCB_ATOM_NONE;
    xcb_atom_t settings = XCB_ATOM_NONE;
};

// Kept after the first successful look-up, since an atom keeps its number for as long as the X
// server runs.
DpiAtoms Atoms(xcb_connection_t *connection)
{
    static DpiAtoms atoms;
    if (atoms.resources == XCB_ATOM_NONE) {
        atoms.resources = X11Atom(connection, "RESOURCE_MANAGER");
        atoms.settingsOwner = X11Atom(connection, "_XSETTINGS_S0");
        atoms.settings = X11Atom(connection, "_XSETTINGS_SETTINGS");
    }
    return atoms;
}

xcb_window_t SettingsOwner(xcb_connection_t *connection, xcb_atom_t selection)
{
    xcb_get_selection_owner_reply_t *reply
        = xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
    // A failed request gives no reply and reads as "no owner". The reply is allocated by xcb and
    // is the caller's to free.
    const xcb_window_t owner = reply ? reply->owner : xcb_window_t(XCB_WINDOW_NONE);
    std::free(reply);
    return owner;
}

// Sees the X server's property changes as Qt receives them, and asks for a look at the
// desktop's dots per inch once the events at hand are handled.
class DpiWatcher : public QObject, public QAbstractNativeEventFilter
{
public:
    // Returns false in each case, so that Qt still handles the event itself.
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        // The top bit only marks events sent by another client; without the mask those would not
        // be recognised.
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(message);
        if (notify->atom == atoms_.resources || notify->atom == atoms_.settings)
            Changed();
        return false;
    }

    // A burst of changes leads to one queued call: while one is pending, further changes are
    // covered by it.
    void Changed()
    {
        if (pending_)
            return;
        pending_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Cleared before the listeners run, so that a change arriving meanwhile queues
                // another round instead of being lost.
                pending_ = false;
                // A copy, because a listener may call WatchDesktopDpi, which appends to listeners_
                // during the loop.
                const QList<Listener> listeners = listeners_;
                for (const Listener &listener : listeners)
                    if (listener.context)
                        listener.changed();
            },
            Qt::QueuedConnection);
    }

    struct Listener
    {
        // Becomes null when the context is destroyed; from then on its function is not called.
        QPointer<QObject> context;
        std::function<void()> changed;
    };
    QList<Listener> listeners_;
    DpiAtoms atoms_;

private:
    bool pending_ = false;
};

} // namespace

std::optional<double> XSettingsDpi(const QByteArray &settings)
{
    const std::optional<double> dpi = SettingsReader(settings).IntegerNamed(QByteArrayLiteral("Xft/DPI"));
    // 98304 / 1024 is 96 dots per inch.
    return Positive(dpi ? std::optional<double>(*dpi / 1024) : std::nullopt);
}

std::optional<double> XResourcesDpi(const QByteArray &resources)
{
    // Lines "name:<white space>value"; the last one for a name counts, as in Xlib.
    std::optional<double> dpi;
    for (const QByteArray &line : resources.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        // The name must match exactly once trimmed; wildcard entries such as "*dpi" are passed
        // over.
        if (colon < 0 || line.left(colon).trimmed() != "Xft.dpi")
            continue;
        bool ok = false;
        const double value = line.mid(colon + 1).trimmed().toDouble(&ok);
        // A last line that is no number also wipes out an earlier good one: "Xft.dpi: 120"
        // followed by "Xft.dpi: x" gives none.
        dpi = ok ? std::optional<double>(value) : std::nullopt;
    }
    return Positive(dpi);
}

double DesktopDpi()
{
    bool ok = false;
    // ok is false where the variable is unset or no whole number; then the desktop is asked as
    // usual.
    const int forced = qEnvironmentVariableIntValue("QT_FONT_DPI", &ok);
    if (ok && forced > 0)
        return forced;
    xcb_connection_t *connection = X11Connection();
    if (!connection)
        return 96;
    const DpiAtoms atoms = Atoms(connection);
    // The settings are a property on their owner's window. An owner without a usable Xft/DPI does
    // not end the search: the X resources come next.
    if (const xcb_window_t owner = SettingsOwner(connection, atoms.settingsOwner); owner != XCB_WINDOW_NONE) {
        if (const std::optional<double> dpi = XSettingsDpi(X11Property8(connection, owner, atoms.settings)))
            return *dpi;
    }
    if (const std::optional<double> dpi = XResourcesDpi(X11Property8(connection, X11Root(connection), atoms.resources)))
        return *dpi;
    return 96;
}

void WatchDesktopDpi(QObject *context, const std::function<void()> &changed)
{
    xcb_connection_t *connection = X11Connection();
    if (!connection)
        return;
    // One watcher serves all callers. It is made at the first call with an X connection, needs the
    // application object to exist by then, and is deleted with it as its child.
    static DpiWatcher *watcher = nullptr;
    if (!watcher) {
        watcher = new DpiWatcher;
        watcher->setParent(qGuiApp);
        watcher->atoms_ = Atoms(connection);
        // Qt listens to the root window's properties and to the settings daemon's, and
        // tells its screens of a new Xft/DPI; both are passed on here.
        qGuiApp->installNativeEventFilter(watcher);
        const auto watchScreen = [](QScreen *screen) {
            QObject::connect(screen, &QScreen::logicalDotsPerInchChanged, watcher, [] { watcher->Changed(); });
        };
        for (QScreen *screen : QGuiApplication::screens())
            watchScreen(screen);
        // Screens plugged in later are watched like those present now.
        QObject::connect(qGuiApp, &QGuiApplication::screenAdded, watcher, watchScreen);
    }
    watcher->listeners_.append({context, changed});
}

// SPDX-License-Identifier: MIT
#include "Announcement.h"

#include "FormWidget.h"

#include <QAccessible>
#include <QWidget>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

// Qt's own announcement, which screen readers speak whatever has the focus.
void Announce(TForm &form, const std::string &message)
{
    QAccessibleAnnouncementEvent announcement(WidgetOf(&form), QString::fromStdString(message));
    QAccessible::updateAccessibility(&announcement);
}

#else

#include <QAccessibleObject>

namespace {

// Holds the last message. A plain object rather than a hidden widget: it never takes the
// focus and is not listed among the window's controls, where a reader would meet the last
// message again.
class AnnouncementCarrier : public QObject
{
public:
    using QObject::QObject;

    QString message;
};

AnnouncementCarrier *CarrierOf(QObject *object)
{
    return dynamic_cast<AnnouncementCarrier *>(object);
}

// A notification is read out when it appears, also while the focus is elsewhere; changes of
// a control's name or description are read only while it has the focus, if at all.
class AnnouncementAccessible : public QAccessibleObject
{
public:
    explicit AnnouncementAccessible(AnnouncementCarrier *carrier) : QAccessibleObject(carrier) { }

    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(object()->parent()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<AnnouncementCarrier *>(object())->message : QString();
    }
};

QAccessibleInterface *AnnouncementFactory(const QString &, QObject *object)
{
    if (auto *carrier = CarrierOf(object))
        return new AnnouncementAccessible(carrier);
    return nullptr;
}

} // namespace

// Before Qt 6.8, an object that is not among the window's controls takes the message as
// its name and appears as a notification.
void Announce(TForm &form, const std::string &message)
{
    QWidget *window = WidgetOf(&form);
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(AnnouncementFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    AnnouncementCarrier *carrier = nullptr;
    for (QObject *child : window->children()) {
        if ((carrier = CarrierOf(child)))
            break;
    }
    if (!carrier)
        carrier = new AnnouncementCarrier(window);
    carrier->message = QString::fromStdString(message);
    // The new name first: a screen reader that keeps names (Orca 48) would read the last
    // message again.
    QAccessibleEvent renamed(carrier, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent shown(carrier, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

#endif

// SPDX-License-Identifier: MIT
#include "Announcement.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QWidget>

namespace {

// Holds the last message. A plain object rather than a hidden widget: it never takes the
// focus and is not listed among the window's controls, where a reader would meet the last
// message again.
class AnnouncementCarrier : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    QString message;
};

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
    if (auto *carrier = qobject_cast<AnnouncementCarrier *>(object))
        return new AnnouncementAccessible(carrier);
    return nullptr;
}

} // namespace

void Announce(QWidget *window, const QString &message)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(AnnouncementFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    auto *carrier = window->findChild<AnnouncementCarrier *>(QString(), Qt::FindDirectChildrenOnly);
    if (!carrier)
        carrier = new AnnouncementCarrier(window);
    carrier->message = message;
    QAccessibleEvent shown(carrier, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

#include "Announcement.moc"

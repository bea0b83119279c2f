// SPDX-License-Identifier: MIT
#include "ImageAccessible.h"

#include "ImageWidget.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

bool Clickable(const ImageWidget *image)
{
    return image->Control && image->Control->OnClick;
}

// A button's press action clicks it.
class ImageAccessibleWidget : public QAccessibleWidget
{
public:
    // The role is settled here, once: a click handler set after Qt made this object does not turn
    // a graphic into a button.
    explicit ImageAccessibleWidget(ImageWidget *image)
        : QAccessibleWidget(image, Clickable(image) ? QAccessible::Button : QAccessible::Graphic)
    { }

    QStringList actionNames() const override
    {
        return role() == QAccessible::Button ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString &actionName) override
    {
        // Other action names, and any action on a graphic, are ignored.
        if (actionName != pressAction() || role() != QAccessible::Button)
            return;
        // Queued, so that the request is answered before a handler that ends the program runs.
        auto *image = static_cast<ImageWidget *>(widget());
        // With the image as context, Qt drops the queued call if the image is destroyed first.
        QMetaObject::invokeMethod(
            image,
            [image] {
                // Asked again, since the handler may have been removed while the call was queued.
                if (Clickable(image))
                    image->Control->OnClick();
            },
            Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

QAccessibleInterface *ImageAccessibleFactory(const QString &, QObject *object)
{
    if (auto *image = qobject_cast<ImageWidget *>(object))
        return new ImageAccessibleWidget(image);
    // Null tells Qt that this factory does not serve the object, so it looks further.
    return nullptr;
}

} // namespace

void InstallImageAccessible()
{
    // The static's initialiser runs at the first call only, so repeated calls install nothing
    // more.
    static const bool installed = [] {
        QAccessible::installFactory(ImageAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

// SPDX-License-Identifier: MIT
#include "MainAccessibility.h"

#include "Announcement.h"
#include "Image.h"
#include "Label.h"
#include "Main.h"
#include "ProgramTitle.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

struct AccessibleText
{
    const char *control;
    const char *name;
    const char *description;
};

// One row per control a user works with or reads; the labels that only spell out the
// formulas and axes read well enough as they are.
const AccessibleText MainAccessibleTexts[] = {
    {"Image2", ProgramTitle, ""},
    {"TrackBar1", "Teplota", "Teplota černého tělesa v kelvinech, od 300 do 2000 K"},
    {"Button1", "Start", "Spočítá výsledky pro zvolenou teplotu a přidá její křivku do grafu"},
    {"Button4", "Reset", "Smaže všechny křivky z grafu"},
    {"Image1", "Zavřít", "Ukončí program"},
    {"lblLm", "Vlnová délka maxima", ""},
    {"lblEc", "Celková intenzita vyzařování", ""},
    {"IMG", "Graf spektra černého tělesa", ""},
};

const char *const NotYetComputed = "zatím nespočítána";
const char *const PlotCleared = "Graf vymazán";

// A picture that reacts to a click is a button to assistive technology, and its press
// action clicks it; other pictures are graphics.
class ImageAccessible : public QAccessibleWidget
{
public:
    explicit ImageAccessible(TImage *image)
        : QAccessibleWidget(image, image->OnClick ? QAccessible::Button : QAccessible::Graphic)
    { }

    QStringList actionNames() const override
    {
        return role() == QAccessible::Button ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString &actionName) override
    {
        if (actionName != pressAction() || role() != QAccessible::Button)
            return;
        // Queued, so that the request is answered before a handler that ends the program runs.
        auto *image = static_cast<TImage *>(widget());
        QMetaObject::invokeMethod(
            image,
            [image] {
                if (image->OnClick)
                    image->OnClick();
            },
            Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

QAccessibleInterface *ImageAccessibleFactory(const QString &, QObject *object)
{
    if (auto *image = qobject_cast<TImage *>(object))
        return new ImageAccessible(image);
    return nullptr;
}

QString ResultText(const TLabel *number, const QString &unit)
{
    const QString shown = number->text().trimmed();
    if (shown == QLatin1String("?"))
        return QString::fromUtf8(NotYetComputed);
    return shown + QLatin1Char(' ') + unit;
}

} // namespace

void DescribeMainWindow(TForm1 &form)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(ImageAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    // The window's name for screen readers: what the program is, not its stored caption.
    form.setAccessibleName(QString::fromUtf8(ProgramTitle));
    for (const AccessibleText &row : MainAccessibleTexts) {
        auto *control = form.findChild<QWidget *>(QLatin1String(row.control), Qt::FindDirectChildrenOnly);
        if (!control)
            continue;
        control->setAccessibleName(QString::fromUtf8(row.name));
        control->setAccessibleDescription(QString::fromUtf8(row.description));
    }
    DescribeResults(form, 0);
}

void DescribeResults(TForm1 &form, int curves)
{
    form.lblLm->setAccessibleDescription(ResultText(form.lblLm, QStringLiteral("μm")));
    form.lblEc->setAccessibleDescription(ResultText(form.lblEc, QStringLiteral("W/m²")));
    form.IMG->setAccessibleDescription(QStringLiteral("Počet křivek v grafu: %1").arg(curves));
}

void AnnounceResults(TForm1 &form)
{
    const auto said = [](const TLabel *result) {
        return result->accessibleName() + QLatin1Char(' ') + result->accessibleDescription();
    };
    Announce(&form, said(form.lblLm) + QStringLiteral(", ") + said(form.lblEc));
}

void AnnouncePlotCleared(TForm1 &form)
{
    Announce(&form, QString::fromUtf8(PlotCleared));
}

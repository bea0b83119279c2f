// SPDX-License-Identifier: MIT
#include "Layout.h"

#include "ButtonWidget.h"
#include "Exception.h"
#include "FormWidget.h"
#include "ImageAccessible.h"
#include "ImageWidget.h"
#include "JpegPicture.h"
#include "LabelWidget.h"
#include "LayoutBinding.h"
#include "LayoutScale.h"
#include "PictureData.h"
#include "ShapeWidget.h"
#include "TrackBarWidget.h"

#include <QFile>
#include <vector>

namespace {

// Turns the rows of a stored layout into live controls on a form. LoadLayout applies the form's
// settings, then has CreateControl build each row's widget through NewControl, which hands the
// control to the form before its options and content are set. Pictures come through the
// replaceable pointer ReadPictureData, which starts out as this file reader, and are decoded by
// format. The widgets are kept in row order until the end, when they are linked into the tab
// sequence.
QByteArray ReadResourceFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Obrázek %1 nelze přečíst: %2").arg(path, file.errorString()).toStdString());
    return file.readAll();
}

QImage LoadPicture(const char *stored)
{
    const QString path = QString::fromUtf8(stored);
    const QByteArray data = ReadPictureData(path);
    // Judged from the stored path alone, not from the bytes; a kind other than JPEG or bitmap is
    // left to Qt to recognise by content.
    const PictureFormat kind = PictureFormatOf(stored);
    if (kind == PictureFormat::Jpeg)
        return DecodeJpeg(data, path);
    // A bitmap is read as one, without asking every image-format plugin what it is.
    const char *format = kind == PictureFormat::Bitmap ? "BMP" : nullptr;
    QImage image;
    if (!image.loadFromData(data, format))
        throw Exception(QStringLiteral("Obrázek %1 není čitelná bitmapa.").arg(path).toStdString());
    return image;
}

// A widget of the row's kind in the row's place, before anything sizes it to its
// content: a right-aligned label keeps the right edge placed here. The form owns the
// control at once, so that a row that fails leaves nothing behind.
template <class Control, class Widget> Control *NewControl(TForm *form, const ControlRow &row, Widget *&widget)
{
    widget = new Widget(WidgetOf(form));
    widget->setObjectName(QString::fromLatin1(row.name));
    SetDesignedGeometry(widget, QRect(row.left, row.top, row.width, row.height));
    auto control = std::make_unique<Control>(row.name, ControlImpl(widget));
    // Taken before the move, which empties the pointer; the form then owns the control and the
    // caller only borrows it.
    Control *made = control.get();
    form->AddControl(std::move(control));
    return made;
}

QWidget *CreateControl(TForm *form, const ControlRow &row, const HandlerTable &handlers)
{
    const QString content = QString::fromUtf8(row.content ? row.content : "");
    switch (row.kind) {
    case ControlKind::Image: {
        ImageWidget *image = nullptr;
        TImage *control = NewControl<TImage>(form, row, image);
        image->Control = control;
        image->SetAutoSize(row.options.testFlag(coAutoSize));
        if (!content.isEmpty())
            image->SetPicture(LoadPicture(row.content));
        image->SetTransparent(row.options.testFlag(coTransparent));
        if (row.options.testFlag(coHandCursor))
            image->setCursor(Qt::PointingHandCursor);
        control->OnClick = HandlerNamed(*form, handlers, row.handler);
        InstallImageAccessible();
        return image;
    }
    case ControlKind::Label: {
        LabelWidget *label = nullptr;
        NewControl<TLabel>(form, row, label);
        // Alignment has to come before the font and caption, since each of those resizes the
        // label. A row at 100, 50 wide, with text 30 wide, ends up at 120 when right-aligned;
        // aligned later, it would stay at 100.
        if (row.options.testFlag(coRightAligned))
            label->SetAlignment(taRightJustify);
        label->SetTransparent(row.options.testFlag(coTransparent));
        label->SetFont(row.font);
        label->SetCaption(content);
        return label;
    }
    case ControlKind::Shape: {
        ShapeWidget *shape = nullptr;
        const TShape *control = NewControl<TShape>(form, row, shape);
        shape->Control = control;
        return shape;
    }
    case ControlKind::Button: {
        ButtonWidget *button = nullptr;
        TButton *control = NewControl<TButton>(form, row, button);
        button->Control = control;
        button->setText(content);
        control->OnClick = HandlerNamed(*form, handlers, row.handler);
        return button;
    }
    case ControlKind::TrackBar: {
        TrackBarWidget *slider = nullptr;
        TTrackBar *control = NewControl<TTrackBar>(form, row, slider);
        if (row.trackBar)
            ApplyTrackBarSettings(*control, *row.trackBar);
        // Bound after the position is set: loading the layout fires no change.
        slider->Control = control;
        control->OnChange = HandlerNamed(*form, handlers, row.handler);
        return slider;
    }
    }
    return nullptr;
}

} // namespace

// LoadPicture calls through this pointer for each picture, so a replacement counts from the next
// one loaded.
QByteArray (*ReadPictureData)(const QString &path) = ReadResourceFile;

void LoadLayout(
    TForm *form, const FormSettings &settings, const ControlRow *rows, int count, const HandlerTable &handlers)
{
    ApplyFormSettings(form, settings);

    std::vector<QWidget *> controls;
    for (int i = 0; i < count; ++i) {
        QWidget *control = CreateControl(form, rows[i], handlers);
        // A negative tab order keeps the control from taking focus at all, by click as well as by
        // Tab.
        if (rows[i].tabOrder < 0)
            control->setFocusPolicy(Qt::NoFocus);
        // Pushed for every row, so that an index here equals the row number TabOrder gives back.
        controls.push_back(control);
    }
    QWidget *previous = nullptr;
    for (const int row : TabOrder(rows, count)) {
        // setTabOrder links pairs: rows 2, 0, 1 give the calls (2, 0) and (0, 1), and the first
        // row only starts the chain.
        if (previous)
            QWidget::setTabOrder(previous, controls[std::size_t(row)]);
        previous = controls[std::size_t(row)];
    }
}

// SPDX-License-Identifier: MIT
#include "Layout.h"

#include "Button.h"
#include "Exception.h"
#include "Image.h"
#include "JpegPicture.h"
#include "Label.h"
#include "LayoutScale.h"
#include "Shape.h"
#include "TrackBar.h"

#include <QFile>
#include <QMetaMethod>
#include <vector>

namespace {

QByteArray ReadResourceFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("The picture %1 cannot be read: %2").arg(path, file.errorString()));
    return file.readAll();
}

QImage LoadPicture(const char *stored)
{
    const QString path = QString::fromUtf8(stored);
    const QByteArray data = ReadPictureData(path);
    const PictureFormat kind = PictureFormatOf(stored);
    if (kind == PictureFormat::Jpeg)
        return DecodeJpeg(data, path);
    // A bitmap is read as one, without asking every image-format plugin what it is.
    const char *format = kind == PictureFormat::Bitmap ? "BMP" : nullptr;
    QImage image;
    if (!image.loadFromData(data, format))
        throw Exception(QStringLiteral("The picture %1 is not a readable bitmap.").arg(path));
    return image;
}

std::function<void()> Handler(TForm *form, const char *name)
{
    if (!name || !*name)
        return {};
    const QMetaObject *meta = form->metaObject();
    const int index = meta->indexOfMethod(QByteArray(name) + "()");
    if (index < 0) {
        const QString window = QString::fromLatin1(meta->className());
        throw Exception(QStringLiteral("The window %1 has no handler %2.").arg(window, QString::fromLatin1(name)));
    }
    const QMetaMethod method = meta->method(index);
    return [form, method] { method.invoke(form, Qt::DirectConnection); };
}

// A control of the row's kind in the row's place, before anything sizes it to its
// content: a right-aligned label keeps the right edge placed here.
template <class T> T *NewControl(TForm *form, const ControlRow &row)
{
    auto *control = new T(form);
    SetDesignedGeometry(control, QRect(row.left, row.top, row.width, row.height));
    return control;
}

QWidget *CreateControl(TForm *form, const ControlRow &row)
{
    const QString content = QString::fromUtf8(row.content ? row.content : "");
    switch (row.kind) {
    case ControlKind::Image: {
        auto *image = NewControl<TImage>(form, row);
        image->SetAutoSize(row.options.testFlag(coAutoSize));
        if (!content.isEmpty())
            image->SetPicture(LoadPicture(row.content));
        image->SetTransparent(row.options.testFlag(coTransparent));
        if (row.options.testFlag(coHandCursor))
            image->setCursor(Qt::PointingHandCursor);
        image->OnClick = Handler(form, row.handler);
        return image;
    }
    case ControlKind::Label: {
        auto *label = NewControl<TLabel>(form, row);
        if (row.options.testFlag(coRightAligned))
            label->SetAlignment(taRightJustify);
        label->SetTransparent(row.options.testFlag(coTransparent));
        label->SetFont(row.font);
        label->SetCaption(content);
        return label;
    }
    case ControlKind::Shape:
        return NewControl<TShape>(form, row);
    case ControlKind::Button: {
        auto *button = NewControl<TButton>(form, row);
        button->setText(content);
        button->OnClick = Handler(form, row.handler);
        return button;
    }
    case ControlKind::TrackBar: {
        auto *slider = NewControl<TTrackBar>(form, row);
        if (const TrackBarSpec *stored = row.trackBar) {
            slider->SetRange(stored->min, stored->max);
            slider->SetPosition(stored->position);
            slider->SetFrequency(stored->frequency);
            slider->SetLineSize(stored->lineSize);
            slider->SetPageSize(stored->pageSize);
        }
        // Bound after the position is set: loading the layout fires no change.
        slider->OnChange = Handler(form, row.handler);
        return slider;
    }
    }
    return nullptr;
}

} // namespace

QByteArray (*ReadPictureData)(const QString &path) = ReadResourceFile;

void LoadLayout(TForm *form, const FormSettings &settings, const ControlRow *rows, int count)
{
    form->SetCaption(QString::fromUtf8(settings.caption));
    form->SetBorderStyle(settings.borderStyle);
    form->SetColor(settings.color);
    form->SetFont(settings.font);
    form->setGeometry(settings.left, settings.top, settings.clientWidth, settings.clientHeight);
    form->SetPosition(settings.position);
    form->SetWindowState(settings.windowState);

    std::vector<QWidget *> controls;
    for (int i = 0; i < count; ++i) {
        QWidget *control = CreateControl(form, rows[i]);
        control->setObjectName(QString::fromLatin1(rows[i].name));
        if (rows[i].tabOrder < 0)
            control->setFocusPolicy(Qt::NoFocus);
        controls.push_back(control);
    }
    QWidget *previous = nullptr;
    for (const int row : TabOrder(rows, count)) {
        if (previous)
            QWidget::setTabOrder(previous, controls[std::size_t(row)]);
        previous = controls[std::size_t(row)];
    }
}

// SPDX-License-Identifier: MIT
// Qt's label (Label.h): sizes itself to its text and font whenever either changes, so its
// width is current as soon as the text is set. Its place and size are in the layout's
// pixels (LayoutScale.h), measured with its designed font, whatever the window's scale.
#pragma once

#include "Fonts.h"
#include "Label.h"
#include "QtControl.h"

#include <QLabel>
#include <QList>

class LabelWidget : public QLabel
{
    Q_OBJECT

public:
    explicit LabelWidget(QWidget *parent = nullptr);

    void SetCaption(const QString &caption);
    QString Caption() const { return caption_; }
    void SetFont(const FontSpec &stored);
    // A transparent label paints only its text; otherwise its background in the window's colour.
    void SetTransparent(bool transparent);
    bool Transparent() const { return !autoFillBackground(); }
    // A right-aligned label keeps its right edge when it resizes.
    void SetAlignment(TAlignment alignment);

    int Left() const;
    int Width() const;
    void SetLeft(int left);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct PlacedGlyph
    {
        qreal x;
        QString text;
    };
    void AutoSize();
    QFont ScaledTextFont(double f) const;
    qreal PlaceGlyphs(double f, QList<PlacedGlyph> *placed) const;
    QList<PlacedGlyph> PlacedGlyphs(double f) const;

    QString caption_;
    bool symbolFace_ = false;
    TAlignment alignment_ = taLeftJustify;
};

inline LabelWidget *WidgetOf(const TLabel *label)
{
    return static_cast<LabelWidget *>(label->Toolkit().widget);
}

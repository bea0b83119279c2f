// SPDX-License-Identifier: MIT
// A text label that sizes itself to its text and font whenever either changes, so its
// width is current as soon as the text is set.
#pragma once

#include "Fonts.h"

#include <QLabel>

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

class TLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TLabel(QWidget *parent = nullptr);

    void SetCaption(const QString &caption);
    QString Caption() const { return caption_; }
    void SetFont(const FontSpec &stored);
    // A transparent label paints only its text; otherwise its background in the window's colour.
    void SetTransparent(bool transparent);
    bool Transparent() const { return !autoFillBackground(); }
    // A right-aligned label keeps its right edge when it resizes.
    void SetAlignment(TAlignment alignment);

    int Left() const { return x(); }
    int Width() const { return width(); }
    void SetLeft(int left) { move(left, y()); }

private:
    void AutoSize();

    QString caption_;
    bool symbolFace_ = false;
    TAlignment alignment_ = taLeftJustify;
};

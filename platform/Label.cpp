// SPDX-License-Identifier: MIT
#include "Label.h"

#include "LayoutScale.h"

TLabel::TLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
    setAutoFillBackground(true);
}

void TLabel::SetCaption(const QString &caption)
{
    caption_ = caption;
    setText(symbolFace_ ? SymbolToUnicode(caption) : caption);
    AutoSize();
}

void TLabel::SetFont(const FontSpec &stored)
{
    symbolFace_ = IsSymbolFace(stored.face);
    SetDesignedFont(this, MakeFont(stored));
    SetCaption(caption_);
}

void TLabel::SetTransparent(bool transparent)
{
    setAutoFillBackground(!transparent);
    update();
}

void TLabel::SetAlignment(TAlignment alignment)
{
    alignment_ = alignment;
    const Qt::Alignment horizontal = alignment == taRightJustify ? Qt::AlignRight
        : alignment == taCenter                                  ? Qt::AlignHCenter
                                                                 : Qt::AlignLeft;
    setAlignment(horizontal | Qt::AlignTop);
}

int TLabel::Left() const
{
    return DesignedGeometry(this).left();
}

int TLabel::Width() const
{
    return DesignedGeometry(this).width();
}

void TLabel::SetLeft(int left)
{
    QRect designed = DesignedGeometry(this);
    designed.moveLeft(left);
    SetDesignedGeometry(this, designed);
    AutoSize();
}

bool TLabel::event(QEvent *event)
{
    if (event->type() == LayoutScaleChanged)
        AutoSize();
    return QLabel::event(event);
}

namespace {

QSize TextSize(const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    // horizontalAdvance keeps trailing spaces, which the readouts rely on.
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}

// A rectangle of the given size in place of `rect`, keeping its right edge or its left.
QRect Resized(const QRect &rect, QSize size, bool keepRight)
{
    const int left = keepRight ? rect.left() + rect.width() - size.width() : rect.left();
    return QRect(QPoint(left, rect.top()), size);
}

// How far a text's width may push its font's size away from the window's scale.
const double MostWidthCorrection = 0.15;

} // namespace

// Hinting snaps each glyph's advance to whole pixels, so a hinted text's width jumps with
// its font's size (Arial at 27 px is 204 px wide, at 26 px 186): the superscripts and
// units placed beside it would no longer meet it. Scaled, a label's text is unhinted
// across, at the size that gives it its designed width times f.
QFont TLabel::ScaledTextFont(double f, int designedWidth) const
{
    QFont font = DesignedFont(this);
    const int pixels = font.pixelSize();
    if (pixels <= 0)
        return ScaledFont(font, f);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    const int unhinted = QFontMetrics(font).horizontalAdvance(text());
    double correction = unhinted > 0 && designedWidth > 0 ? double(designedWidth) / unhinted : 1.0;
    correction = qBound(1 - MostWidthCorrection, correction, 1 + MostWidthCorrection);
    // Qt sizes fonts in whole pixels only; points reach between them.
    font.setPointSizeF(pixels * f * correction * 72.0 / logicalDpiY());
    return font;
}

// Sized in the layout's pixels with the designed font; where the window is scaled, the
// label shown is sized to its text at the font scaled for it, in the scaled place.
void TLabel::AutoSize()
{
    const bool keepRight = alignment_ == taRightJustify;
    const QRect designed = Resized(DesignedGeometry(this), TextSize(DesignedFont(this), text()), keepRight);
    SetDesignedGeometry(this, designed);
    const double f = LayoutScaleOf(this);
    if (f == 1.0)
        return;
    setFont(ScaledTextFont(f, designed.width()));
    setGeometry(Resized(ScaledRect(designed, f), TextSize(font(), text()), keepRight));
}

// SPDX-License-Identifier: MIT
#include "LabelWidget.h"

#include "LayoutScale.h"

#include <QImage>
#include <QPainter>
#include <QStyle>
#include <cmath>

LabelWidget::LabelWidget(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
    setAutoFillBackground(true);
}

void LabelWidget::SetCaption(const QString &caption)
{
    caption_ = caption;
    setText(symbolFace_ ? SymbolToUnicode(caption) : caption);
    AutoSize();
}

void LabelWidget::SetFont(const FontSpec &stored)
{
    symbolFace_ = IsSymbolFace(stored.face);
    SetDesignedFont(this, MakeFont(stored));
    SetCaption(caption_);
}

void LabelWidget::SetTransparent(bool transparent)
{
    setAutoFillBackground(!transparent);
    update();
}

void LabelWidget::SetAlignment(TAlignment alignment)
{
    alignment_ = alignment;
    const Qt::Alignment horizontal = alignment == taRightJustify ? Qt::AlignRight
        : alignment == taCenter                                  ? Qt::AlignHCenter
                                                                 : Qt::AlignLeft;
    setAlignment(horizontal | Qt::AlignTop);
}

int LabelWidget::Left() const
{
    return DesignedGeometry(this).left();
}

int LabelWidget::Width() const
{
    return DesignedGeometry(this).width();
}

void LabelWidget::SetLeft(int left)
{
    QRect designed = DesignedGeometry(this);
    designed.moveLeft(left);
    SetDesignedGeometry(this, designed);
    AutoSize();
}

bool LabelWidget::event(QEvent *event)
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

} // namespace

// Hinting snaps each glyph's advance to whole pixels, so a text's width, and where each
// of its glyphs stands, jump with its font's size (Arial at 27 px is 204 px wide, at
// 26 px 186): the superscripts and units placed beside and above it would no longer meet
// it, or would cover its glyphs. Scaled, a label's text is drawn at its font scaled by f,
// hinted only vertically, each glyph where the designed font puts it times f.
QFont LabelWidget::ScaledTextFont(double f) const
{
    QFont font = DesignedFont(this);
    const int pixels = font.pixelSize();
    if (pixels <= 0)
        return ScaledFont(font, f);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    // Qt sizes fonts in whole pixels only; points reach between them.
    font.setPointSizeF(pixels * f * 72.0 / logicalDpiY());
    return font;
}

// Each glyph of the text where the designed font puts it, times f. A transparent label
// stands over other text, as a superscript does. Small, its glyphs that stood apart may
// meet ("-3"): each keeps a pixel's gap to the ink of the one before, and the first a
// pixel's gap to what stands left of the label. Returns where the ink ends.
qreal LabelWidget::PlaceGlyphs(double f, QList<PlacedGlyph> *placed) const
{
    const QFontMetricsF designed(DesignedFont(this));
    const QFontMetricsF metrics(font());
    const bool keepApart = Transparent() && f < 1;
    const QString shown = text();
    qreal inkEnd = 0;
    for (qsizetype i = 0; i < shown.size();) {
        const qsizetype length = shown.at(i).isHighSurrogate() && i + 1 < shown.size() ? 2 : 1;
        const QString glyph = shown.mid(i, length);
        // Where the glyph starts in the whole text, kerned against the one before ("Te").
        qreal x = (designed.horizontalAdvance(shown.left(i + length)) - designed.horizontalAdvance(glyph)) * f;
        if (const QRectF ink = metrics.tightBoundingRect(glyph); !ink.isEmpty()) {
            if (keepApart)
                x = qMax(x, std::ceil(inkEnd) + 1 - ink.left());
            inkEnd = x + ink.right();
        }
        if (placed)
            placed->append({x, glyph});
        i += length;
    }
    return inkEnd;
}

QList<LabelWidget::PlacedGlyph> LabelWidget::PlacedGlyphs(double f) const
{
    QList<PlacedGlyph> placed;
    PlaceGlyphs(f, &placed);
    return placed;
}

// Sized in the layout's pixels with the designed font; where the window is scaled, the
// label shown is its designed place and size, scaled.
void LabelWidget::AutoSize()
{
    const bool keepRight = alignment_ == taRightJustify;
    const QRect designed = Resized(DesignedGeometry(this), TextSize(DesignedFont(this), text()), keepRight);
    SetDesignedGeometry(this, designed);
    const double f = LayoutScaleOf(this);
    if (f == 1.0)
        return;
    setFont(ScaledTextFont(f));
    QRect shown = ScaledRect(designed, f);
    // Wide enough for glyphs kept apart, so that none is cut off.
    const int inkEnd = int(std::ceil(PlaceGlyphs(f, nullptr)));
    if (inkEnd + 1 > shown.width() && !keepRight)
        shown.setWidth(inkEnd + 1);
    setGeometry(shown);
}

void LabelWidget::paintEvent(QPaintEvent *event)
{
    const double f = LayoutScaleOf(this);
    if (f == 1.0) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    if (WholeScaleAbove1(f)) {
        // Drawn as Qt draws the label at a device pixel ratio of f, as on a scaled Wayland
        // output: the designed font, hinted as at that ratio.
        const int n = int(f);
        QImage image(size(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(n);
        image.fill(Qt::transparent);
        QPainter scaled(&image);
        scaled.setFont(DesignedFont(this));
        style()->drawItemText(
            &scaled, QRect(QPoint(), size() / n), int(alignment()), palette(), isEnabled(), text(), foregroundRole());
        scaled.end();
        painter.drawImage(QRectF(rect()), image, QRectF(image.rect()));
        return;
    }
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    // On a whole row of pixels, where vertical hinting keeps a minus sign one dark row.
    const qreal baseline = std::round(QFontMetricsF(font()).ascent());
    for (const PlacedGlyph &glyph : PlacedGlyphs(f))
        painter.drawText(QPointF(glyph.x, baseline), glyph.text);
}

TLabel::TLabel(std::string name, std::unique_ptr<Impl> impl) : TControl(std::move(name), std::move(impl)) { }

void TLabel::SetCaption(const std::string &caption)
{
    WidgetOf(this)->SetCaption(QString::fromStdString(caption));
}

std::string TLabel::Caption() const
{
    return WidgetOf(this)->Caption().toStdString();
}

void TLabel::SetFont(const FontSpec &stored)
{
    WidgetOf(this)->SetFont(stored);
}

void TLabel::SetTransparent(bool transparent)
{
    WidgetOf(this)->SetTransparent(transparent);
}

bool TLabel::Transparent() const
{
    return WidgetOf(this)->Transparent();
}

void TLabel::SetAlignment(TAlignment alignment)
{
    WidgetOf(this)->SetAlignment(alignment);
}

void TLabel::SetLeft(int left)
{
    WidgetOf(this)->SetLeft(left);
}

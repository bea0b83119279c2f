// SPDX-License-Identifier: MIT
#include "Label.h"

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
    setFont(MakeFont(stored));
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

void TLabel::AutoSize()
{
    const QFontMetrics metrics(font());
    // horizontalAdvance keeps trailing spaces, which the readouts rely on.
    const QSize size(metrics.horizontalAdvance(text()), metrics.height());
    if (alignment_ == taRightJustify)
        setGeometry(x() + width() - size.width(), y(), size.width(), size.height());
    else
        resize(size);
}

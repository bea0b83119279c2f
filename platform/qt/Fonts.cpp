// SPDX-License-Identifier: MIT
#include "Fonts.h"

#include <QFontMetricsF>
#include <QStringList>
#include <cstring>
#include <fontconfig/fontconfig.h>
#include <system_error>

namespace {

QStringList FamiliesFor(const char *face)
{
    if (std::strcmp(face, "Arial Narrow") == 0)
        return {"Liberation Sans Narrow", "Arial Narrow", "DejaVu Sans Condensed", "Sans Serif"};
    // Arial, the symbol face (shown as Unicode Greek) and the old dialog face alike.
    return {"Liberation Sans", "Arial", "DejaVu Sans", "Sans Serif"};
}

} // namespace

bool IsSymbolFace(const char *face)
{
    return std::strcmp(face, "Symbol") == 0;
}

QString SymbolToUnicode(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        if (c == QLatin1Char('l'))
            c = QChar(0x03BB);
        else if (c == QLatin1Char('m'))
            c = QChar(0x03BC);
    }
    return result;
}

QFont MakeFont(const FontSpec &stored)
{
    QFont font;
    font.setFamilies(FamiliesFor(stored.face));
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setBold(stored.style & fsBold);
    font.setItalic(stored.style & fsItalic);
    if (stored.height < 0) {
        font.setPixelSize(-stored.height);
    } else if (stored.height > 0) {
        // A cell height: scale the em size so that ascent plus descent fill the cell.
        font.setPixelSize(stored.height);
        const qreal cell = QFontMetricsF(font).height();
        if (cell > 0)
            font.setPixelSize(qMax(1, qRound(stored.height * stored.height / cell)));
    }
    return font;
}

FontconfigStart::FontconfigStart()
{
    // Where no thread can be had (the address space nearly used up), fontconfig starts
    // with the first text instead, as it would without this.
    try {
        thread_ = std::thread([] { FcInit(); });
    } catch (const std::system_error &) { }
}

FontconfigStart::~FontconfigStart()
{
    if (thread_.joinable())
        thread_.join();
}

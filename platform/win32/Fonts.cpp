// SPDX-License-Identifier: MIT
#include "Fonts.h"

#include "Wide.h"

#include <cstring>

bool IsSymbolFace(const char *face)
{
    return std::strcmp(face, "Symbol") == 0;
}

std::wstring SymbolToUnicode(std::wstring text)
{
    for (wchar_t &c : text) {
        if (c == L'l')
            c = 0x03BB;
        else if (c == L'm')
            c = 0x03BC;
    }
    return text;
}

Font MakeFont(const FontSpec &stored)
{
    LOGFONTW font{};
    font.lfHeight = stored.height;
    font.lfWeight = stored.style & fsBold ? FW_BOLD : FW_NORMAL;
    font.lfItalic = stored.style & fsItalic ? TRUE : FALSE;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfOutPrecision = OUT_TT_PRECIS;
    font.lfQuality = DEFAULT_QUALITY;
    font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    const std::wstring face = Widen(IsSymbolFace(stored.face) ? "Arial" : stored.face);
    wcsncpy(font.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    return Font(CreateFontIndirectW(&font));
}

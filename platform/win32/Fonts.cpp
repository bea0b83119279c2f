// SPDX-License-Identifier: MIT
#include "Fonts.h"

#include <cmath>

#include "Wide.h"

#include <initializer_list>

#include <cstring>

// Turns stored fonts into GDI fonts, replacing faces that cannot be used as they are. MakeFont
// puts Arial in place of the symbol face, but changes no text: the caller has to pass that through
// SymbolToUnicode too. The choice of a narrow face is made once and kept while the program runs.
bool IsSymbolFace(const char *face)
{
    return std::strcmp(face, "Symbol") == 0;
}

std::wstring SymbolToUnicode(std::wstring text)
{
    for (wchar_t &c : text) {
        // Other characters stay as they are: "l = 5 m" becomes "λ = 5 μ".
        if (c == L'l')
            c = 0x03BB;
        else if (c == L'm')
            c = 0x03BC;
    }
    return text;
}

namespace {

bool FaceInstalled(const wchar_t *face)
{
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    // The structure starts zeroed, so copying one character less than the array holds leaves the
    // name terminated.
    wcsncpy(wanted.lfFaceName, face, LF_FACESIZE - 1);
    bool found = false;
    const ScreenDC screen;
    EnumFontFamiliesExW(
        screen.Get(), &wanted,
        [](const LOGFONTW *, const TEXTMETRICW *, DWORD, LPARAM found) -> int {
            *reinterpret_cast<bool *>(found) = true;
            // Being called at all proves that the face exists, and 0 ends the enumeration.
            return 0;
        },
        reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

// Arial Narrow comes with Office, not with Windows: where neither it nor Liberation Sans
// Narrow (as on Linux) is installed, Arial is drawn condensed to Arial Narrow's widths.
const double NarrowWidth = 0.82;

const wchar_t *NarrowFace()
{
    static const wchar_t *const face = [] {
        for (const wchar_t *candidate : {L"Arial Narrow", L"Liberation Sans Narrow"})
            if (FaceInstalled(candidate))
                return candidate;
        return static_cast<const wchar_t *>(nullptr);
    }();
    return face;
}

// The average character width of Arial at the font's height, condensed.
LONG CondensedWidth(LOGFONTW font)
{
    // font is a copy, so the caller's face name stays as it was.
    wcsncpy(font.lfFaceName, L"Arial", LF_FACESIZE - 1);
    const Font arial(CreateFontIndirectW(&font));
    const ScreenDC screen;
    const Selection selected(screen.Get(), arial.Get());
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen.Get(), &metrics);
    // Adding 0.5 before the cast rounds to the nearest pixel: an average width of 7 gives 5.74,
    // then 6.24, so 6.
    return LONG(metrics.tmAveCharWidth * NarrowWidth + 0.5);
}

} // namespace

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
    std::wstring face = Widen(IsSymbolFace(stored.face) ? "Arial" : stored.face);
    if (face == L"Arial Narrow") {
        if (const wchar_t *narrow = NarrowFace())
            face = narrow;
        else
            font.lfWidth = CondensedWidth(font);
    }
    wcsncpy(font.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    return Font(CreateFontIndirectW(&font));
}

int ShrunkFontHeight(int height, double shrink)
{
    // lround takes halves away from zero: -11 at 0.5 is -5.5 and becomes -6. A result of 0 keeps
    // the sign's meaning: -1 at 0.3 becomes -1, not 0.
    const long shown = std::lround(height * shrink);
    return shown != 0 ? int(shown) : (height < 0 ? -1 : 1);
}

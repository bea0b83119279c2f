// SPDX-License-Identifier: MIT
#include "LightPalette.h"

#include <QColor>
#include <iterator>

namespace {

struct RoleColors
{
    QPalette::ColorRole role;
    QRgb enabled; // active and inactive windows alike
    QRgb disabled;
};

// Qt 6's own light palette (black text, buttons of a light grey with white and grey bevels):
// role for role what the Fusion style's standardPalette() gives in Qt 6.4. Written out, not
// asked for at run time, because the window keeps this one light look whatever the desktop's
// theme, and Qt's palette does not stay put: it changes between Qt versions (Qt 5's was
// beige, Qt 6.6 added a role), and newer Qt makes it dark with a dark desktop colour scheme.
const RoleColors LightRoles[] = {
    {QPalette::WindowText, qRgb(0, 0, 0), qRgb(190, 190, 190)},
    {QPalette::Button, qRgb(239, 239, 239), qRgb(239, 239, 239)},
    {QPalette::Light, qRgb(255, 255, 255), qRgb(255, 255, 255)},
    {QPalette::Midlight, qRgb(202, 202, 202), qRgb(202, 202, 202)},
    {QPalette::Dark, qRgb(159, 159, 159), qRgb(190, 190, 190)},
    {QPalette::Mid, qRgb(184, 184, 184), qRgb(184, 184, 184)},
    {QPalette::Text, qRgb(0, 0, 0), qRgb(190, 190, 190)},
    {QPalette::BrightText, qRgb(255, 255, 255), qRgb(255, 255, 255)},
    {QPalette::ButtonText, qRgb(0, 0, 0), qRgb(190, 190, 190)},
    {QPalette::Base, qRgb(255, 255, 255), qRgb(239, 239, 239)},
    {QPalette::Window, qRgb(239, 239, 239), qRgb(239, 239, 239)},
    {QPalette::Shadow, qRgb(118, 118, 118), qRgb(177, 177, 177)},
    {QPalette::Highlight, qRgb(48, 140, 198), qRgb(145, 145, 145)},
    {QPalette::HighlightedText, qRgb(255, 255, 255), qRgb(255, 255, 255)},
    {QPalette::Link, qRgb(0, 0, 255), qRgb(0, 0, 255)},
    {QPalette::LinkVisited, qRgb(255, 0, 255), qRgb(255, 0, 255)},
    {QPalette::AlternateBase, qRgb(247, 247, 247), qRgb(247, 247, 247)},
    {QPalette::NoRole, qRgb(0, 0, 0), qRgb(0, 0, 0)},
    {QPalette::ToolTipBase, qRgb(255, 255, 220), qRgb(255, 255, 220)},
    {QPalette::ToolTipText, qRgb(0, 0, 0), qRgb(0, 0, 0)},
    {QPalette::PlaceholderText, qRgba(0, 0, 0, 128), qRgba(0, 0, 0, 128)},
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    // The role Qt 6.6 added; Qt's light palette gives it the highlight's colours.
    {QPalette::Accent, qRgb(48, 140, 198), qRgb(145, 145, 145)},
#endif
};
static_assert(std::size(LightRoles) == QPalette::NColorRoles, "a colour for every role");

} // namespace

QPalette LightPalette(const QColor &window)
{
    QPalette palette;
    for (const RoleColors &row : LightRoles) {
        palette.setColor(QPalette::Active, row.role, QColor::fromRgba(row.enabled));
        palette.setColor(QPalette::Inactive, row.role, QColor::fromRgba(row.enabled));
        palette.setColor(QPalette::Disabled, row.role, QColor::fromRgba(row.disabled));
    }
    palette.setColor(QPalette::Window, window);
    return palette;
}

// SPDX-License-Identifier: MIT
#include "MainAccessibility.h"

#include "Announcement.h"
#include "Image.h"
#include "Label.h"
#include "Main.h"
#include "ProgramTitle.h"

#include <string>

namespace {

struct AccessibleText
{
    const char *control;
    const char *name;
    const char *description;
};

// One row per control a user works with or reads; the labels that only spell out the
// formulas and axes read well enough as they are.
const AccessibleText MainAccessibleTexts[] = {
    {"Image2", ProgramTitle, ""},
    {"TrackBar1", "Teplota", "Teplota černého tělesa v kelvinech, od 300 do 2000 K"},
    {"Button1", "Start", "Spočítá výsledky pro zvolenou teplotu a přidá její křivku do grafu"},
    {"Button4", "Reset", "Smaže všechny křivky z grafu"},
    {"Image1", "Zavřít", "Ukončí program"},
    {"lblLm", "Vlnová délka maxima", ""},
    {"lblEc", "Celková intenzita vyzařování", ""},
    {"IMG", "Graf spektra černého tělesa", ""},
};

const char *const NotYetComputed = "zatím nespočítána";
const char *const PlotCleared = "Graf vymazán";

// The shown result with its unit, as a screen reader is to read it.
std::string ResultText(const TLabel *number, const std::string &unit)
{
    const std::string caption = number->Caption();
    const char *const space = " \t\n";
    const std::size_t first = caption.find_first_not_of(space);
    const std::string shown = first == std::string::npos
        ? std::string()
        : caption.substr(first, caption.find_last_not_of(space) - first + 1);
    if (shown == "?")
        return NotYetComputed;
    return shown + ' ' + unit;
}

} // namespace

void DescribeMainWindow(TForm1 &form)
{
    // The window's name for screen readers: what the program is, not its stored caption.
    form.SetAccessibleName(ProgramTitle);
    for (const AccessibleText &row : MainAccessibleTexts) {
        TControl *control = form.FindControl(row.control);
        if (!control)
            continue;
        control->SetAccessibleName(row.name);
        control->SetAccessibleDescription(row.description);
    }
    DescribeResults(form, 0);
}

void DescribeResults(TForm1 &form, int curves)
{
    form.lblLm->SetAccessibleDescription(ResultText(form.lblLm, "μm"));
    form.lblEc->SetAccessibleDescription(ResultText(form.lblEc, "W/m²"));
    form.IMG->SetAccessibleDescription("Počet křivek v grafu: " + std::to_string(curves));
}

void AnnounceResults(TForm1 &form)
{
    const auto said
        = [](const TLabel *result) { return result->AccessibleName() + ' ' + result->AccessibleDescription(); };
    Announce(form, said(form.lblLm) + ", " + said(form.lblEc));
}

void AnnouncePlotCleared(TForm1 &form)
{
    Announce(form, PlotCleared);
}

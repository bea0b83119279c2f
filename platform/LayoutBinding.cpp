// SPDX-License-Identifier: MIT
#include "LayoutBinding.h"

#include "Exception.h"

#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <string>
#include <typeinfo>

namespace {

// The form's class, as the program's source names it.
std::string ClassName(const TForm &form)
{
    // TForm has virtual methods, so typeid looks at the object itself and yields the derived
    // form's class; while a constructor runs, that is the class being constructed.
    const char *mangled = typeid(form).name();
    int status = 0;
    char *demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    const std::string name = status == 0 && demangled ? demangled : mangled;
    // The demangler allocates its result with malloc, so the text is copied into name before it is
    // freed. After a failure the pointer is null, which free accepts, and name holds the mangled
    // form.
    std::free(demangled);
    return name;
}

} // namespace

void ApplyFormSettings(TForm *form, const FormSettings &settings)
{
    form->SetCaption(settings.caption);
    form->SetBorderStyle(settings.borderStyle);
    form->SetColor(settings.color);
    form->SetFont(settings.font);
    form->SetBounds(settings.left, settings.top, settings.clientWidth, settings.clientHeight);
    form->SetPosition(settings.position);
    form->SetWindowState(settings.windowState);
}

void ApplyTrackBarSettings(TTrackBar &slider, const TrackBarSpec &stored)
{
    slider.SetRange(stored.min, stored.max);
    slider.SetPosition(stored.position);
    slider.SetFrequency(stored.frequency);
    slider.SetLineSize(stored.lineSize);
    slider.SetPageSize(stored.pageSize);
}

std::function<void()> HandlerNamed(const TForm &form, const HandlerTable &handlers, const char *name)
{
    // Null and "" both give an empty function, which RunHandler skips. Other names must match a
    // row exactly, case included; the first match wins.
    if (!name || !*name)
        return {};
    for (const NamedHandler &row : handlers) {
        if (std::strcmp(row.name, name) == 0)
            return row.handler;
    }
    throw Exception("Okno " + ClassName(form) + " nemá obsluhu " + name + ".");
}

// SPDX-License-Identifier: MIT
#include "FormAccessibility.h"

#include "FormAccessible.h"
#include "FormWindow.h"
#include "Wide.h"
#include "Win32Control.h"

#include <oleacc.h>

FormAccessibility::~FormAccessibility()
{
    // A screen reader may hold the object longer than the window lives: it answers no more.
    if (object_) {
        object_->Detach();
        object_->Release();
    }
}

LRESULT FormAccessibility::Answer(WPARAM flags, LPARAM objectId)
{
    if (LONG(objectId) != LONG(OBJID_CLIENT))
        return DefWindowProcW(form_.Window(), WM_GETOBJECT, flags, objectId);
    if (!object_)
        object_ = new FormAccessible(form_);
    return LresultFromObject(IID_IAccessible, flags, static_cast<IAccessible *>(object_));
}

std::vector<TControl::Impl *> FormAccessibility::Parts() const
{
    std::vector<TControl::Impl *> parts;
    for (const auto &control : form_.Form().Controls()) {
        TControl::Impl &impl = control->Toolkit();
        if (impl.Window() || (impl.AccessibleRole() && !impl.accessibleName.empty()))
            parts.push_back(&impl);
    }
    return parts;
}

long FormAccessibility::ChildId(const TControl::Impl &control) const
{
    const std::vector<TControl::Impl *> parts = Parts();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i] == &control)
            return long(i + 1);
    }
    return CHILDID_SELF;
}

// A child window's own object tells of its changes; a painted control's, the form's.
void FormAccessibility::Notify(DWORD event, const TControl::Impl &control) const
{
    if (HWND window = control.Window())
        NotifyWinEvent(event, window, OBJID_CLIENT, CHILDID_SELF);
    else if (const long child = ChildId(control))
        NotifyWinEvent(event, form_.Window(), OBJID_CLIENT, child);
}

void FormAccessibility::NameChanged(const TControl::Impl &control) const
{
    Notify(EVENT_OBJECT_NAMECHANGE, control);
}

// A readout's description is also its value, which screen readers read with its name.
void FormAccessibility::DescriptionChanged(const TControl::Impl &control) const
{
    Notify(EVENT_OBJECT_DESCRIPTIONCHANGE, control);
    if (control.AccessibleRole() == ROLE_SYSTEM_STATICTEXT)
        Notify(EVENT_OBJECT_VALUECHANGE, control);
}

// Defined here, where screen readers' requests are answered, for them alone.
void FormWindow::ClickLater(TControl::Impl &control)
{
    RunAfterwards([&control] { control.Clicked(); });
}

void AnnotateWindow(HWND window, const std::string &name, const std::string &description)
{
    IAccPropServices *services = nullptr;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
            reinterpret_cast<void **>(&services))))
        return;
    const auto annotate = [&](const MSAAPROPID &property, const std::string &text) {
        if (text.empty())
            services->ClearHwndProps(window, DWORD(OBJID_CLIENT), CHILDID_SELF, &property, 1);
        else
            services->SetHwndPropStr(window, DWORD(OBJID_CLIENT), CHILDID_SELF, property, Widen(text).c_str());
    };
    annotate(PROPID_ACC_NAME, name);
    annotate(PROPID_ACC_DESCRIPTION, description);
    services->Release();
}

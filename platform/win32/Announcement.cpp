// SPDX-License-Identifier: MIT
// Messages for screen readers as UI Automation notifications (Windows 10 1709 and later),
// raised on the form's window; where the system has no such notifications, or no client
// listens, nothing is said.
#include "Announcement.h"

#include "FormWindow.h"
#include "Wide.h"

#include <oleauto.h>
#include <uiautomationcore.h>

namespace {

// UI Automation's own element for a window, which the notifications come from.
class WindowElement : public IRawElementProviderSimple
{
public:
    using HostFromWindow = HRESULT(WINAPI *)(HWND, IRawElementProviderSimple **);

    WindowElement(HWND window, HostFromWindow host) : window_(window), host_(host) { }

    // The count changes atomically, as UI Automation may take and drop references on other
    // threads.
    ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(InterlockedIncrement(&references_)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0)
            delete this;
        // By now the object may be gone, so the count comes from the local copy, not from
        // references_.
        return ULONG(left);
    }
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void **object) override
    {
        if (id == __uuidof(IUnknown) || id == __uuidof(IRawElementProviderSimple)) {
            *object = static_cast<IRawElementProviderSimple *>(this);
            // By COM's rule the pointer handed out carries a reference of its own, which the
            // receiver releases.
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions *options) override
    {
        *options = ProviderOptions_ServerSideProvider;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID, IUnknown **provider) override
    {
        *provider = nullptr;
        // Success with a null provider means that the element supports no such pattern.
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID, VARIANT *value) override
    {
        // An empty value leaves the property to the window's host provider.
        value->vt = VT_EMPTY;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple **host) override
    {
        return host_(window_, host);
    }

private:
    // Private, so that an element can only live on the heap and end through Release.
    virtual ~WindowElement() = default;

    // Starts with the creator's reference, which Announce gives back at its end.
    LONG references_ = 1;
    HWND window_;
    HostFromWindow host_;
};

// From uiautomationcore.h of newer SDKs than MinGW's.
const int ActionCompleted = 2; // NotificationKind_ActionCompleted
const int MostRecent = 3;      // NotificationProcessing_MostRecent: a newer result replaces one not yet read

// Entry points looked up at run time; one that the system lacks stays null, and Announce then says
// nothing.
struct Automation
{
    using Listening = BOOL(WINAPI *)();
    using RaiseNotification = HRESULT(WINAPI *)(IRawElementProviderSimple *, int, int, BSTR, BSTR);

    Listening listening = nullptr;
    WindowElement::HostFromWindow host = nullptr;
    RaiseNotification raise = nullptr;
};

template <class Function> Function Find(HMODULE module, const char *name)
{
    // GetProcAddress returns one generic function type; the step through void (*)() keeps GCC from
    // warning about the cast.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

const Automation &LoadAutomation()
{
    // Filled at the first call and kept, failures included. The library is never freed, since the
    // pointers found lead into it.
    static const Automation automation = [] {
        Automation found;
        if (const HMODULE module = LoadLibraryW(L"uiautomationcore.dll")) {
            found.listening = Find<Automation::Listening>(module, "UiaClientsAreListening");
            found.host = Find<WindowElement::HostFromWindow>(module, "UiaHostProviderFromHwnd");
            found.raise = Find<Automation::RaiseNotification>(module, "UiaRaiseNotificationEvent");
        }
        return found;
    }();
    return automation;
}

} // namespace

void Announce(TForm &window, const std::string &message)
{
    const Automation &automation = LoadAutomation();
    // The pointers are tested before the last condition calls one of them.
    if (!automation.listening || !automation.host || !automation.raise || !automation.listening())
        return;
    auto *element = new WindowElement(WindowOf(&window).Window(), automation.host);
    const BSTR text = SysAllocString(Widen(message).c_str());
    const BSTR activity = SysAllocString(L"blackbody.results");
    automation.raise(element, ActionCompleted, MostRecent, text, activity);
    SysFreeString(activity);
    SysFreeString(text);
    // Gives up only the creator's reference: if UI Automation still holds the element, it lives on
    // until that is released.
    element->Release();
}

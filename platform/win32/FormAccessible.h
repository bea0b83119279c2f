// SPDX-License-Identifier: MIT
// The accessible object of a form's client area: the window's standard object for the
// window itself, and the painted controls as simple children (child ids from
// FormAccessibility::Parts) with their role, name, description, value and place. The child
// windows are children too, as their own windows' objects.
#pragma once

#include "Control.h"

#include <oleacc.h>
#include <windows.h>

class FormWindow;

// A child id of the form's object, and what it stands for.
struct FormPart
{
    TControl::Impl *control = nullptr; // null for the window itself
    long id = CHILDID_SELF;
    long count = 0; // of all children
};

class FormAccessible : public IAccessible
{
public:
    explicit FormAccessible(FormWindow &form) : form_(&form) { }
    // The window is gone: every question fails from now on.
    void Detach();

    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void **object) override;

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo **) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR *, UINT, LCID, DISPID *) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS *, VARIANT *, EXCEPINFO *, UINT *) override;

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch **parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(long *count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch **object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR *name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR *value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR *description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT *role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT *state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR *help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR *file, VARIANT child, long *topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR *shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT *focus) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT *selection) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR *action) override;
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(long *left, long *top, long *width, long *height, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT *end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT *child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override;

private:
    virtual ~FormAccessible();
    // The window's standard client object, which answers for the window itself.
    IAccessible *Standard();
    // What child id a question is about: S_OK with the part, S_FALSE for the window
    // itself, or the error to answer.
    HRESULT Find(const VARIANT &child, FormPart &part) const;
    // Asks the window's or a child window's standard object, or own for a painted control.
    template <class Ask, class Own> HRESULT Answer(const VARIANT &child, Ask ask, Own own);

    LONG references_ = 1;
    FormWindow *form_;
    IAccessible *standard_ = nullptr;
};

// SPDX-License-Identifier: MIT
// How FormAccessible answers a question about one of its children (FormAccessible*.cpp).
#pragma once

#include "FormAccessible.h"
#include "Win32Control.h"

inline VARIANT Integer(long value)
{
    VARIANT result;
    VariantInit(&result);
    result.vt = VT_I4;
    result.lVal = value;
    return result;
}

// A child window's question, asked of its own standard object.
template <class Ask> HRESULT AskWindow(HWND window, Ask ask)
{
    IAccessible *object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void **>(&object))))
        return E_INVALIDARG;
    const HRESULT result = ask(object, Integer(CHILDID_SELF));
    object->Release();
    return result;
}

// The window itself and the child windows answer through their standard objects; a painted
// control, through own.
template <class Ask, class Own> HRESULT FormAccessible::Answer(const VARIANT &child, Ask ask, Own own)
{
    FormPart part;
    const HRESULT found = Find(child, part);
    if (found == S_FALSE)
        return Standard() ? ask(Standard(), child) : E_FAIL;
    if (FAILED(found))
        return found;
    if (HWND window = part.control->Window())
        return AskWindow(window, ask);
    return own(*part.control);
}

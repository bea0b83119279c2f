// SPDX-License-Identifier: MIT
// What FormAccessible says of its children: names, values, descriptions, roles, states.
#include "FormAccessible.h"

#include "FormAccessibleAnswer.h"
#include "FormWindow.h"
#include "Wide.h"

namespace {

// Supplies the texts, roles and states behind the form's accessible object. Questions about a
// child mostly go through Answer with two lambdas: the first repeats the question to a standard
// object, the second builds the reply from a painted control's role and accessible texts. Strings
// leave as BSTRs that the caller has to free.
const wchar_t *const PressAction = L"Stisknout";

HRESULT Text(const std::string &text, BSTR *out)
{
    *out = text.empty() ? nullptr : SysAllocString(Widen(text).c_str());
    // A null string with S_FALSE says that there is no such text, which differs from an empty one.
    return *out ? S_OK : S_FALSE;
}

} // namespace

HRESULT FormAccessible::get_accName(VARIANT child, BSTR *name)
{
    // A name set for the form goes before the standard object's. form_ is tested first because it
    // is null after Detach, and vt before lVal because the union may hold another type.
    if (form_ && child.vt == VT_I4 && child.lVal == CHILDID_SELF && !form_->Accessibility().Name().empty())
        return Text(form_->Accessibility().Name(), name);
    // The lambda must use c, not child: a child window is asked as CHILDID_SELF, since ids of this
    // form mean nothing to its object.
    return Answer(
        child, [&](IAccessible *a, VARIANT c) { return a->get_accName(c, name); },
        [&](TControl::Impl &control) { return Text(control.accessibleName, name); });
}

// A readout's value is its description ("1,93 μm"), which screen readers read with its name.
HRESULT FormAccessible::get_accValue(VARIANT child, BSTR *value)
{
    return Answer(
        child, [&](IAccessible *a, VARIANT c) { return a->get_accValue(c, value); },
        [&](TControl::Impl &control) {
            // For other roles the empty text becomes S_FALSE, so a button's description is not
            // given out as a value.
            return Text(control.AccessibleRole() == ROLE_SYSTEM_STATICTEXT ? control.accessibleDescription : "", value);
        });
}

HRESULT FormAccessible::get_accDescription(VARIANT child, BSTR *description)
{
    return Answer(
        child, [&](IAccessible *a, VARIANT c) { return a->get_accDescription(c, description); },
        [&](TControl::Impl &control) { return Text(control.accessibleDescription, description); });
}

HRESULT FormAccessible::get_accRole(VARIANT child, VARIANT *role)
{
    return Answer(
        child, [&](IAccessible *a, VARIANT c) { return a->get_accRole(c, role); },
        [&](TControl::Impl &control) {
            *role = Integer(control.AccessibleRole());
            return S_OK;
        });
}

HRESULT FormAccessible::get_accState(VARIANT child, VARIANT *state)
{
    return Answer(
        child, [&](IAccessible *a, VARIANT c) { return a->get_accState(c, state); },
        [&](TControl::Impl &control) {
            long flags = control.AccessibleRole() == ROLE_SYSTEM_PUSHBUTTON ? 0 : STATE_SYSTEM_READONLY;
            // A painted control has no window of its own, so the form's visibility stands for it.
            if (!IsWindowVisible(form_->Window()))
                flags |= STATE_SYSTEM_INVISIBLE;
            *state = Integer(flags);
            return S_OK;
        });
}

HRESULT FormAccessible::get_accHelp(VARIANT, BSTR *help)
{
    *help = nullptr;
    return S_FALSE;
}

HRESULT FormAccessible::get_accHelpTopic(BSTR *file, VARIANT, long *topic)
{
    *file = nullptr;
    *topic = 0;
    return S_FALSE;
}

HRESULT FormAccessible::get_accKeyboardShortcut(VARIANT child, BSTR *shortcut)
{
    *shortcut = nullptr;
    // The painted control's lambda does not touch shortcut, so it relies on the null set above.
    return Answer(
        child, [&](IAccessible *a, VARIANT c) { return a->get_accKeyboardShortcut(c, shortcut); },
        [](TControl::Impl &) { return S_FALSE; });
}

HRESULT FormAccessible::get_accDefaultAction(VARIANT child, BSTR *action)
{
    return Answer(
        child, [&](IAccessible *a, VARIANT c) { return a->get_accDefaultAction(c, action); },
        [&](TControl::Impl &control) {
            *action = control.AccessibleRole() == ROLE_SYSTEM_PUSHBUTTON ? SysAllocString(PressAction) : nullptr;
            // Painted controls that are not buttons have no action and answer S_FALSE with null.
            return *action ? S_OK : S_FALSE;
        });
}

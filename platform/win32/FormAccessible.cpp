// SPDX-License-Identifier: MIT
#include "FormAccessible.h"

#include "FormAccessibleAnswer.h"
#include "FormWindow.h"

#include <vector>

// Answers screen readers' questions about a form's client area as a reference-counted COM object.
// Find checks a child id against a list of parts made anew for the question, and Answer then turns
// to the window's standard object, a child window's own, or the code given for a painted control.
// Detach clears the form and the standard object, which the methods share, so the object can
// outlive its window and Find then reports it as disconnected.
FormAccessible::~FormAccessible()
{
    Detach();
}

void FormAccessible::Detach()
{
    // With form_ null, Standard cannot make a new object after this. The destructor calls Detach
    // again, when both pointers may already be null and nothing is left to release.
    form_ = nullptr;
    if (standard_)
        standard_->Release();
    standard_ = nullptr;
}

ULONG FormAccessible::AddRef()
{
    return ULONG(InterlockedIncrement(&references_));
}

ULONG FormAccessible::Release()
{
    // The count starts at 1 for the creator, so the object goes when the creator and the last
    // client have both let go. The result is kept in a local, as no member may be read after the
    // delete.
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0)
        delete this;
    return ULONG(left);
}

HRESULT FormAccessible::QueryInterface(REFIID id, void **object)
{
    // One pointer serves the three interfaces, since IAccessible derives from IDispatch and that
    // from IUnknown.
    if (id == IID_IUnknown || id == IID_IDispatch || id == IID_IAccessible) {
        *object = static_cast<IAccessible *>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

// Screen readers call IAccessible directly: no type information, no late binding.
HRESULT FormAccessible::GetTypeInfoCount(UINT *count)
{
    *count = 0;
    return S_OK;
}

HRESULT FormAccessible::GetTypeInfo(UINT, LCID, ITypeInfo **)
{
    return E_NOTIMPL;
}
HRESULT FormAccessible::GetIDsOfNames(REFIID, LPOLESTR *, UINT, LCID, DISPID *)
{
    return E_NOTIMPL;
}
HRESULT FormAccessible::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS *, VARIANT *, EXCEPINFO *, UINT *)
{
    return E_NOTIMPL;
}

IAccessible *FormAccessible::Standard()
{
    // Made at the first need. After Detach this returns null, which callers have to test.
    if (!standard_ && form_)
        CreateStdAccessibleObject(
            form_->Window(), OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void **>(&standard_));
    return standard_;
}

HRESULT FormAccessible::Find(const VARIANT &child, FormPart &part) const
{
    if (!form_)
        return CO_E_OBJNOTCONNECTED;
    if (child.vt != VT_I4)
        return E_INVALIDARG;
    // Ids are positions in the current list, so they shift when an earlier painted control gains
    // its first name or loses it.
    const std::vector<TControl::Impl *> parts = form_->Accessibility().Parts();
    // Set before the id is looked at, so that questions about the window itself get the count too.
    part.count = long(parts.size());
    part.id = child.lVal;
    // S_FALSE counts as success, so FAILED lets it through and callers must test for it before
    // using part.control, which is still null.
    if (part.id == CHILDID_SELF)
        return S_FALSE;
    if (part.id < 1 || part.id > part.count)
        return E_INVALIDARG;
    // Ids start at 1: of three parts, id 3 is parts[2] and id 4 has been refused above.
    part.control = parts[std::size_t(part.id - 1)];
    return S_OK;
}

HRESULT FormAccessible::get_accParent(IDispatch **parent)
{
    return Standard() ? Standard()->get_accParent(parent) : CO_E_OBJNOTCONNECTED;
}

HRESULT FormAccessible::get_accChildCount(long *count)
{
    FormPart part;
    const HRESULT found = Find(Integer(CHILDID_SELF), part);
    *count = part.count;
    // Asking about the window itself gives S_FALSE, which is turned into S_OK here.
    return FAILED(found) ? found : S_OK;
}

HRESULT FormAccessible::get_accChild(VARIANT child, IDispatch **object)
{
    *object = nullptr;
    FormPart part;
    const HRESULT found = Find(child, part);
    // The window is not its own child, so its id is refused as well.
    if (found != S_OK)
        return FAILED(found) ? found : E_INVALIDARG;
    if (HWND window = part.control->Window())
        return AccessibleObjectFromWindow(window, OBJID_CLIENT, IID_IDispatch, reinterpret_cast<void **>(object));
    // A null object with S_FALSE marks a simple child: the client goes on asking this object, with
    // the child's id.
    return S_FALSE;
}

HRESULT FormAccessible::get_accFocus(VARIANT *focus)
{
    return Standard() ? Standard()->get_accFocus(focus) : CO_E_OBJNOTCONNECTED;
}

HRESULT FormAccessible::get_accSelection(VARIANT *selection)
{
    return Standard() ? Standard()->get_accSelection(selection) : CO_E_OBJNOTCONNECTED;
}

HRESULT FormAccessible::accSelect(long flags, VARIANT child)
{
    return Answer(
        child, [&](IAccessible *a, VARIANT c) { return a->accSelect(flags, c); },
        [](TControl::Impl &) { return DISP_E_MEMBERNOTFOUND; });
}

// In the screen's device pixels, as the window is shown.
HRESULT FormAccessible::accLocation(long *left, long *top, long *width, long *height, VARIANT child)
{
    return Answer(
        child, [&](IAccessible *a, VARIANT c) { return a->accLocation(left, top, width, height, c); },
        [&](TControl::Impl &control) {
            const TRect shown = form_->OnScreen(control.Shown());
            POINT corner{shown.Left, shown.Top};
            // Only the corner is moved from client to screen coordinates; the size is the same in
            // both.
            ClientToScreen(form_->Window(), &corner);
            *left = corner.x;
            *top = corner.y;
            *width = shown.Width;
            *height = shown.Height;
            return S_OK;
        });
}

// Among the children in their order; the window's other neighbours are the standard object's.
HRESULT FormAccessible::accNavigate(long direction, VARIANT start, VARIANT *end)
{
    VariantInit(end);
    FormPart part;
    const HRESULT found = Find(start, part);
    if (FAILED(found))
        return found;
    long next = CHILDID_SELF;
    if (found == S_FALSE && direction == NAVDIR_FIRSTCHILD)
        next = 1;
    else if (found == S_FALSE && direction == NAVDIR_LASTCHILD)
        next = part.count;
    else if (found == S_FALSE)
        return Standard() ? Standard()->accNavigate(direction, start, end) : E_FAIL;
    else if (direction == NAVDIR_NEXT || direction == NAVDIR_RIGHT || direction == NAVDIR_DOWN)
        next = part.id + 1;
    else if (direction == NAVDIR_PREVIOUS || direction == NAVDIR_LEFT || direction == NAVDIR_UP)
        next = part.id - 1;
    // Covers both ends and an empty form. From child 3 of 3, next is 4, and with no children the
    // first would be 1 of 0; end then stays empty.
    if (next < 1 || next > part.count)
        return S_FALSE;
    *end = Integer(next);
    return S_OK;
}

// The topmost child at the point: later controls paint over earlier ones.
HRESULT FormAccessible::accHitTest(long x, long y, VARIANT *child)
{
    VariantInit(child);
    FormPart self;
    if (FAILED(Find(Integer(CHILDID_SELF), self)))
        return CO_E_OBJNOTCONNECTED;
    POINT point{x, y};
    RECT client;
    ScreenToClient(form_->Window(), &point);
    GetClientRect(form_->Window(), &client);
    // The standard object gets the original x and y, as it expects screen coordinates and not the
    // converted point.
    if (!PtInRect(&client, point))
        return Standard() ? Standard()->accHitTest(x, y, child) : E_FAIL;
    const std::vector<TControl::Impl *> parts = form_->Accessibility().Parts();
    // The index is unsigned, so it is tested before it is lowered: three parts are visited as 2,
    // 1, 0, which are the ids 3, 2, 1.
    for (std::size_t i = parts.size(); i-- > 0;) {
        const TRect shown = form_->OnScreen(parts[i]->Shown());
        if (!shown.Contains({point.x, point.y}))
            continue;
        IDispatch *window = nullptr;
        // The reference obtained here passes to the caller with the variant, so it is not
        // released. If no object can be had, the child's id is answered instead.
        if (parts[i]->Window() && get_accChild(Integer(long(i + 1)), &window) == S_OK) {
            child->vt = VT_DISPATCH;
            child->pdispVal = window;
            return S_OK;
        }
        *child = Integer(long(i + 1));
        return S_OK;
    }
    *child = Integer(CHILDID_SELF);
    return S_OK;
}

// A painted button's action is its click, run once the screen reader's call has returned.
HRESULT FormAccessible::accDoDefaultAction(VARIANT child)
{
    return Answer(
        child, [&](IAccessible *a, VARIANT c) { return a->accDoDefaultAction(c); },
        [&](TControl::Impl &control) {
            // The same role test decides in get_accDefaultAction whether an action is named, so
            // the two have to agree.
            if (control.AccessibleRole() != ROLE_SYSTEM_PUSHBUTTON)
                return DISP_E_MEMBERNOTFOUND;
            form_->ClickLater(control);
            return S_OK;
        });
}

HRESULT FormAccessible::put_accName(VARIANT, BSTR)
{
    return E_NOTIMPL;
}

HRESULT FormAccessible::put_accValue(VARIANT, BSTR)
{
    return E_NOTIMPL;
}

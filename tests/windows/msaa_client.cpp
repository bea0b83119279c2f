// SPDX-License-Identifier: MIT
// What a screen reader learns of blackbody.exe through Microsoft Active Accessibility, for
// tests/windows/screen_reader.py; run under wine in the program's own prefix. Writes UTF-8
// lines, tab-separated, to OUT (a path of its own rather than the console, whose encoding
// wine picks from the locale):
//   msaa_client tree OUT          each shown window of the program's class and its children:
//                                 window, child, role, name, description, value, left, top,
//                                 width, height, state, default action
//   msaa_client act WINDOW CHILD  the child's default action (WINDOW as the tree wrote it);
//                                 status 5 if the program was gone before it answered
//   msaa_client watch OUT STOP    "ready", then each name, description or value change of the
//                                 program's objects (event, window, object, child, name,
//                                 description, value) until the file STOP exists
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <deque>
#include <oleacc.h>
#include <string>
#include <vector>

namespace {

const wchar_t *const ProgramClass = L"BlackbodyForm";

std::FILE *out = nullptr;

std::string Utf8(const wchar_t *text)
{
    if (!text || !*text)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string result(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, &result[0], size, nullptr, nullptr);
    result.resize(std::size_t(size - 1));
    for (char &c : result) {
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    }
    return result;
}

void Line(const std::vector<std::string> &fields)
{
    std::string line;
    for (const std::string &field : fields)
        line += (line.empty() ? "" : "\t") + field;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), out);
    std::fflush(out);
}

VARIANT Child(long id)
{
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

template <class Ask> std::string Text(Ask ask)
{
    BSTR text = nullptr;
    const HRESULT result = ask(&text);
    std::string utf8 = SUCCEEDED(result) ? Utf8(text) : "<" + std::to_string(long(result)) + ">";
    SysFreeString(text);
    return utf8;
}

// Role, name, description, value, place, state and default action of one child of an object.
std::vector<std::string> Properties(IAccessible *object, long id)
{
    const VARIANT child = Child(id);
    VARIANT role, state;
    VariantInit(&role);
    VariantInit(&state);
    object->get_accRole(child, &role);
    object->get_accState(child, &state);
    long x = 0, y = 0, w = 0, h = 0;
    object->accLocation(&x, &y, &w, &h, child);
    return {std::to_string(role.vt == VT_I4 ? role.lVal : -1),
        Text([&](BSTR *t) { return object->get_accName(child, t); }),
        Text([&](BSTR *t) { return object->get_accDescription(child, t); }),
        Text([&](BSTR *t) { return object->get_accValue(child, t); }), std::to_string(x), std::to_string(y),
        std::to_string(w), std::to_string(h), std::to_string(state.vt == VT_I4 ? state.lVal : -1),
        Text([&](BSTR *t) { return object->get_accDefaultAction(child, t); })};
}

void Dump(const std::string &window, const std::string &path, IAccessible *object, long id)
{
    std::vector<std::string> fields{window, path};
    for (std::string &field : Properties(object, id))
        fields.push_back(field);
    Line(fields);
}

BOOL CALLBACK DumpWindow(HWND window, LPARAM)
{
    wchar_t name[64] = L"";
    GetClassNameW(window, name, 64);
    if (std::wcscmp(name, ProgramClass) != 0 || !IsWindowVisible(window))
        return TRUE;
    IAccessible *object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void **>(&object))))
        return TRUE;
    const std::string id = std::to_string(reinterpret_cast<UINT_PTR>(window));
    Dump(id, "0", object, CHILDID_SELF);
    long count = 0;
    object->get_accChildCount(&count);
    for (long i = 1; i <= count; ++i) {
        IDispatch *dispatch = nullptr;
        IAccessible *child = nullptr;
        if (object->get_accChild(Child(i), &dispatch) == S_OK && dispatch
            && SUCCEEDED(dispatch->QueryInterface(IID_IAccessible, reinterpret_cast<void **>(&child)))) {
            Dump(id, std::to_string(i) + "*", child, CHILDID_SELF);
            child->Release();
        } else {
            Dump(id, std::to_string(i), object, i);
        }
        if (dispatch)
            dispatch->Release();
    }
    object->Release();
    return TRUE;
}

struct Change
{
    DWORD event;
    HWND window;
    LONG object;
    LONG child;
};
std::deque<Change> changes;

void CALLBACK Heard(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    changes.push_back({event, window, object, child});
}

// What the changed object says now, asked after the event's callback has returned.
void Report(const Change &change)
{
    IAccessible *object = nullptr;
    VARIANT child;
    VariantInit(&child);
    std::vector<std::string> fields{std::to_string(change.event),
        std::to_string(reinterpret_cast<UINT_PTR>(change.window)), std::to_string(change.object),
        std::to_string(change.child)};
    if (SUCCEEDED(
            AccessibleObjectFromEvent(change.window, DWORD(change.object), DWORD(change.child), &object, &child))) {
        fields.push_back(Text([&](BSTR *t) { return object->get_accName(child, t); }));
        fields.push_back(Text([&](BSTR *t) { return object->get_accDescription(child, t); }));
        fields.push_back(Text([&](BSTR *t) { return object->get_accValue(child, t); }));
        object->Release();
    }
    Line(fields);
}

int Watch(const wchar_t *stop)
{
    const HWND window = FindWindowW(ProgramClass, nullptr);
    DWORD process = 0;
    if (!window || !GetWindowThreadProcessId(window, &process))
        return 3;
    const HWINEVENTHOOK hook = SetWinEventHook(
        EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_VALUECHANGE, nullptr, Heard, process, 0, WINEVENT_OUTOFCONTEXT);
    if (!hook)
        return 4;
    Line({"ready"});
    for (int waited = 0; GetFileAttributesW(stop) == INVALID_FILE_ATTRIBUTES && waited < 3000; ++waited) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
        while (!changes.empty()) {
            const Change change = changes.front();
            changes.pop_front();
            Report(change);
        }
    }
    UnhookWinEvent(hook);
    return 0;
}

int Act(const wchar_t *window, const wchar_t *child)
{
    IAccessible *object = nullptr;
    const HWND handle = reinterpret_cast<HWND>(UINT_PTR(std::wcstoull(window, nullptr, 10)));
    if (FAILED(AccessibleObjectFromWindow(handle, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void **>(&object))))
        return 3;
    const HRESULT result = object->accDoDefaultAction(Child(std::wcstol(child, nullptr, 10)));
    object->Release();
    // An action that ends the program may end it before its answer comes back: the call
    // fails in COM's or RPC's own terms.
    const bool rpc = HRESULT_FACILITY(result) == FACILITY_WIN32 && HRESULT_CODE(result) >= RPC_S_INVALID_STRING_BINDING
        && HRESULT_CODE(result) <= RPC_X_BAD_STUB_DATA;
    if (FAILED(result) && (HRESULT_FACILITY(result) == FACILITY_RPC || rpc))
        return 5;
    if (FAILED(result))
        std::fprintf(stderr, "accDoDefaultAction: 0x%08lx\n", static_cast<unsigned long>(result));
    return SUCCEEDED(result) ? 0 : 4;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    const std::wstring mode = argc > 1 ? argv[1] : L"";
    if (!((mode == L"tree" && argc == 3) || (mode == L"act" && argc == 4) || (mode == L"watch" && argc == 4))) {
        std::fputs("usage: msaa_client tree OUT | act WINDOW CHILD | watch OUT STOP\n", stderr);
        return 2;
    }
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (mode == L"act")
        return Act(argv[2], argv[3]);
    out = _wfopen(argv[2], L"wb");
    if (!out)
        return 2;
    const int status = mode == L"tree" ? (EnumWindows(DumpWindow, 0), 0) : Watch(argv[3]);
    std::fclose(out);
    CoUninitialize();
    return status;
}

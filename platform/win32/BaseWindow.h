// SPDX-License-Identifier: MIT
// A window class of the program's own, one C++ object per window: the static window
// procedure finds the object (GWLP_USERDATA, set at WM_NCCREATE) and calls its
// HandleMessage. What a handler throws is shown by the error display there, before it
// could unwind through user32.
#pragma once

#include "EventHandler.h"

#include <windows.h>

template <class Derived> class BaseWindow
{
public:
    BaseWindow() = default;
    BaseWindow(const BaseWindow &) = delete;
    BaseWindow &operator=(const BaseWindow &) = delete;

    HWND Window() const { return window_; }

protected:
    ~BaseWindow() = default;

    // Called by the derived class's destructor, while the members that its messages reach
    // still exist.
    void Destroy()
    {
        if (window_)
            DestroyWindow(window_);
    }

    // Registers the class at the first window of its kind.
    void Create(const wchar_t *className, DWORD style, DWORD exStyle, HWND owner)
    {
        static const ATOM registered = [className] {
            WNDCLASSEXW windowClass{};
            windowClass.cbSize = sizeof windowClass;
            windowClass.lpfnWndProc = WindowProcedure;
            windowClass.hInstance = GetModuleHandleW(nullptr);
            windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
            windowClass.hIcon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1));
            windowClass.lpszClassName = className;
            return RegisterClassExW(&windowClass);
        }();
        (void)registered;
        CreateWindowExW(exStyle, className, L"", style, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
            owner, nullptr, GetModuleHandleW(nullptr), this);
    }

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        Derived *self = nullptr;
        if (message == WM_NCCREATE) {
            self = static_cast<Derived *>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams);
            SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
            self->window_ = window;
        } else {
            self = reinterpret_cast<Derived *>(GetWindowLongPtrW(window, GWLP_USERDATA));
        }
        if (!self)
            return DefWindowProcW(window, message, wParam, lParam);
        if (message == WM_NCDESTROY) {
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            self->window_ = nullptr;
            return DefWindowProcW(window, message, wParam, lParam);
        }
        LRESULT result = 0;
        bool handled = false;
        RunHandler([&] {
            result = self->HandleMessage(message, wParam, lParam);
            handled = true;
        });
        return handled ? result : DefWindowProcW(window, message, wParam, lParam);
    }

    HWND window_ = nullptr;
};

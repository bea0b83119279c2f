// SPDX-License-Identifier: MIT
// GDI objects and device contexts released by their owners' destructors.
#pragma once

#include <utility>
#include <windows.h>

// Owns a font, brush or bitmap: DeleteObject when it goes.
template <class Handle> class GdiObject
{
public:
    GdiObject() = default;
    explicit GdiObject(Handle handle) : handle_(handle) { }
    ~GdiObject() { Reset(); }
    GdiObject(GdiObject &&other) noexcept : handle_(std::exchange(other.handle_, nullptr)) { }
    GdiObject &operator=(GdiObject &&other) noexcept
    {
        if (this != &other)
            Reset(std::exchange(other.handle_, nullptr));
        return *this;
    }
    GdiObject(const GdiObject &) = delete;
    GdiObject &operator=(const GdiObject &) = delete;

    Handle Get() const { return handle_; }
    void Reset(Handle handle = nullptr)
    {
        if (handle_)
            DeleteObject(handle_);
        handle_ = handle;
    }

private:
    Handle handle_ = nullptr;
};

using Font = GdiObject<HFONT>;
using Brush = GdiObject<HBRUSH>;
using Bitmap = GdiObject<HBITMAP>;

// An object selected into a device context for the scope; the previous one is put back.
class Selection
{
public:
    Selection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) { }
    ~Selection() { SelectObject(dc_, previous_); }
    Selection(const Selection &) = delete;
    Selection &operator=(const Selection &) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// The screen's device context, to measure text with.
class ScreenDC
{
public:
    ScreenDC() : dc_(GetDC(nullptr)) { }
    ~ScreenDC() { ReleaseDC(nullptr, dc_); }
    ScreenDC(const ScreenDC &) = delete;
    ScreenDC &operator=(const ScreenDC &) = delete;

    HDC Get() const { return dc_; }

private:
    HDC dc_;
};

// A memory device context compatible with the screen.
class MemoryDC
{
public:
    MemoryDC() : dc_(CreateCompatibleDC(nullptr)) { }
    ~MemoryDC() { DeleteDC(dc_); }
    MemoryDC(const MemoryDC &) = delete;
    MemoryDC &operator=(const MemoryDC &) = delete;

    HDC Get() const { return dc_; }

private:
    HDC dc_;
};

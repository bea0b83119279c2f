// SPDX-License-Identifier: MIT
// What every control of a form has: the name of its row in the stored layout, its place
// in the layout's pixels and what assistive technology (a screen reader) calls it. The
// toolkit's control stays behind Impl, which each toolkit's part defines.
#pragma once

#include <memory>
#include <string>

class TControl
{
public:
    struct Impl;

    virtual ~TControl();
    TControl(const TControl &) = delete;
    TControl &operator=(const TControl &) = delete;

    const std::string &Name() const { return name_; }

    // In the layout's pixels, whatever the window's scale.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;

    void SetAccessibleName(const std::string &name);
    void SetAccessibleDescription(const std::string &description);
    std::string AccessibleName() const;
    std::string AccessibleDescription() const;

    Impl &Toolkit() const { return *impl_; }

protected:
    TControl(std::string name, std::unique_ptr<Impl> impl);

private:
    std::string name_;
    std::unique_ptr<Impl> impl_;
};

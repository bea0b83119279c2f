// SPDX-License-Identifier: MIT
// A form and its controls made from a stored layout (LayoutTable.h), their handlers bound
// by name from a table the form provides.
#pragma once

#include "Form.h"
#include "LayoutTable.h"

#include <functional>
#include <vector>

struct NamedHandler
{
    const char *name;
    std::function<void()> handler;
};
using HandlerTable = std::vector<NamedHandler>;

// A form's handler as a row of its table: the name the layout gives it, and the method.
template <class Form> struct HandlerRow
{
    const char *name;
    void (Form::*method)();
};

// Applies the settings, creates the controls (named after their rows) and binds their
// handlers. Raises Exception for a picture that cannot be read or a handler the form lacks.
void LoadLayout(
    TForm *form, const FormSettings &settings, const ControlRow *rows, int count, const HandlerTable &handlers);

template <int N>
void LoadLayout(TForm *form, const FormSettings &settings, const ControlRow (&rows)[N], const HandlerTable &handlers)
{
    LoadLayout(form, settings, rows, N, handlers);
}

template <class Form, int N, int H>
void LoadLayout(
    Form *form, const FormSettings &settings, const ControlRow (&rows)[N], const HandlerRow<Form> (&handlers)[H])
{
    HandlerTable bound;
    for (const HandlerRow<Form> &row : handlers)
        bound.push_back({row.name, [form, method = row.method] { (form->*method)(); }});
    LoadLayout(form, settings, rows, N, bound);
}

// A form without controls.
inline void LoadLayout(TForm *form, const FormSettings &settings)
{
    LoadLayout(form, settings, nullptr, 0, {});
}

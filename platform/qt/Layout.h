// SPDX-License-Identifier: MIT
// A form and its controls made from a stored layout (LayoutTable.h).
#pragma once

#include "Form.h"
#include "LayoutTable.h"

#include <QByteArray>
#include <QString>

// Applies the settings, creates the controls (named after their rows) and binds their
// handlers. Raises Exception for a picture that cannot be read or a handler the form lacks.
void LoadLayout(TForm *form, const FormSettings &settings, const ControlRow *rows, int count);

template <int N> void LoadLayout(TForm *form, const FormSettings &settings, const ControlRow (&rows)[N])
{
    LoadLayout(form, settings, rows, N);
}

// A form without controls.
inline void LoadLayout(TForm *form, const FormSettings &settings)
{
    LoadLayout(form, settings, nullptr, 0);
}

// Reads a picture's bytes; replaceable so that tests can hand in a broken picture.
extern QByteArray (*ReadPictureData)(const QString &path);

// SPDX-License-Identifier: MIT
#pragma once

// The program's title: what task bars, window lists and screen readers call its windows,
// and the name screen readers give the heading picture that shows it.
constexpr char ProgramTitle[] = "Záření černého tělesa";

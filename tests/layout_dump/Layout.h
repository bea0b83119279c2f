// SPDX-License-Identifier: MIT
// Stands in for platform/Layout.h in layout_dump: forms/MainLayout.h includes that for the
// table's types, which need no toolkit, while the rest of it is Qt's.
#pragma once

#include "LayoutTable.h"

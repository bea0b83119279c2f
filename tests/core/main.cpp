// SPDX-License-Identifier: MIT
// The one main of the toolkit-free unit tests.
#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN
#include <doctest/doctest.h>

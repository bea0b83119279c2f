// SPDX-License-Identifier: MIT
// The model's extended precision: x87's 80-bit format, a 64-bit mantissa rounded to
// nearest after every operation. Where long double is that format (x86) it is used as it
// is; elsewhere (arm64's long double has 113 bits, armhf's is double) a software type
// with the same mantissa, exponent range and rounding gives the same results bit for bit.
#pragma once

#include <cfloat>
#include <cmath>

#if LDBL_MANT_DIG == 64 && LDBL_MIN_EXP == -16381 && LDBL_MAX_EXP == 16384
using Extended = long double;
#else
#include <boost/multiprecision/cpp_bin_float.hpp>
// Expression templates off: each operation is rounded on its own, as on x87.
using Extended = boost::multiprecision::number<
    boost::multiprecision::cpp_bin_float<64, boost::multiprecision::digit_base_2, void, std::int16_t, -16382, 16383>,
    boost::multiprecision::et_off>;
#endif

// The value rounded toward zero, as an int.
inline int TruncToInt(const Extended &value)
{
    using std::trunc;
    return static_cast<int>(trunc(value));
}

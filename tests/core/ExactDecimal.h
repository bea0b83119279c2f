// SPDX-License-Identifier: MIT
// An exact reference for the number formatter's rounding: integer arithmetic on the
// mantissa and exponent of a long double, whatever its width (x87's 64 bits, arm64's 113,
// armhf's 53). No printf, no to_chars, nothing shared with the formatter, so both cannot
// be wrong the same way.
#pragma once

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

namespace ExactDecimal {

// Unsigned big integer, 32-bit limbs, least significant first.
class BigNat
{
public:
    explicit BigNat(std::uint64_t v)
    {
        for (; v != 0; v >>= 32)
            limbs_.push_back(static_cast<std::uint32_t>(v));
    }

    // high * 2^64 + low
    BigNat(std::uint64_t high, std::uint64_t low)
    {
        for (int i = 0; i < 2; ++i, low >>= 32)
            limbs_.push_back(static_cast<std::uint32_t>(low));
        for (; high != 0; high >>= 32)
            limbs_.push_back(static_cast<std::uint32_t>(high));
        Trim();
    }

    void Multiply(std::uint32_t m)
    {
        std::uint64_t carry = 0;
        for (std::uint32_t &limb : limbs_) {
            const std::uint64_t t = std::uint64_t(limb) * m + carry;
            limb = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        if (carry != 0)
            limbs_.push_back(static_cast<std::uint32_t>(carry));
    }

    // Floor division; true when something was left over. Given a std::integral_constant,
    // the compiler multiplies instead of dividing, which the huge values need.
    template <typename Divisor> bool Divide(Divisor d)
    {
        const std::uint64_t divisor = d;
        std::uint64_t rem = 0;
        for (std::size_t i = limbs_.size(); i-- > 0;) {
            const std::uint64_t cur = (rem << 32) | limbs_[i];
            limbs_[i] = static_cast<std::uint32_t>(cur / divisor);
            rem = cur % divisor;
        }
        Trim();
        return rem != 0;
    }

    void MultiplyPow5(int n)
    {
        for (; n >= 13; n -= 13)
            Multiply(1220703125u); // 5^13
        Multiply(Pow5(n));
    }

    bool DividePow5(int n)
    {
        bool inexact = false;
        for (; n >= 13; n -= 13)
            inexact |= Divide(std::integral_constant<std::uint32_t, 1220703125u>()); // 5^13
        return Divide(Pow5(n)) || inexact;
    }

    void ShiftLeft(int bits)
    {
        if (limbs_.empty())
            return;
        const int whole = bits / 32, part = bits % 32;
        if (part != 0) {
            std::uint32_t carry = 0;
            for (std::uint32_t &limb : limbs_) {
                const std::uint32_t next = limb >> (32 - part);
                limb = (limb << part) | carry;
                carry = next;
            }
            if (carry != 0)
                limbs_.push_back(carry);
        }
        limbs_.insert(limbs_.begin(), whole, 0u);
    }

    // Floor shift; true when a set bit fell off.
    bool ShiftRight(int bits)
    {
        const std::size_t whole = std::size_t(bits / 32);
        const int part = bits % 32;
        bool lost = false;
        for (std::size_t i = 0; i < whole && i < limbs_.size(); ++i)
            lost |= limbs_[i] != 0;
        limbs_.erase(limbs_.begin(), limbs_.begin() + std::min(whole, limbs_.size()));
        if (part != 0 && !limbs_.empty()) {
            lost |= (limbs_[0] & ((1u << part) - 1)) != 0;
            for (std::size_t i = 0; i < limbs_.size(); ++i) {
                const std::uint32_t high = i + 1 < limbs_.size() ? limbs_[i + 1] << (32 - part) : 0u;
                limbs_[i] = (limbs_[i] >> part) | high;
            }
        }
        Trim();
        return lost;
    }

    bool FitsIn64() const { return limbs_.size() <= 2; }
    std::uint64_t To64() const
    {
        std::uint64_t v = 0;
        for (std::size_t i = limbs_.size(); i-- > 0;)
            v = (v << 32) | limbs_[i];
        return v;
    }

private:
    static std::uint32_t Pow5(int n)
    {
        std::uint32_t p = 1;
        while (n-- > 0)
            p *= 5;
        return p;
    }
    void Trim()
    {
        while (!limbs_.empty() && limbs_.back() == 0)
            limbs_.pop_back();
    }

    std::vector<std::uint32_t> limbs_;
};

constexpr std::uint64_t E17 = 100000000000000000ull;
constexpr std::uint64_t E18 = 1000000000000000000ull;

// |value| rounded to 18 significant digits: |value| ~ digits * 10^scale with digits in
// [1e17, 1e18), or digits == 0 for a zero. The rule says "to nearest"; an exact tie at the
// 18th digit is not decided by it, and is taken to even here, the default IEEE rounding.
struct Significant
{
    std::uint64_t digits = 0;
    int scale = 0;
};

// |value| as an integer mantissa of at most 128 bits times a power of two.
struct Binary
{
    std::uint64_t high = 0, low = 0;
    int exponent = 0; // value = (high * 2^64 + low) * 2^exponent
};

inline Binary Decompose(long double value)
{
    static_assert(LDBL_MANT_DIG <= 128, "the mantissa is taken in two 64-bit words");
    int e = 0;
    // In [0.5, 1): scaling by 2^64 twice is exact and leaves integers.
    const long double fraction = std::frexp(std::fabs(value), &e);
    const long double scaled = std::ldexp(fraction, 64);
    const long double high = std::floor(scaled);
    Binary b;
    b.high = static_cast<std::uint64_t>(high);
    b.low = static_cast<std::uint64_t>(std::ldexp(scaled - high, 64));
    b.exponent = e - 128;
    return b;
}

inline Significant RoundTo18Digits(long double value)
{
    if (value == 0)
        return {};
    const Binary bits = Decompose(value);
    const int e = bits.exponent;

    // A first guess at the decimal exponent; the loop below corrects it exactly.
    int binaryExponent = 0;
    const double fraction = static_cast<double>(std::frexp(std::fabs(value), &binaryExponent));
    const double log10Value = (binaryExponent + std::log2(fraction)) * 0.30102999566398120;
    int scale = static_cast<int>(std::floor(log10Value)) - 17;

    for (;;) {
        // twice = floor(2 * value / 10^scale), exact tells whether nothing was dropped.
        BigNat n(bits.high, bits.low);
        const int pow2 = e - scale + 1;
        const int pow5 = -scale;
        bool inexact = false;
        if (pow5 > 0)
            n.MultiplyPow5(pow5);
        if (pow2 > 0)
            n.ShiftLeft(pow2);
        if (pow5 < 0)
            inexact |= n.DividePow5(-pow5);
        if (pow2 < 0)
            inexact |= n.ShiftRight(-pow2);
        if (!n.FitsIn64() || n.To64() >= 2 * E18) {
            ++scale;
            continue;
        }
        const std::uint64_t twice = n.To64();
        if (twice < 2 * E17) {
            --scale;
            continue;
        }
        std::uint64_t digits = twice / 2;
        const bool halfOrMore = (twice & 1) != 0;
        if (halfOrMore && (inexact || digits % 2 == 1))
            ++digits;
        if (digits == E18) {
            digits = E17;
            ++scale;
        }
        return {digits, scale};
    }
}

// The shown number: the 18 digits cut after the last digit shown, rounded up in magnitude
// when the first digit cut off is 5 or more.
inline std::string ReferenceFixed(const Significant &sig, bool negative, int decimals)
{
    std::string shown; // |result| * 10^decimals, in decimal digits
    if (sig.digits == 0) {
        shown = "0";
    } else {
        std::string d;
        for (std::uint64_t v = sig.digits; v != 0; v /= 10)
            d.insert(d.begin(), char('0' + v % 10));
        const int keep = sig.scale + 18 + decimals; // digits of d that are shown
        if (keep >= 18) {
            shown = d + std::string(std::size_t(keep - 18), '0');
        } else if (keep <= 0) {
            // Nothing is shown but zeros; the first digit cut off is d[0] only when keep == 0.
            shown = keep == 0 && d[0] >= '5' ? "1" : "0";
        } else {
            shown = d.substr(0, std::size_t(keep));
            if (d[std::size_t(keep)] >= '5') {
                int i = keep - 1;
                for (; i >= 0 && shown[std::size_t(i)] == '9'; --i)
                    shown[std::size_t(i)] = '0';
                if (i < 0)
                    shown.insert(shown.begin(), '1');
                else
                    ++shown[std::size_t(i)];
            }
        }
    }
    if (shown.size() < std::size_t(decimals) + 1)
        shown.insert(0, std::size_t(decimals) + 1 - shown.size(), '0');
    std::string text = shown.substr(0, shown.size() - std::size_t(decimals));
    text.erase(0, std::min(text.find_first_not_of('0'), text.size() - 1));
    if (decimals > 0)
        text += '.' + shown.substr(shown.size() - std::size_t(decimals));
    // A result that shows only zeros carries no sign, as with -0.
    if (negative && shown.find_first_not_of('0') != std::string::npos)
        text.insert(text.begin(), '-');
    return text;
}

inline std::string ReferenceFixed(long double value, int decimals)
{
    return ReferenceFixed(RoundTo18Digits(value), std::signbit(value), decimals);
}

inline std::string Describe(long double value)
{
    char text[128];
    std::snprintf(text, sizeof text, "%.25Lg (%La)", value, value);
    return text;
}

} // namespace ExactDecimal

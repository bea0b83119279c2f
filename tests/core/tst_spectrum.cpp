// SPDX-License-Identifier: MIT
// The plotted curve: its sampling, its pixel mapping and the rows it reaches. Expected
// points come from derive_spectrum.py, which re-derives them with exact arithmetic
// (tst_spectrum_derived compares every temperature in full) for the plot as the program
// lays it out; they stay written out here, an independent check of that size's curves.
#include "Spectrum.h"
#include "StoredMainWindow.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

// Beside PlotPoint, where doctest finds it, to show points in failed checks.
std::ostream &operator<<(std::ostream &out, PlotPoint p)
{
    return out << '(' << p.x() << ',' << p.y() << ')';
}

namespace {

using Points = std::vector<PlotPoint>;

Points Polyline(int kelvin)
{
    return SpectrumPolyline(static_cast<float>(kelvin), StoredPlot().Height);
}

template <typename T> std::string Listed(const std::vector<T> &items)
{
    std::ostringstream text;
    const char *separator = "";
    text << '{';
    for (const T &item : items) {
        text << separator << item;
        separator = ", ";
    }
    text << '}';
    return text.str();
}

} // namespace

namespace doctest {
template <> struct StringMaker<std::vector<PlotPoint>>
{
    static String convert(const std::vector<PlotPoint> &points) { return Listed(points).c_str(); }
};
template <> struct StringMaker<std::vector<int>>
{
    static String convert(const std::vector<int> &values) { return Listed(values).c_str(); }
};
} // namespace doctest

// The pen's start plus 195 samples; the start sits at x = 5 (factor 10), the curve
// proper runs from x = 17 to 696 (factor 35) and never climbs out of the plot.
TEST_CASE("every temperature's curve stays in the plot")
{
    const TRect plot = StoredPlot();
    for (int kelvin = 300; kelvin <= 2000; ++kelvin) {
        CAPTURE(kelvin);
        const Points points = Polyline(kelvin);

        CHECK(points.size() == 196);
        if (points.size() != 196)
            continue;
        CHECK(points.front().x() == 5);
        CHECK(points.at(1).x() == 17);
        CHECK(points.back().x() == 696);
        for (std::size_t i = 2; i < points.size(); ++i) {
            CAPTURE(i);
            CHECK(points[i].x() > points[i - 1].x());
        }
        for (const PlotPoint &p : points) {
            CAPTURE(p);
            CHECK(p.x() < plot.Width);
            CHECK(p.y() >= 0);
            CHECK(p.y() <= plot.Height);
        }
    }
}

TEST_CASE("the rows a curve spans")
{
    struct Row
    {
        const char *name;
        int kelvin;
        int top;
        int bottom;
    };
    const Row rows[] = {
        {"300 K hugs the bottom edge", 300, 495, 497},
        {"1500 K", 1500, 318, 496},
        {"2000 K", 2000, 73, 496},
    };
    for (const Row &row : rows) {
        INFO(row.name);
        const Points points = Polyline(row.kelvin);
        const auto [lowest, highest]
            = std::minmax_element(points.begin(), points.end(), [](PlotPoint a, PlotPoint b) { return a.y() < b.y(); });
        CHECK(lowest->y() == row.top);
        CHECK(highest->y() == row.bottom);
    }
}

// The peak's row and exactly the samples that reach it.
TEST_CASE("the highest row and the samples on it")
{
    struct Row
    {
        const char *name;
        int kelvin;
        int row;
        std::vector<int> columns;
    };
    const Row rows[] = {
        {"2000 K, samples 2.5 and 2.6 um", 2000, 73, {87, 90}},
        {"1500 K, samples 3.3 to 3.6 um", 1500, 318, {115, 118, 122, 125}},
    };
    for (const Row &row : rows) {
        INFO(row.name);
        std::vector<int> atRow;
        for (const PlotPoint &p : Polyline(row.kelvin)) {
            CAPTURE(p);
            CHECK(p.y() >= row.row);
            if (p.y() == row.row)
                atRow.push_back(p.x());
        }
        CHECK(atRow == row.columns);
    }
}

// The pen's start and the first seven samples.
TEST_CASE("the left end of the curve")
{
    struct Row
    {
        const char *name;
        int kelvin;
        Points expected;
    };
    const Row rows[] = {
        {"1500 K, first stroke (5,496)-(17,496)", 1500,
            {{5, 496}, {17, 496}, {21, 496}, {24, 496}, {28, 495}, {31, 493}, {35, 489}, {38, 483}}},

        // At low temperatures the left end lies a hair above the baseline: the plot's
        // height (497) minus a tiny product truncates to 496 in extended precision but rounds back to 497 in
        // double. One row per pattern of moved points (index of the moved points in the
        // name).
        {"300 K, double moves 6+7", 300,
            {{5, 497}, {17, 497}, {21, 497}, {24, 497}, {28, 497}, {31, 497}, {35, 496}, {38, 496}}},
        {"308 K, double moves 6", 308,
            {{5, 497}, {17, 497}, {21, 497}, {24, 497}, {28, 497}, {31, 497}, {35, 496}, {38, 496}}},
        {"316 K, double moves 5+6", 316,
            {{5, 497}, {17, 497}, {21, 497}, {24, 497}, {28, 497}, {31, 496}, {35, 496}, {38, 496}}},
        {"337 K, double moves 5", 337,
            {{5, 497}, {17, 497}, {21, 497}, {24, 497}, {28, 497}, {31, 496}, {35, 496}, {38, 496}}},
        {"353 K, double moves 4+5", 353,
            {{5, 497}, {17, 497}, {21, 497}, {24, 497}, {28, 496}, {31, 496}, {35, 496}, {38, 496}}},
        {"372 K, double moves 4", 372,
            {{5, 497}, {17, 497}, {21, 497}, {24, 497}, {28, 496}, {31, 496}, {35, 496}, {38, 496}}},
        {"400 K, double moves 3+4", 400,
            {{5, 497}, {17, 497}, {21, 497}, {24, 496}, {28, 496}, {31, 496}, {35, 496}, {38, 496}}},
        {"415 K, double moves 3", 415,
            {{5, 497}, {17, 497}, {21, 497}, {24, 496}, {28, 496}, {31, 496}, {35, 496}, {38, 496}}},
        {"462 K, double moves 2+3", 462,
            {{5, 497}, {17, 497}, {21, 496}, {24, 496}, {28, 496}, {31, 496}, {35, 496}, {38, 496}}},
        {"469 K, double moves 2", 469,
            {{5, 497}, {17, 497}, {21, 496}, {24, 496}, {28, 496}, {31, 496}, {35, 496}, {38, 496}}},
        {"548 K, double moves 0", 548,
            {{5, 496}, {17, 497}, {21, 496}, {24, 496}, {28, 496}, {31, 496}, {35, 496}, {38, 496}}},
        {"549 K, double moves 0+1", 549,
            {{5, 496}, {17, 496}, {21, 496}, {24, 496}, {28, 496}, {31, 496}, {35, 496}, {38, 496}}},
        {"641 K, double moves 1", 641,
            {{5, 496}, {17, 496}, {21, 496}, {24, 496}, {28, 496}, {31, 496}, {35, 496}, {38, 496}}},
    };
    for (const Row &row : rows) {
        INFO(row.name);
        const Points points = Polyline(row.kelvin);
        const std::size_t n = std::min(points.size(), row.expected.size());
        CHECK(Points(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(n)) == row.expected);
    }
}

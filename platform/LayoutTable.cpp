// SPDX-License-Identifier: MIT
#include "LayoutTable.h"

#include <cstring>
#include <map>

namespace {

// Only the text is folded, and only A to Z, so the suffix must be given in lower case: "A.JPG"
// matches ".jpg", but nothing matches ".JPG".
bool EndsWithIgnoringCase(const char *text, const char *suffix)
{
    const std::size_t length = std::strlen(text);
    const std::size_t suffixLength = std::strlen(suffix);
    // Without this check, tail would point before the start of a shorter text.
    if (length < suffixLength)
        return false;
    const char *tail = text + length - suffixLength;
    for (std::size_t i = 0; i < suffixLength; ++i) {
        char c = tail[i];
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        if (c != suffix[i])
            return false;
    }
    return true;
}

} // namespace

std::vector<int> TabOrder(const ControlRow *rows, int count)
{
    // The map sorts by place, so gaps do no harm: rows with tabOrder 5, -1, 2 give the indexes 2,
    // 0.
    std::map<int, int> byPlace;
    for (int i = 0; i < count; ++i)
        if (rows[i].tabOrder >= 0)
            byPlace[rows[i].tabOrder] = i;
    std::vector<int> order;
    for (const auto &[place, row] : byPlace)
        order.push_back(row);
    return order;
}

PictureFormat PictureFormatOf(const char *path)
{
    if (EndsWithIgnoringCase(path, ".jpg"))
        return PictureFormat::Jpeg;
    if (EndsWithIgnoringCase(path, ".bmp"))
        return PictureFormat::Bitmap;
    return PictureFormat::Other;
}

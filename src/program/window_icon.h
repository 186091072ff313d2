// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>

// The program's icon at each size the desktop is offered, as the build draws it from its picture
// (data/icon_pixels.cpp writes the pixels): premultiplied ARGB words, a row after another.
struct IconBitmap {
    int size;
    const std::uint32_t* pixels;
};
std::span<const IconBitmap> windowIconBitmaps();

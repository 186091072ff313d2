// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The converter's two greetings in English, which the floors show as bare message boxes, and
// their title: the source texts the converter's catalogues translate.
namespace greetings {
inline constexpr char title[] = "Converter";
inline constexpr char first[] =
    "This Conversion Program belongs to Drovanek, who stole it off Quillane!!";
inline constexpr char second[] = "Please Select a Converter";
} // namespace greetings

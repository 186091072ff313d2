// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The texts a user meets, in the user's language: what the installed translations give for the
// English text under its context, or the English text itself where they give nothing. lupdate
// reads a call of `translated` as one of QCoreApplication::translate.
std::string translated(const char* context, std::string_view english);

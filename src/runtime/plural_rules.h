// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string_view>
#include <unicode/plurrule.h>

namespace runtime {

// The plural rules that choose the form of a counted unit in a language ("sl", "pt_BR"): CLDR's, as
// ICU has them, or the program's own, in ICU's rule syntax, for a language whose CLDR category
// holds whole numbers and decimals that the language writes with different forms. Slovenian's
// `few` holds 103 and 1,5, yet it writes "103 metri" and "1,5 metra": its own rules keep decimals
// in `many`, which CLDR leaves unused for it.
std::unique_ptr<icu::PluralRules> pluralRulesOf(std::string_view language, UErrorCode& status);

} // namespace runtime

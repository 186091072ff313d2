// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every text a user meets passes through here: marked where it is written with TRANSLATABLE,
// which gives it the context the translators find it under, and put in the user's language by
// `translated`, the one place that asks the installed translations and fills in the arguments.
// Nothing of Qt shows through, so that the modes, which need nothing of the toolkit, mark theirs.

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

namespace runtime {

// The contexts of the translations, each named here alone. lupdate reads a context only where it
// is written out as a string, so a text is marked with the name itself, and a name missing from
// this list does not compile.
inline constexpr std::string_view contextNames[] = {
    "Application", "Converter", "Mode",  "Counted unit", "Convert",        "Report",
    "Printer",     "Start-up",  "Fault", "CommandLine",  "Reset and exit",
};

// One of the contexts above.
class Context {
  public:
    // A name that is not in the list stops the compiler here.
    consteval Context(const char* name) : name_(name) {
        if (std::ranges::find(contextNames, std::string_view(name)) == std::end(contextNames))
            throw "not a context of the translations: see runtime::contextNames";
    }
    const char* name() const { return name_; }

  private:
    const char* name_;
};

// A text a user meets: its English words and the context they are translated under.
struct Message {
    Context context;
    std::string_view english;
};

// Marks a text for the translators, under its context: lupdate reads it as QT_TRANSLATE_NOOP
// (CONVERTER_LUPDATE_OPTIONS). It stands for the Message, translated where it is shown.
#define TRANSLATABLE(context, english) (::runtime::Message{context, english})

//: The report's heading, and the printed document's title as a print queue lists it.
inline constexpr Message reportTitle = TRANSLATABLE("Report", "Conversion Report");

namespace detail {
std::string translated(const Message& message, std::initializer_list<std::string_view> arguments);
}

// The message in the user's language, or its English where the installed translations have
// none, with Qt's numbered arguments %1, %2... filled in one pass (QString::arg): an argument that
// holds "%2" stays as it is. As with QString::arg, the first argument takes the lowest number the
// translation holds, the second the next, so every translation keeps every number of its source.
// UTF-8 throughout.
template <typename... Arguments>
std::string translated(const Message& message, const Arguments&... arguments) {
    static_assert(sizeof...(Arguments) <= 9, "at most nine arguments, %1 to %9");
    return detail::translated(message, {std::string_view(arguments)...});
}

// The message in the user's language as the number before it counts it, such as a unit after its
// quantity. Its translation is either one text for every number ("Fuß", "°C"), or an ICU plural
// pattern over the plural categories of the language (CLDR's zero, one, two, few, many and
// other), such as "one {pied} other {pieds}": ICU chooses the form for the number as
// numberToText writes it, its decimals included (French 0,3048 pied; Russian 3,048 фута). Not a
// number (NaN) takes the form `other`. The plural rules are those of the user's language
// (userLanguage). A pattern ICU cannot read leaves the English text.
std::string counted(const Message& message, double number);

} // namespace runtime

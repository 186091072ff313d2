// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/routes.h"

#include "conversion/convert_command.h"
#include "lifetime/reset_and_exit.h"
#include "modes/mode_table.h"
#include "report/conversion_report.h"
#include "window/mode_selection.h"

#include <algorithm>

using enum Event;

namespace {

// clang-format off
constexpr Route routes[] = {
    {"Command1", Click, Command1_click},
    {"Command2", Click, Command2_Click},
    {"Command3", Click, Command3_Click},
    {"Command4", Click, Command4_Click},
    {"Option1", Selected, Option1_Click},
    {"Option2", Selected, Option2_Click},
    {"Option3", Selected, Option3_Click},
    {"Option4", Selected, Option4_Click},
    {"Option5", Selected, Option5_Click},
    {"Option6", Selected, Option6_Click},
    {"Print", MenuItem, print_Click},
    {"Exit", MenuItem, Exit_Click},
};
// clang-format on

// Each mode has its handler, and no handler is without its mode.
static_assert(std::ranges::count(routes, Selected, &Route::event) == modeCount);
// Checks that every mode's option button names exactly one route, so a mode added to modeTable
// with no route, or with two, fails to compile instead of leaving a button that does nothing.
static_assert(std::ranges::all_of(modeTable, [](const Mode& mode) {
    // Counts rows by control name whatever their event, so the same button also routed under Click
    // would fail this too.
    return std::ranges::count(routes, mode.optionButton, &Route::control) == 1;
}));

} // namespace

// The span views the namespace-scope array, which lives as long as the program, so callers may
// keep it; it holds all twelve rows.
const std::span<const Route> converterRoutes = routes;

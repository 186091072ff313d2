// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/event_routing.h"

#include <array>

// Which control event runs which handler: the four buttons, the six mode buttons and the two
// File menu items. The program and the tests that build the whole window route with this table.
extern const std::array<Route, 12> converterRoutes;

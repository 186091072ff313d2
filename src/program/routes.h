// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/event_routing.h"

#include <span>

// Which control event runs which handler: the command buttons, each mode's option button and the
// menu items. The program and the tests that build the whole window route with this table.
extern const std::span<const Route> converterRoutes;

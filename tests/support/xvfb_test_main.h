// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/xvfb_session.h"

// The private X server that a test program built with xvfb_test_main.cpp shows its windows on.
xsession::XvfbSession& testScreen();

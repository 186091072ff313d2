// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Marks a text that a user meets, with the context the translators find it under: lupdate reads
// it as QT_TRANSLATE_NOOP. It stands for the English text itself; the text is translated where
// it is shown.
#define TRANSLATABLE(context, text) text

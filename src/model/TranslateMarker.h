// SPDX-License-Identifier: GPL-3.0-or-later
// Marks a shown text where it is defined so that Qt's lupdate collects it, in the context
// of the list that holds it. The rules keep the English text as the key; the windows look
// it up in that context at the moment they show it. Without Qt the mark is the bare text.
#pragma once

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

// SPDX-License-Identifier: GPL-3.0-or-later
// A tool button whose caption is never cut: it widens to its caption whenever the caption,
// the font or the style changes (another language, a larger desktop font), never
// narrower than it was made.
#pragma once

class QToolButton;

namespace vexor {

void KeepCaptionWhole(QToolButton& button);

}  // namespace vexor

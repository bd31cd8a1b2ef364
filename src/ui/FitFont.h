// Shrinks a label's font until its text fits a width: the captions the game gives in
// Times New Roman are wider in the serif faces other desktops put in its place.
#pragma once

class QLabel;

namespace vexor {

// Sets the label's font to pixelSize, or to the largest smaller size (not below
// minimumPixelSize) at which the label's text fits width.
void FitFontToWidth(QLabel* label, int pixelSize, int width, int minimumPixelSize);

}  // namespace vexor

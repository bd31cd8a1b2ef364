// SPDX-License-Identifier: GPL-3.0-or-later
// What the charts of the Production and Current Score dialogs set up alike: a fresh chart,
// a value axis of whole numbers and the tick step that gives it.
#pragma once

class QChart;
class QValueAxis;

namespace vexor {

// A tick step of 1, 2 or 5 times a power of ten giving about five intervals, so an axis
// shows whole numbers and still ends at the largest value.
double NiceStep(double range);
// The top of a value axis whose highest point is upper: a little above it, so that the
// highest bar or line, its figure and its marker stand clear of the chart's top edge.
int UpperWithHeadRoom(int lower, int upper);

// Removes the chart's series and deletes its axes.
void ClearChart(QChart* chart);

// A new axis from lower to upper, labelled in whole numbers at ticks of NiceStep from 0.
QValueAxis* ValueAxis(double lower, double upper);

}  // namespace vexor

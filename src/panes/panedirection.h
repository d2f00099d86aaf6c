#pragma once

// The direction code that splitting a pane, finding a neighbour pane and the window's pane
// commands share.
namespace PaneDirection {
enum : int { Above = 0, Below = 1, ToTheLeft = 2, ToTheRight = 3 };
}

// The pane of a column of targetCount panes that lies beside the pane at sourceRow of a column
// of sourceCount panes: the one whose centre is nearest the source's centre, both as a share
// of their column's height; a tie goes to the upper pane. -1 for an empty target column or a
// source row outside its column.
int nearestNeighbourRow(int sourceRow, int sourceCount, int targetCount);

#pragma once

class SpreadGrid;

// The one look of every grid, applied once when its window opens. The grid's font size
// and row height at this moment become its design defaults (what "0" restores later).
void CommonSpreadDesign(SpreadGrid* grid, bool readOnly, bool clearRows, bool sortable, bool singleRow, bool oddEven);

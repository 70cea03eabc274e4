#pragma once

#include "inputs.h"
#include "state.h"

namespace mavrel {

// Link area of one row: n links of diameter D, n pi D² / 4 (mm²).
double link_area(int diameter, int links);

// The required stud area of the eight area-table rows from the link rows of
// the Link conversion page; writes the link area of each row into its area
// field (and, with "Use same link diameters", copies the 0.5d diameter).
void calculate_link_area(DesignState& s, MainInputs& in);

// The 0.5d area that follows the typed U1 area with "Input link area".
void follow_u1_area(DesignState& s, MainInputs& in);

}  // namespace mavrel

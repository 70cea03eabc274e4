#pragma once

#include "design/design.h"
#include "design/layout.h"
#include "design/messages.h"
#include "design/state.h"

namespace mavrel {

// What the layout drawing does before it paints: the stud distances and the
// rail length, the support sizes from the fields, the solver, the spreading of
// the free-edge sides, the rail spacing tables, the spacing verdict and the
// rails along the free slab edges. The calculate command relies on all of
// them being set when a drawing returns.

// Trunc(0.5 d) and Trunc(0.75 d), each cut down to a multiple of 5 mm.
int default_first_stud_distance(double effective_depth);
int default_stud_spacing(double effective_depth);


// Runs every step of the layout drawing but the painting. Throws DesignFault,
// before it changes anything, when a field it reads holds no whole number
// (the calculate command checks the fields first). Without a layout
// (layout_drawable clear afterwards) it stops after the solver.
LayoutOutcome prepare_layout(DesignState& s, const DesignInputs& in, MessageSink& messages);

}  // namespace mavrel

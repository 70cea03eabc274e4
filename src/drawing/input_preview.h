#pragma once

#include "design/inputs.h"

namespace mavrel {

// The sketch of the support and its slab edges while the sizes are typed,
// before any calculation. Millimetres from the support centre with y
// downward, as on the image: pixel = (Trunc(W/2 + x v), Trunc(H/2 + y v)).

struct PreviewSupport {
    bool complete = false;  // every field the support needs is filled
    int a = 0, b = 0, c = 0, d = 0;
};

// The support sizes as the fields give them. A field that holds no whole
// number counts as 0, and so do the fields read after it. Walls: with
// "Design" and the wall-return limit the return is min(Trunc(1.5 d_eff), 2 b)
// when the slab fields are filled (else min(2 b, 375)); a wall end or wall
// corner is never complete.
PreviewSupport preview_support(const MainInputs& in, int shape, int position, bool limit_wall_return);

// Pixels per mm for a picture of width x height; 0 when the sizes give no
// scale (an extent of 0, or a result that is no positive finite number), and
// then nothing is drawn.
double preview_scale(const PreviewSupport& p, int position, int width, int height);

}  // namespace mavrel

#pragma once

#include <stdexcept>
#include <string>

#include "inputs.h"
#include "settings.h"
#include "state.h"

namespace mavrel {

// A pass that cannot go on: the input gives a division by zero or a result
// that is no number. Raised inside the design routines only; the pass driver
// turns it into a failure verdict and a message.
class DesignFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Numbers of the calculation lines: a value that is no finite number ends
// the pass, so no line shows one and no verdict is drawn from one.
std::string line_number(double value, int decimals);
inline std::string line_fmt0(double v) { return line_number(v, 0); }
inline std::string line_fmt1(double v) { return line_number(v, 1); }
inline std::string line_fmt2(double v) { return line_number(v, 2); }
inline std::string line_fmt3(double v) { return line_number(v, 3); }

// What a design routine reads: the window's inputs and the standing settings.
struct DesignInputs {
    const MainInputs& form;
    const Settings& settings;
};

// Both reduction boxes of the Voids page, either ticked.
inline bool reductions_on(const MainInputs& in) { return in.reduce_by_length || in.reduce_by_percentage; }

// Slab depth, covers and bar diameters into the state; d, d1, d2.
void read_slab_depths(DesignState& s, const MainInputs& in);
// Studs per rail of a link conversion: the last link row whose area is filled.
void count_studs_per_rail(DesignState& s, const MainInputs& in);
// Ineffective length of each perimeter from the Voids page.
void read_perimeter_reductions(DesignState& s, const DesignInputs& in);
// Sides of the rectangle each perimeter encloses (for the load reduction).
void calculate_perimeter_lengths(DesignState& s);
// First pass: effective depth, effective shear, column face, vc and vc'.
void calculate_punching_shear(DesignState& s, const DesignInputs& in);
// Veff from the load and the moments Mx and My.
void calculate_effective_shear(DesignState& s, const DesignInputs& in);
// Case of a perimeter from its stress v and vc; each bound belongs to the
// lower case (v = vc and v = 1.6 vc give 3, v = 2 vc gives 4).
std::uint8_t design_case(double v, double vc);
// Design of control perimeter n (1 to 8).
void calculate_perimeter_steel(DesignState& s, const DesignInputs& in, int n);
// Result status code 0 to 9 from the status box and the layout flags.
void result_status_code(DesignState& s);

// The Design-mode pass of the calculate command: support sizes from the
// fields, the column face, the perimeters until no more reinforcement is
// needed or the design fails, the studs per rail, the verdict colour and the
// required areas of the area table. The buffer text is left in s.lines.
// Returns false when the pass was ended by a fault (s.pass_fault says why).
bool run_design_pass(DesignState& s, const DesignInputs& in);

}  // namespace mavrel

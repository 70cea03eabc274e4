#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "inputs.h"
#include "layout.h"
#include "state.h"

namespace mavrel {

// The rules of the hand changes to a layout, the perimeter reductions, the
// studs editor and the worst-case window: plain values in, plain values out.

// --- view ------------------------------------------------------------------

// Zoom steps 0.1 up to 5 times the fitted picture: beyond it a layout's pixel
// coordinates soon leave what an int holds, and the picture shows nothing of use.
inline constexpr double kZoomStep = 0.1;
inline constexpr double kMaxZoomFactor = 5.0;
double zoomed_in(double zoom_factor);
// Zooms out while the factor is above 0.4; from 1.0 the seventh step still
// applies (the sixth leaves a little above 0.4), so the factor ends near 0.3.
double zoomed_out(double zoom_factor);
// A move of the picture, pixels.
inline constexpr int kMoveStep = 10;

// --- forced spacings ---------------------------------------------------------

// The largest first (0.5 d) or subsequent (0.75 d) stud spacing: Trunc(share x
// d) rounded down to whole 5 mm. d = 173 gives 85 and 125.
int spacing_limit(double effective_depth, double share);
inline constexpr double kFirstStudShare = 0.5;
inline constexpr double kSubsequentStudShare = 0.75;

// A forced spacing as the layout takes it: the whole number above 0 in the
// field, else the default (the field is red and its message has been shown);
// either rounded down to whole 5 mm.
int forced_spacing_or_default(const std::string& text, bool forced, int default_mm);

// What an edit of a forced spacing field asks for.
struct ForcedSpacingCheck {
    bool numeric = false;           // else "Numerical values only" (unless empty)
    std::optional<int> capped_to;   // the field is set to this limit, with its message
};
ForcedSpacingCheck check_forced_spacing(const std::string& text, double effective_depth, double share,
                                        bool design_mode);
std::string forced_spacing_limit_message(double share);

// --- rails by hand ---------------------------------------------------------

// No stud perimeter of the layout holds exactly one stud (a rail taken off
// would leave it none).
bool check_current_number_studs(const DesignState& s);

// --- perimeter reductions ----------------------------------------------------

// The effective depth from the slab fields (depth, top cover, bar
// diameters); none while one holds no whole number.
std::optional<double> effective_depth_of(const MainInputs& in);

// The support sizes the reduction lengths are taken from (mm); dd the second
// edge distance.
struct ReductionSupport {
    int shape = kSquare, position = kInternal;
    double a = 0, b = 0, c = 0, dd = 0;
    double d = 0;  // effective depth
};
// The sizes from the fields (walls by the wall-return option in design
// mode); nullopt when a field the position needs holds no whole number.
std::optional<ReductionSupport> reduction_support(const MainInputs& in, int shape, int position, double d,
                                                  bool limit_wall_return);
// The length of the column face (entry 0) and of perimeters 1 to 8.
std::array<double, 9> reduction_u_values(const ReductionSupport& support);

// Whole-number parts that float error may leave a hair below or above a
// whole number: 55 % of 20 studs is 11, not 12.
long long trunc_tolerant(double x);
long long round_up_tolerant(double x);

// Entry i = Trunc(p x u[i] / 100).
std::array<long long, 9> percentage_reductions(int percent, const std::array<double, 9>& u_values);

// The reductions the design is to take, refused when one lengthens a
// perimeter (negative) or takes all of it (at or above its length): the
// message names the row, "" when they stand. Empty entries are 0.
std::string reduction_fault(const std::array<std::optional<double>, 9>& reductions,
                            const std::array<double, 9>& u_values);
// The percentage refused below 0 (it would lengthen every perimeter).
std::string percentage_fault(double percent);

// --- studs editor ----------------------------------------------------------

inline constexpr int kEditorRows = 8;  // "0.5d", "U1" .. "U7"
// Row k (0 to 7) is stud perimeter k + 1; rows 0 and 1 are always open,
// row k >= 2 only when the rails carry more than k studs.
bool studs_editor_row_enabled(int row, int studs_per_rail);
// Studs on the perimeter of each row before any are taken off (0 beyond the rails).
std::array<int, kEditorRows> full_studs_per_row(const DesignState& s);
// The proposed dead-zone counts: from the reduction lengths of perimeters 1
// to 8 over their lengths, or from the one percentage.
std::array<int, kEditorRows> removed_from_lengths(const std::array<int, kEditorRows>& full,
                                                  const std::array<std::optional<double>, 9>& reductions,
                                                  const std::array<double, 9>& u_values);
std::array<int, kEditorRows> removed_from_percentage(const std::array<int, kEditorRows>& full, int percent,
                                                     int studs_per_rail);
// A removed count as typed: a whole number 0 <= n <= full, else nullopt.
std::optional<int> parse_removed_count(const std::string& text, int full);
// The counts into the state: studs that count, provided areas,
// studs_modified_by_user. Rows that are not enabled count none removed.
void apply_removed_counts(DesignState& s, const std::array<int, kEditorRows>& removed);

// --- worst case ------------------------------------------------------------

enum class CaseLocation { Internal, Edge };
struct WorstCaseSupport {
    int shape = kSquare;
    CaseLocation location = CaseLocation::Internal;
    double a = 0, b = 0, c = 0;  // mm
    double d = 0;                // effective depth from the window's own slab fields
};

struct LoadCase {
    enum class Status { Empty, Evaluated, NotNumeric, Refused };
    Status status = Status::Empty;
    std::optional<double> xx;  // none for an edge column
    double xy = 0, veff_mx = 0, veff_my = 0, final_veff = 0;
    std::string mark;          // why a row was skipped
};
// One row: load V (kN), Mx, My (kNm) as typed. A row with an empty cell is
// not evaluated; a cell that is no number skips the row with a mark; V <= 0
// with a moment that enters is refused.
LoadCase evaluate_load_case(const std::string& v, const std::string& mx, const std::string& my,
                            const WorstCaseSupport& support);
// Index of the case with the largest final Veff (the first of equal maxima),
// none when no case was evaluated.
std::optional<std::size_t> governing_case(const std::vector<LoadCase>& cases);

}  // namespace mavrel

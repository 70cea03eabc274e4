#include "design.h"

namespace mavrel {

void result_status_code(DesignState& s) {
    const StatusColour colour = s.status.colour;
    const std::string& caption = s.status.line_2;
    std::uint8_t code = s.result_status;
    if (colour == StatusColour::Green) code = 0;
    if (colour == StatusColour::Amber && !s.rails_too_close && s.spacing_within_limit && !s.too_many_perimeters)
        code = 1;
    if (colour == StatusColour::Red) {
        if (caption == "at column face") code = 2;
        if (caption == "Please redesign column") code = 3;
        if (caption == "greater than 8") code = 4;
    }
    // The layout flags speak only for a layout of this calculation: after a
    // design that needs no studs they may still hold an earlier layout's values.
    if (s.layout_in_this_calculation) {
        if (s.rails_too_close) code = 5;
        if (!s.areas_sufficient && (s.spacing_within_limit || s.rails_too_close)) code = 6;
        if (s.areas_sufficient && !s.spacing_within_limit && !s.rails_too_close) code = 7;
        if (!s.areas_sufficient && !s.spacing_within_limit && !s.rails_too_close) code = 8;
    }
    if (code == 2 && s.design_state == kFailed) code = 9;
    s.result_status = code;
}

}  // namespace mavrel

#pragma once

// Fixed calculations for the report tests and the benchmark: each runs the
// calculate command as the window does and keeps what the report prints.

#include <QDateTime>
#include <string>

#include "../design/design_fixture.h"
#include "design/buffer_file.h"
#include "design/design.h"
#include "design/link_conversion.h"
#include "report/report_source.h"
#include "ui/commands/calculate_command.h"
#include "ui/commands/layout_commands.h"
#include "ui/pictures/pictures.h"

namespace mavrel::report::testing {

struct Calculation {
    DesignState state;
    MainInputs inputs;
    Settings settings;
    files::ProjectStrings project{"P100", "Tower B\xc3\xbcrogeb\xc3\xa4ude", "Phase 2", "C12", "B", "A", "3"};
    RecordingMessages messages;
    bool calculated = false;

    // The source the window would hand to the report.
    ReportSource source() const {
        ReportSource r;
        r.state = &state;
        r.inputs = &inputs;
        r.project = project;
        r.fyv = settings.fyv;
        r.version_text = "Version 1.0.0.0";
        r.printed_at = QDateTime(QDate(2026, 12, 31), QTime(9, 5));
        r.company.logo_file = "#";
        r.builtin_logo = ui::picture(u"logo_print").toImage();
        r.results = read_results_buffer(state.lines.buffer());
        return r;
    }
};

// The slab of slab_300_design with T16 at 200 mm both ways (1005.31 mm²/m).
inline MainInputs slab_300(const char* column, const char* load) {
    MainInputs in = test::slab_300_design(column, load);
    in.t1_spacing = "200";
    in.t2_spacing = "200";
    in.t1_area = "1005.31";
    in.t2_area = "1005.31";
    return in;
}

inline void calculate(Calculation& c) {
    WindowHooks window;
    c.calculated = calculate_command(c.state, c.inputs, c.settings, c.messages, window);
}

// A 400 mm square internal column with a rail layout.
inline Calculation internal_column() {
    Calculation c;
    c.inputs = slab_300("400", "1100");
    calculate(c);
    return c;
}

// A 400 mm square edge column, 150 mm from the edge, with both moments.
inline Calculation edge_column_with_moments() {
    Calculation c;
    c.state.column_position = kEdge;
    c.inputs = slab_300("400", "500");
    c.inputs.edge_distance_c = "150";
    c.inputs.edge_distance_c_visible = true;
    c.inputs.use_load_factor = false;
    c.inputs.use_moments = true;
    c.inputs.load_factor_visible = false;
    c.inputs.moment_x = "60";
    c.inputs.moment_y = "25";
    calculate(c);
    return c;
}

// Links of 10 mm given for three perimeters, converted into rails.
inline Calculation link_conversion() {
    Calculation c;
    c.inputs = slab_300("600", "2400");
    c.inputs.link_conversion_mode = true;
    c.inputs.design_mode = false;
    c.inputs.direct_area_input = true;
    c.inputs.t1_area = "5000";
    c.inputs.t2_area = "5000";
    c.inputs.half_d_diameter = "10", c.inputs.half_d_links = "8";
    c.inputs.u1_diameter = "10", c.inputs.u1_links = "12";
    c.inputs.u2_diameter = "10", c.inputs.u2_links = "12";
    calculate_link_area(c.state, c.inputs);
    calculate(c);
    return c;
}

// A 1200 mm column in a 200 mm slab that needs eight stud perimeters, with
// its perimeters shortened by length, moments and a load reduction: its
// lines run onto a second results sheet.
inline Calculation eight_perimeters() {
    Calculation c;
    c.inputs = slab_300("1200", "2250");
    c.inputs.slab_depth = "200";
    c.inputs.use_load_factor = false;
    c.inputs.use_moments = true;
    c.inputs.moment_x = "50";
    c.inputs.moment_y = "40";
    c.inputs.direct_area_input = true;
    c.inputs.t1_area = "3000";
    c.inputs.t2_area = "3000";
    c.inputs.reduce_by_length = true;
    for (int i = 0; i <= 8; ++i) c.inputs.reduction_field(i) = "100";
    c.inputs.use_load_reduction = true;
    c.inputs.reduction_load = "10";
    calculate(c);
    return c;
}

// A 200 mm column in a 200 mm slab whose perimeters are designed but whose
// face fails: the verdict states no rails.
inline Calculation column_face_failure() {
    Calculation c;
    c.inputs = slab_300("200", "550");
    c.inputs.slab_depth = "200";
    calculate(c);
    return c;
}

// The internal column with the smallest stud the rails can carry: its areas
// fall short.
inline Calculation area_short() {
    Calculation c = internal_column();
    WindowHooks window;
    choose_stud_diameter({c.state, c.inputs, c.settings, c.messages, window}, 8);
    return c;
}

// A column that needs no reinforcement: its results on the first sheet.
inline Calculation no_reinforcement() {
    Calculation c;
    c.inputs = slab_300("400", "300");
    calculate(c);
    return c;
}

}  // namespace mavrel::report::testing

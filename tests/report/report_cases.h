#pragma once

// Fixed calculations for the report tests and the benchmark: each runs the
// calculate command as the window does and keeps what the report prints.

#include <QDateTime>
#include <string>

#include "design/buffer_file.h"
#include "design/design.h"
#include "design/link_conversion.h"
#include "report/report_source.h"
#include "ui/calculate_command.h"
#include "ui/pictures.h"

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

inline MainInputs slab_300(const char* column, const char* load) {
    MainInputs in;
    in.RadioButton2 = true;
    in.Edit27 = column;
    in.Edit29 = "300";
    in.Edit30 = "30";
    in.Edit31 = "30";
    in.ComboBox2 = "40";
    in.ComboBox3 = "16";
    in.ComboBox4 = "16";
    in.Edit33 = "200";
    in.Edit36 = "200";
    in.Edit34 = "1005.31";
    in.Edit37 = "1005.31";
    in.Edit26 = load;
    in.RadioButton10 = true;
    in.RadioButton12 = true;
    in.ComboBox1 = "1.15";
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
    c.inputs.Edit39 = "150";
    c.inputs.Edit39_visible = true;
    c.inputs.RadioButton12 = false;
    c.inputs.RadioButton13 = true;
    c.inputs.ComboBox1_visible = false;
    c.inputs.Edit43 = "60";
    c.inputs.Edit44 = "25";
    calculate(c);
    return c;
}

// Links of 10 mm given for three perimeters, converted into rails.
inline Calculation link_conversion() {
    Calculation c;
    c.inputs = slab_300("600", "2400");
    c.inputs.RadioButton1 = true;
    c.inputs.RadioButton2 = false;
    c.inputs.CheckBox7 = true;
    c.inputs.Edit34 = "5000";
    c.inputs.Edit37 = "5000";
    c.inputs.Edit2 = "10", c.inputs.Edit3 = "8";
    c.inputs.Edit5 = "10", c.inputs.Edit6 = "12";
    c.inputs.Edit8 = "10", c.inputs.Edit9 = "12";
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
    c.inputs.Edit29 = "200";
    c.inputs.RadioButton12 = false;
    c.inputs.RadioButton13 = true;
    c.inputs.Edit43 = "50";
    c.inputs.Edit44 = "40";
    c.inputs.CheckBox7 = true;
    c.inputs.Edit34 = "3000";
    c.inputs.Edit37 = "3000";
    c.inputs.CheckBox3 = true;
    for (int i = 0; i <= 8; ++i) c.inputs.reduction_field(i) = "100";
    c.inputs.CheckBox4 = true;
    c.inputs.Edit45 = "10";
    calculate(c);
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

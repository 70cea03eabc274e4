#pragma once

#include <array>
#include <set>
#include <string>

namespace mavrel {

// A snapshot of the main window's inputs as the design reads them: field
// texts (UTF-8, as typed), the text shown in each list and each tick. The
// members carry the names of the window's controls so that every rule can be
// traced to the control it reads. The window fills it; tests and batch runs
// fill it directly.
struct MainInputs {
    // Mode: "Design" (RadioButton2) or "Link conversion" (RadioButton1).
    bool RadioButton1 = false;
    bool RadioButton2 = true;

    // General page: support sizes and edge distances (mm, whole numbers).
    std::string Edit27;  // a (column size, diameter, wall size or width)
    std::string Edit28;  // b
    std::string Edit39;  // c, edge distance
    std::string Edit40;  // d, second edge distance
    bool Edit28_visible = false;
    bool Edit39_visible = false;
    bool Edit40_visible = false;

    // Slab and reinforcement.
    std::string Edit29;              // slab depth h
    std::string Edit30;              // top cover Ct
    std::string Edit31;              // bottom cover Cb
    std::string ComboBox2 = "30";    // fcu
    std::string ComboBox3 = "12";    // T1 bar diameter
    std::string ComboBox4 = "12";    // T2 bar diameter
    std::string Edit33;              // T1 bar spacing
    std::string Edit34;              // T1 area, mm² per m
    std::string Edit36;              // T2 bar spacing
    std::string Edit37;              // T2 area, mm² per m
    bool CheckBox7 = false;          // "Direct reinforcement area input"

    // Design input page: the load.
    std::string Edit26;              // shear load V, kN
    bool RadioButton10 = true;       // "Vt"
    bool RadioButton11 = false;      // "Veff"
    bool RadioButton12 = true;       // "Load factor"
    bool RadioButton13 = false;      // "Moments (if required):"
    std::string ComboBox1 = "1.15";  // load factor as shown
    bool ComboBox1_visible = true;
    std::string Edit43;              // Mx, kNm
    std::string Edit44;              // My, kNm
    bool Edit43_visible = true;
    bool Edit44_visible = true;
    bool CheckBox4 = false;          // "Load reduction"
    std::string Edit45;              // its load, kN/m²
    bool CheckBox9 = false;          // "PT effect"
    std::string Edit51;              // its value, N/mm²
    bool CheckBox1 = false;          // "Use forced spacings"
    std::string Edit41;              // "First stud"
    std::string Edit42;              // "Subsequent studs"
    bool CheckBox2 = false;          // "Auto" stud diameter
    bool CheckBox11 = true;          // "Turn off rail too close limitation"

    // Voids page: perimeter reductions.
    bool CheckBox3 = false;          // "By perimeter length"
    bool CheckBox10 = false;         // "By percentage"
    std::string Edit69;              // the percentage
    std::string Edit32, Edit35, Edit38, Edit46, Edit47, Edit48, Edit49, Edit50, Edit1;  // rows 0 to 8
    std::string Edit52;              // Xx reduction (master copy)
    std::string Edit53;              // Xy reduction (master copy)
    bool CheckBox8 = false;          // the voids-grid Apply switch
    // The voids table SortGrid1: rows 1 to 8, columns 1 to 4 (e, f, g, h in mm).
    std::array<std::array<std::string, 4>, 8> SortGrid1{};

    // Link conversion page: rows 0.5d, U1 to U7 of diameter, links and area.
    std::string Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12, Edit13;
    std::string Edit14, Edit15, Edit16, Edit17, Edit18, Edit19, Edit20, Edit21, Edit22, Edit23, Edit24, Edit25;
    bool CheckBox5 = true;           // "Use same link diameters"
    bool CheckBox6 = false;          // "Input link area"

    // Fields whose font is red: a bad entry that blocks the calculate command.
    std::set<std::string> red;
    bool is_red(const char* field) const { return red.count(field) != 0; }

    // The reduction field of perimeter i (0 the column face, 1 to 8).
    const std::string& reduction_field(int i) const;
    std::string& reduction_field(int i);
    // Diameter, number of links and area of link row k (0 the 0.5d row, 1 to 7 U1 to U7).
    const std::string& link_diameter(int k) const;
    const std::string& link_count(int k) const;
    const std::string& link_area(int k) const;
    std::string& link_diameter(int k);
    std::string& link_count(int k);
    std::string& link_area(int k);
};

}  // namespace mavrel

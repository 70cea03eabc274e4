#pragma once

#include <QObject>
#include <memory>

#include "design/inputs.h"
#include "design/layout.h"
#include "ui/commands/layout_commands.h"
#include "ui/layout/layout_panel.h"

class QLineEdit;

namespace mavrel::ui {

class MainForm;
class PerimeterReductionControls;
class StudsEditorWindow;
class WorstCaseWindow;

// The main window's panels for changing a drawn layout by hand (zoom and
// move, forced spacings, stud diameter, Auto, rails per side, corner rails),
// the minimum layout and records view commands, the Voids page's reduction
// fields, the studs editor and the worst-case window. Each handler takes a
// snapshot of the window's fields, runs the command on the design state and
// shows the state again.
class LayoutEditingControls : public QObject {
    Q_OBJECT
public:
    explicit LayoutEditingControls(MainForm& form);
    ~LayoutEditingControls() override;

    // A corner button (0 to 3 in LayoutPanel's order) turns its corner's rails.
    void rotate_corner_button(int button);
    // A forced spacing field changed (typed or set by the program).
    void forced_spacing_edited(LayoutPanel::ForcedSpacing field);
    // A perimeter reduction field or the percentage changed.
    void reduction_edited(int index);
    void percentage_edited();

    // The studs editor with its proposed counts; `update_pressed` keeps the
    // counts already taken off (the Voids page's Update button).
    void open_studs_editor(bool update_pressed);
    // The worst-case window with the main window's support and slab.
    void open_worst_case();
    // "Load to program": the governing case into the load and moment fields,
    // the moments chosen (at the positions that take moments).
    void load_worst_case(const QString& load, const QString& mx, const QString& my);

    // The layout picture again at the current zoom and origin.
    void redraw_view();

    // Made at their first use.
    StudsEditorWindow& studs_editor();
    WorstCaseWindow& worst_case();
    PerimeterReductionControls& reductions() { return *reductions_; }

private:
    // Runs a command on a fresh snapshot and shows the result; `modified`
    // says whether the calculation file's content changed.
    template <class Command>
    void run(Command&& command);
    bool layout_on_show();
    void connect_view_buttons();
    void connect_layout_panels();
    void connect_commands();

    MainForm& form_;
    std::unique_ptr<PerimeterReductionControls> reductions_;
    std::unique_ptr<StudsEditorWindow> studs_editor_;
    std::unique_ptr<WorstCaseWindow> worst_case_;
    bool filling_forced_spacings_ = false;
};

}  // namespace mavrel::ui

#pragma once

#include <QObject>
#include <array>

#include "design/messages.h"
#include "holes/holes_geometry.h"
#include "holes/holes_paint.h"

namespace mavrel::holes {
class HolesWindow;
}

namespace mavrel::ui {

class MainForm;

// The main window's side of the holes: the holes window and its toolbar
// button, the Voids page's one-row voids grid with its Apply box and the
// holes overlay on the main layout.
class HolesLink : public QObject {
    Q_OBJECT
public:
    HolesLink(MainForm& form, MessageSink& messages);

    // Made at its first use (a batch run never shows it).
    holes::HolesWindow* holes_window();

    // The holes button: the main view reset, then the holes window over the
    // layout just drawn.
    void open_holes_window();
    // The voids grid's Apply box changed: a calculation first (unless a cell
    // edit unticked it), then void 1 applied on the main layout image and its
    // reductions into the nine reduction fields.
    void apply_box_changed(bool calculate);
    // Void 1 and its shadow lines over the layout the way the holes window
    // draws it, at the main view's origin and scale.
    void draw_holes_overlay();

private:
    void hand_over(const std::array<double, 9>& reductions);
    void grid_cell_edited();
    holes::VoidRow main_void() const;
    holes::HolesPicture main_picture();
    void paint_on_main(const holes::HolesView& view, const holes::HolesPicture& picture);

    MainForm& form_;
    MessageSink& messages_;
    holes::HolesWindow* window_ = nullptr;
};

}  // namespace mavrel::ui

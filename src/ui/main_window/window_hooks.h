#pragma once

namespace mavrel {

// What the design's commands ask of the main window beyond values: pages,
// pictures and the windows they open. A batch run leaves them all empty.
class WindowHooks {
public:
    virtual ~WindowHooks() = default;
    virtual void show_general_page() {}    // page 1 with the focus on the first size
    virtual void clear_layout_canvas() {}
    virtual void paint_layout() {}         // the layout of the state onto the layout image
    // The current position's drawing again at the current origin and zoom
    // (the redraw after a hand change or a view command).
    virtual void redraw_layout() {}
    // The layout drawn from its stud and rail records (the records view).
    virtual void show_records_view() {}
    virtual void draw_holes_overlay() {}
    virtual void show_studs_editor() {}
    // The state's grid, area table and status box on the window now, before
    // a message speaks of them.
    virtual void show_results() {}
};

}  // namespace mavrel

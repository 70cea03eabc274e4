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
    virtual void draw_holes_overlay() {}
    virtual void show_studs_editor() {}
};

}  // namespace mavrel

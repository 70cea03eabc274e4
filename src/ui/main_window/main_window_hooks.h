#pragma once

#include "design/messages.h"
#include "drawing/layout_records.h"
#include "ui/main_window/window_hooks.h"

namespace mavrel::ui {

class MainForm;

// The window's side of the design's commands: its pages, its layout picture
// and the record files of the drawn layout.
class MainWindowHooks : public WindowHooks {
public:
    MainWindowHooks(MainForm& form, MessageSink& messages) : form_(form), messages_(messages) {}
    void show_general_page() override;
    void clear_layout_canvas() override;
    void paint_layout() override;
    void draw_holes_overlay() override;
    void redraw_layout() override;
    void show_records_view() override;
    void show_studs_editor() override;
    void show_results() override;

private:
    void write_records(const DesignState& s, const LayoutRecords& records);

    MainForm& form_;
    MessageSink& messages_;
    LayoutRecords last_records_;
    bool records_pending_ = false;
};

}  // namespace mavrel::ui

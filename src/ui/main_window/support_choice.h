#pragma once

#include <QObject>

#include "design/state.h"

namespace mavrel {
class MessageSink;
}

namespace mavrel::ui {

class DesignInputPage;
class GeneralPage;
class HelpPictures;
class InputShell;
class SupportButtons;

// The choice of the support: its shape and its position, through the
// support buttons or as the program presses them. Each choice sets the
// design state's support, the size captions and fields it asks for, the
// load factors and moments it allows, and the help picture.
class SupportChoice : public QObject {
    Q_OBJECT
public:
    SupportChoice(SupportButtons& buttons, DesignState& state, InputShell& shell, MessageSink& messages,
                  GeneralPage& general, DesignInputPage& design, HelpPictures& help, QObject* parent);

    // A shape (kSquare to kWall) and the position a button stands for at a
    // column (kInternal, kEdge, kInternalCorner, kExternalCorner; at a wall
    // they are its end, corner and edge).
    void choose_shape(int shape);
    void choose_position(int position);
    // The support button `number` (1 to 8) as the user presses it.
    void press_support_button(int number);
    // The size captions of a wall by the mode and the wall-return option.
    void wall_captions();

signals:
    // The logo's double click: the test input.
    void test_input_wanted();

private:
    bool width_only_wall() const;
    void closing_steps();
    void column_shape_handler(int shape);
    void wall_shape_handler();
    void internal_position_handler();
    void internal_corner_position_handler();
    void external_corner_position_handler();
    void edge_position_handler();
    void fill_load_factors(int position);
    bool moment_warning(const char* corner);
    // The design's position `position` shown on the position button `button`.
    void set_position(int position, int button);
    // The changed support withdraws the result and marks the calculation modified.
    void support_changed();
    void focus_first_size();

    SupportButtons& buttons_;
    DesignState& state_;
    InputShell& shell_;
    MessageSink& messages_;
    GeneralPage& general_;
    DesignInputPage& design_;
    HelpPictures& help_;
};

}  // namespace mavrel::ui

#pragma once

#include <QWidget>
#include <array>
#include <string>

#include "design/state.h"
#include "files/project.h"
#include "ui/qt_messages.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace mavrel::ui {

// The status line of the save window: the verdict of the current design in
// a few words, and whether it wraps onto two lines.
struct SaveStatusLine {
    std::string text;
    bool wrap = false;
    bool fail = false;  // painted red
};
SaveStatusLine save_status_line(const DesignState& s);

// The save window: the project fields under which the calculation is filed.
// Not modal; "Save" checks the names, copies them and emits save_requested.
class SaveCalculationWindow : public QWidget {
    Q_OBJECT
public:
    SaveCalculationWindow(MessageSink& messages, QWidget* owner);

    // Fills the fields and the status line (the caller shows the window).
    void show_for(const files::ProjectStrings& project, int number_of_locations, const DesignState& state);

    QLineEdit* project_reference_edit = nullptr;  // Edit1
    QLineEdit* project_name_edit = nullptr;       // Edit2
    QLineEdit* project_name_2_edit = nullptr;     // Edit3
    QLineEdit* column_reference_edit = nullptr;   // Edit4
    QLineEdit* revision_edit = nullptr;           // Edit5
    QLineEdit* building_edit = nullptr;           // Edit6
    QLineEdit* floor_edit = nullptr;              // Edit7
    QLineEdit* locations_edit = nullptr;          // Edit8
    QPushButton* confirm_save_button = nullptr;           // BitBtn1
    QPushButton* cancel_button = nullptr;         // BitBtn2
    QLabel* status_line = nullptr;                // Label8 on Panel2
    QWidget* status_panel = nullptr;              // Panel2

signals:
    // The fields passed their checks; the window is hidden.
    void save_requested(const files::ProjectStrings& project, int number_of_locations);
    void cancelled();

private:
    void locations_changed();
    void update_save_button();
    void save_clicked();

    OwnedMessages messages_;  // boxes owned by this window
};

}  // namespace mavrel::ui

#pragma once

#include <QWidget>
#include <array>
#include <string>

#include "design/state.h"
#include "files/project.h"
#include "ui/common/owned_messages.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace mavrel::ui {

// The save window: the project fields under which the calculation is filed.
// Not modal; "Save" checks the names, copies them and emits save_requested.
class SaveCalculationWindow : public QWidget {
    Q_OBJECT
public:
    SaveCalculationWindow(MessageSink& messages, QWidget* owner);

    // Fills the fields and the status line (the caller shows the window).
    void show_for(const files::ProjectStrings& project, int number_of_locations, const DesignState& state);

signals:
    // The fields passed their checks; the window is hidden.
    void save_requested(const files::ProjectStrings& project, int number_of_locations);
    void cancelled();

private:
    void locations_changed();
    void update_save_button();
    void save_clicked();

    QLineEdit* project_reference_edit_ = nullptr;
    QLineEdit* project_name_edit_ = nullptr;
    QLineEdit* project_name_2_edit_ = nullptr;
    QLineEdit* column_reference_edit_ = nullptr;
    QLineEdit* revision_edit_ = nullptr;
    QLineEdit* building_edit_ = nullptr;
    QLineEdit* floor_edit_ = nullptr;
    QLineEdit* locations_edit_ = nullptr;
    QPushButton* confirm_save_button_ = nullptr;
    QPushButton* cancel_button_ = nullptr;
    QLabel* status_line_ = nullptr;
    QWidget* status_panel_ = nullptr;

    OwnedMessages messages_;  // boxes owned by this window
};

}  // namespace mavrel::ui

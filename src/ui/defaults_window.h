#pragma once

#include <QWidget>
#include <array>

#include "files/access_codes.h"
#include "files/defaults_file.h"
#include "ui/qt_messages.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace mavrel::ui {

struct AppContext;

// The defaults window: the allowed stud diameters, stud material, fyv, the
// projects folder, the access code, the company lines and logo of the
// printouts and the switches, kept in "defaults.cfg". Not modal; created
// once and shown again.
class DefaultsWindow : public QWidget {
    Q_OBJECT
public:
    DefaultsWindow(AppContext& app, MessageSink& messages, QWidget* owner);

    // "defaults.cfg" into the controls (the built-in values, after a message,
    // when it cannot be read); the window shown first when `show`.
    void load_defaults_into_window(bool show);
    // The controls into "defaults.cfg"; false, after a message, when it could not be written.
    bool save_defaults();
    // The controls as the file's lines, and back.
    files::Defaults values() const;
    void put_values(const files::Defaults& d);
    // The "&Default vaules" button.
    void restore_built_in_values();
    files::AccessRole access_role() const { return role_; }

    std::array<QCheckBox*, 7> diameter_boxes{};  // CheckBox1 to CheckBox7: 8 to 25 mm
    QCheckBox* help_panel_box = nullptr;          // CheckBox8
    QCheckBox* cantilever_box = nullptr;          // CheckBox9
    QLineEdit* projects_folder_edit = nullptr;    // Edit1
    QPushButton* browse_button = nullptr;         // SpeedButton1
    QComboBox* fyv_combo = nullptr;               // ComboBox1
    QLineEdit* access_code_edit = nullptr;        // Edit2
    std::array<QLineEdit*, 6> company_edits{};    // Edit3 to Edit8
    QLabel* logo_image = nullptr;                 // Image1
    QPushButton* change_logo_button = nullptr;    // BitBtn3
    QCheckBox* date_hidden_box = nullptr;         // CheckBox10
    QRadioButton* smooth_radio = nullptr;         // RadioButton1
    QRadioButton* ribbed_radio = nullptr;         // RadioButton2
    QCheckBox* wall_limit_box = nullptr;          // CheckBox11
    QPushButton* close_button = nullptr;          // BitBtn1
    QPushButton* built_in_values_button = nullptr;  // BitBtn2

signals:
    // "&Close" hid the window and saved the file.
    void closed();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void access_code_changed();
    void diameter_clicked();
    void update_close_button();
    void stud_material_changed();
    void browse_for_folder();
    void change_logo();
    void show_logo();
    void close_window();
    bool any_diameter_ticked() const;

    AppContext& app_;
    OwnedMessages messages_;  // boxes owned by this window
    std::string logo_file_ = "#";
    bool logo_pending_ = false;  // the logo to be drawn when the window shows
    files::AccessRole role_ = files::AccessRole::None;
};

}  // namespace mavrel::ui

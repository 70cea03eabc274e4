#pragma once

#include <QWidget>
#include <array>

#include "files/access_codes.h"
#include "files/defaults_file.h"
#include "ui/common/owned_messages.h"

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

    // The cantilever switch may be set (a master copy), whatever the access code says.
    void allow_cantilever_switch(bool allowed);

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

    std::array<QCheckBox*, 7> diameter_boxes_{};  // 8 to 25 mm
    QCheckBox* help_panel_box_ = nullptr;
    QCheckBox* cantilever_box_ = nullptr;
    QLineEdit* projects_folder_edit_ = nullptr;
    QPushButton* browse_button_ = nullptr;
    QComboBox* fyv_combo_ = nullptr;
    QLineEdit* access_code_edit_ = nullptr;
    std::array<QLineEdit*, 6> company_edits_{};
    QLabel* logo_image_ = nullptr;
    QPushButton* change_logo_button_ = nullptr;
    QCheckBox* date_hidden_box_ = nullptr;
    QRadioButton* smooth_radio_ = nullptr;
    QRadioButton* ribbed_radio_ = nullptr;
    QCheckBox* wall_limit_box_ = nullptr;
    QPushButton* close_button_ = nullptr;
    QPushButton* built_in_values_button_ = nullptr;

    AppContext& app_;
    OwnedMessages messages_;  // boxes owned by this window
    std::string logo_file_ = "#";
    bool logo_pending_ = false;  // the logo to be drawn when the window shows
    files::AccessRole role_ = files::AccessRole::None;
};

}  // namespace mavrel::ui

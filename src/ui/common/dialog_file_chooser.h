#pragma once

#include "ui/common/file_chooser.h"

namespace mavrel::ui {

// The platform's file dialog, owned by the window that asks, or by `owner`
// while that one is hidden.
class DialogFileChooser : public FileChooser {
public:
    explicit DialogFileChooser(QWidget* owner = nullptr) : owner_(owner) {}
    void set_owner(QWidget* owner) { owner_ = owner; }
    QString save_file_name(QWidget* window, const QString& caption, const QString& suggested_path,
                           const QString& filter) override;
    QString open_file_name(QWidget* window, const QString& caption, const QString& start_folder,
                           const QString& filter) override;
    QString folder_name(QWidget* window, const QString& caption, const QString& start_folder) override;

private:
    QWidget* owner_for(QWidget* window) const;
    QWidget* owner_;
};

}  // namespace mavrel::ui

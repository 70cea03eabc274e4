#pragma once

#include <QWidget>
#include <array>
#include <functional>

#include "design/layout_editing.h"
#include "design/messages.h"
#include "ui/common/owned_messages.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace mavrel::ui {

// "Number of studs - update": per stud perimeter, how many studs lie in the
// dead zone behind a void. It proposes counts, takes the user's corrections
// (whole numbers from 0 to the perimeter's studs only) and hands them over on OK.
class StudsEditorWindow : public QWidget {
    Q_OBJECT
public:
    explicit StudsEditorWindow(MessageSink& messages, QWidget* parent = nullptr);

    // Fills the rows (rows beyond the rails closed) and shows the window over `centre_on`.
    void open_for(const std::array<int, kEditorRows>& proposed, const std::array<int, kEditorRows>& full,
                  int studs_per_rail, QWidget* centre_on);

    // OK with the counts of the open rows (closed rows 0).
    std::function<void(const std::array<int, kEditorRows>&)> on_accept;
    // "Create dxf", with the window's own messages for its file dialog and boxes.
    std::function<void(QWidget* editor, MessageSink& messages)> on_create_dxf;

private:
    void field_changed(int row);
    void update_ok();
    void accept();

    std::array<QLineEdit*, kEditorRows> fields_{};
    std::array<QLabel*, kEditorRows> row_labels_{};
    QPushButton *ok_button_ = nullptr, *cancel_button_ = nullptr, *dxf_button_ = nullptr;

    OwnedMessages messages_;  // boxes owned by this window
    std::array<int, kEditorRows> full_{};
    int studs_per_rail_ = 0;
    bool filling_ = false;
};

}  // namespace mavrel::ui

#pragma once

#include <QObject>
#include <string>

#include "design/state.h"
#include "ui/pages/field_focus_watch.h"

namespace mavrel::ui {

class DesignInputPage;
class GeneralPage;
class HelpPanel;
class InputShell;

// The help picture of the field being entered, in the help panel: it
// follows the focus, the support chosen and the load type, and the design
// state keeps whether the panel is on show.
class HelpPictures : public QObject {
    Q_OBJECT
public:
    HelpPictures(HelpPanel& panel, DesignState& state, InputShell& shell, const GeneralPage& general,
                 const DesignInputPage& design, QObject* parent);

    // The picture of that name, the panel shown when the settings ask for it.
    void show_picture(const std::string& name);
    void hide_picture();
    // The picture of the typed support, shown as on entering its first size.
    void show_support_picture();
    // The support's picture put in the panel without showing it.
    void put_support_picture();
    void show_load_picture(bool veff);
    void show_for(HelpTopic topic);
    // The page `index` came on top: the reductions page shows its picture.
    void page_shown(int index);
    // The panel shown as the design state says.
    void follow_state();
    void hide_panel();

private:
    bool width_only_wall() const;

    HelpPanel& panel_;
    DesignState& state_;
    InputShell& shell_;
    const GeneralPage& general_;
    const DesignInputPage& design_;
};

}  // namespace mavrel::ui

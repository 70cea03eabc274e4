#pragma once

#include <QObject>
#include <memory>

#include "design/state.h"

class QString;
class QWidget;

namespace mavrel {
class MessageSink;
}

namespace mavrel::ui {

class DesignInputPage;
class GeneralPage;
class HelpPictures;
class InputShell;
class LinkConversionPage;
class RcCalculator;
class VoidsPage;

// The rules that tie the input pages to the calculation: what a typed
// value, a picked list entry or a switch does to the result on show, the
// modified mark, the Calculate command and the design state, and the steel
// area calculator of the bar layers.
class InputRules : public QObject {
    Q_OBJECT
public:
    InputRules(DesignState& state, InputShell& shell, MessageSink& messages, GeneralPage& general,
               DesignInputPage& design, LinkConversionPage& link, VoidsPage& voids, HelpPictures& help,
               QWidget* window);
    ~InputRules() override;

    // The load type's controls and default factor, as its choice sets them.
    void vt_chosen();
    void veff_chosen();
    // The 0.5d area follows the U1 area the design worked out.
    void follow_u1_area();
    RcCalculator* steel_calculator() { return rc_calculator_.get(); }

private:
    void connect_pages();
    void input_steps();
    void bar_diameter_changed(int layer);
    void load_option_edited(bool ticked, const QString& text, double& value);
    void load_reduction_clicked();
    void pt_effect_clicked();
    void open_steel_calculator(int layer);

    DesignState& state_;
    InputShell& shell_;
    MessageSink& messages_;
    GeneralPage& general_;
    DesignInputPage& design_;
    LinkConversionPage& link_;
    VoidsPage& voids_;
    HelpPictures& help_;
    QWidget* window_;
    std::unique_ptr<RcCalculator> rc_calculator_;
};

}  // namespace mavrel::ui

#pragma once

#include "design/inputs.h"
#include "design/settings.h"

namespace mavrel::ui {

// What the classes under the main window ask of its shell: the rules on the
// one calculation (Calculate, the result on show, the modified mark) and the
// mode, page and settings they follow.
class InputShell {
public:
    virtual ~InputShell() = default;
    virtual void check_calc_button() = 0;
    // A result on show was made from other input: it goes.
    virtual void withdraw_result() = 0;
    // Something happened: the timer re-derives the controls.
    virtual void mark_changed() = 0;
    // The calculation differs from what was opened or saved.
    virtual void mark_modified() = 0;
    virtual void show_page(int index) = 0;
    virtual void highlight_missing_fields() = 0;
    virtual bool window_shown() const = 0;
    virtual bool design_mode() const = 0;
    virtual bool link_conversion_mode() const = 0;
    virtual const Settings& settings() const = 0;
    virtual MainInputs snapshot() const = 0;

protected:
    InputShell() = default;
    InputShell(const InputShell&) = default;
    InputShell& operator=(const InputShell&) = default;
};

}  // namespace mavrel::ui

#pragma once

#include <QWidget>

#include "design/messages.h"

namespace mavrel::ui {

// Message boxes owned by a window: the main window's unless the window that
// asks is given (OwnedMessages). A box owned by a window that stays on top
// stays on top too, so that it is never hidden behind the window it blocks.
class WindowMessages : public MessageSink {
public:
    explicit WindowMessages(QWidget* owner = nullptr) : owner_(owner) {}
    void set_owner(QWidget* owner) { owner_ = owner; }
    void show(const std::string& caption, const std::string& text, MessageIcon icon) override {
        show_for(nullptr, caption, text, icon);
    }
    Answer question(const std::string& caption, const std::string& text, Buttons buttons,
                    MessageIcon icon = MessageIcon::Question) override {
        return ask_for(nullptr, caption, text, buttons, icon);
    }
    // The box of `window`, or of the main window while `window` is hidden or none.
    virtual void show_for(QWidget* window, const std::string& caption, const std::string& text, MessageIcon icon);
    virtual Answer ask_for(QWidget* window, const std::string& caption, const std::string& text, Buttons buttons,
                           MessageIcon icon);

protected:
    QWidget* owner_for(QWidget* window) const;

private:
    QWidget* owner_;
};

// A dialog owned by `owner` kept in front of it: on top while its owner's
// window stays on top.
void keep_in_front_of_owner(QWidget* dialog, const QWidget* owner);

}  // namespace mavrel::ui

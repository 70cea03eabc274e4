/*
 * Declares the message sink that puts its boxes over one owner window, which can be changed
 * between calls.
 */
#pragma once

#include <QWidget>

#include "design/messages.h"

namespace mavrel::ui {

// Message boxes owned by a window.
class WindowMessages : public MessageSink {
public:
    explicit WindowMessages(QWidget* owner = nullptr) : owner_(owner) {}
    void set_owner(QWidget* owner) { owner_ = owner; }
    void show(const std::string& caption, const std::string& text, MessageIcon icon) override;
    Answer question(const std::string& caption, const std::string& text, Buttons buttons,
                    MessageIcon icon = MessageIcon::Question) override;

private:
    // Not owned; null gives boxes without a parent, otherwise it must outlive their use.
    QWidget* owner_;
};

}  // namespace mavrel::ui

#pragma once

#include <QWidget>

#include "design/messages.h"

namespace mavrel::ui {

// The messages of one window of its own (defaults, save, search, steel
// calculator, studs editor, worst case, holes, print settings): each box is
// owned by that window. Sinks that show no box (a batch run's, the tests'
// recorders) get the messages as they are.
class OwnedMessages : public QObject, public MessageSink {
public:
    explicit OwnedMessages(MessageSink& target, QWidget* window = nullptr) : target_(target), window_(window) {}
    // For a window made after its messages: it asks them and deletes them.
    void belong_to(QWidget* window) {
        window_ = window;
        setParent(window);
    }
    void show(const std::string& caption, const std::string& text, MessageIcon icon) override;
    Answer question(const std::string& caption, const std::string& text, Buttons buttons,
                    MessageIcon icon = MessageIcon::Question) override;

private:
    MessageSink& target_;
    QWidget* window_;
};

}  // namespace mavrel::ui

/*
 * Routes messages by the run-time type of the target: a WindowMessages also receives the window
 * that is to own the box, while another sink gets the plain call. The type is tested at each call,
 * and answers pass back unchanged.
 */
#include "ui/common/owned_messages.h"

#include "ui/common/window_messages.h"

namespace mavrel::ui {

void OwnedMessages::show(const std::string& caption, const std::string& text, MessageIcon icon) {
    if (auto* boxes = dynamic_cast<WindowMessages*>(&target_)) boxes->show_for(window_, caption, text, icon);
    else target_.show(caption, text, icon);
}

MessageSink::Answer OwnedMessages::question(const std::string& caption, const std::string& text, Buttons buttons,
                                            MessageIcon icon) {
    if (auto* boxes = dynamic_cast<WindowMessages*>(&target_))
        return boxes->ask_for(window_, caption, text, buttons, icon);
    return target_.question(caption, text, buttons, icon);
}

}  // namespace mavrel::ui

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mavrel {

enum class MessageIcon { None, Information, Warning, Error, Question };

// A message text as it may be shown: what a bad file or a server put into it
// that cannot be seen, or would steer a terminal or the text's direction,
// shown as an escape ("\x1B", "\u202E"); bytes that are no UTF-8 as "\xFF".
// Line breaks and tabs stay. Every message box and the batch run's stderr
// show their texts through it.
std::string printable_text(std::string_view utf8);

// Every modal message of the program goes through this one interface: the
// windows show a message box, tests answer and record, a batch run prints to
// stderr. Texts are UTF-8 and keep their line breaks.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void show(const std::string& caption, const std::string& text, MessageIcon icon) = 0;
    // A question; OK answers Yes. Closing the box answers Cancel (or No
    // where there is no Cancel).
    enum class Answer { Yes, No, Cancel };
    enum class Buttons { YesNo, YesNoCancel, OkCancel };
    // The question icon unless the message's own rule gives another (a
    // warning asked with OK and Cancel).
    virtual Answer question(const std::string& caption, const std::string& text, Buttons buttons,
                            MessageIcon icon = MessageIcon::Question) = 0;
    Answer ask(const std::string& caption, const std::string& text, bool with_cancel) {
        return question(caption, text, with_cancel ? Buttons::YesNoCancel : Buttons::YesNo);
    }
};

// Keeps every message; answers questions from a queue (Yes when it runs out).
class RecordingMessages : public MessageSink {
public:
    struct Message {
        std::string caption;
        std::string text;
        MessageIcon icon;
    };
    void show(const std::string& caption, const std::string& text, MessageIcon icon) override {
        messages.push_back({caption, text, icon});
    }
    Answer question(const std::string& caption, const std::string& text, Buttons,
                    MessageIcon icon = MessageIcon::Question) override {
        messages.push_back({caption, text, icon});
        if (answers.empty()) return Answer::Yes;
        const Answer a = answers.front();
        answers.erase(answers.begin());
        return a;
    }
    std::vector<Message> messages;
    std::vector<Answer> answers;
};

// A run without a window: every message goes to stderr ("caption: text");
// questions take their first choice so that nothing waits for a click.
// Remembers whether an error was shown, which makes the run fail.
class StderrMessages : public MessageSink {
public:
    void show(const std::string& caption, const std::string& text, MessageIcon icon) override;
    Answer question(const std::string& caption, const std::string& text, Buttons buttons,
                    MessageIcon icon = MessageIcon::Question) override;
    bool failed() const { return failed_; }

private:
    bool failed_ = false;
};

// Shows nothing.
class SilentMessages : public MessageSink {
public:
    void show(const std::string&, const std::string&, MessageIcon) override {}
    Answer question(const std::string&, const std::string&, Buttons, MessageIcon = MessageIcon::Question) override {
        return Answer::Yes;
    }
};

}  // namespace mavrel

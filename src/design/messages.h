#pragma once

#include <string>
#include <vector>

namespace mavrel {

enum class MessageIcon { Information, Warning, Error, Question };

// Every modal message of the program goes through this one interface: the
// windows show a message box, tests answer and record, a batch run prints to
// stderr. Texts are UTF-8 and keep their line breaks.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void show(const std::string& caption, const std::string& text, MessageIcon icon) = 0;
    // A yes/no (or yes/no/cancel) question; returns the answer chosen.
    enum class Answer { Yes, No, Cancel };
    virtual Answer ask(const std::string& caption, const std::string& text, bool with_cancel) = 0;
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
    Answer ask(const std::string& caption, const std::string& text, bool) override {
        messages.push_back({caption, text, MessageIcon::Question});
        if (answers.empty()) return Answer::Yes;
        const Answer a = answers.front();
        answers.erase(answers.begin());
        return a;
    }
    std::vector<Message> messages;
    std::vector<Answer> answers;
};

// Shows nothing.
class SilentMessages : public MessageSink {
public:
    void show(const std::string&, const std::string&, MessageIcon) override {}
    Answer ask(const std::string&, const std::string&, bool) override { return Answer::Yes; }
};

}  // namespace mavrel

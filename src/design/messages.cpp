#include "messages.h"

#include <cstdio>

namespace mavrel {

namespace {

// The program's message texts break their lines with LF CR; a terminal wants LF.
std::string for_terminal(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && ((i > 0 && text[i - 1] == '\n') || (i + 1 < text.size() && text[i + 1] == '\n'))) continue;
        out.push_back(text[i]);
    }
    return out;
}

}  // namespace

void StderrMessages::show(const std::string& caption, const std::string& text, MessageIcon icon) {
    // Input errors come with the warning icon and the caption "Error";
    // notices ("Warning") do not fail the run.
    if (icon == MessageIcon::Error || caption.find("rror") != std::string::npos) failed_ = true;
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), for_terminal(text).c_str());
}

MessageSink::Answer StderrMessages::question(const std::string& caption, const std::string& text, Buttons, MessageIcon) {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), for_terminal(text).c_str());
    return Answer::Yes;
}

}  // namespace mavrel

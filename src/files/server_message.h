#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace mavrel::files {

inline constexpr const char* kMessageListFileName = "messages.inf";
inline constexpr const char* kServerMessageFileName = "info.sr1";
// A message of a few lines; a larger download is not one.
inline constexpr qsizetype kMaxServerMessageBytes = 16 * 1024;

// "info.sr1": line 1 the message's number, line 2 the caption, the rest the text.
struct ServerMessage {
    int number = 0;
    std::string caption;  // UTF-8, shown as plain text
    std::string body;
};
// None for anything that is not such a file (an error page, an empty or
// oversized download, a number line that is no number).
std::optional<ServerMessage> parse_server_message(std::string_view bytes);

// The number of the last message shown ("messages.inf"); 0 when none or unreadable.
int last_message_shown(const QString& data_folder);
// Records the number shown; empty on success, else why not.
std::string record_message_shown(const QString& data_folder, int number);

// The message to show from a download, once: none when its number is not
// above the last one shown.
std::optional<ServerMessage> server_message_to_show(std::string_view download, const QString& data_folder);

}  // namespace mavrel::files

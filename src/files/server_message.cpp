/*
 * Decides whether a downloaded message is to be shown, by comparing its number with the one kept
 * in the data folder. server_message_to_show only reads that number, so the same download yields
 * its message again until the caller stores it with record_message_shown.
 */
#include "server_message.h"

#include <QDir>

#include "design/cp1252.h"
#include "design/text_number.h"
#include "files/calc_io.h"
#include "files/text_lines.h"

namespace mavrel::files {

namespace {

// Letters of a message's text, not the bytes of a program or a picture.
bool is_text(std::string_view bytes) {
    // Unsigned, so that bytes from 0x80 up are not negative and taken for control characters.
    for (unsigned char c : bytes)
        if ((c < 0x20 && c != '\r' && c != '\n' && c != '\t') || c == 0x7F) return false;
    return !has_unassigned_cp1252_byte(bytes);
}

// None means the file could not be read; an empty file gives an empty line.
std::optional<std::string> first_line(const QString& path) {
    QByteArray bytes;
    if (!read_small_file(path, 4096, bytes)) return std::nullopt;
    const TextLines text = split_lines(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (text.lines.empty()) return std::string();
    return std::string(text.lines.front());
}

}  // namespace

std::optional<ServerMessage> parse_server_message(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(kMaxServerMessageBytes) || !is_text(bytes))
        return std::nullopt;
    const TextLines text = split_lines(bytes);
    if (text.lines.size() < 2) return std::nullopt;
    const std::optional<int> number = parse_whole_number(text.lines[0]);
    // Numbers start at 1, because last_message_shown returns 0 when nothing has been shown.
    if (!number || *number <= 0) return std::nullopt;
    ServerMessage m;
    m.number = *number;
    m.caption = cp1252_to_utf8(text.lines[1]);
    for (std::size_t i = 2; i < text.lines.size(); ++i) m.body += cp1252_to_utf8(text.lines[i]) + "         \n\r";
    // With only two lines the loop adds nothing, so the body gets one blank line in the same form.
    if (text.lines.size() == 2) m.body = "         \n\r";
    return m;
}

int last_message_shown(const QString& data_folder) {
    const std::optional<std::string> line = first_line(QDir(data_folder).filePath(kMessageListFileName));
    if (!line) return 0;
    return parse_whole_number(*line).value_or(0);
}

std::string record_message_shown(const QString& data_folder, int number) {
    return write_file_atomically(QDir(data_folder).filePath(kMessageListFileName), std::to_string(number) + "\r\n");
}

std::optional<ServerMessage> server_message_to_show(std::string_view download, const QString& data_folder) {
    std::optional<ServerMessage> m = parse_server_message(download);
    // An equal number counts as shown already: after 7 is recorded, 7 and below give none and 8 is
    // shown.
    if (!m || m->number <= last_message_shown(data_folder)) return std::nullopt;
    return m;
}

}  // namespace mavrel::files

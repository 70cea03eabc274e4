// The server's numbered message, shown once.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "temp_files.h"
#include "files/server_message.h"

using namespace mavrel::files;

// Reads a server message made of a number line, a caption line and body lines, and decides whether
// it is due to be shown. The decision rests on the number kept in messages.inf in the data folder:
// with 5 recorded, message 5 stays hidden; with 4 recorded it shows, and recording 5 hides it
// again.
TEST(ServerMessage, ParsesNumberCaptionAndText) {
    const auto m = parse_server_message("5\r\nNew rails\r\nLine one\r\nLine two\r\n");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->number, 5);
    EXPECT_EQ(m->caption, "New rails");
    EXPECT_EQ(m->body, "Line one         \n\rLine two         \n\r");
    for (const char* bad : {"", "<html><body>404 Not Found</body></html>\r\n", "five\r\nCaption\r\nText\r\n", "5\r\n",
                            "-3\r\nCaption\r\nText\r\n"})
        EXPECT_FALSE(parse_server_message(bad)) << bad;
    EXPECT_FALSE(parse_server_message(std::string("5\r\nC\r\n\x01\x02\r\n")));
    // The text alone is as long as the limit, so the six bytes of the number and caption lines
    // push the whole over it.
    EXPECT_FALSE(parse_server_message("5\r\nC\r\n" + std::string(kMaxServerMessageBytes, 'x')));
}

TEST(ServerMessage, ShownOnceByItsNumber) {
    QTemporaryDir data;
    const std::string download = "5\r\nNotice\r\nText\r\n";
    mavrel::files::testing::write_all(data.path() + "/messages.inf", "5\r\n");
    EXPECT_FALSE(server_message_to_show(download, data.path()));
    mavrel::files::testing::write_all(data.path() + "/messages.inf", "4\r\n");
    ASSERT_TRUE(server_message_to_show(download, data.path()));
    EXPECT_EQ(record_message_shown(data.path(), 5), "");
    EXPECT_EQ(last_message_shown(data.path()), 5);
    EXPECT_FALSE(server_message_to_show(download, data.path()));

    // A missing or unreadable list counts as none shown.
    QTemporaryDir empty;
    EXPECT_EQ(last_message_shown(empty.path()), 0);
    mavrel::files::testing::write_all(empty.path() + "/messages.inf", "garbage\r\n");
    EXPECT_EQ(last_message_shown(empty.path()), 0);
}

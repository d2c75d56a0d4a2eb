/*
 * Checks that isMailAddress accepts one plain recipient and refuses text that would change the
 * meaning of a mailto: address, and that writeMailTo reports a missing mail program on standard
 * error.
 */
#include "desktop/mail_program.h"
#include "tests/support/temp_folder.h"
#include "tests/widget/recording_browser.h"

#include <gtest/gtest.h>

namespace fenra {
namespace {

TEST(MailProgramTest, OnlyOnePlainRecipientIsAnAddress) {
    // Letters beyond ASCII are allowed on both sides of the @, which is why the strings are read
    // as UTF-8.
    for (const char* address :
         {"zoe@example.org", "first.last+tag@mail.example.co.uk", "zoë@bücher.de"}) {
        EXPECT_TRUE(isMailAddress(QString::fromUtf8(address))) << address;
    }
    // Each of these would add recipients, headers or another message to the mailto: address.
    for (const char* address :
         {"", "zoe", "@example.org", "zoe@", "a@b@c", "x@example.org?bcc=all@example.org",
          "x@example.org&cc=y@example.org", "a@b.org,c@d.org", "a@b.org;c@d.org", "a b@c.org",
          "a@b.org\n", "a@b.org\r\nBcc: c@d.org", "<a@b.org>", "a@b.org#x", "a%40b@c.org",
          "\"a\"@b.org"}) {
        EXPECT_FALSE(isMailAddress(QString::fromUtf8(address))) << address;
    }
}

class MailProgramLaunchTest : public test::TempFolderTest {};

TEST_F(MailProgramLaunchTest, WithoutAMailProgramOneLineGoesToStandardError) {
    const test::PrivateDesktop desktop(folder);
    // The capture has to begin before the call. The comparison is exact, so a second line or a
    // missing line feed fails the test.
    testing::internal::CaptureStderr();
    writeMailTo(QStringLiteral("zoe@example.org"), QStringLiteral("Happy birthday!"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Unable to start your mail program\n");
}

} // namespace
} // namespace fenra

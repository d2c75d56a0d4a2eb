/*
 * Compares the functions iniValue() and iniArrayValues() with QSettings, the class whose INI files
 * they have to understand. One test lets QSettings write a file and reads it back with them,
 * another has both sides read the same hand-written lines, and the last covers what is absent.
 */
#include "core/settings_ini.h"
#include "tests/support/temp_folder.h"

#include <QSettings>
#include <QStringList>
#include <gmock/gmock.h>

namespace fenra {
namespace {

using ::testing::ElementsAreArray;

class SettingsIniTest : public test::TempFolderTest {
protected:
    std::string path() const { return folder + "/desktop.conf"; }
};

// What Qt itself writes for paths with every character its INI format escapes.
TEST_F(SettingsIniTest, ReadsTheArraysQtWrites) {
    const QStringList paths = {QStringLiteral("/home/me/.local/share/contacts"),
                               QStringLiteral("/a,b;c=d#e \"q\" \\back\\"),
                               QStringLiteral("  spaced  "),
                               QStringLiteral("@at"),
                               QString::fromUtf8("/\u00C5sa/\u674E/\U0001F382.vcf"),
                               QStringLiteral("/tab\there\nline\r\x01")};
    {
        // QSettings writes its pending changes when it is destroyed, so the enclosing block has to
        // end before the file is read.
        QSettings settings(QString::fromStdString(path()), QSettings::IniFormat);
        settings.setValue(QStringLiteral("gnomeAddressBooks"), true);
        settings.beginWriteArray(QStringLiteral("addressBooks"));
        for (int k = 0; k < paths.size(); ++k) {
            // Array indexes start at 0 here but at 1 in the file, so the first path is stored
            // under the key 1\path.
            settings.setArrayIndex(k);
            settings.setValue(QStringLiteral("path"), paths[k]);
        }
        settings.endArray();
        settings.beginWriteArray(QStringLiteral("odd group/\u00E9"));
        settings.setArrayIndex(0);
        settings.setValue(QStringLiteral("key with blank"), QStringLiteral("x"));
        settings.endArray();
    }
    std::vector<std::string> expected;
    for (const QString& written : paths) {
        expected.push_back(written.toStdString());
    }
    EXPECT_THAT(iniArrayValues(path(), "addressBooks", "path"), ElementsAreArray(expected));
    EXPECT_EQ(iniValue(path(), "General", "gnomeAddressBooks"), "true");
    // QSettings takes the part before the first slash as the section, so the rest of the array's
    // name moves into the key, ahead of the index 1.
    EXPECT_EQ(iniValue(path(), "odd group", "\u00E9/1/key with blank"), "x");
}

// Hand-written values read as QSettings reads them.
TEST_F(SettingsIniTest, ReadsHandWrittenValuesAsQtDoes) {
    const char* values[] = {
        "/plain/path",
        "  /blanks around  ",
        "\"/quoted, with comma\"",
        "/a\\\\b",
        "\\x00e5\\x4e2d",
        "/long\\x0000000000000000000000041",
        "@@at",
        "@String(/typed)",
        "/x\\ty",
        "/raw/\xC3\xA5",
        "",
    };
    for (const char* value : values) {
        // The expected value is whatever QSettings makes of this same file, so a new case needs
        // only its raw text in the list above.
        test::writeBytes(path(), std::string("[addressBooks]\n1\\path=") + value + "\nsize=1\n");
        const QSettings settings(QString::fromStdString(path()), QSettings::IniFormat);
        const QString read = settings.value(QStringLiteral("addressBooks/1/path")).toString();
        EXPECT_EQ(iniArrayValues(path(), "addressBooks", "path"),
                  std::vector<std::string>{read.toStdString()})
            << value;
    }
}

TEST_F(SettingsIniTest, AMissingFileGroupOrKeyGivesNothing) {
    EXPECT_EQ(iniValue(path(), "General", "x"), std::nullopt);
    // The size is far too large and entry 1 is absent, yet the result is just "/two": neither the
    // claimed size nor the gap adds empty values.
    test::writeBytes(path(), "[addressBooks]\nsize=999999999\n2\\path=/two\n[Other]\nx=1\n");
    EXPECT_EQ(iniValue(path(), "General", "x"), std::nullopt);
    EXPECT_EQ(iniArrayValues(path(), "addressBooks", "path"), std::vector<std::string>{"/two"});
    EXPECT_TRUE(iniArrayValues(path(), "Other", "path").empty());
}

} // namespace
} // namespace fenra

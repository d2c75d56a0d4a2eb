// The upgrade of a fenra.ini of the older layout: values are copied as text, the sections the
// older layout lacks are written with their upgrade values.
#include "data/settings_file.h"

#include "core/text_writer.h"
#include "data/settings_layout.h"

#include <initializer_list>

namespace fenra {

namespace {

class Upgrade final {
public:
    Upgrade(const std::string& path, const std::string& scratch)
        : m_oldFile(path), m_newFile(path, scratch) {}

    void run() {
        write({SettingsVersionHeader, SettingsCommentLines[0], SettingsCommentLines[1],
               SettingsCommentLines[2], "", marker::Window});
        section(marker::Window);
        copy(4);
        drop(1);
        write({"", marker::Menu});
        section(marker::Menu);
        copy(1);
        write({"", marker::Shown});
        // The old toolwin and toolbar flags go; the countdown line and the age are switched on.
        section(marker::OldShown);
        drop(1);
        write({"1"});
        drop(1);
        copy(3);
        write({"1", "", marker::Counter, "01-01-2000", CounterDateOnLine, "the year 2000", "",
               marker::Tray});
        section(marker::OldTray);
        copy(3);
        write({"0", "", marker::Short});
        section(marker::Short);
        copy(2);
        write({"", marker::Styles});
        fontSection(marker::Styles);
        write({"", marker::Sizes});
        fontSection(marker::Sizes);
        write({"", marker::Colors});
        fontSection(marker::OldColors);
        write({"", marker::lookForward});
        section(marker::lookForward);
        copy(1);
        write({"", marker::lookBack});
        section(marker::lookBack);
        copy(1);
        write({"", marker::Sound, "no", ""});
        m_newFile.commit();
    }

private:
    void section(const char* sectionMarker) { searchMarker(m_oldFile, sectionMarker); }
    void write(std::initializer_list<const char*> lines) {
        for (const char* line : lines) {
            m_newFile.writeLine(line);
        }
    }
    void copy(int lines) {
        for (int i = 0; i < lines; ++i) {
            m_newFile.writeLine(m_oldFile.readLine());
        }
    }
    void drop(int lines) {
        for (int i = 0; i < lines; ++i) {
            m_oldFile.readLine();
        }
    }
    /// Five old lines become six: the countdown line takes the date line's value.
    void fontSection(const char* sectionMarker) {
        section(sectionMarker);
        const std::string dateLine = m_oldFile.readLine();
        m_newFile.writeLine(dateLine);
        m_newFile.writeLine(dateLine);
        copy(4);
    }

    TextReader m_oldFile;
    ReplacingTextWriter m_newFile;
};

} // namespace

void upgradeSettingsFile(const std::string& path, const std::string& scratch) {
    Upgrade(path, scratch).run();
}

} // namespace fenra

// The Search dialog: finds birthdays in fenra.fdb and the address books by part of a name or by
// day and month, and lists each hit in a fixed-pitch list whose colons line up. It only reads.
#pragma once

#include "data/address_book_person.h"
#include "widgets/dialog.h"

#include <span>
#include <string_view>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace fenra {

class NumberField;

class SearchDialog final : public Dialog {
    Q_OBJECT
public:
    /// Creates the controls, with the day field empty; `people` are searched after the file.
    explicit SearchDialog(QWidget* parent = nullptr,
                          std::span<const AddressBookPerson> people = {});

private:
    void createNameSearch();
    void createBirthdaySearch();
    void createOutput();
    void placeControls();
    void connectControls();

    void emptyDayField();
    void searchByTypedName();
    void searchByTypedDate();
    void offerNameSearch();
    void offerDateSearch();
    /// Appends one output line for a hit.
    void addHit(std::string_view month, std::string_view day, std::string_view listText);
    void makeDefault(QPushButton* button);
    void addOutputLine(const QString& line);
    void addOutputLines(const QStringList& lines);
    QStringList outputLines() const;

    QGroupBox* m_inputFrame;
    QGroupBox* m_nameFrame;
    QLineEdit* m_nameField;
    QCheckBox* m_matchCaseBox;
    QPushButton* m_nameSearchButton;
    QGroupBox* m_dateFrame;
    NumberField* m_dayField;
    QComboBox* m_monthBox;
    QPushButton* m_dateSearchButton;
    QGroupBox* m_outputFrame;
    QListWidget* m_resultList;
    QPushButton* m_closeButton;
    QLabel* m_flagImage;
    std::span<const AddressBookPerson> m_people;
};

/// Creates the dialog, shows it modally and destroys it.
void showSearchDialog(QWidget* parent = nullptr, std::span<const AddressBookPerson> people = {});

} // namespace fenra

// The Search dialog: finds birthdays in fenra.fdb by part of a name or by day and month, and
// lists each hit in a fixed-pitch list whose colons line up. It only reads the file.
#pragma once

#include "widgets/dialog.h"

#include <string_view>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace fenra {

class TUpDown;

class SearchDialog final : public Dialog {
    Q_OBJECT
public:
    /// Creates the controls and runs formCreate.
    explicit SearchDialog(QWidget* parent = nullptr);

    void formCreate();
    void searchNameClick();
    void searchBDClick();
    void naamEditChange();
    void dayEditChange();
    void monthCBChange();
    /// Appends one output line for a hit.
    void addHitLine(std::string_view month, std::string_view day, std::string_view listText);

    QGroupBox* GroupBox1;
    QGroupBox* GroupBox3;
    QLineEdit* NaamEdit;
    QCheckBox* MatchCase;
    QPushButton* SearchName;
    QGroupBox* GroupBox2;
    QLineEdit* DayEdit;
    TUpDown* UpDown1;
    QComboBox* MonthCB;
    QPushButton* SearchBD;
    QGroupBox* GroupBox4;
    QListWidget* OutputLB;
    QPushButton* CloseButton;
    QLabel* Image1;

private:
    void createNameSearch();
    void createBirthdaySearch();
    void createOutput();
    void placeControls();
    void connectHandlers();

    void makeDefault(QPushButton* button);
    void addOutputLine(const QString& line);
};

/// Creates the dialog, shows it modally and destroys it.
void showSearchDialog(QWidget* parent = nullptr);

} // namespace fenra

// The Edit Birthdays dialog: lists every name of fenra.fdb and adds, changes and removes
// birthdays. It keeps no copy of the file: every fill and lookup reads it again.
#pragma once

#include "data/birthday_fields.h"
#include "widgets/dialog.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace fenra {

class PickList;
class TUpDown;

class EditBirthdaysDialog final : public Dialog {
    Q_OBJECT
public:
    /// Creates the controls and runs formCreate; an error there is shown and the dialog still
    /// opens.
    explicit EditBirthdaysDialog(QWidget* parent = nullptr);

    void formCreate();
    /// Empties NameLB and fills it, sorted, with the list texts of fenra.fdb.
    void fillNameList();

    void nameLBClick();
    void addBClick();
    void removeBClick();
    void changeBClick();
    void nameEditChange();
    void dayEditChange();
    void monthCBChange();
    void yearEditChange();

    QGroupBox* NameBox;
    QLineEdit* NameEdit;
    PickList* NameLB;
    QGroupBox* BornBox;
    QLabel* Day;
    QLabel* Label2;
    QLabel* Label1;
    QLineEdit* DayEdit;
    TUpDown* UpDown1;
    QComboBox* MonthCB;
    QLineEdit* YearEdit;
    TUpDown* UpDown2;
    QPushButton* AddB;
    QPushButton* RemoveB;
    QPushButton* ChangeB;
    QPushButton* OKButton;
    QLabel* Image1;

private:
    void createControls();
    void createNameBox();
    void createBornBox();
    void placeControls();
    void connectHandlers();

    void markDefault(QPushButton* button, bool marked);
    void emptyFields();
    TypedBirthday typedBirthday() const;
    /// Shows a box for each failed check; true when every check held.
    bool showFieldFaults(const TypedBirthday& fields, bool checkDuplicate);
    /// False, after a box saying so, when fenra.fdb has no day line for the typed date.
    bool dayLineExists(const TypedBirthday& fields);
    /// The selected list text in Windows-1252; empty when nothing is selected.
    std::optional<std::string> selectedListText() const;
};

/// Creates the dialog, shows it modally and destroys it.
void showEditBirthdaysDialog(QWidget* parent = nullptr);

} // namespace fenra

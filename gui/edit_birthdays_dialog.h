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
class NumberField;

class EditBirthdaysDialog final : public Dialog {
    Q_OBJECT
public:
    /// Creates the controls and fills them from fenra.fdb; an error there is shown and the
    /// dialog still opens.
    explicit EditBirthdaysDialog(QWidget* parent = nullptr);

private:
    void createControls();
    void createNameBox();
    void createBornBox();
    void placeControls();
    void connectControls();

    void fillControls();
    /// Empties the name list and fills it, sorted, with the list texts of fenra.fdb.
    void fillNameList();
    void showSelectedBirthday();
    void addTypedBirthday();
    void removeSelectedBirthday();
    void changeSelectedBirthday();
    void offerAdd();
    void offerChange();

    void markDefault(QPushButton* button, bool marked);
    void emptyFields();
    TypedBirthday typedBirthday() const;
    /// Shows a box for each failed check; true when every check held.
    bool showFieldFaults(const TypedBirthday& fields, bool checkDuplicate);
    /// False, after a box saying so, when fenra.fdb has no day line for the typed date.
    bool dayLineExists(const TypedBirthday& fields);
    /// The selected list text in Windows-1252; empty when nothing is selected.
    std::optional<std::string> selectedListText() const;

    QGroupBox* m_nameFrame;
    QLineEdit* m_nameField;
    PickList* m_nameList;
    QGroupBox* m_bornFrame;
    QLabel* m_dayLabel;
    QLabel* m_monthLabel;
    QLabel* m_yearLabel;
    NumberField* m_dayField;
    QComboBox* m_monthBox;
    NumberField* m_yearField;
    QPushButton* m_addButton;
    QPushButton* m_removeButton;
    QPushButton* m_changeButton;
    QPushButton* m_closeButton;
    QLabel* m_flagImage;
};

/// Creates the dialog, shows it modally and destroys it.
void showEditBirthdaysDialog(QWidget* parent = nullptr);

} // namespace fenra

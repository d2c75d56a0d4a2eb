/*
 * Lets the user add, remove and change birthdays through a name list and fields for name, day,
 * month and year. Picking a row looks its birthday up in the database file and fills the fields.
 * Adding and changing check the typed fields first, then write to the file and fill the list from
 * it again, so the list follows the file and not the other way round. Edits also move the default
 * mark between the buttons, and an operation ends by giving it back to Close.
 */
#include "gui/edit_birthdays_dialog.h"

#include "core/clock.h"
#include "core/conversion.h"
#include "core/file_system.h"
#include "data/birthday_lookup.h"
#include "data/database.h"
#include "data/database_rewrite.h"
#include "desktop/icon_resource.h"
#include "widgets/guard.h"
#include "widgets/messages.h"
#include "widgets/modal.h"
#include "widgets/name_collator.h"
#include "widgets/number_field.h"
#include "widgets/pick_list.h"
#include "widgets/screen_position.h"
#include "widgets/tab_order.h"
#include "widgets/text.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>

namespace fenra {

namespace {

constexpr int ClientWidth = 427;
constexpr int ClientHeight = 201;

const QString SelectFirst = QStringLiteral("Please select something first.");

// A row shows at most this much of a name: laying out a name of megabytes took seconds and
// hundreds of megabytes at every showing of the list. The whole name stays with its row.
constexpr qsizetype ShownNameLength = 256;
// Set just on rows whose text was cut. A row without it shows its whole name, which is how
// wholeNameOf tells the two apart.
constexpr int WholeNameRole = Qt::UserRole;

QFont dialogFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    font.setBold(false); // resolved, so that the controls in the bold boxes stay regular
    return font;
}

QFont captionFont() {
    QFont font = dialogFont();
    font.setPixelSize(10);
    font.setBold(true);
    return font;
}

QLabel* captionLabel(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setFont(captionFont());
    return label;
}

QPushButton* button(QWidget* parent, const QString& caption) {
    return new QPushButton(caption, parent);
}

// In the user's language's order, equal names in file order. One sort key per name, as
// comparing the names themselves collates each of them again at every comparison.
QStringList collated(const std::vector<QString>& names) {
    const QCollator collator = nameCollator();
    std::vector<QCollatorSortKey> keys;
    keys.reserve(names.size());
    for (const QString& name : names) {
        keys.push_back(collator.sortKey(name));
    }
    // Positions are sorted instead of names, so that one index reaches both a name and its key.
    // For Zoe, Anna, Zoe the order becomes 1, 0, 2: Anna first, then the two equal names as they
    // stood.
    std::vector<std::size_t> order(names.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return keys[a].compare(keys[b]) < 0; });
    QStringList sorted;
    sorted.reserve(static_cast<qsizetype>(names.size()));
    for (const std::size_t index : order) {
        sorted.append(names[index]);
    }
    return sorted;
}

// The limit counts UTF-16 units: a name of 256 stays as it is, one of 257 becomes its first 256
// and an ellipsis.
QString shownName(const QString& name) {
    return name.size() > ShownNameLength ? name.left(ShownNameLength) + QChar(0x2026) : name;
}

/// Fills the list in one call; only the rare long names need a second look.
void showNames(QListWidget& list, const QStringList& names) {
    QStringList shown = names;
    std::vector<qsizetype> shortened;
    for (qsizetype row = 0; row < shown.size(); ++row) {
        if (shown[row].size() > ShownNameLength) {
            shown[row] = shownName(shown[row]);
            shortened.push_back(row);
        }
    }
    // New rows go after those already in the list, so the row numbers noted above are counted from
    // here.
    const int first = list.count();
    list.addItems(shown);
    for (const qsizetype row : shortened) {
        list.item(first + static_cast<int>(row))->setData(WholeNameRole, names[row]);
    }
}

// What is looked up, changed or removed in the file must come from here and not from the row's
// text, as a cut name with its ellipsis is not the name in the file.
QString wholeNameOf(const QListWidgetItem& row) {
    const QVariant whole = row.data(WholeNameRole);
    return whole.isValid() ? whole.toString() : row.text();
}

QString quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

EditBirthdaysDialog::EditBirthdaysDialog(QWidget* parent) : Dialog(parent) {
    setWindowTitle(QStringLiteral("Edit Birthdays"));
    // This call replaces all window flags, so each wanted one is named; the minimize and maximize
    // buttons are left out.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(dialogFont());
    setFixedSize(ClientWidth, ClientHeight);
    // The controls are built before they are connected, so the texts set while building reach none
    // of the handlers below.
    createControls();
    connectControls();
    // Guarded, because an exception leaving the constructor would keep the dialog from opening at
    // all when the file cannot be read.
    runGuarded([this] { fillControls(); });
}

void EditBirthdaysDialog::createControls() {
    createNameBox();
    createBornBox();
    m_addButton = button(this, QStringLiteral("&Add"));
    m_removeButton = button(this, QStringLiteral("&Remove"));
    // Off until a row is picked. Nothing in this class turns it off again, so
    // removeSelectedBirthday has to cope with no row being selected.
    m_removeButton->setEnabled(false);
    m_changeButton = button(this, QStringLiteral("&Change"));
    m_changeButton->setEnabled(false);
    m_closeButton = button(this, QStringLiteral("Close"));
    m_flagImage = new QLabel(this);
    m_flagImage->setPixmap(loadIconResource(QStringLiteral("ICON_1")).pixmap(32, 32));
    m_flagImage->setAccessibleName(QStringLiteral("Fenra flag"));
    // Needs all the controls made above, as it puts them into layouts by their member pointers.
    placeControls();
    // As designed; the dialog's own emptying of the name field changes nothing, so m_addButton
    // keeps its mark until an operation takes it.
    setDefaultButtons({m_closeButton, m_addButton});
    setCancelButton(m_closeButton);
    chainTabOrder({m_closeButton, m_nameField, m_nameList, m_dayField->lineEdit(), m_monthBox,
                   m_yearField->lineEdit(), m_addButton, m_removeButton, m_changeButton});
    m_closeButton->setFocus();
}

void EditBirthdaysDialog::createNameBox() {
    m_nameFrame = new QGroupBox(QStringLiteral("Name"), this);
    m_nameFrame->setFont(captionFont());
    m_nameField = new QLineEdit(m_nameFrame);
    m_nameField->setAccessibleName(QStringLiteral("Name"));
    m_nameList = new PickList(m_nameFrame);
    m_nameList->setAccessibleName(QStringLiteral("Names"));
    // Measuring every row of a long list before the first showing would hold the dialog back;
    // rows past the first batch are measured from the event loop.
    m_nameList->setLayoutMode(QListView::Batched);
    // A control without a font of its own would inherit the bold caption font of the frame.
    for (QWidget* control :
         {static_cast<QWidget*>(m_nameField), static_cast<QWidget*>(m_nameList)}) {
        control->setFont(dialogFont());
    }
    auto* column = new QVBoxLayout(m_nameFrame);
    column->addWidget(m_nameField);
    column->addWidget(m_nameList);
}

void EditBirthdaysDialog::createBornBox() {
    m_bornFrame = new QGroupBox(QStringLiteral("Born"), this);
    m_bornFrame->setFont(captionFont());
    m_dayLabel = captionLabel(m_bornFrame, QStringLiteral("Day"));
    m_monthLabel = captionLabel(m_bornFrame, QStringLiteral("Month"));
    m_yearLabel = captionLabel(m_bornFrame, QStringLiteral("Year"));
    m_dayField = new NumberField(0, 31, m_bornFrame, NumberField::ArrowPlacement::Apart);
    m_dayField->lineEdit()->setText(QStringLiteral("0"));
    m_dayField->lineEdit()->setMaxLength(2);
    m_dayField->lineEdit()->setFixedWidth(28);
    m_monthBox = new QComboBox(m_bornFrame);
    m_monthBox->setEditable(true);
    // Otherwise Enter would add the typed text to the box's items, which are to stay the month
    // names of the file.
    m_monthBox->setInsertPolicy(QComboBox::NoInsert);
    m_monthBox->setCompleter(nullptr); // the typed text is checked as typed
    // The box's text is handed to the database calls as the month, so the items are the names the
    // file uses and not those of the user's language.
    for (const char* month : FileMonthNames) {
        m_monthBox->addItem(QString::fromLatin1(month));
    }
    // Qt shows ten rows by default, which would make the user scroll for the last months.
    m_monthBox->setMaxVisibleItems(12);
    // The first item added to an empty box becomes the current one; this takes that choice back,
    // so no month is preset.
    m_monthBox->setCurrentIndex(-1);
    m_monthBox->setEditText(QString());
    m_yearField = new NumberField(0, 9999, m_bornFrame, NumberField::ArrowPlacement::Apart);
    m_yearField->lineEdit()->setText(QStringLiteral("0"));
    m_yearField->lineEdit()->setMaxLength(4);
    m_yearField->lineEdit()->setFixedWidth(40);
    for (QWidget* control :
         {static_cast<QWidget*>(m_dayField->lineEdit()), static_cast<QWidget*>(m_monthBox),
          static_cast<QWidget*>(m_yearField->lineEdit())}) {
        control->setFont(dialogFont());
    }
    // Inside the group box every field would be called "Born".
    m_dayField->setAccessibleNames(QStringLiteral("Day"));
    m_monthLabel->setBuddy(m_monthBox);
    m_monthBox->lineEdit()->setAccessibleName(QStringLiteral("Month"));
    m_yearField->setAccessibleNames(QStringLiteral("Year"));
    auto* grid = new QGridLayout(m_bornFrame);
    grid->addWidget(m_dayLabel, 0, 0, 1, 2);
    grid->addWidget(m_monthLabel, 0, 2);
    grid->addWidget(m_yearLabel, 0, 3, 1, 2);
    grid->addWidget(m_dayField, 1, 0, 1, 2);
    grid->addWidget(m_monthBox, 1, 2);
    grid->addWidget(m_yearField, 1, 3, 1, 2);
    grid->setHorizontalSpacing(2);
    // The month column alone takes the spare width, as the day and year inputs have fixed widths.
    grid->setColumnStretch(2, 1);
}

// The inner layouts are made without a parent and pass to the dialog's own layout through
// addLayout; one not added would be neither shown nor freed.
void EditBirthdaysDialog::placeControls() {
    auto* operations = new QHBoxLayout;
    operations->addWidget(m_addButton);
    operations->addWidget(m_removeButton);
    operations->addWidget(m_changeButton);
    auto* closing = new QHBoxLayout;
    closing->addWidget(m_flagImage);
    closing->addStretch(1);
    closing->addWidget(m_closeButton);
    auto* right = new QVBoxLayout;
    right->addWidget(m_bornFrame);
    right->addLayout(operations);
    right->addStretch(1);
    right->addLayout(closing);
    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(8, 8, 8, 8);
    columns->addWidget(m_nameFrame, 1);
    columns->addLayout(right, 1);
}

void EditBirthdaysDialog::connectControls() {
    // textChanged also fires when code sets a text, so picking a row or emptying the fields moves
    // the default marks just as typing does.
    connect(m_nameField, &QLineEdit::textChanged, this, guarded([this] { offerAdd(); }));
    connect(m_dayField->lineEdit(), &QLineEdit::textChanged, this,
            guarded([this] { offerChange(); }));
    connect(m_yearField->lineEdit(), &QLineEdit::textChanged, this,
            guarded([this] { offerChange(); }));
    // The month box reports the user's typing and choosing only.
    connect(m_monthBox->lineEdit(), &QLineEdit::textEdited, this,
            guarded([this] { offerChange(); }));
    connect(m_monthBox, &QComboBox::activated, this, guarded([this] { offerChange(); }));
    connect(m_nameList, &PickList::picked, this, guarded([this] { showSelectedBirthday(); }));
    connect(m_addButton, &QPushButton::clicked, this, guarded([this] { addTypedBirthday(); }));
    connect(m_removeButton, &QPushButton::clicked, this,
            guarded([this] { removeSelectedBirthday(); }));
    connect(m_changeButton, &QPushButton::clicked, this,
            guarded([this] { changeSelectedBirthday(); }));
    connectClosingButton(m_closeButton, QDialog::Accepted);
}

void EditBirthdaysDialog::fillControls() {
    emptyFields();
    fillNameList();
}

void EditBirthdaysDialog::fillNameList() {
    m_nameList->clear();
    std::vector<QString> names;
    // What was read before a failure is listed all the same.
    const auto listNames = qScopeGuard([&] { showNames(*m_nameList, collated(names)); });
    // The guard above refers to `names` and runs when this call returns or throws. `names` is
    // declared before the guard, so it is still alive then; swapping the two would break that.
    forEachListText(DatabaseFile, [&](std::string_view text) { names.push_back(toQt(text)); });
}

// Runs when a row is picked. The name comes from the list, the date from a fresh lookup in the
// file.
void EditBirthdaysDialog::showSelectedBirthday() {
    m_removeButton->setEnabled(true);
    const auto selected = selectedListText();
    if (!selected) {
        return;
    }
    m_nameField->setText(toQt(*selected));
    const auto birthday = findBirthday(DatabaseFile, *selected);
    if (!birthday) {
        showInformation(QStringLiteral("Error! Didn`t find this Name! fenra.fdb corrupted!"));
    }
    // After a failed lookup the fields take the values of an empty BirthdayDate, so the date of
    // the row picked before does not stay beside the new name.
    const BirthdayDate shown = birthday.value_or(BirthdayDate{});
    m_yearField->lineEdit()->setText(toQt(shown.year));
    m_dayField->lineEdit()->setText(toQt(shown.day));
    // Setting the month from code does not fire textEdited, so unlike the year and the day it
    // never reaches offerChange.
    m_monthBox->setEditText(toQt(shown.month));
}

// Adds the typed birthday if no check objects. After a refusal the fields keep their text, so the
// user can correct it.
void EditBirthdaysDialog::addTypedBirthday() {
    const bool databaseExists = fileExists(DatabaseFile);
    if (!databaseExists) {
        showInformation(QStringLiteral("SERIEUS ERROR THIS CANNOT HAPPEN!!\nThe file "
                                       "\"fenra.fdb\" is missing. Please reinstall!"));
    }
    const TypedBirthday fields = typedBirthday();
    // The order matters. The field faults are shown even when the file is missing, and
    // dayLineExists comes last because it dereferences the optional fields, which is allowed only
    // once the checks have found no fault.
    if (showFieldFaults(fields, true) && databaseExists && dayLineExists(fields)) {
        addBirthday(DatabaseFile, *fields.month, strToInt(*fields.day), trimBlanks(*fields.name),
                    *fields.year);
        emptyFields();
        fillNameList();
    }
    // Comes after emptyFields, whose text changes mark Add as default and unmark Close; set
    // earlier, these marks would be overwritten.
    markDefault(m_addButton, false);
    markDefault(m_closeButton, true);
}

void EditBirthdaysDialog::removeSelectedBirthday() {
    const auto selected = selectedListText();
    if (!selected) {
        // The question shows a shortened name, so a very long one does not blow up the message
        // box; the removal below uses the whole name.
        showInformation(SelectFirst);
    } else if (askYesNo(QStringLiteral("Are you sure you want to delete ") +
                        quoted(shownName(toQt(*selected))) + QStringLiteral(" ?"))) {
        removeBirthday(DatabaseFile, *selected);
        emptyFields();
        fillNameList();
    }
    markDefault(m_addButton, false);
    markDefault(m_closeButton, true);
}

// Replaces the birthday of the selected row with the typed fields. The row's name says which entry
// to change, and the name field may hold a new name for it.
void EditBirthdaysDialog::changeSelectedBirthday() {
    const bool databaseExists = fileExists(DatabaseFile);
    if (!databaseExists) {
        showInformation(QStringLiteral("The file \"fenra.fdb\" is missing. Please reinstall!"));
    }
    const TypedBirthday fields = typedBirthday();
    // The duplicate check is off here: when just the date is changed, the typed name is in the
    // file already and would be refused.
    if (showFieldFaults(fields, false) && databaseExists) {
        const auto selected = selectedListText();
        if (!selected) {
            showInformation(SelectFirst);
        } else if (dayLineExists(fields)) {
            changeBirthday(DatabaseFile, *selected, *fields.month, strToInt(*fields.day),
                           trimBlanks(*fields.name), *fields.year);
            // Clears the rows and reads them again. `selected` is a copy of the name, so it does
            // not depend on the row it came from.
            fillNameList();
        }
    }
    // Runs on every path, also after a refused change, whereas adding empties the fields only
    // after a success.
    emptyFields();
    markDefault(m_addButton, false);
    markDefault(m_closeButton, true);
}

void EditBirthdaysDialog::offerAdd() {
    markDefault(m_addButton, true);
    markDefault(m_closeButton, false);
}

// Enables Change at the first change of a date field. Nothing in this class disables it again, so
// changeSelectedBirthday checks for a selected row itself.
void EditBirthdaysDialog::offerChange() {
    m_changeButton->setEnabled(true);
    markDefault(m_changeButton, true);
    markDefault(m_closeButton, false);
}

// Sets or takes the mark of one button and leaves the others as they are. The list is built anew
// in the fixed order Close, Add, Change, whatever the order of marking. From Close and Add,
// offerChange first gives Close, Add, Change and then, with Close unmarked, Add, Change. A button
// that is not among the candidates would lose its mark here.
void EditBirthdaysDialog::markDefault(QPushButton* target, bool marked) {
    QList<QPushButton*> buttons;
    for (QPushButton* candidate : {m_closeButton, m_addButton, m_changeButton}) {
        if (candidate == target ? marked : defaultButtons().contains(candidate)) {
            buttons << candidate;
        }
    }
    setDefaultButtons(buttons);
}

// Clearing a name, day or year field that holds text fires textChanged and so moves the default
// marks; an empty one fires nothing. Operations therefore set their marks after this call.
void EditBirthdaysDialog::emptyFields() {
    m_nameField->clear();
    m_dayField->lineEdit()->clear();
    m_monthBox->setEditText(QString());
    m_yearField->lineEdit()->clear();
}

// Takes the texts unchecked. A field may come back without a value, so showFieldFaults must
// approve the result before a field is dereferenced. Composing turns an e followed by U+0301 into
// the single character U+00E9.
TypedBirthday EditBirthdaysDialog::typedBirthday() const {
    // A pasted name may spell a letter and its accent apart; composed, it fits Windows-1252.
    return {fromQt(m_nameField->text().normalized(QString::NormalizationForm_C)),
            fromQt(m_dayField->lineEdit()->text()), fromQt(m_monthBox->currentText()),
            fromQt(m_yearField->lineEdit()->text())};
}

// Shows one message per fault, in the order the check returns them, and gives true only when there
// was none. Callers rely on that result before they use the fields.
bool EditBirthdaysDialog::showFieldFaults(const TypedBirthday& fields, bool checkDuplicate) {
    const auto faults =
        checkBirthdayFields(DatabaseFile, fields, checkDuplicate, currentDateTime().year);
    for (const FieldFault fault : faults) {
        switch (fault) {
        case FieldFault::Day:
            // The text is taken from the control, as the optional in `fields` may hold no value to
            // quote.
            showInformation(quoted(m_dayField->lineEdit()->text()) +
                            QStringLiteral(" is not a valid day!"));
            break;
        case FieldFault::Month:
            showInformation(quoted(m_monthBox->currentText()) +
                            QStringLiteral(" is not a valid month!"));
            break;
        case FieldFault::Year:
            showInformation(quoted(m_yearField->lineEdit()->text()) +
                            QStringLiteral(" is not a valid year!"));
            break;
        case FieldFault::NameExists:
            // Trimmed, so the message names what would have been stored; the fallback covers a
            // name without a value.
            showInformation(QStringLiteral("This name allready exists:\n") +
                            toQt(trimBlanks(fields.name.value_or(""))) +
                            QStringLiteral("\nChoose a different name!"));
            break;
        case FieldFault::NameCharacters:
            showInformation(QStringLiteral("You can`t use these characters: (  ) and ,\nPlease "
                                           "choose a different name"));
            break;
        case FieldFault::NameUnstorable:
            showInformation(QStringLiteral(
                "This name holds a character that fenra.fdb cannot store: a tab, a line break "
                "or another control character, or a character outside Windows-1252.\nPlease "
                "choose a different name"));
            break;
        }
    }
    return faults.empty();
}

// Tells whether the file has a line for the typed month and day, and explains to the user when it
// has not. Call it only with fields that passed showFieldFaults, and before writing.
bool EditBirthdaysDialog::dayLineExists(const TypedBirthday& fields) {
    const int day = strToInt(*fields.day);
    if (hasDayLine(DatabaseFile, *fields.month, day)) {
        return true;
    }
    showInformation(QStringLiteral("The file \"fenra.fdb\" has no line for %1 %2, so nothing "
                                   "was saved.")
                        .arg(toQt(*fields.month))
                        .arg(day));
    return false;
}

// Gives nothing when no row is selected, and also when fromQt yields no value for the name; the
// callers treat both alike.
std::optional<std::string> EditBirthdaysDialog::selectedListText() const {
    const int row = m_nameList->itemIndex();
    return row < 0 ? std::nullopt : fromQt(wholeNameOf(*m_nameList->item(row)));
}

void showEditBirthdaysDialog(QWidget* parent) {
    // The dialog lives on the stack, so it and its controls are destroyed when showModal returns,
    // even if a parent was given. Its size is fixed in the constructor, so it can be centred
    // before it is shown.
    EditBirthdaysDialog dialog(parent);
    centreOnScreen(dialog);
    showModal(dialog);
}

} // namespace fenra

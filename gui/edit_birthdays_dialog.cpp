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
#include "widgets/pick_list.h"
#include "widgets/screen_position.h"
#include "widgets/tab_order.h"
#include "widgets/text.h"
#include "widgets/up_down.h"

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

template <typename Control> Control* named(Control* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

QLabel* captionLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = named(new QLabel(text, parent), name);
    label->setFont(captionFont());
    return label;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    return named(new QPushButton(caption, parent), name);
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
    const int first = list.count();
    list.addItems(shown);
    for (const qsizetype row : shortened) {
        list.item(first + static_cast<int>(row))->setData(WholeNameRole, names[row]);
    }
}

QString wholeNameOf(const QListWidgetItem& row) {
    const QVariant whole = row.data(WholeNameRole);
    return whole.isValid() ? whole.toString() : row.text();
}

QString quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

EditBirthdaysDialog::EditBirthdaysDialog(QWidget* parent) : Dialog(parent) {
    setObjectName(QStringLiteral("EditBirthdays"));
    setWindowTitle(QStringLiteral("Edit Birthdays"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(dialogFont());
    setFixedSize(ClientWidth, ClientHeight);
    createControls();
    connectHandlers();
    runGuarded([this] { formCreate(); });
}

void EditBirthdaysDialog::createControls() {
    createNameBox();
    createBornBox();
    AddB = button(this, "AddB", QStringLiteral("&Add"));
    RemoveB = button(this, "RemoveB", QStringLiteral("&Remove"));
    RemoveB->setEnabled(false);
    ChangeB = button(this, "ChangeB", QStringLiteral("&Change"));
    ChangeB->setEnabled(false);
    OKButton = button(this, "OKButton", QStringLiteral("Close"));
    Image1 = named(new QLabel(this), "Image1");
    Image1->setPixmap(loadIconResource(QStringLiteral("ICON_1")).pixmap(32, 32));
    Image1->setAccessibleName(QStringLiteral("Fenra flag"));
    placeControls();
    // As designed; the dialog's own emptying of the name field changes nothing, so AddB keeps
    // its mark until an operation takes it.
    setDefaultButtons({OKButton, AddB});
    setCancelButton(OKButton);
    SetTabOrder({OKButton, NameEdit, NameLB, DayEdit, MonthCB, YearEdit, AddB, RemoveB, ChangeB});
    OKButton->setFocus();
}

void EditBirthdaysDialog::createNameBox() {
    NameBox = named(new QGroupBox(QStringLiteral("Name"), this), "NameBox");
    NameBox->setFont(captionFont());
    NameEdit = named(new QLineEdit(NameBox), "NameEdit");
    NameEdit->setAccessibleName(QStringLiteral("Name"));
    NameLB = named(new PickList(NameBox), "NameLB");
    NameLB->setAccessibleName(QStringLiteral("Names"));
    // Measuring every row of a long list before the first showing would hold the dialog back;
    // rows past the first batch are measured from the event loop.
    NameLB->setLayoutMode(QListView::Batched);
    for (QWidget* control : {static_cast<QWidget*>(NameEdit), static_cast<QWidget*>(NameLB)}) {
        control->setFont(dialogFont());
    }
    auto* column = new QVBoxLayout(NameBox);
    column->addWidget(NameEdit);
    column->addWidget(NameLB);
}

void EditBirthdaysDialog::createBornBox() {
    BornBox = named(new QGroupBox(QStringLiteral("Born"), this), "BornBox");
    BornBox->setFont(captionFont());
    Day = captionLabel(BornBox, "Day", QStringLiteral("Day"));
    Label2 = captionLabel(BornBox, "Label2", QStringLiteral("Month"));
    Label1 = captionLabel(BornBox, "Label1", QStringLiteral("Year"));
    DayEdit = named(new QLineEdit(QStringLiteral("0"), BornBox), "DayEdit");
    DayEdit->setMaxLength(2);
    DayEdit->setFixedWidth(28);
    UpDown1 = named(new TUpDown(DayEdit, 0, 31, BornBox), "UpDown1");
    MonthCB = named(new QComboBox(BornBox), "MonthCB");
    MonthCB->setEditable(true);
    MonthCB->setInsertPolicy(QComboBox::NoInsert);
    MonthCB->setCompleter(nullptr); // the typed text is checked as typed
    for (const char* month : FileMonthNames) {
        MonthCB->addItem(QString::fromLatin1(month));
    }
    MonthCB->setMaxVisibleItems(12);
    MonthCB->setCurrentIndex(-1);
    MonthCB->setEditText(QString());
    YearEdit = named(new QLineEdit(QStringLiteral("0"), BornBox), "YearEdit");
    YearEdit->setMaxLength(4);
    YearEdit->setFixedWidth(40);
    UpDown2 = named(new TUpDown(YearEdit, 0, 9999, BornBox), "UpDown2");
    for (QWidget* control : {static_cast<QWidget*>(DayEdit), static_cast<QWidget*>(MonthCB),
                             static_cast<QWidget*>(YearEdit)}) {
        control->setFont(dialogFont());
    }
    // Inside the group box every field would be called "Born".
    UpDown1->setAccessibleNames(QStringLiteral("Day"));
    Label2->setBuddy(MonthCB);
    MonthCB->lineEdit()->setAccessibleName(QStringLiteral("Month"));
    UpDown2->setAccessibleNames(QStringLiteral("Year"));
    auto* grid = new QGridLayout(BornBox);
    grid->addWidget(Day, 0, 0, 1, 2);
    grid->addWidget(Label2, 0, 2);
    grid->addWidget(Label1, 0, 3, 1, 2);
    grid->addWidget(DayEdit, 1, 0);
    grid->addWidget(UpDown1, 1, 1);
    grid->addWidget(MonthCB, 1, 2);
    grid->addWidget(YearEdit, 1, 3);
    grid->addWidget(UpDown2, 1, 4);
    grid->setHorizontalSpacing(2);
    grid->setColumnStretch(2, 1);
}

void EditBirthdaysDialog::placeControls() {
    auto* operations = new QHBoxLayout;
    operations->addWidget(AddB);
    operations->addWidget(RemoveB);
    operations->addWidget(ChangeB);
    auto* closing = new QHBoxLayout;
    closing->addWidget(Image1);
    closing->addStretch(1);
    closing->addWidget(OKButton);
    auto* right = new QVBoxLayout;
    right->addWidget(BornBox);
    right->addLayout(operations);
    right->addStretch(1);
    right->addLayout(closing);
    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(8, 8, 8, 8);
    columns->addWidget(NameBox, 1);
    columns->addLayout(right, 1);
}

void EditBirthdaysDialog::connectHandlers() {
    connect(NameEdit, &QLineEdit::textChanged, this, guarded([this] { nameEditChange(); }));
    connect(DayEdit, &QLineEdit::textChanged, this, guarded([this] { dayEditChange(); }));
    connect(YearEdit, &QLineEdit::textChanged, this, guarded([this] { yearEditChange(); }));
    // The month box reports the user's typing and choosing only.
    connect(MonthCB->lineEdit(), &QLineEdit::textEdited, this,
            guarded([this] { monthCBChange(); }));
    connect(MonthCB, &QComboBox::activated, this, guarded([this] { monthCBChange(); }));
    connect(NameLB, &PickList::Click, this, guarded([this] { nameLBClick(); }));
    connect(AddB, &QPushButton::clicked, this, guarded([this] { addBClick(); }));
    connect(RemoveB, &QPushButton::clicked, this, guarded([this] { removeBClick(); }));
    connect(ChangeB, &QPushButton::clicked, this, guarded([this] { changeBClick(); }));
    connectClosingButton(OKButton, QDialog::Accepted);
}

void EditBirthdaysDialog::formCreate() {
    emptyFields();
    fillNameList();
}

void EditBirthdaysDialog::fillNameList() {
    NameLB->clear();
    std::vector<QString> names;
    // What was read before a failure is listed all the same.
    const auto listNames = qScopeGuard([&] { showNames(*NameLB, collated(names)); });
    forEachListText(DatabaseFile, [&](std::string_view text) { names.push_back(toQt(text)); });
}

void EditBirthdaysDialog::nameLBClick() {
    RemoveB->setEnabled(true);
    const auto selected = selectedListText();
    if (!selected) {
        return;
    }
    NameEdit->setText(toQt(*selected));
    const auto birthday = findBirthday(DatabaseFile, *selected);
    if (!birthday) {
        showInformation(QStringLiteral("Error! Didn`t find this Name! fenra.fdb corrupted!"));
    }
    const BirthdayDate shown = birthday.value_or(BirthdayDate{});
    YearEdit->setText(toQt(shown.year));
    DayEdit->setText(toQt(shown.day));
    MonthCB->setEditText(toQt(shown.month));
}

void EditBirthdaysDialog::addBClick() {
    const bool databaseExists = fileExists(DatabaseFile);
    if (!databaseExists) {
        showInformation(QStringLiteral("SERIEUS ERROR THIS CANNOT HAPPEN!!\nThe file "
                                       "\"fenra.fdb\" is missing. Please reinstall!"));
    }
    const TypedBirthday fields = typedBirthday();
    if (showFieldFaults(fields, true) && databaseExists && dayLineExists(fields)) {
        addBirthday(DatabaseFile, *fields.month, strToInt(*fields.day), trimBlanks(*fields.name),
                    *fields.year);
        emptyFields();
        fillNameList();
    }
    markDefault(AddB, false);
    markDefault(OKButton, true);
}

void EditBirthdaysDialog::removeBClick() {
    const auto selected = selectedListText();
    if (!selected) {
        showInformation(SelectFirst);
    } else if (askYesNo(QStringLiteral("Are you sure you want to delete ") +
                        quoted(shownName(toQt(*selected))) + QStringLiteral(" ?"))) {
        removeBirthday(DatabaseFile, *selected);
        emptyFields();
        fillNameList();
    }
    markDefault(AddB, false);
    markDefault(OKButton, true);
}

void EditBirthdaysDialog::changeBClick() {
    const bool databaseExists = fileExists(DatabaseFile);
    if (!databaseExists) {
        showInformation(QStringLiteral("The file \"fenra.fdb\" is missing. Please reinstall!"));
    }
    const TypedBirthday fields = typedBirthday();
    if (showFieldFaults(fields, false) && databaseExists) {
        const auto selected = selectedListText();
        if (!selected) {
            showInformation(SelectFirst);
        } else if (dayLineExists(fields)) {
            changeBirthday(DatabaseFile, *selected, *fields.month, strToInt(*fields.day),
                           trimBlanks(*fields.name), *fields.year);
            fillNameList();
        }
    }
    emptyFields();
    markDefault(AddB, false);
    markDefault(OKButton, true);
}

void EditBirthdaysDialog::nameEditChange() {
    markDefault(AddB, true);
    markDefault(OKButton, false);
}

void EditBirthdaysDialog::dayEditChange() {
    ChangeB->setEnabled(true);
    markDefault(ChangeB, true);
    markDefault(OKButton, false);
}

void EditBirthdaysDialog::monthCBChange() {
    dayEditChange();
}

void EditBirthdaysDialog::yearEditChange() {
    dayEditChange();
}

void EditBirthdaysDialog::markDefault(QPushButton* target, bool marked) {
    QList<QPushButton*> buttons;
    for (QPushButton* candidate : {OKButton, AddB, ChangeB}) {
        if (candidate == target ? marked : defaultButtons().contains(candidate)) {
            buttons << candidate;
        }
    }
    setDefaultButtons(buttons);
}

void EditBirthdaysDialog::emptyFields() {
    NameEdit->clear();
    DayEdit->clear();
    MonthCB->setEditText(QString());
    YearEdit->clear();
}

TypedBirthday EditBirthdaysDialog::typedBirthday() const {
    return {fromQt(NameEdit->text()), fromQt(DayEdit->text()), fromQt(MonthCB->currentText()),
            fromQt(YearEdit->text())};
}

bool EditBirthdaysDialog::showFieldFaults(const TypedBirthday& fields, bool checkDuplicate) {
    const auto faults =
        checkBirthdayFields(DatabaseFile, fields, checkDuplicate, currentDateTime().year);
    for (const FieldFault fault : faults) {
        switch (fault) {
        case FieldFault::Day:
            showInformation(quoted(DayEdit->text()) + QStringLiteral(" is not a valid day!"));
            break;
        case FieldFault::Month:
            showInformation(quoted(MonthCB->currentText()) +
                            QStringLiteral(" is not a valid month!"));
            break;
        case FieldFault::Year:
            showInformation(quoted(YearEdit->text()) + QStringLiteral(" is not a valid year!"));
            break;
        case FieldFault::NameExists:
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

std::optional<std::string> EditBirthdaysDialog::selectedListText() const {
    const int row = NameLB->itemIndex();
    return row < 0 ? std::nullopt : fromQt(wholeNameOf(*NameLB->item(row)));
}

void showEditBirthdaysDialog(QWidget* parent) {
    EditBirthdaysDialog dialog(parent);
    centreOnScreen(dialog);
    showModal(dialog);
}

} // namespace fenra

#include "gui/search_dialog.h"

#include "data/birthday_search.h"
#include "data/database.h"
#include "desktop/icon_resource.h"
#include "widgets/guard.h"
#include "widgets/modal.h"
#include "widgets/screen_position.h"
#include "widgets/tab_order.h"
#include "widgets/text.h"
#include "widgets/up_down.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace fenra {

namespace {

constexpr int ClientWidth = 407;
constexpr int ClientHeight = 278;
constexpr int OutputRowHeight = 14;

QFont dialogFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    return font;
}

QFont outputFont() {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace); // where Courier New is missing, another fixed pitch
    font.setPixelSize(12);
    return font;
}

template <typename Control> Control* named(Control* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// The window has a fixed size; Qt's default margins would squeeze the fields.
template <typename Layout> Layout* compact(Layout* layout) {
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(4);
    return layout;
}

bool dayGiven(const QString& day) {
    return !day.isEmpty() && day != QLatin1String("0");
}

} // namespace

SearchDialog::SearchDialog(QWidget* parent) : Dialog(parent) {
    setObjectName(QStringLiteral("SearchForm"));
    setWindowTitle(QStringLiteral("Search"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(dialogFont());
    setFixedSize(ClientWidth, ClientHeight);
    GroupBox1 = named(new QGroupBox(QStringLiteral("Search input"), this), "GroupBox1");
    createNameSearch();
    createBirthdaySearch();
    createOutput();
    CloseButton = named(new QPushButton(QStringLiteral("Close"), this), "CloseButton");
    Image1 = named(new QLabel(this), "Image1");
    Image1->setPixmap(loadIconResource(QStringLiteral("ICON_1")).pixmap(32, 32));
    Image1->setAccessibleName(QStringLiteral("Fenra flag"));
    placeControls();
    setDefaultButtons({CloseButton});
    setCancelButton(CloseButton);
    SetTabOrder(
        {NaamEdit, MatchCase, SearchName, DayEdit, MonthCB, SearchBD, OutputLB, CloseButton});
    NaamEdit->setFocus();
    connectHandlers();
    runGuarded([this] { formCreate(); });
}

void SearchDialog::createNameSearch() {
    GroupBox3 = named(new QGroupBox(QStringLiteral("Search for name"), GroupBox1), "GroupBox3");
    NaamEdit = named(new QLineEdit(GroupBox3), "NaamEdit");
    NaamEdit->setAccessibleName(QStringLiteral("Name to search for"));
    MatchCase = named(new QCheckBox(QStringLiteral("Match case"), GroupBox3), "MatchCase");
    SearchName = named(new QPushButton(QStringLiteral("Search"), GroupBox3), "SearchName");
    auto* column = compact(new QVBoxLayout(GroupBox3));
    column->addWidget(NaamEdit);
    auto* row = new QHBoxLayout;
    row->addWidget(MatchCase);
    row->addStretch(1);
    row->addWidget(SearchName);
    column->addLayout(row);
}

void SearchDialog::createBirthdaySearch() {
    GroupBox2 = named(new QGroupBox(QStringLiteral("Search for birthday"), GroupBox1), "GroupBox2");
    DayEdit = named(new QLineEdit(QStringLiteral("0"), GroupBox2), "DayEdit");
    DayEdit->setMaxLength(2);
    DayEdit->setFixedWidth(28);
    UpDown1 = named(new TUpDown(DayEdit, 0, 31, GroupBox2), "UpDown1");
    MonthCB = named(new QComboBox(GroupBox2), "MonthCB");
    MonthCB->setEditable(true);
    MonthCB->setInsertPolicy(QComboBox::NoInsert);
    MonthCB->setCompleter(nullptr); // a part of a month name is searched as typed
    for (const char* month : FileMonthNames) {
        MonthCB->addItem(QString::fromLatin1(month));
    }
    MonthCB->setMaxVisibleItems(12);
    MonthCB->setCurrentIndex(-1);
    MonthCB->setEditText(QString());
    UpDown1->setAccessibleNames(QStringLiteral("Day"));
    MonthCB->lineEdit()->setAccessibleName(QStringLiteral("Month"));
    SearchBD = named(new QPushButton(QStringLiteral("Search"), GroupBox2), "SearchBD");
    auto* column = compact(new QVBoxLayout(GroupBox2));
    auto* date = new QHBoxLayout;
    date->setSpacing(2);
    date->addWidget(DayEdit);
    date->addWidget(UpDown1);
    date->addWidget(MonthCB, 1);
    column->addLayout(date);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(SearchBD);
    column->addLayout(row);
}

void SearchDialog::createOutput() {
    GroupBox4 = named(new QGroupBox(QStringLiteral("Search output"), this), "GroupBox4");
    OutputLB = named(new QListWidget(GroupBox4), "OutputLB");
    OutputLB->setAccessibleName(QStringLiteral("Search results"));
    OutputLB->setFont(outputFont());
    OutputLB->setUniformItemSizes(true);
    OutputLB->setMinimumHeight(4 * OutputRowHeight);
    auto* column = compact(new QVBoxLayout(GroupBox4));
    column->addWidget(OutputLB);
}

void SearchDialog::placeControls() {
    // The output list takes what height is left.
    GroupBox1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* inputs = compact(new QHBoxLayout(GroupBox1));
    inputs->addWidget(GroupBox3, 1);
    inputs->addWidget(GroupBox2, 1);
    auto* closing = new QHBoxLayout;
    closing->addWidget(Image1);
    closing->addStretch(1);
    closing->addWidget(CloseButton);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->addWidget(GroupBox1);
    column->addWidget(GroupBox4, 1);
    column->addLayout(closing);
}

void SearchDialog::connectHandlers() {
    connect(NaamEdit, &QLineEdit::textChanged, this, guarded([this] { naamEditChange(); }));
    connect(DayEdit, &QLineEdit::textChanged, this, guarded([this] { dayEditChange(); }));
    // The month box reports the user's typing and choosing only.
    connect(MonthCB->lineEdit(), &QLineEdit::textEdited, this,
            guarded([this] { monthCBChange(); }));
    connect(MonthCB, &QComboBox::activated, this, guarded([this] { monthCBChange(); }));
    connect(SearchName, &QPushButton::clicked, this, guarded([this] { searchNameClick(); }));
    connect(SearchBD, &QPushButton::clicked, this, guarded([this] { searchBDClick(); }));
    connectClosingButton(CloseButton, QDialog::Accepted);
}

void SearchDialog::formCreate() {
    DayEdit->clear();
    makeDefault(CloseButton);
}

void SearchDialog::searchNameClick() {
    OutputLB->clear();
    const QString typed = NaamEdit->text();
    // A text that Windows-1252 cannot hold occurs nowhere in the file.
    if (const auto text = fromQt(typed)) {
        searchByName(DatabaseFile, *text, MatchCase->isChecked(),
                     [this](std::string_view month, std::string_view day,
                            std::string_view listText) { addHitLine(month, day, listText); });
    }
    if (OutputLB->count() == 0) {
        addOutputLine(QStringLiteral("No match for `") + typed + QLatin1Char('`'));
    }
    if (typed.isEmpty()) {
        OutputLB->clear();
        addOutputLine(QStringLiteral("No input!"));
    }
}

void SearchDialog::searchBDClick() {
    OutputLB->clear();
    const auto day = fromQt(DayEdit->text());
    const auto month = fromQt(MonthCB->currentText());
    if (day && month) {
        searchByDate(DatabaseFile, *day, *month,
                     [this](std::string_view hitMonth, std::string_view hitDay,
                            std::string_view listText) { addHitLine(hitMonth, hitDay, listText); });
    }
    if (OutputLB->count() == 0) {
        addOutputLine(QStringLiteral("No matches!"));
    }
    if (!dayGiven(DayEdit->text()) && MonthCB->currentText().isEmpty()) {
        OutputLB->clear();
        addOutputLine(QStringLiteral("No input!"));
    }
}

void SearchDialog::naamEditChange() {
    makeDefault(SearchName);
}

void SearchDialog::dayEditChange() {
    makeDefault(SearchBD);
}

void SearchDialog::monthCBChange() {
    makeDefault(SearchBD);
}

void SearchDialog::addHitLine(std::string_view month, std::string_view day,
                              std::string_view listText) {
    addOutputLine(toQt(hitLine(month, day, listText)));
}

void SearchDialog::makeDefault(QPushButton* button) {
    setDefaultButtons({button});
}

void SearchDialog::addOutputLine(const QString& line) {
    auto* item = new QListWidgetItem(line, OutputLB);
    item->setSizeHint(QSize(OutputLB->fontMetrics().horizontalAdvance(line), OutputRowHeight));
}

void showSearchDialog(QWidget* parent) {
    SearchDialog dialog(parent);
    centreOnScreen(dialog);
    showModal(dialog);
}

} // namespace fenra

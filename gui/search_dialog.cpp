/*
 * Runs two searches whose hits land in one shared output list. The constructor creates the
 * controls, lays them out, connects their signals and empties the day field last. Each search
 * clears the list, adds the hits from the database file as they are reported, then asks for the
 * address book hits, handing over the lines already listed. Only after both sources is the row
 * count tested, so a notice stands in for an empty result or a search without input. Changing a
 * search field makes the button of its group the default one.
 */
#include "gui/search_dialog.h"

#include "data/birthday_search.h"
#include "data/database.h"
#include "desktop/icon_resource.h"
#include "gui/address_book_search.h"
#include "widgets/guard.h"
#include "widgets/modal.h"
#include "widgets/number_field.h"
#include "widgets/screen_position.h"
#include "widgets/tab_order.h"
#include "widgets/text.h"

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
// Height in pixels of each output row, also used for the list's minimum height: four rows make 4 *
// 14 = 56.
constexpr int OutputRowHeight = 14;

// Sized in pixels like the window itself, so that the text keeps its proportion to the fixed 407
// by 278 area.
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

// The window has a fixed size; Qt's default margins would squeeze the fields.
template <typename Layout> Layout* compact(Layout* layout) {
    // The same pointer comes back with its own type, so a layout can be created and tightened in
    // one expression.
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(4);
    return layout;
}

// The comparison is by text: an empty field and "0" mean no day, while "7" and even "00" count as
// given.
bool dayGiven(const QString& day) {
    return !day.isEmpty() && day != QLatin1String("0");
}

} // namespace

// The span is kept without copying the people, so their storage must outlive the dialog.
SearchDialog::SearchDialog(QWidget* parent, std::span<const AddressBookPerson> people)
    : Dialog(parent), m_people(people) {
    setWindowTitle(QStringLiteral("Search"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(dialogFont());
    setFixedSize(ClientWidth, ClientHeight);
    // This frame comes first because the two create calls below use it as the parent of their own
    // groups.
    m_inputFrame = new QGroupBox(QStringLiteral("Search input"), this);
    createNameSearch();
    createBirthdaySearch();
    createOutput();
    m_closeButton = new QPushButton(QStringLiteral("Close"), this);
    m_flagImage = new QLabel(this);
    m_flagImage->setPixmap(loadIconResource(QStringLiteral("ICON_1")).pixmap(32, 32));
    m_flagImage->setAccessibleName(QStringLiteral("Fenra flag"));
    // Needs all groups, the Close button and the flag image to exist, since it puts them into
    // layouts.
    placeControls();
    setDefaultButtons({m_closeButton});
    setCancelButton(m_closeButton);
    chainTabOrder({m_nameField, m_matchCaseBox, m_nameSearchButton, m_dayField->lineEdit(),
                   m_monthBox, m_dateSearchButton, m_resultList, m_closeButton});
    m_nameField->setFocus();
    connectControls();
    runGuarded([this] { emptyDayField(); });
}

void SearchDialog::createNameSearch() {
    m_nameFrame = new QGroupBox(QStringLiteral("Search for name"), m_inputFrame);
    m_nameField = new QLineEdit(m_nameFrame);
    m_nameField->setAccessibleName(QStringLiteral("Name to search for"));
    m_matchCaseBox = new QCheckBox(QStringLiteral("Match case"), m_nameFrame);
    m_nameSearchButton = new QPushButton(QStringLiteral("Search"), m_nameFrame);
    auto* column = compact(new QVBoxLayout(m_nameFrame));
    column->addWidget(m_nameField);
    auto* row = new QHBoxLayout;
    row->addWidget(m_matchCaseBox);
    row->addStretch(1);
    row->addWidget(m_nameSearchButton);
    column->addLayout(row);
}

void SearchDialog::createBirthdaySearch() {
    m_dateFrame = new QGroupBox(QStringLiteral("Search for birthday"), m_inputFrame);
    // The range starts at 0 rather than 1 because 0 stands for no day; see dayGiven.
    m_dayField = new NumberField(0, 31, m_dateFrame, NumberField::ArrowPlacement::Apart);
    m_dayField->lineEdit()->setText(QStringLiteral("0"));
    m_dayField->lineEdit()->setMaxLength(2);
    m_dayField->lineEdit()->setFixedWidth(28);
    m_monthBox = new QComboBox(m_dateFrame);
    m_monthBox->setEditable(true);
    // Without this, pressing Return in the editable box would add the typed text to the month
    // names.
    m_monthBox->setInsertPolicy(QComboBox::NoInsert);
    m_monthBox->setCompleter(nullptr); // a part of a month name is searched as typed
    for (const char* month : FileMonthNames) {
        m_monthBox->addItem(QString::fromLatin1(month));
    }
    m_monthBox->setMaxVisibleItems(12);
    // Adding the first item to an empty combo box selects it. Index -1 undoes that, so the box
    // starts without a month and a search with nothing entered can be recognised.
    m_monthBox->setCurrentIndex(-1);
    m_monthBox->setEditText(QString());
    m_dayField->setAccessibleNames(QStringLiteral("Day"));
    m_monthBox->lineEdit()->setAccessibleName(QStringLiteral("Month"));
    m_dateSearchButton = new QPushButton(QStringLiteral("Search"), m_dateFrame);
    auto* column = compact(new QVBoxLayout(m_dateFrame));
    auto* date = new QHBoxLayout;
    date->setSpacing(2);
    date->addWidget(m_dayField);
    date->addWidget(m_monthBox, 1);
    column->addLayout(date);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(m_dateSearchButton);
    column->addLayout(row);
}

void SearchDialog::createOutput() {
    m_outputFrame = new QGroupBox(QStringLiteral("Search output"), this);
    m_resultList = new QListWidget(m_outputFrame);
    m_resultList->setAccessibleName(QStringLiteral("Search results"));
    m_resultList->setFont(outputFont());
    m_resultList->setUniformItemSizes(true);
    m_resultList->setMinimumHeight(4 * OutputRowHeight);
    auto* column = compact(new QVBoxLayout(m_outputFrame));
    column->addWidget(m_resultList);
}

void SearchDialog::placeControls() {
    // The output list takes what height is left.
    m_inputFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* inputs = compact(new QHBoxLayout(m_inputFrame));
    // Equal stretch factors let the two search groups share the width.
    inputs->addWidget(m_nameFrame, 1);
    inputs->addWidget(m_dateFrame, 1);
    auto* closing = new QHBoxLayout;
    closing->addWidget(m_flagImage);
    closing->addStretch(1);
    closing->addWidget(m_closeButton);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->addWidget(m_inputFrame);
    column->addWidget(m_outputFrame, 1);
    column->addLayout(closing);
}

void SearchDialog::connectControls() {
    // textChanged also reports changes made by code, so the clearing in emptyDayField arrives here
    // as well as the user's typing.
    connect(m_nameField, &QLineEdit::textChanged, this, guarded([this] { offerNameSearch(); }));
    connect(m_dayField->lineEdit(), &QLineEdit::textChanged, this,
            guarded([this] { offerDateSearch(); }));
    // The month box reports the user's typing and choosing only.
    connect(m_monthBox->lineEdit(), &QLineEdit::textEdited, this,
            guarded([this] { offerDateSearch(); }));
    // Choosing an entry from the list is not typing and does not emit textEdited, so it needs its
    // own connection.
    connect(m_monthBox, &QComboBox::activated, this, guarded([this] { offerDateSearch(); }));
    connect(m_nameSearchButton, &QPushButton::clicked, this,
            guarded([this] { searchByTypedName(); }));
    connect(m_dateSearchButton, &QPushButton::clicked, this,
            guarded([this] { searchByTypedDate(); }));
    connectClosingButton(m_closeButton, QDialog::Accepted);
}

void SearchDialog::emptyDayField() {
    m_dayField->lineEdit()->clear();
    // Must follow the clearing: going from "0" to empty emits textChanged, and offerDateSearch
    // answers by making the date search button the default. This line gives that role back to
    // Close.
    makeDefault(m_closeButton);
}

void SearchDialog::searchByTypedName() {
    m_resultList->clear();
    const QString typed = m_nameField->text();
    // A text that Windows-1252 cannot hold occurs nowhere in the file.
    if (const auto text = fromQt(typed)) {
        searchByName(DatabaseFile, *text, m_matchCaseBox->isChecked(),
                     [this](std::string_view month, std::string_view day,
                            std::string_view listText) { addHit(month, day, listText); });
    }
    // Stands outside the condition above, so a name that Windows-1252 cannot hold is still looked
    // up among the people. The argument outputLines() is taken before any of their hits are added,
    // so it holds the file's hits alone.
    addOutputLines(peopleHitsByName(m_people, typed, m_matchCaseBox->isChecked(), outputLines()));
    if (m_resultList->count() == 0) {
        addOutputLine(QStringLiteral("No match for `") + typed + QLatin1Char('`'));
    }
    // Checked last, so that it replaces whatever an empty search text brought up, be it hits or
    // the "No match" line.
    if (typed.isEmpty()) {
        m_resultList->clear();
        addOutputLine(QStringLiteral("No input!"));
    }
}

void SearchDialog::searchByTypedDate() {
    m_resultList->clear();
    const auto day = fromQt(m_dayField->lineEdit()->text());
    const auto month = fromQt(m_monthBox->currentText());
    // Both texts must convert. If either holds a character outside Windows-1252, neither source is
    // searched and the list ends with "No matches!".
    if (day && month) {
        searchByDate(DatabaseFile, *day, *month,
                     [this](std::string_view hitMonth, std::string_view hitDay,
                            std::string_view listText) { addHit(hitMonth, hitDay, listText); });
        addOutputLines(peopleHitsByDate(m_people, *day, *month, outputLines()));
    }
    if (m_resultList->count() == 0) {
        addOutputLine(QStringLiteral("No matches!"));
    }
    // Only when both parts are missing is it no input: day "0" with an empty month gives the
    // notice, while day "0" with "May", or day "7" alone, keeps its result.
    if (!dayGiven(m_dayField->lineEdit()->text()) && m_monthBox->currentText().isEmpty()) {
        m_resultList->clear();
        addOutputLine(QStringLiteral("No input!"));
    }
}

void SearchDialog::offerNameSearch() {
    makeDefault(m_nameSearchButton);
}

void SearchDialog::offerDateSearch() {
    makeDefault(m_dateSearchButton);
}

void SearchDialog::addHit(std::string_view month, std::string_view day, std::string_view listText) {
    addOutputLine(toQt(hitLine(month, day, listText)));
}

void SearchDialog::makeDefault(QPushButton* button) {
    setDefaultButtons({button});
}

// Sends each line through addOutputLine, so that people's hits get the same row size as the
// file's.
void SearchDialog::addOutputLines(const QStringList& lines) {
    for (const QString& line : lines) {
        addOutputLine(line);
    }
}

// The list widget is the only store of the results, so the lines are read back from its rows, top
// to bottom. An empty list gives an empty result.
QStringList SearchDialog::outputLines() const {
    QStringList lines;
    for (int row = 0; row < m_resultList->count(); ++row) {
        lines << m_resultList->item(row)->text();
    }
    return lines;
}

void SearchDialog::addOutputLine(const QString& line) {
    // Constructing the item with the list as its parent appends it and makes the list its owner; a
    // later clear() deletes it.
    auto* item = new QListWidgetItem(line, m_resultList);
    // The width is measured in the list's own font, which createOutput must therefore have set
    // before the first line is added.
    item->setSizeHint(QSize(m_resultList->fontMetrics().horizontalAdvance(line), OutputRowHeight));
}

// The dialog lives on the stack of this call, so the people need to stay valid only until it
// returns.
void showSearchDialog(QWidget* parent, std::span<const AddressBookPerson> people) {
    SearchDialog dialog(parent, people);
    centreOnScreen(dialog);
    showModal(dialog);
}

} // namespace fenra

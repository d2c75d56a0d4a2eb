/*
 * Lets the user edit the list of vCard files and folders and stores it when the dialog is
 * accepted. The list widget holds the only copy of the paths: a row shows a text for the user and
 * carries the bare path beside it, and paths() rebuilds the list from the rows. Both choosers feed
 * the same adding step, and editAddressBooks() loads the stored paths, runs the dialog and writes
 * the result back.
 */
#include "gui/address_books_dialog.h"

#include "desktop/desktop_settings.h"
#include "widgets/guard.h"
#include "widgets/modal.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace fenra {

namespace {

// How a path the books cannot be read from shows: the user sees why its birthdays are missing.
QString shownPath(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return path + QStringLiteral(" (missing)");
    }
    // A folder needs the execute permission as well as the read one: without it the names inside
    // may be listed, but the files cannot be opened.
    if (!info.isReadable() || (info.isDir() && !info.isExecutable())) {
        return path + QStringLiteral(" (unreadable)");
    }
    return path;
}

} // namespace

AddressBooksDialog::AddressBooksDialog(const QStringList& paths, QWidget* parent)
    : Dialog(parent), m_list(new QListWidget(this)), m_fileChooser(this), m_folderChooser(this) {
    setWindowTitle(QStringLiteral("Address books"));
    m_list->setAccessibleName(QStringLiteral("Address books"));
    m_fileChooser.setFilter(QStringLiteral("vCard files (*.vcf)|*.vcf|All files (*.*)|*.*"));
    m_folderChooser.setChoosesFolder(true);
    for (const QString& path : paths) {
        addPath(path);
    }
    auto* addFileButton = new QPushButton(QStringLiteral("Add file..."), this);
    auto* addFolderButton = new QPushButton(QStringLiteral("Add folder..."), this);
    m_removeButton = new QPushButton(QStringLiteral("Remove"), this);
    auto* okButton = new QPushButton(QStringLiteral("OK"), this);
    auto* cancelButton = new QPushButton(QStringLiteral("Cancel"), this);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {addFileButton, addFolderButton, m_removeButton}) {
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);

    connect(addFileButton, &QPushButton::clicked, this,
            guarded([this] { addChosen(m_fileChooser); }));
    connect(addFolderButton, &QPushButton::clicked, this,
            guarded([this] { addChosen(m_folderChooser); }));
    connect(m_removeButton, &QPushButton::clicked, this, guarded([this] { removeSelected(); }));
    // The row is -1 once the list has no current row, which turns the button off again.
    connect(m_list, &QListWidget::currentRowChanged, this,
            [this](int row) { m_removeButton->setEnabled(row >= 0); });
    // The signal above comes only on a change, so the starting state is set by hand.
    m_removeButton->setEnabled(false);
    setDefaultButtons({okButton});
    setCancelButton(cancelButton);
    connectClosingButton(okButton, QDialog::Accepted);
    connectClosingButton(cancelButton, QDialog::Rejected);
    resize(480, 220);
}

QStringList AddressBooksDialog::paths() const {
    QStringList result;
    for (int row = 0; row < m_list->count(); ++row) {
        // The role is read, not the row's text, which may end in " (missing)" and would then be
        // stored as part of the path.
        result << m_list->item(row)->data(Qt::UserRole).toString();
    }
    return result;
}

void AddressBooksDialog::addChosen(OpenFileDialog& chooser) {
    // A path listed already is passed over without a word; the comparison is of the exact strings.
    if (chooser.execute() && !paths().contains(chooser.fileName())) {
        addPath(chooser.fileName());
    }
}

void AddressBooksDialog::addPath(const QString& path) {
    // Given the list as its parent, the item is appended to it and owned by it.
    auto* item = new QListWidgetItem(shownPath(path), m_list);
    item->setData(Qt::UserRole, path);
}

void AddressBooksDialog::removeSelected() {
    // takeItem() hands the item over to the caller, hence the delete; with no current row it
    // returns null, and deleting that does nothing.
    delete m_list->takeItem(m_list->currentRow());
}

void editAddressBooks(QWidget* parent) {
    AddressBooksDialog dialog(addressBookPaths(), parent);
    if (showModal(dialog) == QDialog::Accepted) {
        setAddressBookPaths(dialog.paths());
    }
}

} // namespace fenra

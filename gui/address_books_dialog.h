// The Address books dialog: the files and folders of vCards shown beside fenra.fdb.
#pragma once

#include "widgets/dialog.h"
#include "widgets/open_file_dialog.h"

#include <QStringList>

class QListWidget;
class QPushButton;

namespace fenra {

class AddressBooksDialog final : public Dialog {
    Q_OBJECT
public:
    explicit AddressBooksDialog(const QStringList& paths, QWidget* parent = nullptr);

    /// The paths as the list holds them now.
    QStringList paths() const;

private:
    void addChosen(OpenFileDialog& chooser);
    void addPath(const QString& path);
    void removeSelected();

    QListWidget* m_list;
    QPushButton* m_removeButton;
    OpenFileDialog m_fileChooser;
    OpenFileDialog m_folderChooser;
};

/// Shows the dialog for the stored address books and stores them on OK; an error storing them
/// shows its box.
void editAddressBooks(QWidget* parent);

} // namespace fenra

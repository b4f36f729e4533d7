#pragma once

#include "platform/Form.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace trabol {

class Label;

// "Radera sparade filer": browse folders and delete saved "*.V75" files one
// at a time.  Folders stand in for drives: the drive list holds the file
// system's root, the home folder and mounted media.
class TRadera : public Form {
    Q_OBJECT
public:
    TRadera();

    QLineEdit* Edit1 = nullptr;               // the name to delete
    QListWidget* FileListBox1 = nullptr;      // files of the folder matching the mask
    QListWidget* DirectoryListBox1 = nullptr; // the folder's path and its subfolders
    Label* Label1 = nullptr;                  // the folder shown
    QComboBox* FilterComboBox1 = nullptr;
    QComboBox* DriveComboBox1 = nullptr;
    QPushButton* Button1 = nullptr;           // "Radera"
    QPushButton* Button2 = nullptr;           // "Avbryt"

    // Links the lists to each other (drive -> folders -> files and label,
    // files -> name field, filter -> files); run before every showing.
    void LinkDeleteDialogLists();
    // The folder shown (absolute, without a trailing slash except "/").
    QString Directory() const { return directory_; }
    void SetDirectory(const QString& dir);
    QString Mask() const { return mask_; }
    // Re-reads the files of the folder shown.
    void UpdateFileList();
    // "Radera": deletes the file named in Edit1 after asking.
    void Button1Click();

private:
    void FillDirectoryList();
    void FillDriveList();
    QString directory_;
    QString mask_ = QStringLiteral("*.V75");
    bool linked_ = false;
};

}  // namespace trabol

#pragma once

#include "subtitle/validation.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;

namespace sarvo {

class DirectoryListBox;
class DriveComboBox;
class FileListBox;
class FilterComboBox;

/// The save-as dialog "File nevének megadása": asks for the directory and
/// the name, without extension, under which a subtitle is saved, asks before
/// an existing file is overwritten and hands the full path to the caller
/// named by App().NameDialogCaller.
class TFileneve : public QDialog {
    Q_OBJECT
public:
    explicit TFileneve(QWidget* parent = nullptr);
    ~TFileneve() override;

    DirectoryListBox* dlb;
    DriveComboBox* DriveComboBox1;
    FileListBox* flb;
    FilterComboBox* fcb;
    QLineEdit* e1;        ///< the name without extension
    QLineEdit* Edit1;     ///< hidden: the caller's notation, "Time" or "Frame"
    QPushButton* Button1; ///< "<<< Vissza"
    QPushButton* Bok;     ///< "Ok": takes the name

    /// Takes the typed name: asks before overwriting, hands the path over
    /// and closes.
    void BokClick();

    /// The refusal of a name that the caller does not let be written over
    /// (a file read only in part, the file of the subtitle open beside it);
    /// none for a name it takes.
    using NameRefusal = std::function<std::optional<Message>(const QString& path)>;

    /// Asks for a name for a subtitle in notation ("Time" or "Frame"):
    /// shows the dialog modally and returns true when a name was handed
    /// over (App().SaveCancelled is false then). A name that refuse refuses
    /// is refused at "Ok" before anything else is asked, and the dialog
    /// stays open for another name.
    bool AskName(const QString& notation, NameRefusal refuse = {});

    /// Receives the path for the 2 CD -> 1 CD join (caller "dupla").
    std::function<void(const QString& path)> takeJoinPath;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormActivate();
    void flbClick(const QString& path);
    void dlbDblClick();
    void e1Change();
    bool ConfirmOverwrite(const QString& path);

    class NameValidator;
    NameValidator* nameRules_;
    NameRefusal refuse_;
};

/// The one save-as dialog.
extern TFileneve* Fileneve;

} // namespace sarvo

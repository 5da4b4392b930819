#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QLineEdit;
class QPushButton;

namespace sarvo {

class DirectoryListBox;
class DriveComboBox;
class FileListBox;
class FilterComboBox;

/// The open-file window "Felirat megnyitása": picks a subtitle file for the
/// editor (or the translation workspace) and hands it over through the file
/// hand-over values of App().
class TKereses : public QDialog {
    Q_OBJECT
public:
    explicit TKereses(QWidget* parent = nullptr);
    ~TKereses() override;

    DirectoryListBox* DirectoryListBox1;
    DriveComboBox* DriveComboBox1;
    QLineEdit* e1; ///< name of the chosen file
    FileListBox* filelistbox;
    FilterComboBox* FilterComboBox1;
    QPushButton* megnyitas; ///< "Megnyitás": takes the chosen file
    QPushButton* Button1;   ///< "<<< Vissza"

    /// How the current showing ends: "ki" (set at every showing), "megnyit"
    /// (a file was taken for the editor) or "vissza" (the back button).
    QString CloseMode;

    /// Shows the window over owner (its transient parent when given):
    /// modally, returning when it has closed, or without waiting, so that a
    /// modal owner does not block it.
    void ShowFor(QWidget* owner, bool modal);

    /// Takes the chosen file ("Megnyitás", a double click, Enter).
    void megnyitasClick();

    /// Loads the taken file into the editor; run when a showing that took a
    /// file for the editor closes.
    std::function<void()> loadIntoEditor;

    /// Takes a file for a translation requester ("Forditas1", "Forditas2",
    /// "Eredeti", "Forditott") after the hand-over values were set; returns
    /// true when the window is to close. Without it nothing more happens
    /// for those requesters.
    std::function<bool(const QString& requester, const QString& path)> takeForTranslation;

    /// Ends a showing: closes the window and runs the closing steps.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormActivate();
    void FormClose();
    void DirectoryListBox1Click();
    void filelistboxClick(const QString& path);
    void Button1Click();
    bool HandleKey(QKeyEvent* event);

    bool showing_ = false;
    bool taken_ = false; // a file was taken in this showing
};

/// The one open-file window.
extern TKereses* Kereses;

} // namespace sarvo

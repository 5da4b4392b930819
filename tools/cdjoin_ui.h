#pragma once

// The two dialogs of "2 CD -> 1 CD": the choice of the two files, and the
// start of the second disc with the name of the joined file.

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace sarvo {

class DirectoryListBox;
class DriveComboBox;
class FileListBox;
class FilterComboBox;

/// "File-ok kiválasztása": double clicks in the file list fill the first
/// and the second file in turn. Accepted once both are taken and of one kind.
class TCd2cd1 : public QDialog {
    Q_OBJECT
public:
    explicit TCd2cd1(QWidget* parent = nullptr);
    ~TCd2cd1() override;

    QLabel *Label3, *Label1, *Label2;
    DriveComboBox* DriveComboBox1;
    DirectoryListBox* DirectoryListBox1;
    FileListBox* filelistbox;
    FilterComboBox* FilterComboBox1;
    QLineEdit *Eelsofile, *Emasodikfile;
    QPushButton *Bervenyesit, *Button2;
    QLineEdit* e1; ///< hidden: the bare name of the last clicked file

    void filelistboxDblClick(const QString& path);
    void BervenyesitClick();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormActivate();
    void EelsofileChange();
    bool nextIsSecond_ = false;
};

/// "Kezdő érték és a File nevének megadása": the start of the second disc in
/// the joined subtitle and the joined file's name (through the save-as
/// dialog). Accepted once the start passes its check.
class TErtek2cd : public QDialog {
    Q_OBJECT
public:
    explicit TErtek2cd(QWidget* parent = nullptr);
    ~TErtek2cd() override;

    QLabel *Label1, *Label3, *Label4, *Label2;
    QLineEdit* Edit2;       ///< the start of the second disc
    QLineEdit* E2cdfilenev; ///< full path of the joined file
    QPushButton *Btalloz, *B2ervenyesit, *Button2;
    QLineEdit* Edit4; ///< hidden: the notation of the two files, "Time" or "Frame"
    QLineEdit* Edit1; ///< hidden, not used

    void BtallozClick();
    void B2ervenyesitClick();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormActivate();
    void Edit2Change();
};

/// The two dialogs of the run; the editor creates them.
extern TCd2cd1* Cd2cd1;
extern TErtek2cd* Ertek2cd;

/// The two files chosen for the join.
extern QString FirstCdFile;
extern QString SecondCdFile;

} // namespace sarvo

#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QListView;
class QPlainTextEdit;
class QPushButton;

namespace sarvo {

/// The uses of the list window, each with its own caption and labels.
enum class ListUse {
    ReadProblems,  ///< "Hibák észelelése": problems found while reading, with both labels
    Changes,       ///< "A módosítás végeredménye": the clean-up tools' changes
    SearchReplace, ///< "Keresés és csere végeredménye"
    Overlap,       ///< "Az átfedés vizsgálatának eredménye"
};

/// The list window of the reader's problems and of the tools' results.
class THibaki : public QDialog {
    Q_OBJECT
public:
    explicit THibaki(QWidget* parent = nullptr);

    /// Sets the caption and shows or hides the two labels for one use.
    void SetUse(ListUse use);

    QLabel* Label1;       ///< what the reader found
    QLabel* Label2;       ///< when the window appears
    QListView* LBhiba;    ///< the program's change list, one line per item
    QPushButton* Button1; ///< "Bezár"
};

/// The about window: a picture with the program's name, version and contacts.
class TInfo : public QDialog {
    Q_OBJECT
public:
    explicit TInfo(QWidget* parent = nullptr);

    QLabel* PInfo;        ///< the background picture; a click closes the window
    QLabel* Lverzio;      ///< "Verziószám: " and the version
    QPushButton* Button1; ///< "OK"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

/// The description of the program's functions.
class TLeiras : public QDialog {
    Q_OBJECT
public:
    explicit TLeiras(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1; ///< the description; typing changes nothing
    QPushButton* Bleiras;  ///< "Bezárás"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

/// The notes of the latest versions, newest first.
class TVerzioinfo : public QDialog {
    Q_OBJECT
public:
    explicit TVerzioinfo(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1; ///< the notes, read-only
};

/// The windows of the whole run; the start-up creates them, and the Show
/// functions below create a missing one.
extern THibaki* Hibaki;
extern TInfo* Info;
extern TLeiras* Leiras;
extern TVerzioinfo* Verzioinfo;

/// Prepares the list window for a use and fills the program's change list
/// with the entries, one line per item, without showing it.
void PrepareList(ListUse use, const QStringList& entries);
/// Prepares the list window and shows it modally.
void ShowList(ListUse use, const QStringList& entries);
/// Prepares the list window for a use, keeping what the change list holds.
void PrepareList(ListUse use);
/// Shows the list window modally with what the change list holds.
void ShowList(ListUse use);
/// Shows the about window modally.
void ShowInfo();
/// Shows the description window modally.
void ShowLeiras();
/// Shows the version notes modally.
void ShowVerzioinfo();

} // namespace sarvo

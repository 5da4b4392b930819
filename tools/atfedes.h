#pragma once

#include "tools/overlap.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace sarvo {

/// The overlap check "Felirat átfedésének vizsgálata", shown beside the
/// editor: compares each row's start with the previous row's end, repairs
/// on request, counts and lengthens short rows.
class TAtfedes : public QDialog {
    Q_OBJECT
public:
    explicit TAtfedes(QWidget* parent = nullptr);
    ~TAtfedes() override;

    QProgressBar* FszazalekAF;
    QRadioButton* RbCsak; ///< "Csak vizsgálat"
    QRadioButton* RBV;    ///< "Vizsgálat+javítás"
    QLabel* Label1;
    QPushButton* Blista;   ///< "Lista"
    QPushButton* Binditas; ///< "Indítás"
    QPushButton* Button2;  ///< "Vissza"
    QCheckBox* CBhiba;     ///< "Csak hiba kiírása"
    QCheckBox* CBstat;     ///< "0,5 másodperc alatti statisztika készítése"
    QPushButton* Stat;     ///< "Statisztika"
    QCheckBox* CB5;        ///< "0,5 mp alatti 0,5 mp legyen"

    /// The counters of the last run with statistics.
    OverlapStatistics statistics;

    /// Runs the check over the editor's rows.
    void BinditasClick();
    /// Shows the list of the last run.
    void BlistaClick();
    /// Shows the statistics of the last run.
    void StatClick();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormActivate();
    bool HandleKey(int key);
    /// Runs a window of its own (a message, the list) that is no leaving of
    /// this window.
    void OwnWindow(const std::function<void()>& show);

    QStringList lines_;          // the list of the last run
    bool showingOwn_ = false;    // a message or the list of this window is open
    bool backFromOwn_ = false;   // it has just closed
    bool wentElsewhere_ = false; // another window was active since this one was
};

/// The one overlap check window, made by AtfedesWindow() on first use.
extern TAtfedes* Atfedes;
TAtfedes* AtfedesWindow();

} // namespace sarvo

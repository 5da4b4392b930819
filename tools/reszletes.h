#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace sarvo {

/// The detailed shift "Részletes módosítás": moves the start and/or end of
/// a run of rows from the editor's current row up or down by an amount.
class TReszletes : public QDialog {
    Q_OBJECT
public:
    explicit TReszletes(QWidget* parent = nullptr);
    ~TReszletes() override;

    QLabel* Label2;
    QLineEdit *Edit4, *Edit5, *Edit6; ///< the current row's start, end and text
    QComboBox* CbPMR;                 ///< "+" or "-"
    QLineEdit* Emodositas2;           ///< the amount
    QPushButton* Bmodok;              ///< "Módosítás"
    QProgressBar* szazalek;
    QLabel* Label1;
    QGroupBox* GBFL;
    QRadioButton *Felfele, *Lefele;
    QGroupBox* GBF;
    QRadioButton *RB1, *RB2;
    QLineEdit* Edit1;
    QGroupBox* GBL;
    QRadioButton *RB3, *RB4;
    QLineEdit* Edit2;
    QGroupBox* GBM;
    QCheckBox *cbKezdo, *cbBefejezo;
    QPushButton* Button1; ///< "<<< Vissza"
    QLineEdit* Edit3;     ///< the editor's notation (hidden)
    QLineEdit* Edit7;     ///< the typed row count (hidden)

    /// Checks the values and runs the shift.
    void BmodokClick();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormActivate();
    void FelfeleClick();
    void LefeleClick();
    void UpdateModok();
};

/// The one detailed shift window, made by ReszletesWindow() on first use.
extern TReszletes* Reszletes;
TReszletes* ReszletesWindow();

} // namespace sarvo

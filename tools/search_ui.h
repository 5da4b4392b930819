#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace sarvo {

class TFelirat;

/// "Részletes keresés": finds the next (or previous) row whose text holds
/// the search text. Shown beside the editor, not modal; a click into the
/// editor, or the editor's own activation (its showing, a return from a
/// modal window it opened), closes it.
class TReszletesK : public QDialog {
    Q_OBJECT
public:
    explicit TReszletesK(TFelirat* editor);

    QLabel* Label7;
    QLineEdit* ERkereses;   ///< the search text
    QPushButton* Bkeresok;  ///< "Keresés"
    QCheckBox* cbteljes;    ///< whole words only
    QCheckBox* cbvissza;    ///< towards the first row
    QCheckBox* cbkisnagy;   ///< letter case matters
    QPushButton* Button1;   ///< "<<< Vissza"
    QCheckBox* CBsortores2; ///< line breaks read as blanks

    void BkeresokClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TFelirat* editor_;
};

/// "Keresés és csere": finds the next row holding a text, replaces it in the
/// current row or everywhere. Modal.
class TKeresesCsere : public QDialog {
    Q_OBJECT
public:
    explicit TKeresesCsere(TFelirat* editor);

    QLabel* Label1;
    QLineEdit* Emit; ///< the text searched for
    QLabel* Label2;
    QLineEdit* Emire;        ///< the replacement
    QPushButton* Bkskereses; ///< "Keresés"
    QPushButton* Bcsere;     ///< "Csere", after a successful find
    QPushButton* Bosszes;    ///< "Összes találat cseréje"
    QPushButton* Blistaa;    ///< "Lista"
    QPushButton* Button4;    ///< "Vissza"
    QPushButton* Button2;    ///< "Ugrás az első sorra"
    QCheckBox* CBknb;        ///< letter case matters
    QCheckBox* CBelsok;      ///< the text must begin the row

    void BkskeresesClick();
    void BcsereClick();
    void BosszesClick();
    void BlistaaClick();
    void Button2Click();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TFelirat* editor_;
};

/// The editor's two search windows; created with the editor's wiring.
extern TReszletesK* ReszletesK;
extern TKeresesCsere* KeresesCsere;

} // namespace sarvo

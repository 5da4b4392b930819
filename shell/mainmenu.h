#pragma once

#include "shell/activation.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace sarvo {

/// The main menu, the program's main window: it checks the environment at
/// start, opens the editor, the new-subtitle dialog and the translation
/// window, and ends the program when it closes.
class TFoForm : public QWidget {
    Q_OBJECT
public:
    TFoForm();

    QLabel* Image1;
    QPushButton* BitBtn3; ///< "Megnyitás"
    QPushButton* BitBtn2; ///< "Új felirat készítése"
    QPushButton* BitBtn4; ///< "Fordítás"
    QPushButton* BitBtn1; ///< exit (a door)
    QPushButton* Button1; ///< "Verzióinfo"

    /// True once the main menu has closed: the program is over.
    bool ended() const { return ended_; }

signals:
    /// The main menu closed; the program ends.
    void programEnded();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void RequestActivation();
    void FormActivate();
    void BMegnyitasClick();
    void BitBtn2Click();
    void Button1Click();

    bool ended_ = false;
    ActivationRequest activation_{this, [this] { FormActivate(); }};
};

/// The one main menu.
extern TFoForm* FoForm;

} // namespace sarvo

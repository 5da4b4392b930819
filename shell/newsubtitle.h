#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace sarvo {

/// The new-subtitle dialog: chooses the notation of a new subtitle and opens
/// the editor with it.
class TUjFelirat : public QDialog {
    Q_OBJECT
public:
    explicit TUjFelirat(QWidget* parent = nullptr);

    QLabel* Label1;
    QPushButton* Button1; ///< "Másodperc alapú (.srt)"
    QPushButton* Button2; ///< "Képkocka alapján (.sub)"
    QPushButton* Button3; ///< "Vissza"

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void StartSubtitle(const QString& notation);
    void Button3Click();
};

/// The one new-subtitle dialog.
extern TUjFelirat* UjFelirat;

} // namespace sarvo

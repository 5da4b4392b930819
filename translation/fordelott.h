#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace sarvo {

/// The project dialog "Feliratok bekérése": names the original file and
/// either the translated file or none ("Üres felirat": an empty translation
/// with the original's timings). It keeps its paths and choice between
/// openings.
class TFordElott : public QDialog {
    Q_OBJECT
public:
    explicit TFordElott(QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* Eef; ///< the original's path, filled by the open-file window
    QPushButton* K1;
    QRadioButton* Ferb1; ///< "Fordított felirat:"
    QRadioButton* Ferb2; ///< "Üres felirat"
    QLineEdit* Eff;      ///< the translation's path, filled by the open-file window
    QPushButton* K2;
    QPushButton* BFetovabb; ///< "Betöltés"
    QPushButton* Button1;   ///< "<<< Vissza"

    /// Whether "Betöltés" may be used.
    bool LoadRuleHolds() const;
    /// A path was filled: enables "Betöltés" when the rule holds (also when
    /// the same file was chosen again).
    void EefChange();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Browse(const QString& requester);
    void BFetovabbClick();
};

/// The one project dialog.
extern TFordElott* FordElott;

} // namespace sarvo

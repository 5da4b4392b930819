#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace sarvo {

/// The window in which the user types the opening and closing marks of
/// sound-imitation text, for the grid's "Hangutánzó sorok" filter.
class THangutanzo : public QDialog {
    Q_OBJECT
public:
    explicit THangutanzo(QWidget* parent = nullptr);

    /// "<<<  Vissza": closes; the marks keep their values.
    void Button1Click();
    /// "Elfogadás": stores both edits' texts as the marks and closes.
    void Button2Click();

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5;
    QLineEdit* Ehk; ///< opening mark
    QLineEdit* Ehb; ///< closing mark
    QPushButton* Button1;
    QPushButton* Button2;
};

} // namespace sarvo

#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace sarvo {

/// The FPS conversion "Fps átváltása": rescales every start and end of the
/// editor's subtitle from one frame rate to another.
class TFpsValtas : public QDialog {
    Q_OBJECT
public:
    explicit TFpsValtas(QWidget* parent = nullptr);
    ~TFpsValtas() override;

    QLabel* Label1;
    QComboBox* cb1; ///< the source rate
    QComboBox* cb2; ///< the target rate
    QProgressBar* FPSszazalek;
    QPushButton* Button1; ///< "Végrehajt"
    QPushButton* Button2; ///< "<<< Vissza"

    /// Checks both rates and converts the rows.
    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormActivate();
    void cb1Change();
};

/// The one FPS conversion window, made by FpsValtasWindow() on first use.
extern TFpsValtas* FpsValtas;
TFpsValtas* FpsValtasWindow();

} // namespace sarvo

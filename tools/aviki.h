#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QLineEdit;
class QPushButton;

namespace sarvo {

class DirectoryListBox;
class DriveComboBox;
class FileListBox;
class FilterComboBox;

/// What the AVI window was last shown for: "FPS" (read a film's frame rate
/// into the editor's FPS box) or "megnyitas" (open a film in the film view).
extern QString AviPurpose;
/// The frame rate of the last AVI file read, as the editor's FPS box shows
/// it after the reading (for example "25" or "23,976").
extern QString FpsText;

/// The AVI window: picks an AVI file and reads its frame rate ("FPS
/// kinyerése"), or, in the film role, hands the file to the film view
/// ("Film megnyitása").
class TAviKi : public QDialog {
    Q_OBJECT
public:
    explicit TAviKi(QWidget* parent = nullptr);
    ~TAviKi() override;

    DirectoryListBox* DirectoryListBox2;
    DriveComboBox* DriveComboBox2;
    FilterComboBox* FilterComboBox2;
    QLineEdit* e11; ///< bare name of the clicked file
    FileListBox* filelistbox2;
    QPushButton* Bmegnyitas; ///< "FPS kinyerése"
    QPushButton* BopenFilm;  ///< "Film megnyitása", in the film role only
    QPushButton* Button1;    ///< "<<< Vissza"

    /// Full path of the clicked file; empty when none is chosen.
    QString ChosenPath() const;

    /// Reads the frame rate of the chosen file into FpsText and the editor's
    /// FPS box. On success the window closes (once the running command has
    /// ended) and true is returned; a file that cannot be read shows its box,
    /// leaves the FPS box and FpsText alone, keeps the window open and gives
    /// false.
    bool BmegnyitasClick();

    /// The film role's command, run by "Film megnyitása" and by a double
    /// click in the file list while that button is shown. The film view sets
    /// it; without it the button does nothing.
    std::function<void()> openFilm;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormActivate();
    void filelistbox2Click(const QString& path);
    void filelistbox2DblClick();
    void e11Change();
    void BopenFilmClick();

    QString chosen_;
};

/// The one AVI window, made by AviWindow() on first use.
extern TAviKi* AviKi;

/// The AVI window, made when it is still missing (owned by the editor when
/// there is one).
TAviKi* AviWindow();

/// Shows the AVI window modally and returns when it has closed.
/// purpose: "FPS" for the frame-rate role, "megnyitas" for the film role;
/// caption: the window's title ("Fps érték kinyerése Avi file-ból" or
/// "Film megnyitása"); directory: the folder the lists show, or empty to
/// keep the folder of the last showing.
/// The film view opens a film with
///     AviWindow()->openFilm = [] { ... AviKi->BmegnyitasClick(); ... };
///     ShowAviWindow("megnyitas", "Film megnyitása", dir);
/// reading the chosen file with AviKi->ChosenPath() and closing the window
/// with AviKi->close() when it is done.
void ShowAviWindow(const QString& purpose, const QString& caption, const QString& directory);

} // namespace sarvo

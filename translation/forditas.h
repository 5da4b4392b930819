#pragma once

#include "subtitle/subtitlerow.h"
#include "translation/translationload.h"

#include <QDialog>
#include <QString>

#include <array>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QTableView;
class QTimer;

namespace sarvo {

class Gauge;
class RowTableModel;

/// The components and table of one side of the translation window: the
/// original (upper grid, suffix E) or the translation (lower grid, suffix F).
struct TranslationPane {
    TranslationSide which = TranslationSide::Original;
    SubtitleRows rows;
    RowTableModel* model = nullptr;
    QTableView* grid = nullptr;
    QLineEdit* path = nullptr;        ///< Efe / Eff
    QPushButton* open = nullptr;      ///< BitBtn2 / BitBtn4
    QPushButton* save = nullptr;      ///< Esave / Fsave
    QPushButton* bar = nullptr;       ///< Button8 / Button9
    QPushButton* insert = nullptr;    ///< Esorbe / Fsorbe
    QPushButton* remove = nullptr;    ///< EsorDel / FsorDel
    QPushButton* check = nullptr;     ///< BEell / BFell
    QLineEdit* searchText = nullptr;  ///< EkerE / EkerF
    QPushButton* search = nullptr;    ///< BkerE / BkerF
    QProgressBar* gaugeBar = nullptr; ///< EEszazalek / EFszazalek
    std::unique_ptr<Gauge> gauge;
    QLineEdit* notation = nullptr;     ///< EEfm / EFfm
    QPushButton* firstRow = nullptr;   ///< Button1 / Button4
    QPushButton* lastRow = nullptr;    ///< Button2 / Button5
    std::array<QLineEdit*, 3> edits{}; ///< Edit0-2 / Edit4-6: start, end, text
    QMenu* gridMenu = nullptr;         ///< Pef / Pff
    QMenu* insertMenu = nullptr;       ///< PopupMenu1 / PopupMenu2
    QAction* insertAfter = nullptr;    ///< Epmu / Fpmu
    QAction* insertBefore = nullptr;   ///< Epme / Fpme
    QAction* italic = nullptr;         ///< DoltE / DoltF
    QAction* bold = nullptr;           ///< VastagitottE / VastagitottF
    QAction* underline = nullptr;      ///< AlahuzottE / AlahuzottF
    QAction* plain = nullptr;          ///< MindenE / MindenF
    QAction* rowBefore = nullptr;      ///< eleE / EleF
    QAction* rowAfter = nullptr;       ///< MogeE / MogeF
    QAction* cut = nullptr;            ///< KivagasE / KivagasF
    QAction* copy = nullptr;           ///< MasolasE / MasolasF
    QAction* paste = nullptr;          ///< BeillesztesE / BeillesztesF
    QAction* saveItem = nullptr;       ///< Pem / Pfm
    QAction* searchItem = nullptr;     ///< Kef / kff
    /// The grid's column, kept while the rows move under it.
    int editColumn = 2;
    /// The boxes holding what the user typed and has not stored yet (one
    /// bit each: start, end, text), and the table row they belong to.
    unsigned typedBoxes = 0;
    int typedRow = -1;
    /// The file the side was read from and is saved to; empty for a side
    /// never loaded, built without a file or whose file was refused.
    QString file;
    /// The file the side was loaded from when the load stopped at a line it
    /// could not take: the side holds only part of it, so it is never saved
    /// over it. Empty otherwise.
    QString partFile;
};

/// The translator's workbench "Forditás": the original over the translation,
/// each in its own grid with its own commands, moving together row by row.
class TForditas : public QDialog {
    Q_OBJECT
public:
    explicit TForditas(QWidget* parent = nullptr);
    ~TForditas() override;

    TranslationPane E; ///< the original, table cdsE in grid Racsef
    TranslationPane F; ///< the translation, table cdsF in grid Racsff

    QMenuBar* MainMenu1;
    QWidget* client;
    QPushButton* BitBtn3;   ///< "Project megnyitása"
    QCheckBox* cb1;         ///< "Egyidejűség"
    QCheckBox* atlatszo2;   ///< "Átlátszódás"
    QPushButton* Bfvissza;  ///< "<<< Vissza"
    QPushButton* BfKilepes; ///< "Kilépés"
    QLabel* ido1;
    QTimer* Timer1;
    QAction* Pmm;               ///< "Mindkettő mentése"
    QAction* felbonts11;        ///< "800x600"
    QAction* felbonts22;        ///< "1024x768"
    QAction* jprojectmegnyits1; ///< "Új project megnyitás"
    QAction* VisszaItem;        ///< "Vissza a főmenübe"
    QAction* KilepesItem;       ///< "Kilépés"
    QAction* Sortrlse1;         ///< the lower grid's "Sor törlése"

    /// Set by "Betöltés" of the project dialog: 1 while a project is loaded
    /// without a translated file.
    int MirrorMode = 0;

    /// What the main menu's "Fordítás" resets before it shows the window.
    void PrepareForOpening();

    /// The loaders of the project dialog and the open-file window; each
    /// reads App().SubtitlePath.
    void LoadProjectOriginal();
    void LoadOriginalSubtitle();
    void LoadTranslatedSubtitle();

    /// Saves a side: checks it, asks for a name when the translation has no
    /// file or the side's file was loaded only in part, writes it. True when
    /// the file was written.
    bool SaveSide(TranslationPane& pane);
    /// Before the named sides are closed or replaced by a load: the close
    /// question for each of them with unsaved changes, naming the side.
    /// "Igen" saves the side; false when such a save failed or was
    /// cancelled, and what was asked for must not happen.
    bool AskAboutUnsavedSides(bool original, bool translated);
    /// Checks a side; with report the success box is shown too.
    bool CheckSide(TranslationPane& pane, bool report);
    /// Why a side may not be saved under a path: the file it was read from
    /// only in part, or the other side's file.
    std::optional<Message> RefusedSaveName(const TranslationPane& pane, const QString& path) const;

    void TranslationLayout1024(const QString& show);
    void TranslationLayout800(const QString& show);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // forditas.cpp: components and layouts
    void BuildPane(TranslationPane& pane);
    void BuildMenus();
    void Place(const char* name, int left, int top, int width = -1, int height = -1);
    void KeepClockInside();
    // forditas_handlers.cpp: moving, typing, row commands
    void WirePane(TranslationPane& pane);
    TranslationPane& Other(TranslationPane& pane) { return &pane == &E ? F : E; }
    void TableMoved(TranslationPane& pane);
    void SyncGrid(TranslationPane& pane);
    void ShowRowInEdits(TranslationPane& pane);
    bool GridKey(TranslationPane& pane, QKeyEvent* key);
    bool EditKey(TranslationPane& pane, int box, QKeyEvent* key);
    void StoreEdit(TranslationPane& pane, int box);
    /// Notes that the user typed into a box of the side.
    void MarkTyped(TranslationPane& pane, int box);
    /// Stores what was typed into the side's boxes, each as Enter stores it,
    /// before anything leaves the row, saves or closes. A value the check
    /// refuses is reported; with keepRefused it stays in its box, which
    /// takes the focus, otherwise the box gets the row's value back. False
    /// when a value was refused.
    bool StoreTyped(TranslationPane& pane, bool keepRefused);
    void InsertRow(TranslationPane& pane, bool after, bool onlyWithRows);
    void DeleteRow(TranslationPane& pane);
    void ConfirmRecordDelete(TranslationPane& pane);
    void TagCommand(TranslationPane& pane, QAction* item, int tag);
    void RemoveAllFormats(TranslationPane& pane);
    void ClipboardCommand(TranslationPane& pane, bool cut);
    void PasteCommand(TranslationPane& pane);
    void BarCommand(TranslationPane& pane);
    void SearchCommand(TranslationPane& pane);
    void FirstLast(TranslationPane& pane, bool last);
    void OpenSide(TranslationPane& pane);
    void Felbontas(bool to800);
    // forditas_load.cpp: loads and saves
    TranslationLoadResult LoadPane(TranslationPane& pane, TranslationPane* mirror);
    void EnableLoadedPane(TranslationPane& pane);
    void DisableFailedPane(TranslationPane& pane);
    void DisableFormatItems(TranslationPane& pane);
    bool TakeFromOpenWindow(const QString& requester, const QString& path);
    void ResetFormatItems();

    bool linking_ = false;
    /// The layout the window was last laid out in.
    bool laidOut1024_ = false;

    // Typing into a side's boxes: the grid key or the row change that
    // opens a box.
    /// The box opened, or -1.
    int StartTyping(TranslationPane& pane);
    /// Column of the last grid cell clicked or grid key typed, in either
    /// grid: 0 start, 1 end, 2 text; 4 after Enter stored an edit box.
    int EditColumn = 0;
    /// The last character typed in a grid, handed to the box it opens.
    QChar TypedChar;
};

/// The one translation window.
extern TForditas* Forditas;

/// The main menu's "Fordítás": resets the window and shows it modally.
void OpenTranslationWindow(QWidget* mainMenu);

} // namespace sarvo

#pragma once

#include "shell/activation.h"
#include "subtitle/reader.h"
#include "subtitle/subtitlerow.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QKeyEvent;
class QMouseEvent;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableView;
class QTextEdit;
class QTimer;

namespace sarvo {

class FilmView;
class RowTableModel;
class WheelHook;

/// The editor window: one subtitle in its table `cds`, the grid over it, the
/// edit panel and every command that works on it. Components carry the
/// names the rest of the program knows them by (also as objectName).
class TFelirat : public QDialog {
    Q_OBJECT
public:
    explicit TFelirat(QWidget* parent = nullptr);
    ~TFelirat() override;

    /// The editor's table with its row marks.
    SubtitleRows cds;
    /// The files the main and the second subtitle were read from when their
    /// reads stopped at a line they could not take (both halves of a CD join
    /// can be such); empty after a whole read. No save writes the rows over
    /// them.
    QStringList partlyLoadedFiles;
    QString partlyLoadedSecondFile;
    /// Whether the second subtitle's file went in part because it held more
    /// entries than the table has rows (not because its read stopped at a
    /// line it could not take).
    bool secondFileHasMoreEntries = false;
    /// The file the second subtitle was read from or last saved to; it
    /// counts while a second subtitle is in the table.
    QString secondSubtitleFile;

    // Menu
    QMenuBar* menu = nullptr;
    QAction *Megnyit1, *Masikfelirat, *Mentes1, *MentM1, *MentesMF, *VisszaaFmenbe1, *Kilepes1;
    QAction *BMKeres, *BMReszker, *Mkercsere;
    QAction *Felbonts1, *Felbonts2;
    QAction *utsomod, *BAtfedes, *agressziv, *Szinezes38, *Szinezes3, *resmsikfelirat1, *Lista1;
    QAction *Info1, *Info2;
    QMenu* Film1 = nullptr; ///< full edition only
    QMenu* RacsPM = nullptr;
    QAction *dolt, *dolt2, *Vastagitott, *Alahuzott, *osszesel, *soreleRacs, *sormogeRacs, *SorTorlese, *Kivagas,
        *Masolas, *Beillesztes;

    /// Everything under the menu bar; component positions are relative to it.
    QWidget* client = nullptr;

    // Top row
    QLabel* ido;
    QProgressBar* Fszazalek;
    QComboBox* CBszures;
    QLabel* Lfeliratnev;
    QLineEdit* Efilenev;
    QPushButton* Btallozas;
    QPushButton* Bfilm = nullptr; ///< full edition only

    // Left column
    QGroupBox* GbBeallitas;
    QLabel *Label4, *Label5;
    QComboBox *beosztas, *cbFps;
    QPushButton *BFPS, *Batvaltas;
    QGroupBox* GbTevekenyseg;
    QLabel *Label6, *Label7;
    QComboBox* CbPM;
    QLineEdit *Emodositas, *Ekereses;
    QPushButton *Bmodok, *Breszletes, *Bkeresok, *BKreszletes;
    QCheckBox *CBugras, *CBsortores;
    QCheckBox* atlatszo;
    QLabel* Lugras;
    QLineEdit* Eugras;
    QPushButton* Bugras;
    QCheckBox* Cbki;
    QPushButton *Bvissza, *Bki;

    // Centre
    QGroupBox* GBAdatok = nullptr; ///< full edition only
    QLabel* IdoFrame = nullptr;    ///< full edition only
    QTableView* racs;
    RowTableModel* ds;
    QPushButton *Belso, *Butolso, *B12, *B22, *B21, *Bvegelso, *Bov, *Bovm;
    QRadioButton *RB1, *RB12;
    QCheckBox *CBracs, *CBn;

    // Edit panel and the CD panel in its place
    QGroupBox *GB1, *GB12;
    QLabel *Llsor, *Lkezdes, *Lkulonbseg, *Lbefejezes;
    QLineEdit *Esorszam, *kezdes, *kulonbseg, *befejezes;
    QPushButton* Bertek;
    QLabel *Lkarakter, *sordarab, *Lkarakter2, *sordarab2;
    QTextEdit *szoveg, *szoveg2;
    QPushButton *Bbeszuras, *Belemoge, *Btorles, *Bmentes, *BMMN;
    QCheckBox *cburessor, *Cbtobb, *CB3sor, *CBhibaki, *CBfosortores;
    QSpinBox* SEbetu;
    QLabel *Lbetu, *Lsor;
    QRadioButton *RB12cd1, *RB12cd2;

    QTimer* Timer1;
    std::unique_ptr<FilmView> film; ///< full edition only

    // Row commands and the text memo's pop-up
    QMenu* PopupMenuEM = nullptr;
    QAction *pmsorele, *pmsormoge;
    QCheckBox* CBdelete;
    QMenu* SzovegPop = nullptr;
    QAction *SzPK1B, *SzPK, *SzPM, *SzPB, *kszd, *kszv, *ksza;

    /// Letter counts of the first five lines of the text last shown.
    LineLengths LineLen{};

    /// Shows the editor modally; returns when it has closed.
    void ShowModal();
    /// Lays the editor out for the program resolution as it stands (another
    /// window may have changed it) and marks its "Felbontás" menu.
    void FollowScreenMode();

    // Frame
    void Layout1024(const QString& again, bool filmShown);
    void Layout800(const QString& again);
    /// "MÖV" and "MÖV-" where the layout of the program resolution has room
    /// for them.
    void PlaceMergeButtons();
    /// Places the row filter of the 800x600 layout, which moves out of the
    /// film player's way while the player is shown.
    void PlaceRowFilter800(bool filmShown);
    void SingleTextView();
    void DualTextView();
    void ResetEditorControls();
    /// Puts the editor into its state for the main menu's "Megnyitás": an
    /// empty table and nothing to save.
    void PrepareForOpening();
    /// Ticks the radio button of the lower panel asked for ("X CD -> X CD"
    /// or "Sor módosítása és felvitele") and shows that panel in place of
    /// the other: the panel shown and the radio ticked always go together.
    /// The radio's own handler (which resets the CD panel) does not run.
    void ShowLowerPanel(bool cdPanel);
    void EnableEditorControls();
    void EnableEditorForFile(bool copyName);

    // Loading and saving
    void SetTimeMode(TimeMode mode);
    void LoadSubtitleIntoEditor();
    void AdjustGridScrollBar();
    /// After a save: hides the grid's scroll bar when the rows fit.
    void HideShortGridScrollBar();
    void SetGridRowSelect(bool on);
    void BtallozasClick();
    void MasikfeliratClick();
    /// Saves the main subtitle: askName "igen" asks for a name first. With
    /// quiet the confirmation and the name-mismatch box stay silent (the
    /// close question's save); a write error is always shown. Returns
    /// whether the file was written.
    bool SaveSubtitle(const QString& askName, bool confirm, bool quiet = false);
    /// Saves the second subtitle under a name asked for. With quiet the
    /// confirmation stays silent (the close question's save). Returns
    /// whether the file was written.
    bool SaveSecondSubtitle(bool quiet = false);
    void Mentes1Click();
    void BmentesClick();

    // Edit panel
    void ShowCurrentRow();
    /// Whether the edit panel has a row behind it (the table's current row).
    bool RowBehindPanel() const;
    /// The commands and options that work in one notation only, enabled
    /// as a load or a new subtitle in that notation leaves them.
    void EnableForNotation(bool time);
    void UpdateDifference();
    void UpdateFormatChecks();
    /// Checks the start and end in the panel and stores them into the row
    /// ("Értékek beállítása"). A refusal shows the check's message, after
    /// beforeRefusal; returns whether the values were stored.
    bool ApplyEditedTimes(const std::function<void()>& beforeRefusal = {});
    /// A start or end typed into the panel waits to be stored.
    bool ValuesPending() const;
    /// Stores the start and end typed into the panel and not yet stored, as
    /// "Értékek beállítása" does, with its check. Every command that reads
    /// or changes the table, moves to another row, redraws the panel, saves
    /// or leaves the editor calls it first, and does not run when it returns
    /// false: the check refused the values and its message said why
    /// (beforeRefusal runs before the message).
    bool CommitPendingValues(const std::function<void()>& beforeRefusal = {});
    /// Shows the mark counters in Lbetu and Lsor.
    void UpdateCountLabels();

    // Row commands and quick search
    void BbeszurasClick();
    void pmsoreleClick();
    void pmsormogeClick();
    void BtorlesClick();
    void BvegelsoClick();
    void B12Click();
    void B22Click();
    void B21Click();
    void BovClick();
    void BovmClick();
    void BugrasClick();
    void BelsoClick();
    void ButolsoClick();
    void BkeresokClick();
    void BMKeresClick();

    // Format tags and the row-text clipboard
    void doltClick(bool wasChecked);
    void dolt2Click(bool wasChecked);
    void VastagitottClick(bool wasChecked);
    void AlahuzottClick(bool wasChecked);
    void osszeselClick();
    void KivagasClick();
    void MasolasClick();
    void BeillesztesClick();
    void SzovegPopPopup();
    void SzPK1BClick();
    void SzPKClick();
    void SzPMClick();
    void SzPBClick();
    void kszdClick();
    void kszvClick();
    void kszaClick();

    // Grid view, filters, colouring and undo
    void CBszuresChange(const QString& text);
    void CBszuresDropDown();
    void CbtobbClick();
    void CB3sorClick();
    void SEbetuChange();
    void utsomodClick();
    void Belltsok1Click();
    /// Key-down in the grid; true when the key was used.
    bool racsKeyDown(QKeyEvent* event);

    // Notation switch and whole-subtitle shift
    void beosztasChange();
    void BmodokClick();
    void ShiftAllTimes();

    // The CD panel: "1 CD -> 2 CD" and "2 CD -> 1 CD" (tools/cdsplit_ui.cpp,
    // tools/cdjoin_ui.cpp)
    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr;
    QLabel *Label9 = nullptr, *Label13 = nullptr, *Label11 = nullptr;
    QLineEdit *E4kezdo = nullptr, *E4kezdouj = nullptr;
    QPushButton *Bvegrehajt = nullptr, *Bfileki = nullptr, *Bvegre21 = nullptr;
    QProgressBar* szazalek12 = nullptr;
    void WireCdPanel();
    void RB1Click();
    void RB12Click();
    void RB12cd1Click();
    void RB12cd2Click();
    void DBEdit1Change();
    /// The grid's choice of the first row of the second disc.
    void ChooseCdRow();
    bool CurrentRowHasTimes() const;
    void BvegrehajtClick();
    void BfilekiClick();
    void Bvegre21Click();

    /// Enables or disables components and menu items by name.
    void SetEnabled(std::initializer_list<const char*> names, bool enabled);
    /// A component or menu item by name; a name that does not exist is a
    /// programming error.
    QObject* Component(const char* name) const;

    /// Saves the subtitle for the close question: askName when it has no
    /// name yet. Returns false when nothing was saved (failure or cancel).
    std::function<bool(bool askName)> saveForClose;

    // Second-subtitle column: the cell menu, the merge buttons, the drop
    // menu of a dragged second text and the drag state.
    QPushButton *Mov = nullptr, *movm = nullptr;
    QMenu* BeTorlesPM = nullptr;
    QAction *doltSz2, *BeszurPMB, *TorlesPMB;
    QMenu* Athuzas = nullptr;
    QAction *Beszrsasorel1, *Beszrsasorutn1, *Mgsem1;
    QMenu* PMSz2 = nullptr;
    QAction* Kivgs1;
    QLabel* Label3 = nullptr; ///< invisible: the field under the mouse pointer
    QString DragSource;       ///< "Sz2" while a second text is dragged
    QString DragText;
    bool MouseReleased = false;
    int DragRow = -1; ///< grid row under the pointer, -1 outside the cells
    void resmsikfelirat1Click();
    void szoveg2KeyUp();
    void BeTorlesPMPopup();
    void UpdateFormatChecks2();
    void doltSz2Click(bool wasChecked);
    void BeszurPMBClick();
    void TorlesPMBClick();
    void Kivgs1Click();
    void MovClick();
    void movmClick();
    /// Mouse movement over the grid's cells; true when the grid must not see it.
    bool racsMouseMove(QMouseEvent* event);
    void racsMouseUp(QMouseEvent* event);
    void Beszrsasorel1Click();
    void Beszrsasorutn1Click();
    void CBnClick(bool ticked);
    /// The second column's cell menu at a right-click in that column.
    void SecondColumnMenu(const QPoint& at);
    void ShowMergeCellButtons(bool shown);
    // Aggressive line break, detailed search, search and replace
    void agresszivClick();
    void BKreszletesClick();
    void MkercsereClick();
    /// Closes the detailed search when it is shown.
    void CloseDetailedSearch();
    // Timing tools: the detailed shift, the FPS conversion, the frame rate of
    // an AVI file and the overlap check (their windows live in tools/).
    void BreszletesClick();
    void BatvaltasClick();
    void BFPSClick();
    void BAtfedesClick();
    /// Closes the windows shown beside the editor that work on its rows (the
    /// overlap check, the detailed search): they go with the editor.
    void CloseRowToolWindows();
    void WireTimingTools();
    // Text clean-up commands, the change list and the sound-imitation
    // marks (tools/cleanup_ui.cpp)
    void BfelezesClick();
    void BvonalClick();
    void BangoliClick();
    void BusorClick();
    void BvesszopontClick();
    void BapkfClick();
    void BekezetClick();
    void BkisbetuClick();
    void L05Click();
    void BohClick();
    void BlistaClick();
    void Lista1Click();
    void BhangutanzoClick();
    void BOsszesClick();
    void HangMegadClick();
    /// "0.5 mp" is offered in the time notation only.
    void UpdateHalfSecondButton();
    QMenu* HangPM = nullptr;
    QAction* HangMegad = nullptr;
    class THangutanzo* Hangutanzo = nullptr;
    /// After a timing tool's run: clears Busy, enables saving when rows
    /// changed and shows the current row.
    void TimingToolDone(bool changed);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenu();
    void BuildTopAndLeft();
    void BuildCentre();
    void BuildEditPanel();
    void WireEditPanel();
    void WireFrame();
    void WireRowCommands();
    void WireFormatTags();
    void SplitClick(int num, int den);
    void MergeClick(bool dialogue);
    void RowTagClick(QAction* item, int tag, bool wasChecked);
    void TagSelectionClick(int tag);
    void CopyMemoSelection();
    void CutSelectionFromRow();
    void PasteIntoRow();
    void ShowRowAfterCommand();
    void EnableSaving();
    bool FilmCacheKept() const;
    void WireGridView();
    void WireCleanup();
    void RequestActivation();
    void FormActivate();
    void StartNewSubtitle();
    /// The close question, when the main or the second subtitle has unsaved
    /// changes. True when the caller may go on: nothing was unsaved, the
    /// answer was "Nem", or "Igen" saved what was unsaved. Without mainToo
    /// it asks about the second subtitle's changes only.
    bool AskCloseQuestion(bool mainToo = true);
    void BvisszaClick();
    void Felbonts1Click();
    void Felbonts2Click();
    void Timer1Timer();
    void dsDataChange();
    void SyncGridToTable();
    bool ValueEditKey(QLineEdit* edit, QKeyEvent* event);
    bool TextMemoKey(QKeyEvent* event);
    void PasteIntoMemo();
    void PasteIntoValueEdit(QLineEdit* edit, const QString& text);
    bool ValueEditMouse(QLineEdit* edit, QEvent* event);
    /// The row options of the panel that storing a text follows.
    void TakeRowOptions();
    void TextMemoReleased();
    /// Stores a text box into the row once it has taken text that came
    /// otherwise than by a key.
    void StoreTextBoxLater(QTextEdit* box);
    /// A text box's mouse paths, the middle button's paste of the selection
    /// and a drop: true when the event is handled.
    bool TextBoxMouse(QTextEdit* box, QEvent* event);
    /// Puts text that came by the mouse into a text box at a place, held to
    /// the code page as typed keys are, and stores the box into its cell.
    void TakeMouseText(QTextEdit* box, const QString& text, const QPoint& at);
    void OpenFileFor(const QString& target);
    void LoadSucceeded(bool main);
    void LoadFailed(bool main);
    void ForgetRefusedFile();
    void ClearPanel();
    bool WriteSubtitle(SubtitleTarget target);
    /// Refuses, with its box, a main-subtitle save over the file it was read
    /// from only in part; the save then counts as cancelled.
    bool RefusePartlyLoadedFile();
    /// Why the main or the second subtitle may not be saved under a path:
    /// it is a file read only in part, or the other subtitle's file.
    std::optional<Message> RefusedSaveName(SubtitleTarget target, const QString& path) const;
    void BeginSave(const QString& target);
    void ShowTextBoxes(bool dual);
    void WireSearchTools();

    // Second-subtitle column
    void WireSecondColumn();
    bool SecondColumnShown() const;
    void MergeSecondCell(int style);
    void InsertDragged(bool after);

    // Film view: adds its components and handlers (nothing in the text-only
    // edition).
    void WireFilm();

    /// "Értékek beállítása" is offered while values wait to be stored.
    void UpdateBertek();
    /// Empties the start and end boxes: nothing typed waits in them.
    void ClearValueBoxes();
    /// With a refused commit, the command that asked for it leaves the grid
    /// on the row whose values wait.
    void KeepGridOnCurrentRow();

    /// The layout the window was last laid out in.
    bool laidOut1024_ = false;
    std::unique_ptr<WheelHook> hook_;
    /// The start or end box was typed into since the panel showed the row.
    bool valuesTyped_ = false;
    /// The row filter's text in force, to go back to when a change of the
    /// filter cannot run.
    QString filterText_;
    ActivationRequest activation_{this, [this] { FormActivate(); }};
    bool syncing_ = false;
    // The table row the edit panel shows (ShowCurrentRow()).
    int panelRow_ = -1;
    /// The CD split's box for a row that cannot be chosen is on its way.
    bool cdRowBoxDue_ = false;
};

/// The one editor window.
extern TFelirat* Felirat;

} // namespace sarvo

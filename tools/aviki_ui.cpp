/*
 * Runs the AVI file picker dialog, which either reads a chosen film's frame rate into the editor's
 * FPS box or hands the chosen file to the film view's openFilm command. ShowAviWindow stores the
 * purpose in AviPurpose and then runs the dialog modally. The programmatic show calls
 * FormActivate, which reloads the lists, clears the choice and shows the button of that purpose. A
 * click in the file list stores the path in chosen_ and enables the shown button. BmegnyitasClick
 * reads the rate and passes it through ApplyFpsText, and that closes the window on every outcome
 * except a refusal.
 */
#include "tools/aviki.h"

#include "editor/felirat.h"
#include "editor/filebrowser.h"
#include "editor/widgets.h"
#include "platform/avifile.h"
#include "shell/messagebox.h"
#include "tools/avifps.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace sarvo {

QString AviPurpose;
QString FpsText;
TAviKi* AviKi = nullptr;

namespace {

const QString kFilmPurpose = QStringLiteral("megnyitas");

// Shows a frame rate choice in the editor's FPS box.
void ApplyFpsText(const QString& rateText, TAviKi* window)
{
    // Without an editor the choice is still computed and a refusal still shows its box, but no
    // combo box is changed.
    QComboBox* box = Felirat != nullptr ? Felirat->cbFps : nullptr;
    QStringList items;
    if (box != nullptr) {
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
    }
    const FpsBoxChoice choice = ChooseFpsBoxText(rateText, items);
    if (box != nullptr) {
        switch (choice.action) {
        case FpsBoxChoice::Action::Add:
            box->addItem(choice.text);
            // After addItem, findText below finds the new item, so Add also selects it; for
            // example 30000/1001 becomes "29,97", added when the box lacks it.
            [[fallthrough]];
        case FpsBoxChoice::Action::Show:
            box->setCurrentIndex(box->findText(choice.text));
            break;
        case FpsBoxChoice::Action::Keep:
        case FpsBoxChoice::Action::Refuse:
            break;
        }
    }
    if (choice.action == FpsBoxChoice::Action::Refuse)
        ShowMessage(choice.message);
    // Keep closes the window too: a two-character rate outside the known list, such as "50",
    // leaves the box unchanged but still ends the dialog.
    if (choice.closesWindow()) {
        // Once the command that read the rate has ended.
        QTimer::singleShot(0, window, [window] { window->close(); });
    }
}

} // namespace

// Both action buttons sit at the same spot (480, 268); FormActivate makes only the one for the
// current purpose visible.
TAviKi::TAviKi(QWidget* parent) : QDialog(parent, Qt::Dialog | kFixedTitleBar)
{
    setObjectName(QStringLiteral("AviKi"));
    setWindowTitle(QStringLiteral("Fps érték kinyerése Avi file-ból"));
    PaintWindowColour(this);

    DirectoryListBox2 = Named(new DirectoryListBox(this), "DirectoryListBox2");
    DirectoryListBox2->setGeometry(16, 16, 257, 217);
    DriveComboBox2 = Named(new DriveComboBox(this), "DriveComboBox2");
    PlaceChild(DriveComboBox2, 16, 236, 257);
    e11 = MakeEdit(this, "e11", 305, 21);
    e11->move(288, 16);
    e11->setReadOnly(true);
    e11->setFocusPolicy(Qt::ClickFocus);
    filelistbox2 = Named(new FileListBox(this), "filelistbox2");
    filelistbox2->setGeometry(288, 36, 305, 197);
    filelistbox2->SetMask(QStringLiteral("*.avi"));
    FilterComboBox2 = Named(new FilterComboBox(this), "FilterComboBox2");
    PlaceChild(FilterComboBox2, 288, 236, 305);
    FilterComboBox2->SetFilter(QStringLiteral("Feliratok (*.avi)|*.avi"));
    Bmegnyitas = MakeButton(this, "Bmegnyitas", QStringLiteral("FPS kinyerése"), 113, 30);
    Bmegnyitas->move(480, 268);
    Bmegnyitas->setEnabled(false);
    BopenFilm = MakeButton(this, "BopenFilm", QStringLiteral("Film megnyitása"), 113, 30);
    BopenFilm->move(480, 268);
    BopenFilm->hide();
    Button1 = MakeButton(this, "Button1", QStringLiteral("<<< Vissza"), 75, 25);
    Button1->move(16, 270);

    setTabOrder(DirectoryListBox2, DriveComboBox2);
    setTabOrder(DriveComboBox2, filelistbox2);
    setTabOrder(filelistbox2, FilterComboBox2);
    setTabOrder(FilterComboBox2, Bmegnyitas);
    setTabOrder(Bmegnyitas, BopenFilm);
    setTabOrder(BopenFilm, Button1);

    // The drives layer offers neither optical nor removable drives.
    LinkBrowser(DriveComboBox2, DirectoryListBox2, filelistbox2, FilterComboBox2);
    connect(DirectoryListBox2, &DirectoryListBox::directoryChanged, this, [this] {
        chosen_.clear();
        e11->clear();
    });
    connect(e11, &QLineEdit::textChanged, this, &TAviKi::e11Change);
    connect(filelistbox2, &FileListBox::fileClicked, this, &TAviKi::filelistbox2Click);
    // Activating a file first records it as the choice, so the double-click action always works on
    // the file just activated.
    connect(filelistbox2, &FileListBox::fileActivated, this, [this](const QString& path) {
        filelistbox2Click(path);
        filelistbox2DblClick();
    });
    connect(Bmegnyitas, &QPushButton::clicked, this, [this] { BmegnyitasClick(); });
    connect(BopenFilm, &QPushButton::clicked, this, &TAviKi::BopenFilmClick);
    connect(Button1, &QPushButton::clicked, this, &QWidget::close);
    for (QWidget* part : std::initializer_list<QWidget*>{DriveComboBox2, DirectoryListBox2, FilterComboBox2,
                                                         filelistbox2, BopenFilm, Button1})
        part->installEventFilter(this);

    FixOuterSize(this, 613, 322);
    CenterOnScreen(this);
}

TAviKi::~TAviKi()
{
    // Clearing the global lets AviWindow build a new window after this one is destroyed.
    if (AviKi == this)
        AviKi = nullptr;
}

QString TAviKi::ChosenPath() const
{
    return chosen_;
}

void TAviKi::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only programmatic shows, such as the one that exec makes, reset the window; window-system
    // show events leave the current choice in place.
    if (!event->spontaneous())
        FormActivate();
}

void TAviKi::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Coming back to the window shows the folder as it is now.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        filelistbox2->Reload();
}

void TAviKi::FormActivate()
{
    DriveComboBox2->Reload();
    DirectoryListBox2->SetDirectory(ExistingDirectoryOr(DirectoryListBox2->Directory()));
    filelistbox2->Reload();
    chosen_.clear();
    e11->clear();
    // AviPurpose must already be set here, which is why ShowAviWindow assigns it before exec.
    const bool film = AviPurpose == kFilmPurpose;
    BopenFilm->setVisible(film);
    BopenFilm->setEnabled(false);
    Bmegnyitas->setVisible(!film);
    filelistbox2->setFocus();
}

void TAviKi::filelistbox2Click(const QString& path)
{
    chosen_ = path;
    e11->setText(QFileInfo(path).fileName());
    // A path with no file-name part leaves e11 empty, and then neither button is enabled.
    if (!e11->text().isEmpty()) {
        if (BopenFilm->isVisible())
            BopenFilm->setEnabled(true);
        else
            Bmegnyitas->setEnabled(true);
    }
}

void TAviKi::e11Change()
{
    // In the film role, emptying the name after a folder change or a reset disables the film
    // button again.
    if (e11->text().isEmpty() && !BopenFilm->isHidden())
        BopenFilm->setEnabled(false);
}

void TAviKi::filelistbox2DblClick()
{
    // isHidden tests the button's own hidden flag, so it tells which role is active even when the
    // dialog itself is not yet visible.
    if (!BopenFilm->isHidden())
        BopenFilmClick();
    else
        BmegnyitasClick();
}

void TAviKi::BopenFilmClick()
{
    if (openFilm)
        openFilm();
}

bool TAviKi::BmegnyitasClick()
{
    Bmegnyitas->setEnabled(false);
    // Pending events are processed so the disabled button repaints before the read blocks under
    // the wait cursor.
    QApplication::processEvents();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const AviFrameRate read = ReadAviFileFrameRate(chosen_);
    QApplication::restoreOverrideCursor();
    bool done = false;
    if (!read.ok()) {
        ShowMessage(AviReadFailedMessage());
    } else {
        FpsText = AviRateText(read.rate, read.scale);
        ApplyFpsText(FpsText, this);
        if (Felirat != nullptr)
            FpsText = Felirat->cbFps->currentText();
        done = true;
    }
    Bmegnyitas->setEnabled(true);
    return done;
}

bool TAviKi::eventFilter(QObject* watched, QEvent* event)
{
    // Escape in any filtered child closes the dialog, ending the exec in ShowAviWindow.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

TAviKi* AviWindow()
{
    if (AviKi == nullptr)
        AviKi = new TAviKi(Felirat);
    return AviKi;
}

void ShowAviWindow(const QString& purpose, const QString& caption, const QString& directory)
{
    TAviKi* window = AviWindow();
    AviPurpose = purpose;
    window->setWindowTitle(caption);
    // An empty directory keeps the folder left from the previous showing.
    if (!directory.isEmpty())
        window->DirectoryListBox2->SetDirectory(ExistingDirectoryOr(directory));
    window->exec();
}

} // namespace sarvo

// The window class is declared in aviki.h, which has no source of its own name.
#include "moc_aviki.cpp"

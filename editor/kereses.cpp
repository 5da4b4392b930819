/*
 * The open-file window's behaviour: each showing that the program starts resets the name box, the
 * open button and the close mode, sets the filter list from the second-read state and opens the
 * subtitle directory. A click in the file list writes the clicked directory, path and name into
 * App() and enables the button. Taking the file moves the current subtitle values into the Prev
 * values, then either prepares the editor and closes with "megnyit" or hands the path to
 * takeForTranslation. Every close passes through done(), which runs FormClose once per showing.
 */
#include "editor/kereses.h"

#include "editor/felirat.h"
#include "editor/filebrowser.h"
#include "editor/widgets.h"
#include "resources/pictures.h"
#include "shell/appstate.h"
#include "shell/windowgeometry.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace sarvo {

TKereses* Kereses = nullptr;

namespace {

// While a second subtitle is being read for the editor, only the extension of the editor's current
// notation is offered ("Time" gives .srt, "Frame" gives .sub); any other notation text, or no
// pending read, offers both.
QString OpenFilter()
{
    if (App().SecondReadPending == 1 && Felirat != nullptr) {
        const QString notation = Felirat->beosztas->currentText();
        if (notation == QLatin1String("Time"))
            return QStringLiteral("Feliratok (*.srt)|*.srt");
        if (notation == QLatin1String("Frame"))
            return QStringLiteral("Feliratok (*.sub)|*.sub");
    }
    return QStringLiteral("Feliratok (*.srt,*.sub)|*.srt;*.sub");
}

} // namespace

TKereses::TKereses(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Kereses"));
    setWindowTitle(QStringLiteral("Felirat megnyitása"));
    PaintWindowColour(this);

    DirectoryListBox1 = Named(new DirectoryListBox(this), "DirectoryListBox1");
    DirectoryListBox1->setGeometry(40, 16, 257, 353);
    DriveComboBox1 = Named(new DriveComboBox(this), "DriveComboBox1");
    PlaceChild(DriveComboBox1, 40, 370, 257);
    e1 = MakeEdit(this, "e1", 241, 21);
    e1->move(296, 16);
    e1->setReadOnly(true);
    e1->setFocusPolicy(Qt::ClickFocus);
    filelistbox = Named(new FileListBox(this), "filelistbox");
    filelistbox->setGeometry(296, 36, 241, 333);
    filelistbox->SetMask(QStringLiteral("*.srt;*.sub"));
    FilterComboBox1 = Named(new FilterComboBox(this), "FilterComboBox1");
    PlaceChild(FilterComboBox1, 296, 368, 241);
    FilterComboBox1->setFocusPolicy(Qt::ClickFocus);
    megnyitas = MakeButton(this, "megnyitas", QStringLiteral("Megnyitás"), 97, 30);
    megnyitas->setIcon(QIcon(LoadPicture(Picture::GlyphOpen)));
    megnyitas->move(248, 400);
    megnyitas->setEnabled(false);
    Button1 = MakeButton(this, "Button1", QStringLiteral("<<< Vissza"), 75, 25);
    Button1->move(40, 400);

    setTabOrder(DirectoryListBox1, DriveComboBox1);
    setTabOrder(DriveComboBox1, filelistbox);
    setTabOrder(filelistbox, megnyitas);
    setTabOrder(megnyitas, Button1);

    LinkBrowser(DriveComboBox1, DirectoryListBox1, filelistbox, FilterComboBox1);
    connect(DirectoryListBox1, &QListWidget::itemClicked, this, &TKereses::DirectoryListBox1Click);
    connect(DirectoryListBox1, &DirectoryListBox::directoryOpened, this, &TKereses::DirectoryListBox1Click);
    connect(filelistbox, &FileListBox::fileClicked, this, &TKereses::filelistboxClick);
    connect(filelistbox, &FileListBox::fileActivated, this, &TKereses::megnyitasClick);
    connect(megnyitas, &QPushButton::clicked, this, &TKereses::megnyitasClick);
    connect(Button1, &QPushButton::clicked, this, &TKereses::Button1Click);
    for (QWidget* part : std::initializer_list<QWidget*>{DriveComboBox1, DirectoryListBox1, FilterComboBox1,
                                                         filelistbox, megnyitas, Button1})
        part->installEventFilter(this);

    FixOuterSize(this, 580, 474);
    CenterOnScreen(this);
}

TKereses::~TKereses()
{
    // The window may go with the owner it was shown over.
    if (Kereses == this)
        Kereses = nullptr;
}

void TKereses::ShowFor(QWidget* owner, bool modal)
{
    // Passing the current flags keeps the dialog a top-level window; setParent without flags would
    // reset them and make it a child widget.
    if (owner != nullptr && parentWidget() != owner)
        setParent(owner, windowFlags());
    // An already visible window is only brought to the front; the modal choice of this call is
    // then ignored.
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    if (modal) {
        exec();
        return;
    }
    setWindowModality(Qt::NonModal);
    show();
    raise();
    activateWindow();
}

void TKereses::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as a restore after minimising, so
    // the reset runs only when the program shows the window.
    if (!event->spontaneous())
        FormActivate();
}

void TKereses::FormActivate()
{
    showing_ = true;
    taken_ = false;
    e1->clear();
    megnyitas->setEnabled(false);
    // Stays "ki" unless taking a file or the back button sets another mode before closing.
    CloseMode = QStringLiteral("ki");
    DriveComboBox1->Reload();
    FilterComboBox1->SetFilter(OpenFilter());
    DirectoryListBox1->SetDirectory(ExistingDirectoryOr(App().SubtitleDir));
    filelistbox->setFocus();
}

void TKereses::DirectoryListBox1Click()
{
    e1->clear();
    megnyitas->setEnabled(false);
}

void TKereses::filelistboxClick(const QString& path)
{
    AppState& app = App();
    app.ClickedDir = filelistbox->Directory();
    app.ClickedPath = path;
    app.ClickedName = QFileInfo(path).fileName();
    e1->setText(app.ClickedName);
    megnyitas->setEnabled(!e1->text().isEmpty());
}

void TKereses::megnyitasClick()
{
    // A double click reaches here without checking the button, so an empty name box takes nothing.
    if (e1->text().isEmpty())
        return;
    AppState& app = App();
    // The current values are kept as Prev before the clicked ones replace them, so FormClose can
    // restore them after a second read.
    app.PrevDir = app.SubtitleDir;
    app.SubtitleDir = app.ClickedDir;
    app.PrevFileName = app.SubtitleFileName;
    app.SubtitleFileName = app.ClickedName;
    app.PrevPath = app.SubtitlePath;
    app.SubtitlePath = app.ClickedPath;
    taken_ = true;

    // For the editor the panel is enabled here and the loading itself waits for FormClose through
    // loadIntoEditor.
    if (app.OpenRequester == QLatin1String("Felirat")) {
        if (Felirat != nullptr)
            Felirat->EnableEditorForFile(app.TargetSubtitle == QLatin1String("1"));
        app.Busy = false;
        CloseMode = QStringLiteral("megnyit");
        close();
    } else if (takeForTranslation && takeForTranslation(app.OpenRequester, app.SubtitlePath)) {
        close();
    }
}

void TKereses::Button1Click()
{
    CloseMode = QStringLiteral("vissza");
    close();
}

void TKereses::done(int result)
{
    QDialog::done(result);
    // close() on a visible dialog also ends here through reject(); the flag keeps FormClose to one
    // run per showing when done() is reached again.
    if (showing_) {
        showing_ = false;
        FormClose();
    }
}

void TKereses::FormClose()
{
    AppState& app = App();
    if (CloseMode == QLatin1String("megnyit") && loadIntoEditor)
        loadIntoEditor();
    // The main subtitle's values come back only when a second subtitle was
    // taken over them; a read given up leaves them untouched.
    if (app.SecondReadPending == 1 && taken_) {
        app.SubtitleDir = app.PrevDir;
        app.SubtitleFileName = app.PrevFileName;
        app.SubtitlePath = app.PrevPath;
    }
    // Every showing ends the pending second read, whether a file was taken or not.
    app.SecondReadPending = 0;
}

bool TKereses::HandleKey(QKeyEvent* event)
{
    // Shared by keyPressEvent and the filter on the child parts, so Escape and Enter act whichever
    // part has focus.
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // With the button off, Enter is not consumed and the focused part handles it itself.
        if (!megnyitas->isEnabled())
            return false;
        megnyitasClick();
        return true;
    default:
        return false;
    }
}

void TKereses::keyPressEvent(QKeyEvent* event)
{
    if (HandleKey(event)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TKereses::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (HandleKey(key))
        return true;
    return QDialog::eventFilter(watched, event);
}

} // namespace sarvo

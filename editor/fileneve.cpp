/*
 * Runs the modal save-as dialog. A drive box, a directory list, a file list and a filter box are
 * joined by LinkBrowser. A name box has a dot-limiting validator, and Ok is enabled only for a
 * non-blank name. AskName puts the caller's notation into the hidden Edit1 and keeps the refusal
 * callback while exec() runs; each program-made show resets the filter, directory and name and
 * sets App().SaveCancelled. BokClick builds the path, checks it, hands it to the AppState fields
 * that App().NameDialogCaller picks or to takeJoinPath, and only then clears SaveCancelled.
 */
#include "editor/fileneve.h"

#include "editor/felirat.h"
#include "editor/filebrowser.h"
#include "editor/widgets.h"
#include "shell/appstate.h"
#include "shell/messagebox.h"
#include "shell/windowgeometry.h"
#include "subtitle/paths.h"
#include "subtitle/writer.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

namespace sarvo {

TFileneve* Fileneve = nullptr;

// Keeps the name inside the chosen directory: no path separators, and no
// dot beyond those of a name taken from the file list.
class TFileneve::NameValidator : public QValidator {
public:
    explicit NameValidator(QObject* parent) : QValidator(parent) {}

    // Lets text set by the program keep its dots.
    void Allow(const QString& text) { base_ = text; }

    // The cursor position is ignored; only the whole text is judged. With an empty base any dot is
    // refused: base "a.b" accepts "a.b" and "ab" but not "a.b.c".
    State validate(QString& input, int& /*pos*/) const override
    {
        if (input.contains(u'/') || input.contains(u'\\'))
            return Invalid;
        return input.count(u'.') > base_.count(u'.') ? Invalid : Acceptable;
    }

private:
    QString base_;
};

TFileneve::TFileneve(QWidget* parent) : QDialog(parent, Qt::Dialog | kFixedTitleBar)
{
    setObjectName(QStringLiteral("Fileneve"));
    setWindowTitle(QStringLiteral("File nevének megadása"));
    PaintWindowColour(this);

    dlb = Named(new DirectoryListBox(this), "dlb");
    dlb->setGeometry(40, 24, 185, 241);
    DriveComboBox1 = Named(new DriveComboBox(this), "DriveComboBox1");
    PlaceChild(DriveComboBox1, 40, 264, 185);
    flb = Named(new FileListBox(this), "flb");
    flb->setGeometry(247, 24, 218, 241);
    flb->SetMask(QStringLiteral("*.srt;*.sub"));
    fcb = Named(new FilterComboBox(this), "fcb");
    PlaceChild(fcb, 247, 262, 218);
    e1 = MakeEdit(this, "e1", 273, 21);
    PlaceChild(e1, 112, 304, 273);
    nameRules_ = new NameValidator(e1);
    e1->setValidator(nameRules_);
    // Each accepted text becomes the new limit, so a dot that has been deleted cannot be typed or
    // pasted back in.
    connect(e1, &QLineEdit::textChanged, nameRules_, &NameValidator::Allow);
    Edit1 = MakeEdit(this, "Edit1", 57, 21);
    PlaceChild(Edit1, 24, 328, 57);
    Edit1->hide();
    Button1 = MakeButton(this, "Button1", QStringLiteral("<<< Vissza"), 75, 25);
    Button1->move(40, 344);
    Bok = MakeButton(this, "Bok", QStringLiteral("Ok"), 75, 25);
    Bok->move(208, 344);
    Bok->setEnabled(false);

    setTabOrder(dlb, DriveComboBox1);
    setTabOrder(DriveComboBox1, flb);
    setTabOrder(flb, fcb);
    setTabOrder(fcb, e1);
    setTabOrder(e1, Bok);
    setTabOrder(Bok, Button1);

    LinkBrowser(DriveComboBox1, dlb, flb, fcb);
    fcb->SetFilter(QStringLiteral("Feliratok (*.srt,*.sub)|*.srt;*.sub"));
    connect(flb, &FileListBox::fileClicked, this, &TFileneve::flbClick);
    connect(dlb, &DirectoryListBox::directoryOpened, this, &TFileneve::dlbDblClick);
    connect(e1, &QLineEdit::textChanged, this, &TFileneve::e1Change);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Bok, &QPushButton::clicked, this, &TFileneve::BokClick);
    // Lets eventFilter close the dialog on Escape from any of these parts, and handle "." and
    // Enter in the name box.
    for (QWidget* part : std::initializer_list<QWidget*>{e1, Bok, Button1, DriveComboBox1, dlb, fcb, flb})
        part->installEventFilter(this);

    FixOuterSize(this, 511, 424);
    CenterOnScreen(this);
}

TFileneve::~TFileneve()
{
    if (Fileneve == this)
        Fileneve = nullptr;
}

// Returns true only when BokClick handed a path over: FormActivate sets SaveCancelled on each
// program-made show, and Vissza, Escape or a caller nobody takes leave it set. refuse_ is cleared
// after exec, so a later showing without AskName refuses nothing.
bool TFileneve::AskName(const QString& notation, NameRefusal refuse)
{
    Edit1->setText(notation);
    refuse_ = std::move(refuse);
    exec();
    refuse_ = nullptr;
    return !App().SaveCancelled;
}

void TFileneve::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as restoring a minimised window,
    // and do not reset the name or directory.
    if (!event->spontaneous())
        FormActivate();
}

void TFileneve::FormActivate()
{
    const QString notation = Edit1->text();
    // Any other notation keeps the filter already set, at first the constructor's two-mask one.
    if (notation == QLatin1String("Time"))
        fcb->SetFilter(QStringLiteral("Feliratok (*.srt)|*.srt"));
    else if (notation == QLatin1String("Frame"))
        fcb->SetFilter(QStringLiteral("Feliratok (*.sub)|*.sub"));
    DriveComboBox1->Reload();
    dlb->SetDirectory(ExistingDirectoryOr(App().SubtitleDir));
    App().SaveCancelled = true;
    e1->clear();
    // Called directly because clear() reports no change when the box was already empty, and Ok
    // must still be switched off.
    e1Change();
    e1->setFocus();
}

void TFileneve::flbClick(const QString& path)
{
    QString name = QFileInfo(path).fileName();
    // Drops the four-character extension, so "film.cd1.srt" becomes "film.cd1"; Allow then lets
    // the name keep its dot in the name box.
    name.chop(4);
    nameRules_->Allow(name);
    e1->setText(name);
    e1Change();
}

void TFileneve::dlbDblClick()
{
    e1->clear();
    Bok->setEnabled(false);
}

void TFileneve::e1Change()
{
    Bok->setEnabled(!e1->text().trimmed().isEmpty());
}

bool TFileneve::ConfirmOverwrite(const QString& path)
{
    const QFileInfo target(path);
    if (target.isDir()) {
        // A folder is not overwritten: the dialog stays for another name.
        Message refused = FolderNameMessage(target.fileName());
        refused.line2 = QStringLiteral("Kérem adjon meg más nevet!");
        App().SuppressBox = false;
        ShowMessage(refused);
        return false;
    }
    // exists() follows links, so a link whose target is missing is still treated as an existing
    // file and asked about.
    if (!target.exists() && !target.isSymLink())
        return true;
    // The question must reach the user, whatever box is busy elsewhere.
    App().SuppressBox = false;
    SaveAsCloser = [this] { accept(); };
    ShowMessageBox(QStringLiteral("Létező file"), MessageKind::Question, QStringLiteral("Már létezik a file!"),
                   QStringLiteral("Felülírjam?"), false, true, true);
    SaveAsCloser = nullptr;
    return App().QuestionPurpose == QLatin1String("igen");
}

void TFileneve::BokClick()
{
    AppState& app = App();
    const QString name = e1->text();
    if (name.trimmed().isEmpty())
        return;
    // Reset before any question, so an "igen" left by an earlier one cannot count as a yes in
    // ConfirmOverwrite.
    app.QuestionPurpose = QStringLiteral("felulir");

    const QString& caller = app.NameDialogCaller;
    const bool forEditor = caller == QLatin1String("Felirat");
    // The editor's own notation box is used for the editor; otherwise the notation that AskName
    // put into Edit1 is used.
    const QString notation = forEditor && Felirat != nullptr ? Felirat->beosztas->currentText() : Edit1->text();
    const QString fileName = name + NotationExtension(notation);
    const QString path = QDir(flb->Directory()).filePath(fileName);
    // A name the caller cannot take is refused before the overwrite
    // question, which would make no sense for it; the dialog stays for
    // another name.
    if (const std::optional<Message> refused = refuse_ ? refuse_(path) : std::nullopt) {
        App().SuppressBox = false;
        ShowMessage(*refused);
        return;
    }
    if (!ConfirmOverwrite(path))
        return;

    bool handed = true;
    // TargetSubtitle "1" picks the first subtitle's fields; any other value picks the second's.
    if (forEditor && app.TargetSubtitle == QLatin1String("1")) {
        app.SubtitlePath = path;
        app.SubtitleFileName = fileName;
    } else if (forEditor) {
        app.SecondSubtitlePath = path;
        app.SecondSubtitleFileName = fileName;
    } else if (caller == QLatin1String("Forditas")) {
        app.SubtitlePath = path;
        app.SubtitleFileName = fileName;
    } else if (caller == QLatin1String("dupla") && takeJoinPath) {
        takeJoinPath(path);
    } else {
        // A "dupla" caller without takeJoinPath, or an unknown caller: the dialog still closes,
        // but SaveCancelled stays set, so AskName returns false.
        handed = false;
    }
    accept();
    if (!handed)
        return;
    if (Felirat != nullptr)
        Felirat->MentM1->setEnabled(true);
    app.SaveCancelled = false;
}

bool TFileneve::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (watched == e1) {
        // A typed dot is swallowed here before the validator sees it.
        if (key->text() == QStringLiteral("."))
            return true;
        if (enter) {
            // Enter in the name box moves focus to Ok instead of taking the name at once.
            Bok->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFileneve::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace sarvo

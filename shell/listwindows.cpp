/*
 * Builds the program's list, about, description and version-note dialogs and the functions that
 * show them. Each window is created on first use into its global pointer and reused afterwards,
 * and every Show function centres its window and runs it modally. The list window's view uses the
 * program-wide change list as its model. ShowList with entries replaces that list's lines first,
 * and SetUse switches the caption and the explanatory labels between the list's four uses.
 */
#include "shell/listwindows.h"

#include "resources/pictures.h"
#include "shell/changelist.h"
#include "shell/edition.h"
#include "shell/windowgeometry.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>

#include <algorithm>

namespace sarvo {

// Filled on first use by Ensure and not deleted here; each stays null until a Show or Prepare
// function needs its window.
THibaki* Hibaki = nullptr;
TInfo* Info = nullptr;
TLeiras* Leiras = nullptr;
TVerzioinfo* Verzioinfo = nullptr;

namespace {

// The description window's text, given as UTF-8 and shown read-only.
const char* const kDescription = R"(Sarvo – feliratszerkesztő és fordítói munkapad

A program időalapú (.srt) és képkocka-alapú (.sub) feliratok készítésére, javítására és fordítására való. A SubViewer-stílusú feliratokat is beolvassa, és a megnyitott felirat jelölésmódjában menti el őket.

A funkciók verziók szerint

6.78x
– A szerkesztő bezárásakor a program rákérdez a mentésre; névtelen feliratnál bekéri a file nevét.
– Az átfedés vizsgálata listában mutatja az egymásba érő sorokat.
– Keresés és csere, az eredmény listájával.

6.7x
– Fordítói munkapad: az eredeti és a fordított felirat két táblában, egymás alatt. Az „Egyidejűség” bejelölésével a két tábla együtt lépked.
– Üres fordítás készítése az eredeti felirat időzítéseivel.
– Mindkét oldal külön menthető, a saját jelölésmódjában.

6.6x
– 1 CD → 2 CD bontás és 2 CD → 1 CD összefűzés.
– Az FPS kiolvasása AVI fájlból; átváltás két FPS között.
– Részletes eltolás: a kijelölt sortól kezdve vagy az egész feliraton.

6.5x
– Szövegtisztító parancsok: felesleges szóközök, vonalak, írásjelek, hangutánzó jelzések, kis- és nagybetűk.
– Agresszív sortörés a túl hosszú sorokra.
– A hosszú sorok és a háromsoros feliratok színezése, darabszámukkal.

6.0x
– Felirat megnyitása, a beolvasáskor talált hibák javítása és listázása.
– Sorok szerkesztése: kezdés, befejezés, időtartam és szöveg; sor beszúrása, törlése, kivágása, másolása.
– Új felirat készítése másodperc vagy képkocka alapon.
– Időalapú és képkocka-alapú jelölés közti átváltás a választott FPS-sel.

A teljes változat a filmet is lejátssza, a feliratot a képre írva; a TX változat csak a szövegekkel dolgozik.)";

const char* const kVersionNotes = R"(v6.783
– A szerkesztő bezárásakor feltett mentési kérdés után a mentés már a kérdés bezárása után indul, így a felülírásról is lehet dönteni.
– Gyorsabb beolvasás nagy fájloknál.

v6.782
– A keresés és csere eredménye listában is megnézhető.
– Javítva: 2 CD → 1 CD összefűzésnél az első sor időzítése.

v6.78
– Átfedés vizsgálata, az eredmény listázása.
– A hosszú és a háromsoros feliratok színezése.

v6.77
– Fordítói munkapad: üres fordítás készítése az eredeti időzítéseivel.
– „Egyidejűség” a két tábla együttes léptetésére.

v6.76
– Az FPS kiolvasása AVI fájlból.
– A feliratsorok kivágása és beillesztése.

v6.75
– 1 CD → 2 CD bontás.
– Kisebb javítások a beolvasásban.)";

// Each line of the list is tall enough for the accents over the capitals
// and the tails under g, j and y, which reach beyond the font's ascent and
// descent: the text, centred in its line, keeps a pixel free at both edges.
class WholeLineDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // The sample's ink is measured against the font: beyond is how far it passes the ascent
        // above or the descent below, never less than zero. With a 16-pixel font height and ink 2
        // pixels over the ascent, the row is 16 + 2·3 = 22 pixels, unless the default hint is
        // taller.
        const QFontMetrics metrics(option.font);
        const QRect ink = metrics.boundingRect(QStringLiteral("ŐŰÁÉÍÓÚÜgjyp"));
        const int beyond = std::max({0, -ink.top() - metrics.ascent(), ink.bottom() + 1 - metrics.descent()});
        size.setHeight(std::max(size.height(), metrics.height() + 2 * (beyond + 1)));
        return size;
    }
};

// Makes a plain-text label with a pixel-size font and the given text colour, positioned through
// PlaceChild.
QLabel* TextLabel(QWidget* parent, const char* name, const QString& text, int pixels, int left, int top,
                  const QColor& colour, bool bold = false)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    PlaceChild(label, left, top);
    return label;
}

// Every button is 25 pixels high; only the position and width vary.
QPushButton* Button(QWidget* parent, const char* name, const QString& text, int left, int top, int width)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(left, top, width, 25);
    return button;
}

// A read-only memo whose text stays selectable by keyboard and mouse, with the vertical scroll bar
// always shown; every memo gets the object name Memo1.
QPlainTextEdit* Memo(QWidget* parent, const char* text, int left, int top, int width, int height)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setPlainText(QString::fromUtf8(text));
    memo->setReadOnly(true);
    memo->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setGeometry(left, top, width, height);
    return memo;
}

QString Caption(ListUse use)
{
    switch (use) {
    case ListUse::ReadProblems:
        return QStringLiteral("Hibák észelelése");
    case ListUse::Changes:
        return QStringLiteral("A módosítás végeredménye");
    case ListUse::SearchReplace:
        return QStringLiteral("Keresés és csere végeredménye");
    case ListUse::Overlap:
        return QStringLiteral("Az átfedés vizsgálatának eredménye");
    }
    // Reached only for a value outside the four enumerators, which gives an empty caption.
    return {};
}

// The pointer is taken by reference so the global itself is filled on the first call; later calls
// hand back the same window.
template <typename Window> Window* Ensure(Window*& global)
{
    if (global == nullptr)
        global = new Window;
    return global;
}

// exec blocks until the dialog closes, so every Show function returns only after the user has
// closed its window.
void ShowCentred(QDialog* window)
{
    CenterOnScreen(window);
    window->exec();
}

} // namespace

// CustomizeWindowHint with WindowTitleHint alone leaves the title bar without its system and close
// buttons.
THibaki::THibaki(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Hibaki"));
    PaintWindowColour(this);
    Label1 = TextLabel(this, "Label1", QStringLiteral("A következő hibákat észlelte a program a file beolvasásakor:"),
                       16, 76, 8, Qt::white);
    Label2 = TextLabel(this, "Label2",
                       QStringLiteral("(Ez az ablak csak akkor jelenik meg, ha a file teljesen be lett olvasva)"), 13,
                       92, 32, Qt::white);
    LBhiba = new QListView(this);
    LBhiba->setObjectName(QStringLiteral("LBhiba"));
    // Every line is one text line of the same height: the view lays out a
    // hundred thousand entries without measuring each.
    LBhiba->setUniformItemSizes(true);
    LBhiba->setItemDelegate(new WholeLineDelegate(LBhiba));
    LBhiba->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The view shares the program-wide list instead of a copy, so lines added anywhere appear here
    // and fills reach it as single resets.
    LBhiba->setModel(&ProgramChangeList());
    LBhiba->setGeometry(0, 56, 585, 529);
    Button1 = Button(this, "Button1", QStringLiteral("Bezár"), 260, 592, 75);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    // The window is taller than an 800x600 screen, and its button is the only
    // way to close it: on a lower screen the list gives up the difference.
    int height = 653;
    // With 600 pixels available, lack is 53: the window becomes 600 high, the list 476, and the
    // button moves up to 539. Without a primary screen the full height is kept.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const int lack = height - screen->availableGeometry().height();
        if (lack > 0) {
            height -= lack;
            LBhiba->resize(LBhiba->width(), LBhiba->height() - lack);
            Button1->move(Button1->x(), Button1->y() - lack);
        }
    }
    FixOuterSize(this, 595, height);
    // The window starts in the read-problems use, so both labels show until SetUse changes it.
    SetUse(ListUse::ReadProblems);
}

void THibaki::SetUse(ListUse use)
{
    setWindowTitle(Caption(use));
    // The two labels speak of the file read, so only that use shows them.
    const bool labels = use == ListUse::ReadProblems;
    Label1->setVisible(labels);
    Label2->setVisible(labels);
}

// The about window is one picture: a label holding the background pixmap, with the text labels as
// its children.
TInfo::TInfo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Info"));
    setWindowTitle(QStringLiteral("Info"));
    PInfo = new QLabel(this);
    PInfo->setObjectName(QStringLiteral("PInfo"));
    PInfo->setPixmap(LoadPicture(Picture::AboutBackground));
    PInfo->setGeometry(0, 0, 586, 473);
    // The dialog watches the picture's mouse events so that a click anywhere on it closes the
    // window.
    PInfo->installEventFilter(this);

    const QColor light(255, 255, 255);
    const QColor soft(214, 232, 245);
    TextLabel(PInfo, "Lnev", QStringLiteral("Sarvo"), 48, 32, 20, light, true);
    TextLabel(PInfo, "Lkeszito", QStringLiteral("A programot a Sarvo fejlesztői készítették."), 15, 36, 100, light);
    // mid(7) skips "Sarvo v", leaving "6.784" or "6.784 TX" after the prefix.
    Lverzio = TextLabel(PInfo, "Lverzio", QStringLiteral("Verziószám: ") + ProgramCaption().mid(7), 13, 36, 144, soft);
    TextLabel(PInfo, "Label5", BuildYearLine(), 13, 36, 166, soft);
    TextLabel(PInfo, "Lvisszajelzes", QStringLiteral("Észrevételeit és javaslatait a sarvo@example.org címre várjuk."),
              13, 36, 212, soft);
    TextLabel(PInfo, "Lletoltes", QStringLiteral("Az új verziók a https://sarvo.example.org oldalon jelennek meg."), 13,
              36, 234, soft);
    // Labels that ignore the mouse let clicks on the text fall through to the picture, where the
    // filter handles them.
    for (QLabel* label : PInfo->findChildren<QLabel*>())
        label->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The button is a child of the dialog created after the picture, so it lies above it and takes
    // its own clicks.
    Button1 = Button(this, "Button1", QStringLiteral("OK"), 528, 260, 33);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    Button1->setFocus();
    // The picture fills the client area, whatever frame goes round it.
    setFixedSize(PInfo->size());
}

// The press is swallowed and the release accepts, so a click on the picture closes the dialog
// once; every other object and event goes to QDialog's handling.
bool TInfo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == PInfo) {
        // Returning true keeps the press from reaching the picture label.
        if (event->type() == QEvent::MouseButtonPress)
            return true;
        if (event->type() == QEvent::MouseButtonRelease) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

TLeiras::TLeiras(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Leiras"));
    setWindowTitle(QStringLiteral("Leírás"));
    PaintWindowColour(this);
    Memo1 = Memo(this, kDescription, 48, 24, 425, 353);
    QFont font = Memo1->font();
    font.setPixelSize(16);
    Memo1->setFont(font);
    // The memo's keys pass through this dialog first, so Enter can be stopped before it acts.
    Memo1->installEventFilter(this);
    Bleiras = Button(this, "Bleiras", QStringLiteral("Bezárás"), 216, 408, 75);
    connect(Bleiras, &QPushButton::clicked, this, &QDialog::accept);
    FixOuterSize(this, 525, 484);
}

// The memo is read-only; Enter must not reach the dialog's default button
// either, as every typed character is swallowed. Esc goes on and closes.
bool TLeiras::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Memo1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Unlike the other windows it has a system menu and minimise, maximise and close buttons.
TVerzioinfo::TVerzioinfo(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Verzioinfo"));
    setWindowTitle(QStringLiteral("Verzióinformáció"));
    Memo1 = Memo(this, kVersionNotes, 0, 0, 241, 281);
    // It opens with the notes filling it; the user may resize it.
    resize(Memo1->size());
}

// Creates the list window if needed and sets its use without showing it; the list's lines stay as
// they are.
void PrepareList(ListUse use)
{
    Ensure(Hibaki)->SetUse(use);
}

// Shows whatever the program-wide list holds at the moment.
void ShowList(ListUse use)
{
    PrepareList(use);
    ShowCentred(Hibaki);
}

void PrepareList(ListUse use, const QStringList& entries)
{
    // The shared list is replaced wholesale, with one reset of the view, and its earlier lines are
    // dropped before the use is set.
    ProgramChangeList().setLines(entries);
    PrepareList(use);
}

// The same replacement of the shared list, then the window is shown modally.
void ShowList(ListUse use, const QStringList& entries)
{
    PrepareList(use, entries);
    ShowCentred(Hibaki);
}

// Each of these windows keeps its state between openings, as the same instance is reused.
void ShowInfo()
{
    ShowCentred(Ensure(Info));
}

void ShowLeiras()
{
    ShowCentred(Ensure(Leiras));
}

void ShowVerzioinfo()
{
    ShowCentred(Ensure(Verzioinfo));
}

} // namespace sarvo

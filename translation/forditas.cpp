/*
 * Builds the translation window: a menu bar over a client area that holds two matching panes, the
 * original above and the translation below, plus shared controls and a clock. BuildPane gives each
 * pane its buttons, table model, grid, hidden edit boxes and context menus, most of them disabled
 * or hidden, each under an object name. The layouts keep no pointers: Place looks widgets up by
 * those names under client, so a name changed in BuildPane must also change in the layout tables.
 * WirePane runs only after both panes exist, and the clock is fitted after every tick, layout and
 * resize.
 */
#include "translation/forditas.h"

#include "editor/gauge.h"
#include "editor/rowindicator.h"
#include "editor/widgets.h"
#include "platform/rowtablemodel.h"
#include "resources/pictures.h"
#include "shell/appstate.h"
#include "shell/startup.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace sarvo {

TForditas* Forditas = nullptr;

namespace {

const QColor kLime(0, 255, 0);

// An icon-only 41x25 button with a tool tip, used for every pane command that has a picture.
QPushButton* Glyph(QWidget* parent, const char* name, const QIcon& icon, const QString& hint)
{
    auto* button = MakeButton(parent, name, {}, 41, 25);
    button->setIcon(icon);
    button->setToolTip(hint);
    return button;
}

// Adds the action to the menu and gives it the component's name as its object name.
QAction* Item(QMenu* menu, const char* name, const QString& text)
{
    QAction* action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    return action;
}

// Unlike the dialog's helper, this does not resize; the constructor calls adjustSize after it.
void Lime(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, kLime);
    widget->setPalette(palette);
    QFont font = widget->font();
    font.setPixelSize(13);
    widget->setFont(font);
}

} // namespace

TForditas::TForditas(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Forditas"));
    setWindowTitle(QStringLiteral("Forditás"));
    PaintWindowColour(this);
    // BuildPane reads which to choose names and sizes, so both must be set before the panes are
    // built.
    E.which = TranslationSide::Original;
    F.which = TranslationSide::Translated;

    client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // Zero margins and spacing put client directly under the menu bar, and the layouts' fixed
    // coordinates are relative to client.
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    // BuildMenus fills the panes' save and search items and connects the open items, so it runs
    // before BuildPane; the menu bar must exist before setMenuBar.
    BuildMenus();
    frame->setMenuBar(MainMenu1);
    frame->addWidget(client);

    BuildPane(E);
    BuildPane(F);
    BitBtn3 =
        Glyph(client, "BitBtn3", QIcon(LoadPicture(Picture::GlyphTranslate)), QStringLiteral("Project megnyitása"));
    cb1 = MakeCheck(client, "cb1", QStringLiteral("Egyidejűség"));
    cb1->setChecked(true);
    atlatszo2 = MakeCheck(client, "atlatszo2", QStringLiteral("Átlátszódás"));
    Bfvissza = MakeButton(client, "Bfvissza", QStringLiteral("<<< Vissza"), 75, 25);
    BfKilepes = MakeButton(client, "BfKilepes", QStringLiteral("Kilépés"), 75, 25);
    ido1 = MakeLabel(client, "ido1", QStringLiteral("ido"));
    // adjustSize comes after Lime so that each size fits the 13-pixel font.
    for (QWidget* w : std::initializer_list<QWidget*>{cb1, atlatszo2, ido1}) {
        Lime(w);
        w->adjustSize();
    }
    Timer1 = new QTimer(this);
    // One tick per second; the direct call below fills the label at once instead of leaving the
    // placeholder "ido".
    Timer1->setInterval(1000);
    auto tick = [this] {
        const QDateTime now = QDateTime::currentDateTime();
        const QLocale locale;
        // The text's width changes with the locale and the time, so the label is resized and
        // fitted again on every tick.
        ido1->setText(locale.toString(now.date(), QLocale::ShortFormat) + u' '
                      + locale.toString(now.time(), QLocale::LongFormat));
        ido1->adjustSize();
        KeepClockInside();
    };
    connect(Timer1, &QTimer::timeout, this, tick);
    tick();
    Timer1->start();
    // When checked, 210/255 gives an opacity of about 0.82; otherwise the window is fully opaque.
    connect(atlatszo2, &QCheckBox::toggled, this, [this](bool on) { setWindowOpacity(on ? 210.0 / 255.0 : 1.0); });

    WirePane(E);
    WirePane(F);
    E.gaugeBar->setValue(0);
    F.gaugeBar->setValue(0);
    // "nem" lays out without centring, because the next line centres in either layout.
    if (UsesLayout1024(App().ScreenMode))
        TranslationLayout1024(QStringLiteral("nem"));
    else
        TranslationLayout800(QStringLiteral("nem"));
    // Centred on the screen at every showing, in either layout.
    CenterOnScreen(this);
}

TForditas::~TForditas() = default;

void TForditas::BuildMenus()
{
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* open = MainMenu1->addMenu(QStringLiteral("Megnyitás"));
    QAction* openE = Item(open, "EredetiMegnyitas", QStringLiteral("Eredeti felirat megnyitása"));
    QAction* openF = Item(open, "ForditottMegnyitas", QStringLiteral("Fordított felirat megnyitása"));
    jprojectmegnyits1 = Item(open, "jprojectmegnyits1", QStringLiteral("Új project megnyitás"));
    QMenu* save = MainMenu1->addMenu(QStringLiteral("Mentés"));
    E.saveItem = Item(save, "Pem", QStringLiteral("Eredeti felirat mentése"));
    F.saveItem = Item(save, "Pfm", QStringLiteral("Fordított felirat mentése"));
    Pmm = Item(save, "Pmm", QStringLiteral("Mindkettő mentése"));
    QMenu* search = MainMenu1->addMenu(QStringLiteral("Keresés"));
    E.searchItem = Item(search, "Kef", QStringLiteral("Eredeti feliratban"));
    F.searchItem = Item(search, "kff", QStringLiteral("Fordított feliratban"));
    QMenu* action = MainMenu1->addMenu(QStringLiteral("Akció"));
    KilepesItem = Item(action, "Kilepes", QStringLiteral("Kilépés"));
    VisszaItem = Item(action, "Visszaafmenbe", QStringLiteral("Vissza a főmenübe"));
    QMenu* resolution = MainMenu1->addMenu(QStringLiteral("Felbontás"));
    felbonts11 = Item(resolution, "felbonts11", QStringLiteral("800x600"));
    felbonts22 = Item(resolution, "felbonts22", QStringLiteral("1024x768"));
    // These stay disabled until a side is loaded.
    for (QAction* item : {E.saveItem, F.saveItem, Pmm, E.searchItem, F.searchItem})
        item->setEnabled(false);
    // The open items stand for the side's open button, which exists later.
    connect(openE, &QAction::triggered, this, [this] { OpenSide(E); });
    connect(openF, &QAction::triggered, this, [this] { OpenSide(F); });
}

void TForditas::BuildPane(TranslationPane& pane)
{
    // name returns the first name for the original and the second for the translation: name("Efe",
    // "Eff") gives "Eff" for F.
    const bool e = pane.which == TranslationSide::Original;
    auto name = [e](const char* original, const char* translated) { return e ? original : translated; };
    QStyle* style = QApplication::style();

    pane.path = MakeEdit(client, name("Efe", "Eff"), 570, 21);
    pane.path->setFocusPolicy(Qt::ClickFocus);
    pane.path->setReadOnly(true);
    pane.open = Glyph(client, name("BitBtn2", "BitBtn4"), QIcon(LoadPicture(Picture::GlyphOpen)),
                      QStringLiteral("Felirat megnyitása"));
    pane.save = Glyph(client, name("Esave", "Fsave"), style->standardIcon(QStyle::SP_DialogSaveButton),
                      QStringLiteral("Mentés"));
    pane.bar = MakeButton(client, name("Button8", "Button9"), QStringLiteral("|"), 17, 28);
    pane.insert = Glyph(client, name("Esorbe", "Fsorbe"), QIcon(LoadPicture(Picture::GlyphInsertRow)),
                        QStringLiteral("Sor beszúrása"));
    pane.remove = Glyph(client, name("EsorDel", "FsorDel"), QIcon(LoadPicture(Picture::GlyphDeleteRow)),
                        QStringLiteral("Sor törlése"));
    pane.check = MakeButton(client, name("BEell", "BFell"), QStringLiteral("E"), 41, 25);
    pane.check->setToolTip(QStringLiteral("Felirat ellenőrzése"));
    pane.searchText = MakeEdit(client, name("EkerE", "EkerF"), 121, 21);
    pane.search = Glyph(client, name("BkerE", "BkerF"), style->standardIcon(QStyle::SP_FileDialogContentsView),
                        QStringLiteral("Keresés"));
    pane.gaugeBar = Named(new QProgressBar(client), name("EEszazalek", "EFszazalek"));
    pane.gaugeBar->resize(150, 17);
    pane.gaugeBar->setRange(0, 100);
    pane.gaugeBar->hide();
    pane.gauge = std::make_unique<Gauge>(pane.gaugeBar);
    pane.notation = MakeEdit(client, name("EEfm", "EFfm"), 33, 21);
    pane.notation->hide();
    QFont small = font();
    small.setPixelSize(10);
    // The lower "Első sor" stands just above its grid: two pixels lower than
    // its twin, so it is two pixels shorter.
    pane.firstRow = MakeButton(client, name("Button1", "Button4"), QStringLiteral("Első sor"), 57, e ? 17 : 15);
    pane.lastRow = MakeButton(client, name("Button2", "Button5"), QStringLiteral("Utolsó sor"), e ? 58 : 66, 17);
    for (QPushButton* b : {pane.firstRow, pane.lastRow}) {
        b->setFont(small);
        b->hide();
    }
    pane.bar->hide();
    for (QPushButton* b : {pane.save, pane.insert, pane.remove, pane.check, pane.search})
        b->setEnabled(false);
    pane.searchText->setEnabled(false);

    // The table gets its subtitle fields before the model takes its address, and the model reads
    // the rows through that pointer.
    pane.rows.table.create(SubtitleRowFields());
    pane.model = new RowTableModel(&pane.rows.table,
                                   {{QStringLiteral("Kezdes"), QStringLiteral("Kezdés"),
                                     Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignVCenter, true, 90},
                                    {QStringLiteral("Befejezes"), QStringLiteral("Befejezés"),
                                     Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignVCenter, true, 90},
                                    {QStringLiteral("Szoveg"), QStringLiteral("Szöveg"),
                                     Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignVCenter, true, 450}},
                                   this);
    pane.grid = Named(new QTableView(client), name("Racsef", "Racsff"));
    pane.grid->setModel(pane.model);
    pane.grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    pane.grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // The grid is never edited in place; values are typed into the hidden edit boxes of the pane.
    pane.grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pane.grid->setTabKeyNavigation(true);
    pane.grid->setContextMenuPolicy(Qt::CustomContextMenu);
    pane.grid->verticalHeader()->setDefaultSectionSize(18);
    InstallRowIndicator(pane.grid, pane.model);
    for (int column = 0; column < 3; ++column)
        pane.grid->setColumnWidth(column, pane.model->column(column).width);

    // Widths for the start, end and text boxes; the translation's text box is 439 wide instead of
    // 446.
    static const int widths[] = {77, 77, 446};
    static const char* const editNames[2][3] = {{"Edit0", "Edit1", "Edit2"}, {"Edit4", "Edit5", "Edit6"}};
    for (int box = 0; box < 3; ++box) {
        pane.edits[size_t(box)] = MakeEdit(client, editNames[e ? 0 : 1][box], box == 2 && !e ? 439 : widths[box], 21);
        // Only the original's boxes get length limits: 12 characters for each time and 32767 for
        // the text.
        if (e)
            pane.edits[size_t(box)]->setMaxLength(box == 2 ? 32767 : 12);
        pane.edits[size_t(box)]->hide();
    }

    pane.gridMenu = Named(new QMenu(this), name("Pef", "Pff"));
    pane.italic = Item(pane.gridMenu, name("DoltE", "DoltF"), QStringLiteral("Dőlt"));
    pane.bold = Item(pane.gridMenu, name("VastagitottE", "VastagitottF"), QStringLiteral("Vastagított"));
    pane.underline = Item(pane.gridMenu, name("AlahuzottE", "AlahuzottF"), QStringLiteral("Aláhúzott"));
    pane.plain = Item(pane.gridMenu, name("MindenE", "MindenF"), QStringLiteral("Minden formázás eltávolítása"));
    // A disabled item serves as a visible divider line.
    Item(pane.gridMenu, "separator", QStringLiteral("-----------------------------------------------"))
        ->setEnabled(false);
    pane.rowBefore = Item(pane.gridMenu, name("eleE", "EleF"), QStringLiteral("Egy sor beszúrása az aktuális sor elé"));
    pane.rowAfter =
        Item(pane.gridMenu, name("MogeE", "MogeF"), QStringLiteral("Egy sor beszúrása az aktuális sor mögé"));
    pane.gridMenu->addSeparator();
    pane.cut = Item(pane.gridMenu, name("KivagasE", "KivagasF"), QStringLiteral("Kivágás"));
    pane.copy = Item(pane.gridMenu, name("MasolasE", "MasolasF"), QStringLiteral("Másolás"));
    pane.paste = Item(pane.gridMenu, name("BeillesztesE", "BeillesztesF"), QStringLiteral("Beillesztés"));
    // Only the lower grid's menu gets "Sor törlése", which is kept in Sortrlse1.
    if (!e) {
        pane.gridMenu->addSeparator();
        Sortrlse1 = Item(pane.gridMenu, "Sortrlse1", QStringLiteral("Sor törlése"));
    }
    for (QAction* item : {pane.italic, pane.bold, pane.underline}) {
        item->setCheckable(true);
        item->setEnabled(false);
    }
    for (QAction* item : {pane.plain, pane.rowBefore, pane.rowAfter, pane.cut, pane.copy, pane.paste})
        item->setEnabled(false);

    pane.insertMenu = Named(new QMenu(this), name("PopupMenu1", "PopupMenu2"));
    pane.insertAfter =
        Item(pane.insertMenu, name("Epmu", "Fpmu"), QStringLiteral("Sor beillesztése az aktuális sor után"));
    pane.insertBefore =
        Item(pane.insertMenu, name("Epme", "Fpme"), QStringLiteral("Sor beillesztése az aktuális sor elé"));
}

// Searches the children of client by object name; a name that is not found is ignored.
void TForditas::Place(const char* name, int left, int top, int width, int height)
{
    auto* widget = client->findChild<QWidget*>(QLatin1String(name));
    if (widget == nullptr)
        return;
    // Components keep the size they were made with unless one is given.
    if (width < 0)
        widget->move(left, top);
    else
        widget->setGeometry(left, top, width, height);
}

// show chooses the variant: "800" gives the shorter layout that TranslationLayout800 finishes,
// "igen" also centres the window, and any other value gives the tall layout without centring.
void TForditas::TranslationLayout1024(const QString& show)
{
    // The window is laid out where it stands: hiding it would end the modal
    // session the main menu runs it in. Its rows and commands stay as they are.
    FixOuterSize(this, 678, 616);
    struct At {
        const char* name;
        int top;
    };
    // Both layouts share the left edges; the tops of the lower half and of
    // the bottom row differ.
    Place("Efe", 0, 0);
    Place("cb1", 576, 0);
    // The two button rows share their left edges by index; the lower row has no project button,
    // hence the nullptr at index 2. Fsave, for example, goes to 48,284 in the tall layout.
    const char* upper[] = {"BitBtn2", "Esave", "BitBtn3", "Button8", "Esorbe", "EsorDel", "BEell", "BkerE"};
    const char* lower[] = {"BitBtn4", "Fsave", nullptr, "Button9", "Fsorbe", "FsorDel", "BFell", "BkerF"};
    const int lefts[] = {0, 48, 96, 144, 168, 216, 264, 440};
    const bool wide = show != QLatin1String("800");
    // Records the variant, because "800" also passes through this method.
    laidOut1024_ = wide;
    const int lowerTop = wide ? 284 : 260;
    for (int i = 0; i < 8; ++i) {
        Place(upper[i], lefts[i], 22);
        if (lower[i])
            Place(lower[i], lefts[i], lowerTop);
    }
    Place("EkerE", 312, 24);
    Place("EEszazalek", 467, 32);
    Place("EEfm", 640, 14);
    Place("Button1", 616, 33);
    Place("Button2", 616, wide ? 234 : 208);
    Place("Racsef", 0, 50, 673, wide ? 185 : 159);
    for (const char* edit : {"Edit0", "Edit1", "Edit2"})
        Place(edit, edit[4] == '0' ? 14 : edit[4] == '1' ? 90 : 166, wide ? 234 : 208);
    Place("Eff", 0, wide ? 262 : 238);
    Place("atlatszo2", 580, wide ? 264 : 240);
    Place("EkerF", 312, wide ? 288 : 262);
    Place("EFfm", 634, wide ? 272 : 248);
    Place("Button4", 617, wide ? 297 : 273);
    Place("Racsff", 0, wide ? 312 : 288, 673, wide ? 185 : 159);
    for (const char* edit : {"Edit4", "Edit5", "Edit6"})
        Place(edit, edit[4] == '4' ? 14 : edit[4] == '5' ? 90 : 166, wide ? 496 : 447);
    Place("Button5", 609, wide ? 497 : 447);
    Place("EFszazalek", 523, wide ? 520 : 472);
    Place("Bfvissza", 8, wide ? 528 : 476);
    Place("BfKilepes", 296, wide ? 528 : 476);
    Place("ido1", 548, wide ? 538 : 490);
    // The width of client may have changed with the outer size, so the clock is fitted again.
    KeepClockInside();
    if (show == QLatin1String("igen"))
        CenterOnScreen(this);
}

void TForditas::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    KeepClockInside();
}

// With client 700 wide the room is 698; a clock 170 wide moves to min(548, 528) = 528, while one
// 140 wide stays at 548. Only the x position changes.
void TForditas::KeepClockInside()
{
    // The date and time are wider in the program's font than the room the
    // layout leaves at the right edge: the clock then moves left so that
    // it is read whole.
    const int room = client->width() - 2;
    if (room < 548)
        return; // not laid out yet: a resize comes
    ido1->move(std::min(548, room - ido1->width()), ido1->y());
}

void TForditas::TranslationLayout800(const QString& show)
{
    // The "800" variant places the shorter layout without centring; the smaller outer size then
    // overrides the 678x616 set there, so the clock is fitted again for the new width.
    TranslationLayout1024(QStringLiteral("800"));
    FixOuterSize(this, 681, 565);
    KeepClockInside();
    if (show == QLatin1String("igen"))
        CenterOnScreen(this);
}

} // namespace sarvo

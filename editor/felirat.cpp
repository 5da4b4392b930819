/*
 * Builds the subtitle editor window: a menu bar above a client widget, then the top and left
 * controls, the centre grid with its column model, and the edit panel, after which a fixed series
 * of Wire calls connects the parts. The grid shows cds.table through a RowTableModel whose columns
 * come from SubtitleGridColumns, and the model's visibility signal keeps grid columns hidden or
 * shown. Widgets and actions get object names so Component and SetEnabled can reach them by name
 * later; a name that matches nothing stops the program. The film view, the film menu and the film
 * button are created only when kFullEdition is true.
 */
#include "editor/felirat.h"

#include "editor/dropdowncombo.h"
#include "editor/filmview.h"
#include "editor/subtitlegrid.h"
#include "editor/wheelhook.h"
#include "editor/widgets.h"
#include "platform/rowtablemodel.h"
#include "shell/edition.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace sarvo {

// Starts null; nothing in this file assigns it.
TFelirat* Felirat = nullptr;

namespace {

// Adds an action owned by the menu and gives it an object name so Component can find it. A
// shortcut is set only when keys is non-empty, so the default empty sequence leaves the item
// without one.
QAction* MenuItem(QMenu* menu, const char* name, const QString& text, const QKeySequence& keys = {})
{
    auto* action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    if (!keys.isEmpty())
        action->setShortcut(keys);
    return action;
}

// Describes the grid's columns for RowTableModel: field name, title, alignments, width and
// visibility. The order of the returned list fixes the model's column indices.
std::vector<RowTableModel::Column> SubtitleGridColumns()
{
    const Qt::Alignment centred = Qt::AlignCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    RowTableModel::Column number{QStringLiteral("Sorszam"), QStringLiteral("Sorszám"), centred, centred};
    number.width = 44;
    // The number cell is computed rather than stored: it is empty while the table is filtered, and
    // otherwise shows recNoOfRow for that row.
    number.calculate = [](const RowTable& table, int row) {
        return table.filtered() ? QString() : QString::number(table.recNoOfRow(row));
    };
    RowTableModel::Column text{QStringLiteral("Szoveg"), QStringLiteral("Szöveg"), left, left};
    text.width = 510;
    // The second column has no title of its own: it shows its field's name.
    RowTableModel::Column second{QStringLiteral("Szoveg2"), QStringLiteral("Szoveg2"), left, left};
    // Starts hidden. The edit panel checks isColumnVisible(4) to decide whether to fill the second
    // text box, and 4 is this column's index in the returned list.
    second.visible = false;
    RowTableModel::Column start{QStringLiteral("Kezdes"), QStringLiteral("Kezdés"), left, centred};
    // The two time columns leave room for the row indicator: with the
    // scroll bar shown the columns still fit the 1024x768 grid.
    start.width = 82;
    RowTableModel::Column end{QStringLiteral("Befejezes"), QStringLiteral("Befejezés"), left, centred};
    end.width = 82;
    // Indices follow this order: 0 number, 1 start, 2 end, 3 text, 4 second. Reordering the list
    // moves every index that other code uses.
    return {number, start, end, text, second};
}

} // namespace

// The dialog is a top-level window with a fixed title bar. The order below matters: client must
// exist before the builders place widgets in it, and every Wire call runs after all Build calls
// because wiring reaches across groups.
TFelirat::TFelirat(QWidget* parent) : QDialog(parent, Qt::Window | kFixedTitleBar)
{
    setObjectName(QStringLiteral("Felirat"));
    setWindowTitle(QStringLiteral("Felirat megnyitása"));
    PaintWindowColour(this);

    client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // Zero margins and spacing let the client widget fill the whole window under the menu bar.
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    // BuildMenu creates menu, so it must run before setMenuBar hands menu to the layout.
    BuildMenu();
    frame->setMenuBar(menu);
    frame->addWidget(client);

    BuildTopAndLeft();
    BuildCentre();
    BuildEditPanel();
    // Wiring runs only after every widget exists. For example, WireEditPanel installs event
    // filters on Emodositas and Efilenev, which BuildTopAndLeft creates.
    WireFrame();
    WireEditPanel();
    WireRowCommands();
    WireFormatTags();
    WireGridView();
    WireSecondColumn();
    WireSearchTools();
    WireTimingTools();
    WireCdPanel();
    WireFilm();
    WireCleanup();
}

// film is created only in the full edition's BuildCentre. Attaching is therefore skipped whenever
// no film view was made.
void TFelirat::WireFilm()
{
    if (film)
        film->attach(*this);
}

void TFelirat::BuildMenu()
{
    menu = new QMenuBar(this);
    menu->setObjectName(QStringLiteral("menu"));

    QMenu* file = menu->addMenu(QStringLiteral("File"));
    Megnyit1 = MenuItem(file, "Megnyit1", QStringLiteral("Felirat megnyitása"), Qt::CTRL | Qt::Key_O);
    Masikfelirat = MenuItem(file, "Masikfelirat", QStringLiteral("Másik felirat beolvasása"), Qt::CTRL | Qt::Key_M);
    Mentes1 = MenuItem(file, "Mentes1", QStringLiteral("Felirat mentése"), Qt::CTRL | Qt::Key_S);
    MentM1 = MenuItem(file, "MentM1", QStringLiteral("Felirat mentése más néven"));
    MentesMF = MenuItem(file, "MentesMF", QStringLiteral("Másik felirat mentése"), Qt::CTRL | Qt::Key_F);
    MentesMF->setEnabled(false); // until a second subtitle is there
    VisszaaFmenbe1 = MenuItem(file, "VisszaaFmenbe1", QStringLiteral("Vissza a Főmenübe"));
    Kilepes1 = MenuItem(file, "Kilepes1", QStringLiteral("Kilépés"), Qt::CTRL | Qt::Key_E);

    QMenu* search = menu->addMenu(QStringLiteral("Keresés"));
    BMKeres = MenuItem(search, "BMKeres", QStringLiteral("Keresés"), Qt::CTRL | Qt::Key_K);
    BMReszker = MenuItem(search, "BMReszker", QStringLiteral("Részletes keresés"), Qt::CTRL | Qt::Key_R);
    Mkercsere = MenuItem(search, "Mkercsere", QStringLiteral("Keresés és csere"), Qt::CTRL | Qt::Key_Y);

    QMenu* resolution = menu->addMenu(QStringLiteral("Felbontás"));
    Felbonts1 = MenuItem(resolution, "Felbonts1", QStringLiteral("800X600"), Qt::Key_F1);
    Felbonts2 = MenuItem(resolution, "Felbonts2", QStringLiteral("1024X768"), Qt::Key_F2);

    // The film menu's actions are not kept in members. They are reached by object name, such as
    // "Fbezar" or "Flejatszas", through Component and SetEnabled.
    if constexpr (kFullEdition) {
        Film1 = menu->addMenu(QStringLiteral("Film"));
        Film1->setObjectName(QStringLiteral("Film1"));
        MenuItem(Film1, "Fmegnyit", QStringLiteral("Megnyitás"));
        MenuItem(Film1, "Fbezar", QStringLiteral("Bezárás"))->setEnabled(false);
        MenuItem(Film1, "Filminfo", QStringLiteral("Információ"))->setEnabled(false);
        Film1->addSeparator()->setObjectName(QStringLiteral("N1"));
        MenuItem(Film1, "Fshow", QStringLiteral("Film mutatása"))->setCheckable(true);
        QAction* overlay = MenuItem(Film1, "Feliratshow", QStringLiteral("Felirat mutatása"));
        overlay->setCheckable(true);
        overlay->setEnabled(false);
        Film1->addSeparator()->setObjectName(QStringLiteral("N2"));
        QMenu* play = Film1->addMenu(QStringLiteral("Lejátszás"));
        play->setObjectName(QStringLiteral("Flejatszas"));
        play->setEnabled(false);
        MenuItem(play, "Lejtszs2", QStringLiteral("Lejátszás"));
        MenuItem(play, "Sznet1", QStringLiteral("Szünet"));
        MenuItem(play, "Meglls1", QStringLiteral("Leállítás"));
        // This submenu has the same caption as the top-level "Felirat" menu. Only the object
        // names, FilmFelirat and Belltsok1, tell them apart.
        QMenu* times = Film1->addMenu(QStringLiteral("Felirat"));
        times->setObjectName(QStringLiteral("FilmFelirat"));
        times->setEnabled(false);
        MenuItem(times, "BeKezdoEr", QStringLiteral("Beállítás Kezdő Értékként"));
        MenuItem(times, "BeBefejezoEr", QStringLiteral("Beállítás Befejező Értékként"));
    }

    QMenu* subtitle = menu->addMenu(QStringLiteral("Felirat"));
    subtitle->setObjectName(QStringLiteral("Belltsok1"));
    utsomod = MenuItem(subtitle, "utsomod", QStringLiteral("Utolsó módosítás visszavonása"), Qt::CTRL | Qt::Key_U);
    BAtfedes = MenuItem(subtitle, "BAtfedes", QStringLiteral("Átfedés vizsgálata"), Qt::CTRL | Qt::Key_B);
    agressziv = MenuItem(subtitle, "agressziv", QStringLiteral("Agresszív sortörés"), Qt::CTRL | Qt::Key_A);
    // The caption's 37 matches SEbetu's starting value in the edit panel.
    Szinezes38 = MenuItem(subtitle, "Szinezes38", QStringLiteral("Színezés 37 betű felett"), Qt::Key_F3);
    Szinezes3 = MenuItem(subtitle, "Szinezes3", QStringLiteral("Színezés 2 sor felett"), Qt::Key_F4);
    // As their check boxes, enabled by a load in the time-based notation.
    Szinezes38->setEnabled(false);
    Szinezes3->setEnabled(false);
    resmsikfelirat1 = MenuItem(subtitle, "resmsikfelirat1", QStringLiteral("Üres másik felirat"));
    Lista1 = MenuItem(subtitle, "Lista1", QStringLiteral("Lista"), Qt::Key_F5);

    QMenu* info = menu->addMenu(QStringLiteral("Info"));
    Info1 = MenuItem(info, "Info1", QStringLiteral("Leírás"), Qt::CTRL | Qt::Key_L);
    Info2 = MenuItem(info, "Info2", QStringLiteral("Info"), Qt::CTRL | Qt::Key_I);

    // A pop-up owned by the window and not placed on the menu bar. Because the grid's context-menu
    // policy is CustomContextMenu, the grid emits a request instead of showing a menu of its own.
    RacsPM = new QMenu(this);
    RacsPM->setObjectName(QStringLiteral("RacsPM"));
    dolt = MenuItem(RacsPM, "dolt", QStringLiteral("Dőlt"));
    dolt2 = MenuItem(RacsPM, "dolt2", QStringLiteral("Dőlt /2.fajta/"));
    Vastagitott = MenuItem(RacsPM, "Vastagitott", QStringLiteral("Vastagított"));
    Alahuzott = MenuItem(RacsPM, "Alahuzott", QStringLiteral("Aláhúzott"));
    // UpdateFormatChecks sets these check marks from the tags in the current row's text.
    for (QAction* format : {dolt, dolt2, Vastagitott, Alahuzott})
        format->setCheckable(true);
    osszesel = MenuItem(RacsPM, "osszesel", QStringLiteral("Minden formázás eltávolítása"));
    RacsPM->addSeparator();
    soreleRacs = MenuItem(RacsPM, "soreleRacs", QStringLiteral("Egy sor beszúrása az aktuális sor elé"));
    sormogeRacs = MenuItem(RacsPM, "sormogeRacs", QStringLiteral("Egy sor beszúrása az aktuális sor mögé"));
    SorTorlese = MenuItem(RacsPM, "SorTorlese", QStringLiteral("Sor törlése"));
    RacsPM->addSeparator();
    Kivagas = MenuItem(RacsPM, "Kivagas", QStringLiteral("Kivágás"));
    Masolas = MenuItem(RacsPM, "Masolas", QStringLiteral("Másolás"));
    Beillesztes = MenuItem(RacsPM, "Beillesztes", QStringLiteral("Beillesztés"));
    // Nothing to work on yet: a load or a new subtitle enables the items, and
    // the paste waits for a cut or a copy.
    for (QAction* item : RacsPM->actions())
        item->setEnabled(false);
}

void TFelirat::BuildTopAndLeft()
{
    ido = MakeLabel(client, "ido", {});
    // Hidden until some work needs to report progress. It sits at the same x position as the edit
    // panel's text box.
    Fszazalek = new QProgressBar(client);
    Fszazalek->setObjectName(QStringLiteral("Fszazalek"));
    Fszazalek->setGeometry(376, 30, 150, 16);
    Fszazalek->hide();
    // Before its list opens, the combo calls its beforeDropDown hook, so an item's text can be
    // rebuilt first.
    CBszures = new DropDownComboBox(client);
    CBszures->setObjectName(QStringLiteral("CBszures"));
    CBszures->setEditable(true);
    CBszures->addItems({QStringLiteral("Összes sor"), QStringLiteral("Üres sorok"), QStringLiteral("Hangutánzó sorok"),
                        QStringLiteral("2 sornál hosszabb sorok"), QStringLiteral("Küszöbszám feletti sorok")});
    // The widest item, "Küszöbszám/37/ feletti sorok", shows whole in a
    // pixel smaller type than the program's.
    QFont filterFont = CBszures->font();
    filterFont.setPixelSize(9);
    CBszures->setFont(filterFont);
    CBszures->resize(150, 21);
    // The filter combo exists in every edition, so code that uses it still works, but it is shown
    // only in the full edition.
    CBszures->setVisible(kFullEdition);
    Lfeliratnev = MakeLabel(client, "Lfeliratnev", QStringLiteral("Felirat neve:"));
    Efilenev = MakeEdit(client, "Efilenev", 233, 21);
    Btallozas = MakeButton(client, "Btallozas", QStringLiteral("Tallózás"), 75, 25);
    if constexpr (kFullEdition) {
        Bfilm = MakeButton(client, "Bfilm", QStringLiteral("Film betöltése"), 97, 25);
        MakeLabel(client, "Lszures", QStringLiteral("Sorok szűrése:"))->hide(); // never shown
    }

    GbBeallitas = MakeGroup(client, "GbBeallitas", QStringLiteral("Beállítások"));
    Label4 = MakeLabel(GbBeallitas, "Label4", QStringLiteral("Beosztás:"));
    beosztas = new QComboBox(GbBeallitas);
    beosztas->setObjectName(QStringLiteral("beosztas"));
    // IsTime compares the current text with "Time". Renaming this item would change how the value
    // edits treat keys, pastes and Enter.
    beosztas->addItems({QStringLiteral("Frame"), QStringLiteral("Time")});
    beosztas->setCurrentIndex(0);
    beosztas->resize(81, 21);
    Label5 = MakeLabel(GbBeallitas, "Label5", QStringLiteral("FPS:"));
    cbFps = new QComboBox(GbBeallitas);
    cbFps->setObjectName(QStringLiteral("cbFps"));
    cbFps->addItems({QStringLiteral("15"), QStringLiteral("20"), QStringLiteral("23,976"), QStringLiteral("24"),
                     QStringLiteral("25"), QStringLiteral("29,976"), QStringLiteral("30")});
    cbFps->resize(66, 21); // room for "23,976" beside the drop-down arrow, as the style paints it
    BFPS = MakeButton(GbBeallitas, "BFPS", QStringLiteral("FPS érték AVI-ból"), 121, 25);
    Batvaltas = MakeButton(GbBeallitas, "Batvaltas", QStringLiteral("Átváltás"), 65, 25);

    GbTevekenyseg = MakeGroup(client, "GbTevekenyseg", QStringLiteral("Tevékenységek"));
    Label6 = MakeLabel(GbTevekenyseg, "Label6", QStringLiteral("Módosítás:"));
    CbPM = new QComboBox(GbTevekenyseg);
    CbPM->setObjectName(QStringLiteral("CbPM"));
    CbPM->addItems({QStringLiteral("+"), QStringLiteral("-")});
    CbPM->resize(41, 21);
    Emodositas = MakeEdit(GbTevekenyseg, "Emodositas", 121, 21);
    // Starts as "0" and disabled. WireEditPanel sends its keys through ValueEditKey, where Enter
    // shifts all times and then focuses the grid.
    Emodositas->setText(QStringLiteral("0"));
    Emodositas->setMaxLength(12);
    Emodositas->setEnabled(false);
    Bmodok = MakeButton(GbTevekenyseg, "Bmodok", QStringLiteral("Ok"), 41, 25);
    Breszletes = MakeButton(GbTevekenyseg, "Breszletes", QStringLiteral("Részletes>>>"), 89, 21);
    Label7 = MakeLabel(GbTevekenyseg, "Label7", QStringLiteral("Keresés:"));
    Ekereses = MakeEdit(GbTevekenyseg, "Ekereses", 121, 21);
    Bkeresok = MakeButton(GbTevekenyseg, "Bkeresok", QStringLiteral("Ok"), 41, 23);
    Bkeresok->setToolTip(QStringLiteral("Keresés indítása"));
    CBugras = MakeCheck(GbTevekenyseg, "CBugras", QStringLiteral("Ugrás a szóra"));
    CBugras->resize(CBugras->width(), 15); // clear of the search button below it
    CBsortores = MakeCheck(GbTevekenyseg, "CBsortores", QStringLiteral("Sortörés figyelmen kívül hagyása"));
    BKreszletes = MakeButton(GbTevekenyseg, "BKreszletes", QStringLiteral("Részletes>>>"), 89, 21);

    atlatszo = MakeCheck(client, "atlatszo", QStringLiteral("Átlátszódás"));
    Lugras = MakeLabel(client, "Lugras", QStringLiteral("Ugrás erre a sorra:"));
    Eugras = MakeEdit(client, "Eugras", 65, 21);
    Eugras->setMaxLength(8);
    Bugras = MakeButton(client, "Bugras", QStringLiteral("Ok"), 33, 23);
    // In the 800x600 layout "Kilépés" and "Vissza a főmenübe" stand side by
    // side before the "ÖV" button: their widths fit those gaps.
    Cbki = MakeCheck(client, "Cbki", QStringLiteral("Kilépésnél: nincs kérdés"));
    Bvissza = MakeButton(client, "Bvissza", QStringLiteral("Vissza a főmenübe"), 105, 25);
    Bki = MakeButton(client, "Bki", QStringLiteral("Kilépés"), 73, 25);
}

void TFelirat::BuildCentre()
{
    if constexpr (kFullEdition) {
        film = CreateFilmView(client);
        film->widget()->hide();
        GBAdatok = MakeGroup(client, "GBAdatok", {});
        GBAdatok->resize(233, 41);
        GBAdatok->hide();
        IdoFrame = MakeLabel(GBAdatok, "IdoFrame", QStringLiteral("00:00:00,000 / 00:00:00,000"));
        IdoFrame->adjustSize();
        IdoFrame->move(0, 16);
    }

    // Created in every edition, unlike the film view above it.
    racs = new SubtitleGrid(client);
    racs->setObjectName(QStringLiteral("racs"));
    // The model is given the address of cds.table, so the table must outlive the model. Both
    // belong to this window, which is also the model's parent.
    ds = new RowTableModel(&cds.table, SubtitleGridColumns(), this);
    ds->setObjectName(QStringLiteral("ds"));
    racs->setModel(ds);
    racs->setSelectionBehavior(QAbstractItemView::SelectRows);
    racs->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells are never edited inside the grid. Row values change through the edit panel.
    racs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    racs->setTabKeyNavigation(true);
    racs->setContextMenuPolicy(Qt::CustomContextMenu);
    racs->verticalHeader()->setDefaultSectionSize(18);
    // Only positive widths are applied, so the second column, which has no width set, keeps the
    // view's default. Each column's hidden state starts from the model, and the connection below
    // keeps the two in step.
    for (int column = 0; column < ds->columnCount(); ++column) {
        if (ds->column(column).width > 0)
            racs->setColumnWidth(column, ds->column(column).width);
        racs->setColumnHidden(column, !ds->isColumnVisible(column));
    }
    connect(ds, &RowTableModel::columnVisibilityChanged, racs,
            [this](int column, bool visible) { racs->setColumnHidden(column, !visible); });

    // The 800x600 layout sets these buttons side by side and the last one at
    // the window's right edge: their widths are what fits between them.
    Belso = MakeButton(client, "Belso", QStringLiteral("Első sor"), 49, 17);
    Butolso = MakeButton(client, "Butolso", QStringLiteral("Utolsó sor"), 56, 17);
    B12 = MakeButton(client, "B12", QStringLiteral("1-2"), 22, 22);
    B22 = MakeButton(client, "B22", QStringLiteral("2-2"), 22, 22);
    B21 = MakeButton(client, "B21", QStringLiteral("2-1"), 22, 22);
    Bvegelso = MakeButton(client, "Bvegelso", QStringLiteral("G"), 22, 22);
    Bov = MakeButton(client, "Bov", QStringLiteral("ÖV"), 24, 16);
    Bovm = MakeButton(client, "Bovm", QStringLiteral("ÖV-"), 24, 16);
    Belso->hide();
    Butolso->hide();

    RB1 = MakeRadio(client, "RB1", QStringLiteral("Sor módosítása és felvitele"));
    RB1->setChecked(true);
    RB12 = MakeRadio(client, "RB12", QStringLiteral("X CD -> X CD"));
    CBracs = MakeCheck(client, "CBracs", QStringLiteral("Rácsba kattintáskkor ugrás a szövegbe"));
    CBn = MakeCheck(client, "CBn", {});
    CBn->setVisible(kFullEdition);
    // The row between the grid and the panel is 16 pixels high.
    for (QWidget* option : std::initializer_list<QWidget*>{RB1, RB12, CBracs, CBn})
        option->resize(option->width(), 16);
}

// Looks up any descendant by object name, including actions and menus. A name that matches nothing
// ends the program through qFatal, so a misspelled name fails at its first use.
QObject* TFelirat::Component(const char* name) const
{
    QObject* found = findChild<QObject*>(QLatin1String(name));
    if (!found)
        qFatal("editor component %s does not exist", name);
    return found;
}

// Every name must exist, or Component stops the program. Widgets, which include QMenu objects such
// as "Flejatszas", and actions such as "Fbezar" are switched; a named object that is neither is
// left unchanged.
void TFelirat::SetEnabled(std::initializer_list<const char*> names, bool enabled)
{
    for (const char* name : names) {
        QObject* component = Component(name);
        if (auto* widget = qobject_cast<QWidget*>(component))
            widget->setEnabled(enabled);
        else if (auto* action = qobject_cast<QAction*>(component))
            action->setEnabled(enabled);
    }
}

} // namespace sarvo

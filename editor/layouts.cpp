#include "editor/felirat.h"

#include "editor/filmview.h"
#include "shell/appstate.h"
#include "shell/edition.h"
#include "shell/windowgeometry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>

namespace sarvo {

namespace {

void Move(QWidget* widget, int left, int top)
{
    widget->move(left, top);
}

void SetPoints(QWidget* widget, int points)
{
    QFont font = widget->font();
    font.setPointSize(points);
    widget->setFont(font);
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->adjustSize();
}

QSize ScreenSize()
{
    return QGuiApplication::primaryScreen()->geometry().size();
}

/// Where the left column's two groups ("settings" and "actions") and their
/// components stand in one layout; the groups' labels take labelPoints, their
/// edit boxes and lists 8 points.
struct SideGroupPlaces {
    QRect settings;
    QPoint label4, beosztas, label5, cbFps, batvaltas, bfps;
    QRect actions;
    QPoint label6, cbPM, emodositas, bmodok, breszletes, label7, cbUgras, ekereses, bkeresok, bkreszletes, cbSortores;
    int labelPoints;
};

void PlaceSideGroups(TFelirat& ed, const SideGroupPlaces& at)
{
    ed.GbBeallitas->setGeometry(at.settings);
    ed.Label4->move(at.label4);
    ed.beosztas->move(at.beosztas);
    ed.Label5->move(at.label5);
    ed.cbFps->move(at.cbFps);
    ed.Batvaltas->move(at.batvaltas);
    ed.BFPS->move(at.bfps);

    ed.GbTevekenyseg->setGeometry(at.actions);
    ed.Label6->move(at.label6);
    ed.CbPM->move(at.cbPM);
    ed.Emodositas->move(at.emodositas);
    ed.Bmodok->move(at.bmodok);
    ed.Breszletes->move(at.breszletes);
    ed.Label7->move(at.label7);
    ed.CBugras->move(at.cbUgras);
    ed.Ekereses->move(at.ekereses);
    ed.Bkeresok->move(at.bkeresok);
    ed.BKreszletes->move(at.bkreszletes);
    ed.CBsortores->move(at.cbSortores);

    for (QWidget* label : {static_cast<QWidget*>(ed.Label4), static_cast<QWidget*>(ed.Label5),
                           static_cast<QWidget*>(ed.Label6), static_cast<QWidget*>(ed.Label7)})
        SetPoints(label, at.labelPoints);
    for (QWidget* box : {static_cast<QWidget*>(ed.beosztas), static_cast<QWidget*>(ed.cbFps),
                         static_cast<QWidget*>(ed.Emodositas), static_cast<QWidget*>(ed.Ekereses)})
        SetPoints(box, 8);
}

/// Gives a widget another parent at a place of it, keeping whether it is
/// shown.
void Reparent(QWidget* widget, QWidget* parent, int left, int top)
{
    if (widget->parentWidget() != parent) {
        const bool shown = !widget->isHidden();
        widget->setParent(parent);
        widget->setVisible(shown);
    }
    widget->move(left, top);
    widget->raise();
}

/// The grid's columns fit its width in every layout, with the film or
/// without it: the number and the times keep their widths, and the text
/// columns (one, or two with a second subtitle) share what is left equally;
/// a text longer than its cell ends in "…".
void FitGridColumns(QTableView* grid)
{
    QHeaderView* header = grid->horizontalHeader();
    for (int text : {3, 4})
        header->setSectionResizeMode(text, QHeaderView::Stretch);
}

} // namespace

void TFelirat::Layout1024(const QString& again, bool filmShown)
{
    laidOut1024_ = true;
    const QSize screen = ScreenSize();
    const bool wideScreen = screen.width() == 1280 && (screen.height() == 768 || screen.height() == 800);
    int extra = 0;
    setWindowState(Qt::WindowNoState);
    FixOuterSize(this, 1020, 742);
    move(43, 35);
    if (screen == QSize(1024, 768)) {
        // The whole screen, as a maximised window would take it.
        extra = std::max(0, screen.height() - 742);
        FillScreen(this);
    } else {
        if (screen.height() > 768 && screen.width() > 1024 && !wideScreen) {
            FixOuterSize(this, 1020, kFullEdition ? 772 : 775);
            extra = 28;
        }
        CenterOnScreen(this);
        if (wideScreen)
            move(x(), 0);
    }

    const bool withFilm = kFullEdition && filmShown;
    if constexpr (kFullEdition) {
        film->widget()->setGeometry(224, 36, 745, 227);
        film->widget()->setVisible(withFilm);
        GBAdatok->setVisible(withFilm);
        Move(GBAdatok, 494, 230);
        Move(Bfilm, 802, 2);
    }

    Move(CBszures, 224, 8);
    Move(Lfeliratnev, 376, 8);
    Move(Efilenev, 472, 8);
    Move(Btallozas, 712, 6);
    Move(Belso, 921, withFilm ? 272 : 15);
    Move(Butolso, 913, extra + 519);
    if (withFilm) {
        Move(Bvegelso, 200, extra + 380);
        Move(Bov, 200, extra + 412);
        Move(Bovm, 200, extra + 428);
    } else {
        Move(Bvegelso, 200, 260);
        Move(Bov, 200, 412);
        Move(Bovm, 200, 428);
    }
    Move(B12, 200, 290);
    Move(B22, 200, 314);
    Move(B21, 200, 338);
    if (withFilm)
        racs->setGeometry(224, 288, 745, extra + 231);
    else
        racs->setGeometry(224, 33, 745, extra + 485);
    FitGridColumns(racs);
    Move(Bki, 72, 640);
    Move(Cbki, 8, 464);
    Move(Bvissza, 56, 560);

    PlaceSideGroups(*this, {
                               .settings = {8, 48, 193, 153},
                               .label4 = {32, 24},
                               .beosztas = {32, 44},
                               .label5 = {32, 72},
                               .cbFps = {32, 92},
                               .batvaltas = {102, 92},
                               .bfps = {32, 122},
                               .actions = {8, 200, 193, 193},
                               .label6 = {16, 32},
                               .cbPM = {104, 30},
                               .emodositas = {16, 56},
                               .bmodok = {144, 54},
                               .breszletes = {17, 78},
                               .label7 = {16, 104},
                               .cbUgras = {104, 106},
                               .ekereses = {16, 128},
                               .bkeresok = {144, 128},
                               .bkreszletes = {17, 150},
                               .cbSortores = {16, 172},
                               .labelPoints = 12,
                           });

    // The quick search's option in its group, the merge buttons of the
    // second column right of the grid.
    Reparent(CBsortores, GbTevekenyseg, 16, 172);
    CBsortores->resize(CBsortores->sizeHint());
    PlaceMergeButtons();

    Move(Lugras, 8, 422);
    Move(Eugras, 8, 440);
    Move(Bugras, 74, 440);
    Move(RB1, 224, extra + 520);
    Move(RB12, 784, extra + 520);
    Move(GB1, 224, extra + 536);
    Move(GB12, 224, extra + 536);
    atlatszo->show();
    Move(atlatszo, 8, 400);
    Move(ido, 8, 6);
    if (screen.height() >= 768)
        Move(CBracs, 504, wideScreen ? 519 : 546);
    else
        Move(CBracs, 504, 545);
    Move(CBn, CBracs->x() - 48, CBracs->y());

    if (again == QStringLiteral("igen"))
        show();
}

void TFelirat::Layout800(const QString& again)
{
    laidOut1024_ = false;
    // The window stays on screen while it is laid out again: hiding a modal
    // window would end its modal session.
    const QSize screen = ScreenSize();
    if (screen.width() > 800) {
        setWindowState(Qt::WindowNoState);
        FixOuterSize(this, 808, kFullEdition ? 574 : 578);
        CenterOnScreen(this);
    } else {
        // The whole screen, as a maximised window would take it.
        FillScreen(this);
    }

    Move(Lfeliratnev, 270, 8);
    Move(Efilenev, 366, 8);
    Move(Btallozas, 600, 6);
    Move(Belso, 680, 322);
    Move(Butolso, 744, 322);
    Move(Bki, 366, 322);
    Move(Cbki, 225, 325);
    Move(Bvissza, 439, 322);
    Move(Bov, 545, 322);
    Move(Bovm, 545, 338);

    PlaceSideGroups(*this, {
                               .settings = {0, 48, 193, 113},
                               .label4 = {16, 24},
                               .beosztas = {80, 22},
                               .label5 = {16, 56},
                               .cbFps = {48, 54},
                               .batvaltas = {118, 54},
                               .bfps = {48, 82},
                               .actions = {0, 160, 193, 161},
                               .label6 = {16, 26},
                               .cbPM = {88, 22},
                               .emodositas = {16, 48},
                               .bmodok = {144, 46},
                               .breszletes = {17, 70},
                               .label7 = {16, 94},
                               .cbUgras = {104, 93},
                               .ekereses = {16, 110},
                               .bkeresok = {144, 108},
                               .bkreszletes = {17, 132},
                               .cbSortores = {16, 172},
                               .labelPoints = 10,
                           });
    // The lower group has no room for the quick search's option, nor the
    // window beside the grid for the merge buttons: the option goes into
    // the free strip between the file name's row and the grid (the edit
    // panel's top row is the letter counts'), the buttons into the free
    // stretch of the row over the panel.
    Reparent(CBsortores, client, 600, 31);
    CBsortores->resize(CBsortores->sizeHint().width(), 16);
    PlaceMergeButtons();

    Move(Lugras, 1, 326);
    Move(Eugras, 115, 323);
    Move(Bugras, 183, 323);
    Move(RB1, 56, 350);
    Move(RB12, 672, 350);
    Move(GB1, 56, 367);
    Move(GB12, 56, 367);
    Move(CBracs, 300, 348);
    Move(CBn, CBracs->x() - 48, CBracs->y());
    atlatszo->hide();
    Move(ido, 16, 2);
    Move(B12, 597, 322);
    Move(B22, 622, 322);
    Move(B21, 644, 322);
    Move(Bvegelso, 572, 322);

    if constexpr (kFullEdition) {
        // The film clock over the top edge of the narrow player, where the
        // picture leaves a band: under the player the row of "Kilépés" and
        // "Kilépésnél: nincs kérdés" has no room for it.
        Move(GBAdatok, 194 + (263 - 172) / 2, 35);
        Move(Bfilm, 692, 2);
        film->widget()->setGeometry(194, 35, 263, 286);
        const bool filmShown = !film->widget()->isHidden();
        if (filmShown)
            racs->setGeometry(456, 48, 345, 273);
        else
            racs->setGeometry(192, 48, 609, 273);
        PlaceRowFilter800(filmShown);
    } else {
        racs->setGeometry(194, 47, 606, 274);
        PlaceRowFilter800(false);
    }
    FitGridColumns(racs);

    if (again == QStringLiteral("igen"))
        show();
}

void TFelirat::PlaceMergeButtons()
{
    if (Mov == nullptr || movm == nullptr)
        return;
    if (App().ScreenMode == QStringLiteral("1024x768")) {
        Reparent(Mov, client, 968, 432);
        Reparent(movm, client, 968, 448);
    } else {
        Reparent(Mov, client, 580, 349);
        Reparent(movm, client, 616, 349);
    }
}

void TFelirat::PlaceRowFilter800(bool filmShown)
{
    // Over the grid; while the narrow film player stands there, in the left
    // column under the clock, where nothing lies on it.
    if (filmShown)
        Move(CBszures, 16, 24);
    else
        Move(CBszures, 194, 26);
}

} // namespace sarvo

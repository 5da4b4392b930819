#include "film/filmview_full.h"
#include "resources/pictures.h"
#include "film/fullfilmview.h"

#include "editor/felirat.h"
#include "shell/appstate.h"

#include <QIcon>
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QTimer>

namespace sarvo {

namespace {

QPushButton* FilmButton(QWidget* parent, const char* name, const QString& hint, int width, int height)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(hint);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::NoFocus);
    button->resize(width, height);
    button->hide();
    return button;
}

// The extra height of the 1024x768 layout on screens taller than its window.
int ExtraHeight()
{
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const bool wideScreen = screen.width() == 1280 && (screen.height() == 768 || screen.height() == 800);
    if (screen == QSize(1024, 768))
        return 26;
    if (screen.width() > 1024 && screen.height() > 768 && !wideScreen)
        return 28;
    return 0;
}

bool Layout1024()
{
    return App().ScreenMode == QStringLiteral("1024x768");
}

} // namespace

FullFilmView::FullFilmView(QWidget* parent) : picture_(new FilmPicture(parent)), player_(new QtFilmPlayer(this))
{
    player_->onPicture = [this] { picture_->setFrame(player_->picture()); };
    picture_->installEventFilter(this);
}

FullFilmView::~FullFilmView()
{
    delete Timer2;
    player_->onPicture = nullptr;
    player_->stop();
}

std::unique_ptr<FilmView> CreateFilmView(QWidget* parent)
{
    return std::make_unique<FullFilmView>(parent);
}

FilmPicture* FilmPictureOf(FilmView& view)
{
    auto* full = dynamic_cast<FullFilmView*>(&view);
    return full ? full->picture() : nullptr;
}

FilmSession* FilmSessionOf(FilmView& view)
{
    auto* full = dynamic_cast<FullFilmView*>(&view);
    return full ? full->session() : nullptr;
}

// --- wiring ---------------------------------------------------------------------

void FullFilmView::attach(TFelirat& editor)
{
    ed_ = &editor;
    session_ = std::make_unique<FilmSession>(*player_, ed_->cds.table);
    Timer2 = new QTimer(ed_);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(100);
    connect(Timer2, &QTimer::timeout, this, &FullFilmView::Timer2Timer);
    // Looks at the player while it opens a film.
    openingWatch_ = new QTimer(this);
    openingWatch_->setInterval(50);
    connect(openingWatch_, &QTimer::timeout, this, &FullFilmView::OpeningStep);
    BuildControls();
    WireMenus();
    WireTable();
    PlaceControls();
}

void FullFilmView::BuildControls()
{
    QWidget* client = ed_->client;
    QStyle* style = client->style();
    SBvissza1mp = FilmButton(client, "SBvissza1mp", QStringLiteral("Vissza 1mp-et"), 31, 25);
    SBvissza1mp->setIcon(style->standardIcon(QStyle::SP_MediaSeekBackward));
    SBvissza = FilmButton(client, "SBvissza", QStringLiteral("Vissza egy sornyit"), 23, 25);
    SBvissza->setIcon(style->standardIcon(QStyle::SP_MediaSkipBackward));
    SBelore = FilmButton(client, "SBelore", QStringLiteral("Előre egy sornyit"), 23, 25);
    SBelore->setIcon(style->standardIcon(QStyle::SP_MediaSkipForward));
    SBplay = FilmButton(client, "SBplay", QStringLiteral("Film lejátszása"), 23, 25);
    SBplay->setIcon(style->standardIcon(QStyle::SP_MediaPlay));
    SBpause = FilmButton(client, "SBpause", QStringLiteral("Film szünetelése"), 23, 25);
    SBpause->setIcon(style->standardIcon(QStyle::SP_MediaPause));
    SBkezdo = FilmButton(client, "SBkezdo", QStringLiteral("Beállítás kezdő értékként"), 23, 25);
    SBkezdo->setIcon(QIcon(LoadPicture(Picture::GlyphFilmStart)));
    SBbefejezes = FilmButton(client, "SBbefejezes", QStringLiteral("Beállítás befejező értékként"), 23, 25);
    SBbefejezes->setIcon(QIcon(LoadPicture(Picture::GlyphFilmEnd)));
    SBkezdbefejez = FilmButton(client, "SBkezdbefejez",
                               QStringLiteral("Beállítás befejező értékként és a köv. sor kezdő értékeként"), 49, 25);
    SBkezdbefejez->setIcon(QIcon(LoadPicture(Picture::GlyphFilmEndStart)));
    SBkezdbefejez->setIconSize(QSize(32, 16));
    // The overlay switch lies in the edit panel, low enough for the corner
    // under the row buttons (the panel's options fill the original spot).
    const QString subHint = QStringLiteral("Felirat mutatás/eltűntetése a film alatt");
    SBSub = FilmButton(ed_->GB1, "SBSub", subHint, 49, 30);
    SBSub->setText(QStringLiteral("Felirat"));
    SBNonSub = FilmButton(ed_->GB1, "SBNonSub", subHint, 49, 30);
    SBNonSub->setText(QStringLiteral("Nincs"));
    textViewChanged(false);

    connect(SBvissza1mp, &QPushButton::clicked, this, &FullFilmView::SBvissza1mpClick);
    connect(SBvissza, &QPushButton::clicked, this, &FullFilmView::SBvisszaClick);
    connect(SBelore, &QPushButton::clicked, this, &FullFilmView::SBeloreClick);
    connect(SBplay, &QPushButton::clicked, this, &FullFilmView::SBplayClick);
    connect(SBpause, &QPushButton::clicked, this, &FullFilmView::SBpauseClick);
    connect(SBkezdo, &QPushButton::clicked, this, &FullFilmView::BeKezdoErClick);
    connect(SBbefejezes, &QPushButton::clicked, this, &FullFilmView::BeBefejezoErClick);
    connect(SBkezdbefejez, &QPushButton::clicked, this, &FullFilmView::SBkezdbefejezClick);
    connect(SBSub, &QPushButton::clicked, this, &FullFilmView::SBSubClick);
    connect(SBNonSub, &QPushButton::clicked, this, &FullFilmView::SBNonSubClick);

    // The clock's group: silver, 172 x 33, low enough to fit its spot above
    // the film buttons.
    ed_->GBAdatok->resize(172, 33);
    ed_->GBAdatok->setAutoFillBackground(true);
    QPalette silver = ed_->GBAdatok->palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    silver.setColor(QPalette::WindowText, Qt::black);
    ed_->GBAdatok->setPalette(silver);
    ed_->IdoFrame->move(ed_->IdoFrame->x(), 12);
    // Centred in its box before any film, as after one.
    SetClock(ed_->IdoFrame->text());
    Szamlalo = new QMenu(ed_);
    Szamlalo->setObjectName(QStringLiteral("Szamlalo"));
    BeKeEr = Szamlalo->addAction(QStringLiteral("Beállítás Kezdő Értékként"));
    BeKeEr->setObjectName(QStringLiteral("BeKeEr"));
    BeBeEr = Szamlalo->addAction(QStringLiteral("Beállítás Befejező Értékként"));
    BeBeEr->setObjectName(QStringLiteral("BeBeEr"));
    BeKeEr->setEnabled(false);
    BeBeEr->setEnabled(false);
    connect(BeKeEr, &QAction::triggered, this, &FullFilmView::BeKezdoErClick);
    connect(BeBeEr, &QAction::triggered, this, &FullFilmView::BeBefejezoErClick);
    for (QWidget* clock : {static_cast<QWidget*>(ed_->GBAdatok), static_cast<QWidget*>(ed_->IdoFrame)}) {
        clock->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(clock, &QWidget::customContextMenuRequested, this,
                [this, clock](const QPoint& at) { Szamlalo->popup(clock->mapToGlobal(at)); });
    }
}

QAction* FullFilmView::Action(const char* name) const
{
    return qobject_cast<QAction*>(ed_->Component(name));
}

void FullFilmView::WireMenus()
{
    connect(ed_->Bfilm, &QPushButton::clicked, this, &FullFilmView::BfilmClick);
    connect(Action("Fmegnyit"), &QAction::triggered, this, &FullFilmView::BfilmClick);
    connect(Action("Fbezar"), &QAction::triggered, this, &FullFilmView::FbezarClick);
    connect(Action("Filminfo"), &QAction::triggered, this, &FullFilmView::FilminfoClick);
    connect(Action("Fshow"), &QAction::triggered, this, &FullFilmView::FshowClick);
    connect(Action("Feliratshow"), &QAction::triggered, this, &FullFilmView::FeliratshowClick);
    connect(Action("Lejtszs2"), &QAction::triggered, this, &FullFilmView::Lejtszs2Click);
    connect(Action("Sznet1"), &QAction::triggered, this, &FullFilmView::Sznet1Click);
    connect(Action("Meglls1"), &QAction::triggered, this, &FullFilmView::Meglls1Click);
    connect(Action("BeKezdoEr"), &QAction::triggered, this, &FullFilmView::BeKezdoErClick);
    connect(Action("BeBefejezoEr"), &QAction::triggered, this, &FullFilmView::BeBefejezoErClick);
    connect(ed_->racs, &QTableView::doubleClicked, this, &FullFilmView::racsDblClick);
}

void FullFilmView::WireTable()
{
    // The cache follows every change of the rows: a changed row costs one
    // row; rows added or removed make the cache stale from there on, and it
    // is refilled once, as soon as the command that changed them has ended,
    // so the overlay's timer never reads the rows. It holds every row of the
    // table, the ones the grid's filter hides too. The lines over the film
    // follow the rows as well, also while the film stands still.
    RowTable& table = ed_->cds.table;
    connect(&table, &RowTable::rowChanged, this, [this](int row) {
        session_->times().refreshRow(row + 1);
        ScheduleOverlayRefresh();
    });
    auto stale = [this](int row) {
        session_->times().markStaleFrom(row + 1);
        if (!refillPending_) {
            refillPending_ = true;
            QTimer::singleShot(0, this, [this] {
                refillPending_ = false;
                session_->times().ensureFresh();
            });
        }
        ScheduleOverlayRefresh();
    };
    connect(&table, &RowTable::rowInserted, this, stale);
    connect(&table, &RowTable::rowRemoved, this, stale);
    // The shifts and their undo change the times of a stretch of rows.
    connect(&table, &RowTable::rowsChanged, this, [stale](int first, int) { stale(first); });
    connect(&table, &RowTable::tableReset, this, [stale] { stale(0); });
}

void FullFilmView::ScheduleOverlayRefresh()
{
    if (overlayRefreshPending_)
        return;
    overlayRefreshPending_ = true;
    QTimer::singleShot(0, this, [this] {
        overlayRefreshPending_ = false;
        RefreshOverlay();
    });
}

void FullFilmView::RefreshOverlay()
{
    if (!isOpen() || SBSub->isHidden() || picture_->isHidden())
        return;
    session_->overlay().settle(session_->position(), *this);
}

bool FullFilmView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == picture_ && ed_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        PlaceControls();
    return QObject::eventFilter(watched, event);
}

void FullFilmView::PlaceControls()
{
    if (!SBvissza1mp)
        return;
    // Below the player in the 1024x768 layout; in the narrow player of the
    // 800x600 layout, in the dark band under the picture. While the panel is
    // hidden the buttons keep their state and the grid lies over them.
    const QRect player = picture_->geometry();
    const QPoint origin = Layout1024() ? QPoint(player.x() + 240, player.bottom() + 2)
                                       : QPoint(player.x() + (player.width() - 249) / 2, player.bottom() - 36);
    const bool panelShown = !picture_->isHidden();
    const std::pair<QPushButton*, int> row[] = {{SBvissza1mp, 0},   {SBvissza, 32},      {SBelore, 56},
                                                {SBplay, 92},       {SBpause, 116},      {SBkezdo, 152},
                                                {SBbefejezes, 176}, {SBkezdbefejez, 200}};
    for (const auto& [button, offset] : row) {
        button->move(origin.x() + offset, origin.y());
        if (panelShown)
            button->raise();
        else
            button->stackUnder(ed_->racs);
    }
    PlaceClock();
}

void FullFilmView::PlaceClock()
{
    // The clock lies over the player's edge in both layouts.
    ed_->GBAdatok->raise();
}

void FullFilmView::PlaceGrid(bool filmShown)
{
    if (Layout1024()) {
        // The panel's own placement, which differs by a few pixels from the
        // layout's; hiding it leaves "ÖV" and "ÖV-" where they are.
        const int extra = ExtraHeight();
        ed_->racs->setGeometry(224, filmShown ? 290 : 32, 745, extra + (filmShown ? 226 : 485));
        ed_->Belso->move(921, filmShown ? 272 : 15);
        ed_->Bvegelso->move(200, filmShown ? extra + 380 : 220);
        if (filmShown) {
            ed_->Bov->move(200, extra + 412);
            ed_->Bovm->move(200, extra + 428);
        }
    } else {
        if (filmShown)
            ed_->racs->setGeometry(456, 48, 345, 273);
        else
            ed_->racs->setGeometry(192, 48, 609, 273);
        ed_->PlaceRowFilter800(filmShown);
    }
    ed_->AdjustGridScrollBar();
}

// --- the clock ---------------------------------------------------------------------

TimeMode FullFilmView::Mode() const
{
    return ed_->beosztas->currentText() == QStringLiteral("Time") ? TimeMode::Time : TimeMode::Frame;
}

void FullFilmView::SetClock(const QString& text)
{
    QLabel* clock = ed_->IdoFrame;
    clock->setText(text);
    clock->adjustSize();
    clock->move((ed_->GBAdatok->width() - clock->width()) / 2, clock->y());
}

// --- panel and controls ---------------------------------------------------------------

void FullFilmView::FshowClick(bool tick)
{
    if (tick)
        ShowFilmPanel();
    else
        HideFilmPanel();
}

void FullFilmView::ShowFilmPanel()
{
    picture_->show();
    ed_->GBAdatok->show();
    const bool rows = HasRows();
    BeKeEr->setEnabled(rows && isOpen());
    BeBeEr->setEnabled(rows && isOpen());
    Action("Fshow")->setChecked(true);
    if (rows && isOpen()) {
        SBSub->show();
        SBNonSub->hide();
        Action("Feliratshow")->setChecked(true);
    }
    PlaceGrid(true);
    PlaceControls();
}

void FullFilmView::HideFilmPanel()
{
    picture_->hide();
    Timer2->stop();
    ed_->GBAdatok->hide();
    BeKeEr->setEnabled(false);
    BeBeEr->setEnabled(false);
    Action("Fshow")->setChecked(false);
    hideTexts();
    Action("Feliratshow")->setChecked(false);
    SBSub->hide();
    SBNonSub->hide();
    PlaceGrid(false);
    PlaceControls();
}

void FullFilmView::ShowFilmControls()
{
    for (QPushButton* button :
         {SBvissza1mp, SBvissza, SBelore, SBplay, SBpause, SBkezdo, SBbefejezes, SBkezdbefejez, SBSub})
        button->show();
    SBNonSub->hide();
    Action("Feliratshow")->setChecked(true);
    BuildFilmTimeTables();
}

void FullFilmView::HideFilmControls()
{
    for (QPushButton* button :
         {SBvissza1mp, SBvissza, SBelore, SBplay, SBpause, SBkezdo, SBbefejezes, SBkezdbefejez, SBSub, SBNonSub})
        button->hide();
}

void FullFilmView::BuildFilmTimeTables()
{
    session_->times().build();
    session_->overlay().reset();
    hideTexts();
}

bool FullFilmView::HasRows() const
{
    // The film follows every row of the table, the ones the grid's filter
    // hides too.
    const RowTable& table = ed_->cds.table;
    return table.isActive() && table.totalRowCount() > 0;
}

bool FullFilmView::controlsShown() const
{
    return SBSub && (!SBSub->isHidden() || !SBNonSub->isHidden());
}

void FullFilmView::subtitleLoaded()
{
    if (!isOpen() || !HasRows())
        return;
    Action("Feliratshow")->setEnabled(true);
    qobject_cast<QMenu*>(ed_->Component("FilmFelirat"))->setEnabled(true);
    ShowFilmControls();
}

void FullFilmView::textViewChanged(bool dual)
{
    // Under the row buttons, left of "Mentés Más Néven"; with two text boxes
    // those buttons go in a row under the first box, and the switch ends it.
    const QRect saveAs = ed_->BMMN->geometry();
    const QPoint at = dual ? QPoint(saveAs.right() + 5, saveAs.top()) : QPoint(ed_->Bbeszuras->x(), saveAs.top());
    SBSub->move(at);
    SBNonSub->move(at);
}

void FullFilmView::resolutionChanging(bool to1024)
{
    hideTexts();
    if (to1024) {
        if (isOpen() && ed_->cds.table.isActive()) {
            SBSub->hide();
            SBNonSub->show();
        }
    } else {
        SBSub->hide();
        SBNonSub->hide();
    }
    // The tick of "Felirat mutatása" says what the overlay switch shows.
    Action("Feliratshow")->setChecked(!SBSub->isHidden());
    if (isOpen()) {
        player_->pause();
        Timer2->stop();
    }
}

void FullFilmView::resolutionChanged()
{
    PlaceControls();
    if (isOpen())
        Timer2->start();
}

} // namespace sarvo

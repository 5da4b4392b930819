#include "film/filmview.h"

#include "editor/felirat.h"

#include <QWidget>

#ifdef SARVO_FULL_EDITION
#include "film/filmview_full.h"
#endif

namespace sarvo {

namespace {

// The text-only edition's player: an empty black picture.
class NoFilm final : public FilmView {
public:
    explicit NoFilm(QWidget* parent)
        : picture_(new QWidget(parent))
    {
        picture_->setObjectName(QStringLiteral("wmp1"));
        picture_->setAutoFillBackground(true);
        QPalette palette = picture_->palette();
        palette.setColor(QPalette::Window, Qt::black);
        picture_->setPalette(palette);
    }
    QWidget* widget() override { return picture_; }
    bool isOpen() const override { return false; }
    void stop() override {}
    void stopOverlay() override {}
    void pause() override {}
    void rewriteClock(TimeMode) override {}

private:
    QWidget* picture_;
};

} // namespace

std::unique_ptr<FilmView> CreateFilmView(QWidget* parent)
{
#ifdef SARVO_FULL_EDITION
    return CreateFullFilmView(parent);
#else
    return std::make_unique<NoFilm>(parent);
#endif
}

void TFelirat::WireFilm()
{
    if (film)
        film->attach(*this);
}

} // namespace sarvo

#include "film/filmview.h"

#include <QWidget>

namespace sarvo {

namespace {

// Until films can be opened the player is an empty black picture.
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
    return std::make_unique<NoFilm>(parent);
}

} // namespace sarvo

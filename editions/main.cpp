#include <QApplication>
#include <QLabel>

// The main menu arrives with the shell; until then a window with the
// program's caption shows that the build works.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Sarvo"));
#ifdef SARVO_FULL_EDITION
    window.setWindowTitle(QStringLiteral("Sarvo v6.784"));
#else
    window.setWindowTitle(QStringLiteral("Sarvo v6.784 TX"));
#endif
    window.setAlignment(Qt::AlignCenter);
    window.resize(273, 355);
    window.show();
    return app.exec();
}

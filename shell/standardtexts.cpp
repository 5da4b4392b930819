/*
 * Installs Qt's Hungarian translator on the application at most once.
 */
#include "shell/standardtexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace sarvo {

void UseHungarianStandardTexts()
{
    // The translator is owned by qApp; the QPointer turns null when it is deleted, so a later
    // application can install one again.
    static QPointer<QTranslator> installed;
    if (installed || qApp == nullptr)
        return;
    auto* translator = new QTranslator(qApp);
    if (!translator->load(QStringLiteral("qtbase_hu"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
}

} // namespace sarvo

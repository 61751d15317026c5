#include "ui/qt/QtTranslations.h"

#include <QLibraryInfo>
#include <QLocale>

namespace velarn {

bool InstallChineseQtTranslations(QCoreApplication& app, QTranslator& translator) {
  // qtbase_zh_CN.qm holds the dialogs' and message boxes' texts; the locale is fixed, not the
  // system's, because the window itself speaks Chinese on every system.
  const bool loaded = translator.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                                      QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  return loaded && app.installTranslator(&translator);
}

}  // namespace velarn

// Qt's own texts (the buttons and labels of the file dialog and the message boxes) in Chinese,
// as the window's captions are, whatever the system language.
#pragma once

#include <QCoreApplication>
#include <QTranslator>

namespace velarn {

// Loads Qt's Simplified Chinese translations (Debian's qt6-translations-l10n) into
// `translator` and installs it; false, with Qt's English texts left, when they are missing.
bool InstallChineseQtTranslations(QCoreApplication& app, QTranslator& translator);

}  // namespace velarn

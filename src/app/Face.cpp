// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Face.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

Face faceForLanguages(const QStringList &uiLanguages)
{
    for (const QString &language : uiLanguages) {
        // QLocale fills in the script a language is written in where the
        // entry leaves it out: Taiwan, Hong Kong and Macao write Traditional.
        const QLocale locale(language);
        if (locale.language() == QLocale::Chinese || locale.language() == QLocale::Cantonese)
            return locale.script() == QLocale::TraditionalHanScript ? Face::Traditional : Face::Simplified;
    }
    return Face::Simplified;
}

namespace {

// Qt's own texts (the open dialog, the message box's buttons) in the face's
// characters: a copy built into the program where Qt is linked in, else
// Qt's installed translations. Without them Qt's dialogs stay in English.
void installQtTexts(Face face)
{
    const QString name = face == Face::Simplified ? QStringLiteral("qtbase_zh_CN") : QStringLiteral("qtbase_zh_TW");
    auto *qt = new QTranslator(qApp);
    if (qt->load(name, QStringLiteral(":/qt-translations"))
        || qt->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}

} // namespace

bool installFace(Face face)
{
    if (face == Face::Traditional) {
        auto *own = new QTranslator(qApp);
        if (!own->load(QStringLiteral(":/translations/e5s-editor_zh_Hant.qm"))) {
            delete own;
            return false;
        }
        QCoreApplication::installTranslator(own);
    }
    installQtTexts(face);
    return true;
}

Face installSystemFace()
{
    const Face face = faceForLanguages(QLocale::system().uiLanguages());
    if (installFace(face))
        return face;
    installFace(Face::Simplified);
    return Face::Simplified;
}

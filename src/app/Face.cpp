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

bool installFace(Face face)
{
    if (face == Face::Simplified)
        return true;
    auto *own = new QTranslator(qApp);
    if (!own->load(QStringLiteral(":/translations/e5s-editor_zh_Hant.qm"))) {
        delete own;
        return false;
    }
    QCoreApplication::installTranslator(own);
    // Qt's own texts (the open dialog, the message box's buttons): a copy
    // built into the program where Qt is linked in, else Qt's installed
    // translations. Without them Qt's dialogs stay in English.
    auto *qt = new QTranslator(qApp);
    if (qt->load(QStringLiteral("qtbase_zh_TW"), QStringLiteral(":/qt-translations"))
        || qt->load(QStringLiteral("qtbase_zh_TW"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return true;
}

Face installSystemFace()
{
    const Face face = faceForLanguages(QLocale::system().uiLanguages());
    return installFace(face) ? face : Face::Simplified;
}

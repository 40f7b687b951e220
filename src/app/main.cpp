// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EditorWindow.h"
#include "Face.h"
#include "SettingsFiles.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    keepNoSettingsFiles();
    installSystemFace();
    EditorWindow window;
    window.show();
    return app.exec();
}

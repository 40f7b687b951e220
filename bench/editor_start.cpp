// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The editor's own start, as main() makes it: the system's face with Qt's
// own texts, its window, shown, and out again once on screen.

#include "ShowAndQuit.h"
#include "app/EditorWindow.h"
#include "app/Face.h"
#include "app/SettingsFiles.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    keepNoSettingsFiles();
    installSystemFace();
    EditorWindow window;
    QuitWhenExposed quit(&window);
    window.show();
    return app.exec();
}

// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EditorWindow.h"
#include "Face.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installSystemFace();
    EditorWindow window;
    window.show();
    return app.exec();
}

// The editor's own start: its window, shown, and out again once on screen.

#include "ShowAndQuit.h"
#include "app/EditorWindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    EditorWindow window;
    QuitWhenExposed quit(&window);
    window.show();
    return app.exec();
}

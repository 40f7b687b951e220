// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's window, as Windows sees it: "game_window <editor's window>"
// (the window handle as a number) shows a window of its own, brings it to
// the foreground and prints "foreground" once Windows says it is there;
// when a line (or the end) comes on its input, it gives the foreground back
// to the editor's window, prints "back" once it is there, and ends.

#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

std::atomic<bool> lineRead = false;

DWORD WINAPI readLine(void *)
{
    char line[16];
    std::fgets(line, sizeof line, stdin);
    lineRead = true;
    return 0;
}

// Runs the thread's window messages until `done` holds; false once the
// seconds have passed.
template <typename Done>
bool runMessagesUntil(Done done, int seconds = 10)
{
    for (int i = 0; i < seconds * 100; ++i) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        if (done())
            return true;
        Sleep(10);
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fputs("usage: game_window <editor's window handle>\n", stderr);
        return 2;
    }
    const HWND editor = reinterpret_cast<HWND>(std::strtoull(argv[1], nullptr, 10));

    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"GameWindow";
    RegisterClassW(&windowClass);
    const HWND game = CreateWindowW(L"GameWindow", L"game", WS_OVERLAPPEDWINDOW, 0, 0, 320, 200, nullptr, nullptr,
                                    windowClass.hInstance, nullptr);
    ShowWindow(game, SW_SHOW);
    SetForegroundWindow(game);
    if (!runMessagesUntil([&] { return GetForegroundWindow() == game; })) {
        std::fputs("the game's window did not come to the foreground\n", stderr);
        return 1;
    }
    std::puts("foreground");
    std::fflush(stdout);

    // The window keeps taking its messages while the line is awaited.
    CloseHandle(CreateThread(nullptr, 0, readLine, nullptr, 0, nullptr));
    runMessagesUntil([] { return lineRead.load(); }, 60);
    SetForegroundWindow(editor);
    if (!runMessagesUntil([&] { return GetForegroundWindow() == editor; })) {
        std::fputs("the editor's window did not come back to the foreground\n", stderr);
        return 1;
    }
    std::puts("back");
    std::fflush(stdout);
    DestroyWindow(game);
    return 0;
}

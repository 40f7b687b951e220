// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Answers Qt's modal dialogs as a player would, once they show.

#include <QApplication>
#include <QTimer>
#include <functional>

// Runs `answer` on the modal dialog of type T once it shows.
template <typename T>
void whenShown(const std::function<void(T *)> &answer)
{
    QTimer::singleShot(0, [answer] {
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!dialog)
            qFatal("no modal %s", T::staticMetaObject.className());
        answer(dialog);
    });
}

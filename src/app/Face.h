// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

// The characters the window's texts are written in. The Simplified texts
// are the source texts; the Traditional ones come from a translation.
enum class Face { Simplified, Traditional };

// The face for the system's UI languages, most preferred first: Traditional
// when the first Chinese one is written in Traditional characters (Taiwan,
// Hong Kong, Macao, or "Hant"), Simplified otherwise.
Face faceForLanguages(const QStringList &uiLanguages);

// Loads the face's translations into the application: the window's own
// (the Simplified face needs none) and Qt's for its dialogs. Returns false
// when the window's own translation could not be loaded.
bool installFace(Face face);

// Installs the face of the system's UI languages and returns it; the
// Simplified face when its translation is missing.
Face installSystemFace();

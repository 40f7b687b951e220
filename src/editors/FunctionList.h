// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Editor.h"

#include <memory>
#include <vector>

using Editors = std::vector<std::unique_ptr<Editor>>;

// The editing functions in the order of the function menu. A save, once
// opened, comes up in the first.
Editors makeEditors(const EditorContext &context);

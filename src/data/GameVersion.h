// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The two games the editor knows, told apart by the save's length:
// 《新三国志英杰传》 ("LB") and 《三国志曹操传》 ("CC"). Every version-dependent
// rule and table is chosen by it.
enum class Game { LB, CC };

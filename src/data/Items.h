#pragma once

#include <QString>

constexpr int ItemKindCount = 17;

// The name of item kind k (0..16) as the version's game calls it.
QString itemName(const QString &gameVersion, int kind);

// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The messages of a Qt Linguist .ts file, as the tests read them.

#include <QFile>
#include <QList>
#include <QString>
#include <QXmlStreamReader>

struct Message {
    QString context;
    QString source;
    QString translation;
};

// lupdate writes a carriage return as <byte value="xd"/>: x and the
// character's code in hexadecimal.
inline QString messageText(QXmlStreamReader &xml)
{
    QString text;
    while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() == QLatin1String("byte")) {
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
        if (xml.atEnd())
            break;
    }
    return text;
}

inline QList<Message> readTranslations(const QString &path)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            messages.append({context, QString(), QString()});
        else if (xml.name() == QLatin1String("source"))
            messages.last().source = messageText(xml);
        else if (xml.name() == QLatin1String("translation"))
            messages.last().translation = messageText(xml);
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

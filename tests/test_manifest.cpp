// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The application manifest of e5s-editor.exe, read as Windows reads it: the
// resource of type RT_MANIFEST with id 1 (Windows only; the test runs in
// the folder of the exe).

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QXmlStreamReader>
#include <windows.h>

namespace {

// One parsed XML element: its resolved namespace, its local name, its attributes, and the trimmed
// text read while it was the innermost open element. Text inside a nested child goes to that
// child, not to the parent.
struct Element {
    QString namespaceUri;
    QString name;
    QXmlStreamAttributes attributes;
    QString text;
};

// Maps the exe as a data file and image resource, so none of its code runs, and copies the
// RT_MANIFEST resource with id 1. If the file cannot be loaded or holds no such resource, the
// result is empty, and initTestCase fails on that.
QByteArray manifestOf(const QString &exe)
{
    const HMODULE module = LoadLibraryExW(reinterpret_cast<const wchar_t *>(exe.utf16()), nullptr,
                                          LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!module)
        return QByteArray();
    QByteArray manifest;
    // The bytes are copied into the QByteArray before FreeLibrary, because the pointer from
    // LockResource points into the mapped module and is invalid once it is unloaded.
    if (const HRSRC found = FindResourceW(module, CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST)) {
        if (const HGLOBAL loaded = LoadResource(module, found)) {
            // The resource is not null-terminated, so its length must come from SizeofResource.
            manifest = QByteArray(static_cast<const char *>(LockResource(loaded)),
                                  qsizetype(SizeofResource(module, found)));
        }
    }
    // The module is freed whether or not the resource was found.
    FreeLibrary(module);
    return manifest;
}

} // namespace

class TestManifest : public QObject {
    Q_OBJECT

    QList<Element> elements;

    // Elements are stored in the order they close, so if the manifest holds several elements with
    // one namespace and name, only the first to close is ever compared. Returns null if none
    // match.
    const Element *find(const QString &namespaceUri, const QString &name) const
    {
        for (const Element &element : elements) {
            if (element.namespaceUri == namespaceUri && element.name == name)
                return &element;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        const QByteArray manifest = manifestOf(QStringLiteral("e5s-editor.exe"));
        QVERIFY2(!manifest.isEmpty(), "e5s-editor.exe has no application manifest");
        QXmlStreamReader reader(manifest);
        // Stack of elements whose start tag has been read but not yet their end tag.
        QList<Element> open;
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement()) {
                // The namespace URI comes from resolving the xmlns declarations, so an element
                // matches by URI whatever prefix the manifest gives it.
                open.append({reader.namespaceUri().toString(), reader.name().toString(), reader.attributes(), {}});
            } else if (reader.isCharacters() && !open.isEmpty()) {
                // Trimming drops the indentation of a pretty-printed manifest. Text the reader
                // delivers in several runs is joined.
                open.last().text += reader.text().trimmed();
            } else if (reader.isEndElement()) {
                // An element is stored only at its end tag, so inner elements come before outer
                // ones in the list.
                elements.append(open.takeLast());
            }
        }
        // The reader reports atEnd once an error occurs, so the loop ends, and a malformed
        // manifest fails the whole test case here.
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    }

    // Windows makes the exe's activation context from the manifest when it
    // starts it, resolving its dependencies; a manifest it cannot use
    // stops the exe from starting at all.
    void systemAcceptsTheManifest()
    {
        // CreateActCtxW reads the file named in lpSource, so the exe in the working folder is
        // given as an absolute native path.
        const std::wstring exe
            = QDir::toNativeSeparators(QFileInfo(QStringLiteral("e5s-editor.exe")).absoluteFilePath()).toStdWString();
        ACTCTXW context = {};
        context.cbSize = sizeof(context);
        // Without this flag lpResourceName is ignored. With it, the context is built from resource
        // id 1, the same resource used when the process is created.
        context.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
        context.lpSource = exe.c_str();
        context.lpResourceName = CREATEPROCESS_MANIFEST_RESOURCE_ID;
        const HANDLE made = CreateActCtxW(&context);
        // On failure the message is the Win32 error code.
        QVERIFY2(made != INVALID_HANDLE_VALUE, qPrintable(QString::number(GetLastError())));
        ReleaseActCtx(made);
    }

    // clang-format off
    void declares_data()
    {
        const QString asmV1 = QStringLiteral("urn:schemas-microsoft-com:asm.v1");
        const QString asmV3 = QStringLiteral("urn:schemas-microsoft-com:asm.v3");
        const QString settings2016 = QStringLiteral("http://schemas.microsoft.com/SMI/2016/WindowsSettings");
        QTest::addColumn<QString>("namespaceUri");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("attribute"); // empty: the element's text
        QTest::addColumn<QString>("value");
        QTest::newRow("the manifest's version") << asmV1 << "assembly" << "manifestVersion" << "1.0";
        QTest::newRow("runs with the rights of whoever starts it") << asmV3 << "requestedExecutionLevel" << "level" << "asInvoker";
        QTest::newRow("no access to other programs' windows") << asmV3 << "requestedExecutionLevel" << "uiAccess" << "false";
        QTest::newRow("made for Windows 10 and 11")
            << "urn:schemas-microsoft-com:compatibility.v1" << "supportedOS" << "Id" << "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}";
        QTest::newRow("paths longer than 260 characters") << settings2016 << "longPathAware" << "" << "true";
        QTest::newRow("common controls 6") << asmV1 << "assemblyIdentity" << "name" << "Microsoft.Windows.Common-Controls";
        QTest::newRow("common controls 6, the version") << asmV1 << "assemblyIdentity" << "version" << "6.0.0.0";
        QTest::newRow("common controls 6, the publisher") << asmV1 << "assemblyIdentity" << "publicKeyToken" << "6595b64144ccf1df";
        QTest::newRow("common controls 6, any processor") << asmV1 << "assemblyIdentity" << "processorArchitecture" << "*";
    }
    // clang-format on

    void declares()
    {
        QFETCH(QString, namespaceUri);
        QFETCH(QString, element);
        QFETCH(QString, attribute);
        QFETCH(QString, value);
        // Matching on namespace as well as name keeps an element of the same name in another
        // namespace from passing.
        const Element *found = find(namespaceUri, element);
        QVERIFY2(found, qPrintable(element));
        // An absent attribute gives an empty value, so it fails as a mismatch rather than being
        // skipped. For example, the longPathAware row, with an empty attribute, compares the
        // element's text "true".
        QCOMPARE(attribute.isEmpty() ? found->text : found->attributes.value(attribute).toString(), value);
    }

    // No code page: the editor speaks UTF-16 to the system. No DPI
    // awareness: Qt sets per-monitor awareness (version 2) at start, and a
    // manifest that set it first would make Qt's own call fail.
    // clang-format off
    void leavesOut_data()
    {
        QTest::addColumn<QString>("element");
        QTest::newRow("activeCodePage") << "activeCodePage";
        QTest::newRow("dpiAware") << "dpiAware";
        QTest::newRow("dpiAwareness") << "dpiAwareness";
    }
    // clang-format on

    void leavesOut()
    {
        QFETCH(QString, element);
        // Without this check an empty element list, from a manifest that parsed to nothing, would
        // let every row pass.
        QVERIFY(!elements.isEmpty());
        // Only the local name is compared, so the element is refused in any namespace. The failure
        // message names the namespace of the offending element.
        for (const Element &each : std::as_const(elements))
            QVERIFY2(each.name != element, qPrintable(each.namespaceUri));
    }
};

QTEST_GUILESS_MAIN(TestManifest)
#include "test_manifest.moc"

#pragma once
// Files and documents for tests over a workspace: a file written below a temporary folder, and
// a document of a language registered (and made active) in a workspace.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <memory>

#include "Editor/EditorDocument.h"
#include "Syntax/Languages.h"
#include "Workspace/Workspace.h"

namespace TestSupport {

// Writes `bytes` to `relative` below `folder` (making the folders between); answers the path.
inline QString writeFile(const QString &folder, const QString &relative, const QByteArray &bytes)
{
    const QString path = QDir(folder).filePath(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// A document of the language with that id, added to the workspace as its active tab.
inline std::shared_ptr<EditorDocument> addDocument(Workspace &workspace, const DocOrigin &origin, const char *languageID,
                                                   const QString &text)
{
    auto doc = std::make_shared<EditorDocument>(text, origin, *Languages::byID(QString::fromLatin1(languageID)), std::nullopt,
                                                std::nullopt, [](std::function<void()>) {});
    workspace.add(doc, nullptr, true);
    return doc;
}

}

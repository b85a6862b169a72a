#pragma once
// What the Git model needs of parts built around it, each a hook its part fills in when it
// starts. An empty hook means that part is absent: no credentials are handed to git, no
// comparison window opens, no remote site hears of a save.
#include <QMap>
#include <QString>

#include <functional>

class EditorDocument;

struct GitServices {
    // GitHub: the askpass variables for talking to the remote at `url` ("ZUDEZAR_ASKPASS_USER",
    // "ZUDEZAR_ASKPASS_SECRET", "ZUDEZAR_ASKPASS_URL"); empty when the address gets none. The
    // runner takes them out of the environment and answers them through a socket, only to git's
    // own remote helper asking its prompts for that address.
    std::function<QMap<QString, QString>(const QString &url)> credentialEnvironment;
    // Comparison: compares the document with its text at HEAD (the document a change row has
    // just opened).
    std::function<void(EditorDocument &document)> compareWithGitHead;
    // Connection manager: a local file was saved (automatic upload).
    std::function<void(const QString &path)> localFileSaved;

    static GitServices &shared();
};

#include "Views/WebEngine/WebPreviewServing.h"

namespace WebPreviewServing {

namespace {

QWebEngineScript note(const char *mark, const QByteArray &secret, QWebEngineScript::InjectionPoint point)
{
    QWebEngineScript script;
    script.setName(QString::fromLatin1(mark).trimmed());
    script.setInjectionPoint(point);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(false);
    // The mark and the secret are letters, digits and dashes.
    script.setSourceCode(QStringLiteral("console.info('%1' + location.href);")
                             .arg(QString::fromLatin1(mark) + QString::fromLatin1(secret) + QLatin1Char(' ')));
    return script;
}

}

QWebEngineScript documentCreatedNote(const QByteArray &secret)
{
    return note(documentCreatedMark, secret, QWebEngineScript::DocumentCreation);
}

QWebEngineScript documentReadyNote(const QByteArray &secret)
{
    return note(documentReadyMark, secret, QWebEngineScript::DocumentReady);
}

QWebEngineScript withoutPeerConnections()
{
    QWebEngineScript script;
    script.setName(QStringLiteral("zudezar-no-webrtc"));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(true);
    // A frame made by a script has a document of its own at once, which this script never runs
    // in: every way a script makes a frame or reaches its window also clears the page's frames of
    // the page's origin (the wrappers hold the originals the page cannot replace). The parser's
    // frames are cleared before the scripts after them run.
    script.setSourceCode(QStringLiteral(R"JS((() => {
  const apply = Reflect.apply, define = Object.defineProperty, describe = Object.getOwnPropertyDescriptor;
  const seen = new WeakSet(), has = WeakSet.prototype.has, add = WeakSet.prototype.add;
  const length = (describe(window, 'length') || {}).get;
  const names = ['RTCPeerConnection', 'webkitRTCPeerConnection'], none = [];
  // A window of this page's origin and those below it lose the constructors, and their realms
  // are watched; another origin's window throws and is left (its own document ran this).
  const clean = (w, depth) => {
    try {
      for (let i = 0; i < names.length; ++i) if (names[i] in w) delete w[names[i]];
      watch(w);
      const frames = length ? apply(length, w, none) : w.length;
      for (let i = 0; i < frames && depth < 16; ++i) clean(w[i], depth + 1);
    } catch (e) {}
  };
  const sweep = () => clean(window, 0);
  const after = (f) => function () { try { return apply(f, this, arguments); } finally { sweep(); } };
  const wrap = (owner, name) => {
    const d = owner && describe(owner, name);
    if (!d || !d.configurable) return;
    const changed = { __proto__: null, configurable: true, enumerable: d.enumerable };
    if (typeof d.value === 'function') {
      changed.writable = d.writable;
      changed.value = after(d.value);
    } else {
      changed.get = d.get && after(d.get);
      changed.set = d.set && after(d.set);
    }
    define(owner, name, changed);
  };
  // Every way a script of the realm makes a frame, or reaches a frame's window.
  const watch = (w) => {
    const node = w.Node && w.Node.prototype;
    if (!node || apply(has, seen, [node])) return;
    apply(add, seen, [node]);
    const ways = [
      [w.Node, 'appendChild', 'insertBefore', 'replaceChild'],
      [w.Element, 'append', 'prepend', 'replaceChildren', 'after', 'before', 'replaceWith', 'insertAdjacentElement',
        'insertAdjacentHTML', 'innerHTML', 'outerHTML'],
      [w.Document, 'append', 'prepend', 'replaceChildren', 'write', 'writeln', 'execCommand', 'body'],
      [w.DocumentFragment, 'append', 'prepend', 'replaceChildren'],
      [w.ShadowRoot, 'innerHTML'],
      [w.CharacterData, 'after', 'before', 'replaceWith'],
      [w.DocumentType, 'after', 'before', 'replaceWith'],
      [w.Range, 'insertNode', 'surroundContents'],
      [w.HTMLIFrameElement, 'contentWindow', 'contentDocument', 'getSVGDocument'],
      [w.HTMLFrameElement, 'contentWindow', 'contentDocument'],
      [w.HTMLObjectElement, 'contentWindow', 'contentDocument', 'getSVGDocument'],
      [w.HTMLEmbedElement, 'getSVGDocument'],
    ];
    for (let i = 0; i < ways.length; ++i) {
      const owner = ways[i][0] && ways[i][0].prototype;
      for (let j = 1; j < ways[i].length; ++j) wrap(owner, ways[i][j]);
    }
    wrap(w, 'open');
  };
  sweep();
  // Frames the parser makes, before the scripts after them run.
  if (document.readyState === 'loading') {
    const observer = new MutationObserver(sweep);
    observer.observe(document, { childList: true, subtree: true });
    document.addEventListener('DOMContentLoaded', () => observer.disconnect(), { once: true });
  }
})();)JS"));
    return script;
}

PreviewFetch fetchOf(QWebEngineUrlRequestInfo::ResourceType type)
{
    using Info = QWebEngineUrlRequestInfo;
    switch (type) {
    case Info::ResourceTypeMainFrame:
        return PreviewFetch::mainFrame;
    case Info::ResourceTypeSubFrame:
        return PreviewFetch::subFrame;
    // A worker's own script and the scripts it imports run as scripts too.
    case Info::ResourceTypeScript:
    case Info::ResourceTypeWorker:
    case Info::ResourceTypeSharedWorker:
    case Info::ResourceTypeServiceWorker:
        return PreviewFetch::script;
    case Info::ResourceTypeStylesheet:
        return PreviewFetch::stylesheet;
    case Info::ResourceTypeFontResource:
        return PreviewFetch::font;
    case Info::ResourceTypeImage:
        return PreviewFetch::image;
    case Info::ResourceTypeXhr:
        return PreviewFetch::xhr;
    case Info::ResourceTypeWebSocket:
        return PreviewFetch::webSocket;
    default:
        return PreviewFetch::other;
    }
}

}

void WebPreviewRequestFilter::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    if (!host_.admits(info.requestUrl(), WebPreviewServing::fetchOf(info.resourceType()))) {
        info.block(true);
        return;
    }
    if (const QByteArray credential = host_.credentialFor(info.requestUrl()); !credential.isEmpty())
        info.setHttpHeader(previewCredentialField, credential);
}

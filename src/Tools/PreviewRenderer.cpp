#include "Tools/PreviewRenderer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTimer>


#include "Editor/EditorDocument.h"
#include "Platform/ByteSize.h"
#include "Platform/ChildProcess.h"
#include "Platform/Localization.h"
#include "Platform/SerialQueue.h"
#include "Platform/TaskEnd.h"
#include "Platform/TempFolder.h"
#include "Settings/AppPaths.h"
#include "Text/TextSnapshot.h"
#include "Tools/JSONText.h"
#include "Tools/LocalServer.h"
#include "Tools/PreviewPageBody.h"
#include "Tools/PreviewPageWeight.h"

namespace {

const char *const markdownStyle =
    ":root { color-scheme: light dark }\n"
    "body { font: 15px/1.6 -apple-system, BlinkMacSystemFont, \"Helvetica Neue\", sans-serif; max-width: 860px; "
    "margin: 0 auto; padding: 24px 32px }\n"
    "h1, h2 { border-bottom: 1px solid rgba(128,128,128,.3); padding-bottom: .3em }\n"
    "code { font: 13px \"SF Mono\", Menlo, monospace; background: rgba(128,128,128,.15); padding: 1px 5px; "
    "border-radius: 4px }\n"
    "pre { background: rgba(128,128,128,.12); padding: 12px 14px; border-radius: 8px; overflow: auto }\n"
    "pre code { background: none; padding: 0 }\n"
    "blockquote { margin: 0; padding: 0 1em; color: gray; border-left: 4px solid rgba(128,128,128,.4) }\n"
    "table { border-collapse: collapse } td, th { border: 1px solid rgba(128,128,128,.35); padding: 6px 12px }\n"
    "img { max-width: 100% } a { color: #0a84ff }\n"
    // A long document's blocks come in parts the engine lays out only near the screen; a part's
    // last margin would not collapse with the next part's first one, so it goes.
    ".zudezar-part { content-visibility: auto }\n"
    ".zudezar-part:not(:last-child) > :last-child { margin-bottom: 0 }\n";

// Shows marked's HTML in #c and takes later versions in place. Up to a few hundred blocks the
// HTML goes in as it is; beyond, the blocks are grouped in parts (starting at a heading where
// one comes), each sized by an estimate until it first comes near the screen, so opening a long
// document lays out one screen rather than the whole text. An update keeps the blocks that did
// not change (their layout, images and the scroll position stay) and replaces the rest.
//
// A long text comes in two steps: first the blocks of its beginning, converted alone, so the
// first screen paints while marked still has the whole text ahead; then, after that frame, the
// whole text, which replaces them (the beginning's blocks are the same, so the reader's place
// holds). The reader's place on a page of the same document comes in the address; a place past
// what the beginning covers waits for the whole text rather than showing the top first.
// Units of a long text converted first (the page script's `first`).
constexpr qsizetype markdownFirst = 16384;

// Marks (performance.mark) time the stages of a long page's first paint for the benchmark.
const char *const markdownScript = R"JS(performance.mark('zudezar-script');
window.zudezarPage = (() => {
const c = document.getElementById('c');
const partSize = 100;
let split = false;
// Counts renders: the whole text of a staged render lands only if nothing came after it.
let stage = 0;
let complete = true;
const parse = (html) => { const d = document.createElement('div'); d.innerHTML = html; return d; };
const newPart = () => { const p = document.createElement('div'); p.className = 'zudezar-part'; return p; };
const estimate = (p) => {
  let h = 0;
  for (const e of p.children)
    h += e.nodeName === 'PRE' ? 40 + 20 * e.textContent.split('\n').length : 30 + 24 * Math.ceil(e.textContent.length / 90);
  p.style.containIntrinsicSize = 'auto ' + h + 'px';
};
const blocks = () => split ? Array.from(c.children).flatMap((p) => Array.from(p.childNodes)) : Array.from(c.childNodes);
const show = (d) => {
  ++stage;
  complete = true;
  split = d.childElementCount > 3 * partSize;
  if (!split) { c.replaceChildren(...d.childNodes); return; }
  const all = document.createDocumentFragment();
  let part = null, count = 0;
  while (d.firstChild) {
    const n = d.firstChild;
    if (!part || (n.nodeType === 1 && count >= partSize && (/^H[1-6]$/.test(n.nodeName) || count >= 3 * partSize))) {
      part = all.appendChild(newPart());
      count = 0;
    }
    part.appendChild(n);
    if (n.nodeType === 1) ++count;
  }
  for (const p of all.children) estimate(p);
  c.replaceChildren(all);
};
const update = (html) => {
  const d = parse(html);
  const fresh = Array.from(d.childNodes), old = blocks();
  let a = 0, b = 0;
  while (a < old.length && a < fresh.length && old[a].isEqualNode(fresh[a])) ++a;
  while (b < old.length - a && b < fresh.length - a && old[old.length - 1 - b].isEqualNode(fresh[fresh.length - 1 - b])) ++b;
  const added = fresh.slice(a, fresh.length - b);
  if ((d.childElementCount > 3 * partSize) !== split || added.length > partSize) { show(d); return true; }
  ++stage;
  complete = true;
  let parent = c, next = null;
  if (a > 0) { parent = old[a - 1].parentNode; next = old[a - 1].nextSibling; }
  else if (b > 0) { parent = old[old.length - b].parentNode; next = old[old.length - b]; }
  else if (split) parent = c.firstElementChild;
  for (const n of added) parent.insertBefore(n, next);
  const touched = new Set([parent]);
  for (const n of old.slice(a, old.length - b)) { touched.add(n.parentNode); n.remove(); }
  if (split) for (const p of touched) if (p.firstChild) estimate(p); else p.remove();
  return true;
};
const restore = (at) => {
  if (typeof at === 'number') { window.scrollTo(0, at); return; }
  const p = split && c.children[at.part];
  if (p) window.scrollTo(0, p.getBoundingClientRect().top + window.scrollY + at.y);
};
// Where a block that nothing above can continue starts, at or after `from`: a line at the margin
// after a blank line that is no list item, outside fenced code, comments and HTML elements
// still open. The end of the text when none comes.
const voids = /^(area|base|br|col|embed|hr|img|input|link|meta|param|source|track|wbr)$/i;
const cut = (text, from) => {
  let i = 0, fence = null, html = null, blank = false;
  while (i < text.length) {
    let e = text.indexOf('\n', i);
    if (e < 0) e = text.length;
    const line = text.slice(i, e);
    let m;
    if (fence) {
      if ((m = /^ {0,3}(`{3,}|~{3,})[ \t]*$/.exec(line)) && m[1][0] === fence[0] && m[1].length >= fence.length) fence = null;
    } else if (html) {
      if (html.test(line)) html = null;
    } else {
      if (i >= from && blank && /^[^\s]/.test(line) && !/^([-+*]|\d{1,9}[.)])([ \t]|$)/.test(line)) return i;
      if ((m = /^ {0,3}(`{3,}|~{3,})(.*)$/.exec(line)) && !(m[1][0] === '`' && m[2].includes('`'))) fence = m[1];
      else if ((m = /^ {0,3}<(?:(!--)|(\?)|(![A-Za-z])|(!\[CDATA\[))/.exec(line))) {
        html = m[1] ? /-->/ : m[2] ? /\?>/ : m[3] ? />/ : /\]\]>/;
        if (html.test(line.slice(m[0].length))) html = null;
      } else if ((m = /^ {0,3}<([A-Za-z][A-Za-z0-9-]*)(?=[\s/>]|$)/.exec(line)) && !voids.test(m[1]) && !/\/>\s*$/.test(line)) {
        // An element left open (<details>, <div>) holds the blocks up to its end tag.
        html = new RegExp('</' + m[1] + '\\s*>', 'i');
        if (html.test(line)) html = null;
      }
    }
    blank = !fence && !html && /^\s*$/.test(line);
    i = e + 1;
  }
  return text.length;
};
// Reference definitions: further down, they would turn the beginning's links into text.
const definitions = (text) => (text.match(/^ {0,3}\[(?!\^)[^\]\n]+\]:[ \t]*\S.*$/gm) || []).join('\n');
// Shows the first blocks of `head`, a long text's beginning, converted alone (with the text's
// `defs`) and the reader's place, when a block ends past `first` units within its first half
// and the place lies there; answers the text it showed, else null.
const beginning = (head, defs, at, first) => {
  if (at !== null && at.part > 0) return null;
  const end = cut(head, first);
  if (end > head.length / 2) return null;
  show(parse(marked.parse(head.slice(0, end) + '\n\n' + defs)));
  performance.mark('zudezar-begun');
  // The beginning holds the first part's blocks, from the top of #c.
  const y = at === null ? 0 : typeof at === 'number' ? at : c.getBoundingClientRect().top + window.scrollY + at.y;
  if (y > 0) {
    if (y + window.innerHeight > c.offsetTop + c.offsetHeight) { c.replaceChildren(); return null; }
    window.scrollTo(0, y);
  }
  complete = false;
  return head.slice(0, end);
};
// What begin() showed while the rest of the page was still arriving.
let begun = null;
const begin = (head, defs, at, first) => { begun = beginning(head, defs, at, first); };
// Shows `text`; one longer than four times `first` shows its first `first` units or so at once
// (unless begin() did) and the rest after a frame. `at`: the reader's place to go back to.
const start = (text, at = null, first = 16384) => {
  const whole = () => {
    show(parse(marked.parse(text)));
    if (at === null) return;
    restore(at);
    // Before the first frame the engine has laid out no part, and parts it then lays out near
    // the place move it: once they have, the place is taken again (unless the reader moved).
    const y = window.scrollY;
    requestAnimationFrame(() => setTimeout(() => { if (window.scrollY === y) restore(at); }, 0));
  };
  performance.mark('zudezar-start');
  const shown = begun !== null && text.startsWith(begun);
  begun = null;
  if (!shown && (text.length <= 4 * first || beginning(text, definitions(text), at, first) === null)) { whole(); return; }
  const mine = stage, shownY = window.scrollY;
  const rest = () => {
    if (mine !== stage) return;
    // A reader who scrolled meanwhile stays where they went.
    const stayed = window.scrollY === shownY;
    show(parse(marked.parse(text)));
    if (at !== null && stayed) restore(at);
  };
  // A hidden page paints no frame to wait for.
  if (document.visibilityState === 'hidden') setTimeout(rest, 0);
  else requestAnimationFrame(() => setTimeout(rest, 0));
};
// The reader's place the address brings (numbers only), or null.
const place = () => {
  const q = new URLSearchParams(location.search);
  const y = Number(q.get('y')), part = Number(q.get('part'));
  if (!q.has('y') || !Number.isFinite(y)) return null;
  return q.has('part') && Number.isInteger(part) && part >= 0 ? { part, y } : y;
};
return { show: (html) => show(parse(html)), begin, start, update, restore, place, get complete() { return complete; } };
})();
)JS";

// Runs the text given on standard input as the file named by the first argument would run:
// compiled under that file's name, so that its __FILE__, __DIR__ and the paths it builds from
// them are the file's, while nothing is written anywhere. The "file" stream wrapper is ours for
// the one open of the include, which gets the text, and the native one from then on; a path
// looked at before it (a stat) is looked at on the disk.
const char *const phpRunAsFile = R"PHP(
final class ZudeZARPreviewSource
{
    public static $path;
    public static $code;
    public $context;
    private $at = 0;

    public function stream_open($path, $mode, $options, &$opened)
    {
        stream_wrapper_restore('file');
        if ($options & STREAM_USE_PATH)
            $opened = $path;
        return true;
    }
    public function stream_read($count)
    {
        $part = (string) substr(self::$code, $this->at, $count);
        $this->at += strlen($part);
        return $part;
    }
    public function stream_eof() { return $this->at >= strlen(self::$code); }
    public function stream_stat() { return ['size' => strlen(self::$code)]; }
    public function stream_set_option($option, $arg1, $arg2) { return false; }
    public function stream_close() {}
    public function url_stat($path, $flags)
    {
        stream_wrapper_restore('file');
        $quiet = ($flags & STREAM_URL_STAT_QUIET) !== 0;
        $link = ($flags & STREAM_URL_STAT_LINK) !== 0;
        $stat = $quiet ? ($link ? @lstat($path) : @stat($path)) : ($link ? lstat($path) : stat($path));
        stream_wrapper_unregister('file');
        stream_wrapper_register('file', self::class);
        return $stat;
    }
}
ZudeZARPreviewSource::$path = $argv[1];
ZudeZARPreviewSource::$code = stream_get_contents(STDIN);
$argv = [ZudeZARPreviewSource::$path];
$argc = 1;
$_SERVER['argv'] = $argv;
$_SERVER['argc'] = $argc;
$_SERVER['SCRIPT_FILENAME'] = $_SERVER['SCRIPT_NAME'] = $_SERVER['PHP_SELF'] = $_SERVER['PATH_TRANSLATED'] = ZudeZARPreviewSource::$path;
stream_wrapper_unregister('file');
stream_wrapper_register('file', ZudeZARPreviewSource::class);
include ZudeZARPreviewSource::$path;
)PHP";

// One run of the interpreter over a document's text; reports once and deletes itself.
class PhpRun : public QObject
{
public:
    PhpRun(PreviewRenderer &renderer, std::optional<QString> folder, std::function<void(PreviewPage)> completion)
        : QObject(&renderer), folder_(std::move(folder)), completion_(std::move(completion)),
          limit_(renderer.outputLimit), pageLimit_(renderer.pageLimit)
    {
    }

    // `file`: the document's own file, which the text runs as, saved or not (see phpRunAsFile);
    // it goes on standard input. Without one (untitled, remote) a copy private to the user
    // (0600) in the temporary folder runs, removed with this run.
    void start(const QString &php, const QString &text, const std::optional<QString> &file, int watchdogMs)
    {
        const QString runFolder = folder_.value_or(TempFolder::path());
        QStringList arguments = {QStringLiteral("-d"), QStringLiteral("display_errors=1"), QStringLiteral("-d"),
                                 QStringLiteral("html_errors=1"), QStringLiteral("-d"),
                                 QStringLiteral("include_path=.:") + runFolder};
        if (file) {
            // The path after "--": an argument of the code, never an option of the interpreter.
            arguments << QStringLiteral("-r") << QString::fromUtf8(phpRunAsFile) << QStringLiteral("--") << *file;
        } else {
            script_.setFileTemplate(TempFolder::filePath(QStringLiteral("zudezar-preview-XXXXXXXX.php")));
            // php is never handed a script it cannot read whole: it would show its own error page.
            QString error = TempFolder::openNamed(script_);
            if (error.isEmpty()) {
                const QByteArray bytes = text.toUtf8();
                if (script_.write(bytes) != bytes.size() || !script_.flush())
                    error = TempFolder::failure(TempFolder::path(), false);
            }
            if (!error.isEmpty()) {
                // Told once the caller has its answer pending, as every other answer is.
                QTimer::singleShot(0, this, [this, error] { report(PreviewRenderer::noticePage(error)); });
                return;
            }
            process_.setStandardInputFile(QProcess::nullDevice());
            arguments << script_.fileName();
        }
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.setProcessEnvironment(ChildEnvironment::inherited().processEnvironment());
        process_.setWorkingDirectory(runFolder);
        process_.setProgram(php);
        process_.setArguments(arguments);
        connect(&process_, &QProcess::readyReadStandardOutput, this, [this] { read(); });
        connect(&process_, &QProcess::finished, this, [this] { finish(); });
        connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                report(PreviewRenderer::phpFailedPage(process_.errorString()));
        });
        watchdog_.setSingleShot(true);
        connect(&watchdog_, &QTimer::timeout, this, [this] { end(); });
        watchdog_.start(watchdogMs);
        process_.start();
        if (file) {
            process_.write(text.toUtf8());
            process_.closeWriteChannel();
        }
    }

private:
    void read()
    {
        output_ += process_.readAllStandardOutput();
        if (output_.size() > limit_) {
            output_.truncate(limit_);
            end();
        }
    }

    // Terminate, then kill a child that lingers.
    void end()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.terminate();
        QTimer::singleShot(1000, this, [this] {
            if (process_.state() != QProcess::NotRunning)
                process_.kill();
        });
    }

    void finish()
    {
        if (process_.bytesAvailable() > 0 && output_.size() < limit_)
            read();
        // A page too heavy to show is said, weighed as a document's is; a run ended at the output
        // limit shows what it printed.
        const QString page = QString::fromUtf8(output_);
        if (output_.size() > pageLimit_ && PreviewPageWeight::of(QStringView(page)).weight() > pageLimit_)
            report(PreviewRenderer::phpTooLargePage(pageLimit_), true);
        else
            report(page);
    }

    void report(const QString &html, bool refused = false)
    {
        if (reported_)
            return;
        reported_ = true;
        watchdog_.stop();
        PreviewPage page{html, folder_};
        page.refused = refused;
        completion_(std::move(page));
        deleteLater();
    }

    std::optional<QString> folder_;
    std::function<void(PreviewPage)> completion_;
    qint64 limit_;
    qint64 pageLimit_;
    QTemporaryFile script_;
    QProcess process_;
    QTimer watchdog_;
    QByteArray output_;
    bool reported_ = false;
};

// The text's reference definitions, one a line, read line by line from its pieces: only a line
// that starts as one (up to three spaces and "[") is gathered and matched.
QString referenceDefinitions(const TextSnapshot &text)
{
    static const QRegularExpression definition(QStringLiteral(R"(^ {0,3}\[(?!\^)[^\]\n]+\]:[ \t]*\S.*$)"));
    QStringList found;
    QString line;
    bool candidate = true, opened = false;
    text.forEachChunkRead(TextRange(0, text.length()), [&](QStringView chunk) {
        for (const QChar ch : chunk) {
            if (ch == u'\n') {
                if (candidate && opened && definition.match(line).hasMatch())
                    found += line;
                line.clear();
                candidate = true;
                opened = false;
                continue;
            }
            if (!candidate)
                continue;
            if (!opened) {
                if (ch == u'[')
                    opened = true;
                else if (ch != u' ' || line.size() >= 3)
                    candidate = false;
            }
            if (candidate)
                line += ch;
        }
        return true;
    });
    if (candidate && opened && definition.match(line).hasMatch())
        found += line;
    return found.join(u'\n');
}

}

PreviewRenderer::PreviewRenderer(QObject *parent) : QObject(parent) {}

PreviewRenderer &PreviewRenderer::shared()
{
    static auto *renderer = new PreviewRenderer(QCoreApplication::instance());
    return *renderer;
}

bool PreviewRenderer::supports(const EditorDocument *document)
{
    if (!document)
        return false;
    static const QStringList ids = {QStringLiteral("html"), QStringLiteral("markdown"), QStringLiteral("php"),
                                    QStringLiteral("css"),  QStringLiteral("json"),     QStringLiteral("xml")};
    const Language &language = document->language();
    return ids.contains(language.id) || language.extensions.contains(QStringLiteral("svg"));
}

QString PreviewRenderer::escapeHTML(const QString &text)
{
    QString out = text;
    out.replace(u'&', QLatin1String("&amp;"));
    out.replace(u'<', QLatin1String("&lt;"));
    out.replace(u'>', QLatin1String("&gt;"));
    out.replace(u'"', QLatin1String("&quot;"));
    out.replace(u'\'', QLatin1String("&#39;"));
    return out;
}

QString PreviewRenderer::scriptJSON(const QString &text)
{
    QByteArray json;
    appendScriptJSON(json, TextSnapshot(text), TextRange(0, text.size()));
    return QString::fromUtf8(json);
}

void PreviewRenderer::appendScriptJSON(QByteArray &out, const TextSnapshot &text, TextRange range)
{
    out += "[\"";
    PreviewPageBody::appendUtf8(out, text, range, true);
    out += "\"]";
}

QString PreviewRenderer::noPreviewPage(const QString &languageName)
{
    return QStringLiteral("<html><body style='font:13px -apple-system, system-ui, sans-serif;color:gray;padding:20px'>")
           + escapeHTML(L("Sin vista previa para ") + languageName + u'.') + QStringLiteral("</body></html>");
}

QString PreviewRenderer::missingMarked()
{
    // A refused build marker or folder is why, and the page says so.
    const QString why = AppPaths::resourcesRefusal();
    return QStringLiteral("<pre>") + escapeHTML(L("Falta marked.js") + (why.isEmpty() ? QString() : QStringLiteral(". ") + why))
           + QStringLiteral("</pre>");
}

QString PreviewRenderer::markdownPage(const QString &text, const QString &markedSource)
{
    return QString::fromUtf8(markdownPageUtf8(TextSnapshot(text), markedSource, missingMarked()));
}

QByteArray PreviewRenderer::markdownPageUtf8(const TextSnapshot &text, const QString &markedSource, const QString &missing)
{
    return markdownPageBody(text, markedSource, missing).bytes();
}

PreviewPageBody PreviewRenderer::markdownPageBody(const TextSnapshot &text, const QString &markedSource, const QString &missing)
{
    quint32 random[4];
    QRandomGenerator::system()->fillRange(random);
    const QString nonce =
        QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(random), sizeof random).toBase64());
    const QString policy = QStringLiteral("default-src 'none'; script-src 'nonce-%1'; style-src 'unsafe-inline'; "
                                          "img-src 'self' data: https:; base-uri 'none'; form-action 'none'")
                               .arg(nonce);
    const QByteArray script = QStringLiteral("<script nonce=\"%1\">").arg(nonce).toUtf8();
    PreviewPageBody page;
    // The policy comes before anything it governs.
    page.appendBytes(QStringLiteral("<!doctype html><html><head><meta charset=\"utf-8\"><meta http-equiv=\"Content-Security-"
                                    "Policy\" content=\"")
                         .toUtf8()
                     + policy.toUtf8() + "\"><meta name=\"referrer\" content=\"no-referrer\"><style>" + markdownStyle
                     + "</style>\n" + script + markedSource.toUtf8() + "</script></head><body><div id=\"c\"></div>\n"
                     + script + markdownScript);
    // A long text's beginning, with the text's reference definitions, comes in a script of its
    // own: it runs and paints while the engine still receives the rest.
    if (text.length() > 4 * markdownFirst) {
        page.appendBytes("window.marked && zudezarPage.begin(");
        page.appendScriptJSON(text, TextRange(0, 4 * markdownFirst));
        page.appendBytes("[0], ");
        const QString definitions = referenceDefinitions(text);
        page.appendScriptJSON(TextSnapshot(definitions), TextRange(0, definitions.size()));
        page.appendBytes("[0], zudezarPage.place(), " + QByteArray::number(markdownFirst) + ");");
    }
    page.appendBytes("</script>\n" + script + "window.marked ? zudezarPage.start(");
    page.appendScriptJSON(text, TextRange(0, text.length()));
    page.appendBytes("[0], zudezarPage.place(), " + QByteArray::number(markdownFirst) + ") : zudezarPage.show(");
    page.appendScriptJSON(TextSnapshot(missing), TextRange(0, missing.size()));
    page.appendBytes("[0]);</script>\n</body></html>");
    return page;
}

QString PreviewRenderer::markdownUpdateScript(const QString &text)
{
    return QStringLiteral("(window.zudezarPage && window.marked ? zudezarPage.update(marked.parse(") + scriptJSON(text)
           + QStringLiteral("[0])) : false) === true");
}

QString PreviewRenderer::readerPlaceScript(bool markdown)
{
    // Where the reader is on a Markdown page split in parts: a part and the distance into it
    // (parts not yet shown have estimated heights, so a bare offset would land elsewhere on a
    // new page); else the offset. Read from the document alone, never from the page's scripts.
    if (!markdown)
        return QStringLiteral("JSON.stringify(window.scrollY)");
    return QStringLiteral(R"JS((() => {
const c = document.getElementById('c');
const parts = c ? c.children : [];
if (!parts.length || !parts[0].classList.contains('zudezar-part')) return JSON.stringify(window.scrollY);
let i = 0;
while (i + 1 < parts.length && parts[i + 1].getBoundingClientRect().top <= 0) ++i;
return JSON.stringify({ part: i, y: -parts[i].getBoundingClientRect().top });
})())JS");
}

QString PreviewRenderer::cssPage(const QString &text)
{
    // "</style" in the sheet would end the element and run what follows as markup. "<\/" reads
    // the same in CSS strings, comments and url(), and is no valid CSS anywhere else.
    static const QRegularExpression end(QStringLiteral("</(?=style)"), QRegularExpression::CaseInsensitiveOption);
    QString sheet = text;
    sheet.replace(end, QStringLiteral("<\\/"));
    return QStringLiteral("<!doctype html><html><head><meta charset=\"utf-8\"><style>") + sheet
           + QStringLiteral(
               "</style></head><body><h1>Título</h1><h2>Subtítulo</h2><p>Párrafo de ejemplo con <a href='#'>un "
               "enlace</a>, <strong>negrita</strong> y <em>cursiva</em>.</p><button>Botón</button> <input "
               "placeholder='Campo'><ul><li>Uno</li><li>Dos</li></ul><table><tr><th>A</th><th>B</th></tr><tr><td>1</"
               "td><td>2</td></tr></table></body></html>");
}

QString PreviewRenderer::jsonPage(const QString &text)
{
    const QString shown = JSONText::format(text, QStringLiteral("  ")).value_or(text);
    return QStringLiteral("<!doctype html><html><head><meta charset=\"utf-8\"><style>body{font:13px 'SF "
                          "Mono',Menlo,monospace;padding:12px} :root{color-scheme:light dark}</style></head><body><pre>")
           + escapeHTML(shown) + QStringLiteral("</pre></body></html>");
}

QString PreviewRenderer::noPhpPage()
{
    return QStringLiteral("<p style='font:14px -apple-system, system-ui, sans-serif;padding:20px'>")
           + escapeHTML(L("Para ver PHP hace falta tener PHP instalado (sudo apt install php-cli).")) + QStringLiteral("</p>");
}

QString PreviewRenderer::phpFailedPage(const QString &error)
{
    return noticePage(L("No se pudo ejecutar PHP: ") + error);
}

QString PreviewRenderer::noticePage(const QString &text)
{
    return QStringLiteral("<p style='font:14px -apple-system, system-ui, sans-serif;padding:20px'>") + escapeHTML(text)
           + QStringLiteral("</p>");
}

QString PreviewRenderer::tooLargePage(qint64 size, qint64 limit)
{
    return noticePage(L("Este documento es demasiado grande para la vista previa: pesa %1, y la vista previa muestra "
                        "documentos de hasta %2.")
                          .arg(ByteSize::text(size), ByteSize::text(limit)));
}

QString PreviewRenderer::phpTooLargePage(qint64 limit)
{
    return noticePage(L("PHP escribió más de %1, demasiado para la vista previa, que muestra páginas de hasta %1.")
                          .arg(ByteSize::text(limit)));
}

QString PreviewRenderer::tooHeavyPage(qint64 size, qint64 weight, qint64 limit)
{
    return noticePage(L("Este documento es demasiado grande para la vista previa: pesa %1, que cuentan como %2 "
                        "(las imágenes incrustadas, los scripts y los trazados cuentan un octavo), y la vista "
                        "previa muestra documentos de hasta %3.")
                          .arg(ByteSize::text(size), ByteSize::text(weight), ByteSize::text(limit)));
}

qint64 PreviewRenderer::limitFor(const QString &language) const
{
    return language == QLatin1String("markdown") || language == QLatin1String("json") ? textLimit : pageLimit;
}

bool PreviewRenderer::weighsMarkup(const QString &language)
{
    return language != QLatin1String("markdown") && language != QLatin1String("json") &&
           language != QLatin1String("php");
}

std::optional<QString> PreviewRenderer::refusal(const TextSnapshot &text, const QString &language, qint64 size,
                                                qint64 limit)
{
    if (size <= limit)
        return std::nullopt;
    if (!weighsMarkup(language))
        return tooLargePage(size, limit);
    const qint64 weight = PreviewPageWeight::of(text, TextRange(0, text.length())).weight();
    if (weight <= limit)
        return std::nullopt;
    return weight < size ? tooHeavyPage(size, weight, limit) : tooLargePage(size, limit);
}

qint64 PreviewRenderer::utf8Size(const TextSnapshot &text, TextRange range)
{
    PreviewPageBody counted;
    counted.appendText(text, range, false);
    return counted.size();
}

const QString &PreviewRenderer::markedSource()
{
    static const QString source = [] {
        const QString path = AppPaths::trustedScript(AppPaths::resourcesDir(), QStringLiteral("marked.min.js"));
        QFile file(path);
        return !path.isEmpty() && file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }();
    return source;
}

void PreviewRenderer::html(EditorDocument &document, std::function<void(PreviewPage)> completion)
{
    std::optional<QString> folder;
    const std::optional<QString> file = document.fileURL();
    if (file)
        folder = QFileInfo(*file).absolutePath();
    const QString &id = document.language().id;
    if (id != QLatin1String("php") && document.storage().length() >= largeSize) {
        makeOnWorker(document.storage().snapshot(), id, std::move(folder), limitFor(id), std::move(completion));
        return;
    }
    const QString text = document.text();
    // A text of fewer units than the limit's third is within it whatever its characters.
    if (const qint64 limit = limitFor(id); id != QLatin1String("php") && text.size() > limit / 3) {
        const TextSnapshot snapshot(text);
        if (std::optional<QString> refused = refusal(snapshot, id, utf8Size(snapshot, TextRange(0, text.size())), limit)) {
            PreviewPage page{*refused, folder};
            page.refused = true;
            completion(std::move(page));
            return;
        }
    }
    if (id == QLatin1String("markdown")) {
        completion({markdownPage(text, markedSource()), folder, true});
    } else if (id == QLatin1String("php")) {
        const std::optional<QString> php = phpPath ? phpPath() : LocalServer::defaultPhpPath();
        if (!php || php->isEmpty())
            completion({noPhpPage(), folder});
        else
            runPhp(*php, text, file, std::move(completion));
    } else if (id == QLatin1String("css")) {
        completion({cssPage(text), folder});
    } else if (id == QLatin1String("json")) {
        completion({jsonPage(text), folder});
    } else {
        completion({text, folder});
    }
}

void PreviewRenderer::makeOnWorker(const TextSnapshot &text, const QString &language, std::optional<QString> folder,
                                   qint64 limit, std::function<void(PreviewPage)> completion)
{
    static SerialQueue queue(QStringLiteral("zudezar.preview"));
    const bool markdown = language == QLatin1String("markdown");
    // What reads the program's files or settings is read here, on the main thread.
    const QString marked = markdown ? markedSource() : QString();
    const QString missing = markdown ? missingMarked() : QString();
    const quint64 asked = ++*newestLarge_;
    // The worker's hold on the text goes before the page is handed back (Platform/TaskEnd.h).
    queue.async(TaskEnd::handingBack([self = QPointer<PreviewRenderer>(this), newest = newestLarge_, asked, text = TextSnapshot(text),
                                      language, markdown, marked, missing, folder = std::move(folder), limit,
                                      completion = std::move(completion)]() mutable -> TaskEnd::Landing {
        // A newer page is already asked for: this one would never show.
        if (newest->load() != asked)
            return nullptr;
        PreviewPage page{QString(), std::move(folder), markdown, nullptr};
        // Too heavy to show: said before anything is made of it.
        if (std::optional<QString> refused = refusal(text, language, utf8Size(text, TextRange(0, text.length())), limit)) {
            page.sealed = false;
            page.refused = true;
            page.html = *refused;
        } else {
            // The page holds the snapshot, not a copy of the text: its bytes are written as served.
            auto body = std::make_shared<PreviewPageBody>();
            if (markdown) {
                *body = markdownPageBody(text, marked, missing);
            } else if (language == QLatin1String("css") || language == QLatin1String("json")) {
                const QString whole = text.toString();
                body->appendBytes((language == QLatin1String("css") ? cssPage(whole) : jsonPage(whole)).toUtf8());
            } else {
                body->appendText(text, TextRange(0, text.length()), false);
            }
            page.body = std::move(body);
        }
        return [self = std::move(self), newest = std::move(newest), asked, page = std::move(page),
                completion = std::move(completion)]() mutable {
            if (self && newest->load() == asked)
                completion(std::move(page));
        };
    }));
}

void PreviewRenderer::runPhp(const QString &php, const QString &text, const std::optional<QString> &file,
                             std::function<void(PreviewPage)> completion)
{
    std::optional<QString> folder;
    if (file)
        folder = QFileInfo(*file).absolutePath();
    auto *run = new PhpRun(*this, folder, std::move(completion));
    run->start(php, text, file, watchdogMs);
}

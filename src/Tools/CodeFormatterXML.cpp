// XML through Qt's stream reader and writer. Namespace processing is off, so prefixes and
// xmlns attributes are written back as they were read; nothing external is ever fetched and
// entity expansion is capped by the reader.
#include "Tools/CodeFormatter.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "Platform/Localization.h"

namespace {

// Decides how an element without content is written. With asWritten, <a></a> and <a/> each keep
// their form; with short_, both become <a/>.
enum class EmptyElements { asWritten, short_ };

[[noreturn]] void fail(const QXmlStreamReader &reader)
{
    throw FormatError{L("XML no válido") + QStringLiteral(": ") + reader.errorString(),
                      std::max<qint64>(reader.lineNumber() - 1, 0)};
}

// The document re-serialised, white-space-only text between elements dropped.
QString serialise(const QString &text, bool pretty, EmptyElements empty)
{
    QXmlStreamReader reader(text);
    reader.setNamespaceProcessing(false);
    QString out;
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(pretty);
    writer.setAutoFormattingIndent(4);
    bool justStarted = false;
    qint64 startOffset = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        // The flag is taken and cleared for each token, so it survives only through a start tag
        // and blank text directly after it; a comment or real text in between ends it.
        const bool wasStarted = justStarted;
        justStarted = false;
        switch (token) {
        case QXmlStreamReader::DTD: writer.writeDTD(reader.text().toString()); break;
        case QXmlStreamReader::StartElement:
            writer.writeStartElement(reader.qualifiedName().toString());
            // Without namespace processing, xmlns declarations are ordinary attributes.
            for (const QXmlStreamAttribute &a : reader.attributes())
                writer.writeAttribute(a.qualifiedName().toString(), a.value().toString());
            justStarted = true;
            // For <a/> the reader reports the end without reading further, so the offset is still
            // this one; for <a></a> the end tag's characters have moved it on.
            startOffset = reader.characterOffset();
            break;
        case QXmlStreamReader::EndElement:
            // <a></a> as written: the end tag did not come with the start tag's "/>".
            if (wasStarted && empty == EmptyElements::asWritten && reader.characterOffset() != startOffset)
                writer.writeCharacters(QString());
            writer.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            // CDATA is tested first, so a section holding only spaces is kept while plain blank
            // text is dropped. Dropped text passes the flag on: <a> </a> still counts as empty.
            if (reader.isCDATA())
                writer.writeCDATA(reader.text().toString());
            else if (!reader.isWhitespace())
                writer.writeCharacters(reader.text().toString());
            else
                justStarted = wasStarted;
            break;
        case QXmlStreamReader::Comment: writer.writeComment(reader.text().toString()); break;
        case QXmlStreamReader::ProcessingInstruction:
            writer.writeProcessingInstruction(reader.processingInstructionTarget().toString(),
                                              reader.processingInstructionData().toString());
            break;
        case QXmlStreamReader::EntityReference: writer.writeEntityReference(reader.name().toString()); break;
        // The XML declaration arrives as a start-of-document token and is not written here; the
        // callers put its original text back in front.
        default: break;
        }
    }
    // An error also ends the loop, so it has to be checked here, before the partial output could
    // be returned.
    if (reader.hasError())
        fail(reader);
    while (out.startsWith(u'\n'))
        out.remove(0, 1);
    while (out.endsWith(u'\n'))
        out.chop(1);
    return out;
}

const QRegularExpression &declaration()
{
    static const QRegularExpression re(QStringLiteral("^<\\?xml[^>]*\\?>"));
    return re;
}

} // namespace

namespace CodeFormatter {

// Reads every token and discards it: returning normally means the text is well formed, otherwise
// the error is thrown.
void parseXML(const QString &text)
{
    QXmlStreamReader reader(text);
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError())
        fail(reader);
}

QString formatXML(const QString &text, const QString &indent)
{
    QString out = serialise(text, true, EmptyElements::asWritten);
    if (indent != QStringLiteral("    ")) {
        QStringList lines = out.split(u'\n');
        for (QString &line : lines) {
            qsizetype n = 0;
            while (n < line.size() && line[n] == u' ')
                ++n;
            // The writer indents by four spaces per level. With a tab as indent, eight leading
            // spaces become two tabs, and six become one tab and two spaces.
            if (n)
                line = indent.repeated(n / 4) + QString(n % 4, u' ') + line.mid(n);
        }
        out = lines.join(u'\n');
    }
    const QRegularExpressionMatch m = declaration().match(text.trimmed());
    if (m.hasMatch())
        out = m.captured(0) + u'\n' + out;
    // serialise strips line breaks at both ends, so the final one is restored only if the input
    // had it.
    if (text.endsWith(u'\n'))
        out += u'\n';
    return out;
}

// The declaration is joined on without a line break, and a final line break in the input is not
// kept.
QString minifyXML(const QString &text)
{
    QString out = serialise(text, false, EmptyElements::short_);
    const QRegularExpressionMatch m = declaration().match(text.trimmed());
    return m.hasMatch() ? m.captured(0) + out : out;
}

}

#pragma once
// Turning file bytes into editable text and back: the encodings a user can choose, the
// line-ending type, the decoder that guesses both, the binary and indentation guesses, and
// the encoder that saving uses. Text in memory always separates lines with "\n".
//
// Every function here keeps no state of its own and may run on any thread. The overloads
// that read the shared preferences belong on the main thread; a background caller takes a
// `TextCodec::Settings` snapshot on the main thread first and passes it along.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

#include <exception>
#include <optional>
#include <string>

class Preferences;

// One character set a document can be read and written in.
struct TextEncodingOption {
    QString id;         // stable key, stored in the session and the preferences
    QString name;       // label for menus and messages (localised)
    QByteArray encoding; // the character set, as the ICU converter name
    bool bom = false;   // a byte-order mark is written, and removed when found on reading
    QString group;      // heading under which menus list the option (localised)

    friend bool operator==(const TextEncodingOption &, const TextEncodingOption &) = default;

    // The twenty choices, in the order of every menu.
    static const QList<TextEncodingOption> &all();
    static const TextEncodingOption &utf8();
    // The first row with this id; the UTF-8 row for any other id (never fails).
    static const TextEncodingOption &byID(const QString &id);

    // The two options only the UTF-16 guess produces; not rows of the table.
    static const TextEncodingOption &utf16LENoBOM(); // "utf-16le-nobom"
    static const TextEncodingOption &utf16BENoBOM(); // "utf-16be-nobom"
    // Every option a document can hold (the rows and the two guessed ones), by id; none for
    // an unknown id. Reading back a stored id goes through this, so a file first guessed as
    // UTF-16 without a mark is not silently saved as UTF-8 after a restart.
    static std::optional<TextEncodingOption> find(const QString &id);
    // `find`, falling back to the UTF-8 row like `byID`.
    static TextEncodingOption restored(const QString &id);

    struct Group {
        QString name;
        QList<TextEncodingOption> options;
    };
    // The groups in the order of their first row, each with its rows in table order.
    static const QList<Group> &groups();

    // The mark written in front of the text: empty unless `bom` is set.
    QByteArray bomBytes() const;
};

size_t qHash(const TextEncodingOption &option, size_t seed = 0) noexcept;

enum class LineEnding { lf, crlf, cr };

namespace LineEndings {
inline constexpr LineEnding allCases[] = {LineEnding::lf, LineEnding::crlf, LineEnding::cr};
QString rawValue(LineEnding ending);                            // "lf", "crlf", "cr"
std::optional<LineEnding> fromRawValue(const QString &raw);     // none for any other text
QString label(LineEnding ending);                               // "LF", "CRLF", "CR"
QString longLabel(LineEnding ending);                           // "Unix / macOS (LF)", ...
QStringView lineBreak(LineEnding ending);                       // what each "\n" becomes on writing
// The line ending that dominates the first 2,000,000 code units; none without any break.
std::optional<LineEnding> detect(QStringView text);
}

// The result of decoding.
struct DecodedText {
    QString text;                // every line break turned into "\n"
    TextEncodingOption encoding; // the option that actually decoded the bytes
    LineEnding lineEnding = LineEnding::lf;
    bool looksBinary = false;    // only ever true when no encoding was forced
};

class TextCodec
{
public:
    TextCodec() = delete;

    // The preference values decoding and indentation detection read.
    struct Settings {
        QString fallbackEncoding = QStringLiteral("windows-1252");
        QString defaultLineEnding = QStringLiteral("lf");
        int tabWidth = 4;
        static Settings from(const Preferences &preferences);
        static Settings current(); // the shared preferences (main thread)
    };

    struct Indentation {
        bool tabs = false;
        int width = 0;
        friend bool operator==(const Indentation &, const Indentation &) = default;
    };

    // Saving refused: the text holds characters the encoding named by `name` cannot represent.
    class EncodeError : public std::exception
    {
    public:
        enum class Kind { lossy };
        static EncodeError lossy(const QString &name);
        Kind kind() const { return kind_; }
        const QString &name() const { return name_; }
        // "El texto tiene caracteres que no existen en la codificación <name>."
        QString errorDescription() const;
        const char *what() const noexcept override { return what_.c_str(); }

    private:
        EncodeError(Kind kind, const QString &name);
        Kind kind_;
        QString name_;
        std::string what_;
    };

    // Guesses the encoding and line ending of a file's bytes, or uses `forced`. Never fails:
    // bytes the choice cannot convert fall back to the fallback setting, then to ISO-8859-1.
    static DecodedText decode(QByteArrayView bytes, const std::optional<TextEncodingOption> &forced,
                              const Settings &settings);
    static DecodedText decode(QByteArrayView bytes, const std::optional<TextEncodingOption> &forced = std::nullopt);
    // `decode` with the encoding guessed, for a reader that only wants text (find in files): bytes
    // the editor opens as a binary file come back with `looksBinary` set and no text, converted
    // only where the encoding decides it (bytes that may read as UTF-16).
    static DecodedText decodeText(QByteArrayView bytes, const Settings &settings);

    // True when one of the first 8192 bytes is 00.
    static bool looksBinary(QByteArrayView bytes);
    // The open's binary test (DecodedText::looksBinary) for bytes whose first 8192 are `head`,
    // read as `encoding`: a NUL among them, unless they are read as UTF-16, where NULs are text.
    static bool opensAsBinary(QByteArrayView head, const TextEncodingOption &encoding);

    // How many of `bytes` end between two UTF-8 sequences: all of them, or all but the start of
    // a sequence that bytes still to come would complete. Bytes that start no sequence are not
    // held back (they fail the validation either way).
    static qsizetype wholeUTF8Sequences(QByteArrayView bytes);

    // The indentation most lines use (of the first 3000 lines that start within the first
    // `indentationScanUnits`); none when no line is indented.
    static constexpr qsizetype indentationScanUnits = qsizetype(1) << 20;
    static std::optional<Indentation> detectIndentation(QStringView text, int tabWidth);
    static std::optional<Indentation> detectIndentation(QStringView text);

    // The bytes to save: the option's mark (when `withBOM`), then the text with each "\n"
    // written as `lineEnding`, in the option's character set. Throws EncodeError::lossy when a
    // character cannot be represented, unless `allowLossy`, which writes "?" for each instead.
    // `fast` allows the single-byte table routine, which gives the same results as the ICU
    // converters; false forces the plain ICU path (tests compare both).
    static QByteArray encode(QStringView text, const TextEncodingOption &option,
                             LineEnding lineEnding = LineEnding::lf, bool allowLossy = false, bool withBOM = true,
                             bool fast = true);

    // Converts bytes with a character set, failing (none) on anything it cannot convert.
    // `fast` allows the SIMD UTF-8 and single-byte table routines, which give the same
    // results as the ICU converters; false forces the plain ICU path (tests compare both).
    static std::optional<QString> convert(QByteArrayView bytes, const QByteArray &charset, bool fast = true);

    // Whether `option` reads each ASCII byte as that character wherever it stands, so that it
    // reads bytes that are all ASCII exactly as UTF-8 does.
    static bool readsASCIIAsItself(const TextEncodingOption &option);

private:
    static std::optional<TextEncodingOption> guessUTF16(QByteArrayView bytes);
};

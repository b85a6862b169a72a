// Decoding and encoding speed against the memory-bound floor of the same run.
//
//   zz-decode-bench FILE...   decodes each file as opening does and prints
//                             FILE BYTES ENCODING SECONDS MEMCPY_SECONDS
//   zz-decode-bench           writes 200 MB inputs (UTF-8 with LF, UTF-8 with CRLF,
//                             windows-1252 with CRLF) to a temporary folder, decodes each,
//                             encodes it back with CRLF, and prints each time beside memcpy
//                             (into fresh memory, MEMCPY, and into mapped memory, WARMCPY)
//                             and line-feed counting, with the peak resident memory of the
//                             process (PEAK, the file's bytes included) and what decoding
//                             added to it (NEW), both as multiples of the file size.
#include "BenchSupport.h"
#include "Editor/TextEncoding.h"
#include "Platform/HugePages.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>

namespace {

volatile unsigned char sink;

// Copying into a fresh buffer, as every decode writes into fresh memory, advised huge pages as
// the decode's own buffer is: with 4 KiB pages the floor's page faults, not the copy, set it.
double memcpySeconds(const QByteArray &bytes)
{
    return bestSeconds(3, [&] {
        char *dst = static_cast<char *>(std::malloc(size_t(bytes.size())));
        adviseHugePages(dst, size_t(bytes.size()));
        std::memcpy(dst, bytes.constData(), size_t(bytes.size()));
        sink = static_cast<unsigned char>(dst[bytes.size() / 2]);
        std::free(dst);
    });
}

// Copying into a buffer whose pages are already mapped: the bandwidth alone.
double warmMemcpySeconds(const QByteArray &bytes)
{
    QByteArray dst(bytes.size(), '\0');
    return bestSeconds(3, [&] {
        std::memcpy(dst.data(), bytes.constData(), size_t(bytes.size()));
        sink = static_cast<unsigned char>(dst[bytes.size() / 2]);
    });
}

double countLineFeedsSeconds(const QByteArray &bytes, qsizetype *count)
{
    return bestSeconds(3, [&] {
        qsizetype n = 0;
        const char *p = bytes.constData();
        const char *end = p + bytes.size();
        while ((p = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p))))) {
            ++n;
            ++p;
        }
        *count = n;
    });
}

// Peak resident memory since the last reset, in bytes (Linux).
void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

long long statusKB(const char *field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const size_t len = std::strlen(field);
    while (std::getline(status, line))
        if (line.compare(0, len, field) == 0)
            return std::atoll(line.c_str() + len + 1);
    return -1;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        std::exit(1);
    }
    return f.readAll();
}

// About 200 MB of source-like lines with some accented letters.
QString sampleText(qsizetype bytesWanted)
{
    const QString lines[] = {
        "    if (índice < longitud) { resultado += valor * 2; } // comentario con eñe\n",
        "function calcular(a, b) {\n",
        "    return a.map(x => x + 1).filter(Boolean);\n",
        "}\n",
        "\n",
        "const mensaje = \"Café, canción y pingüino\";\n",
        "\tlet total = 0; for (let i = 0; i < 100; ++i) total += i;\n",
    };
    QString text;
    text.reserve(bytesWanted);
    for (int i = 0; text.size() < bytesWanted; ++i)
        text += lines[i % std::size(lines)];
    return text;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

int measureFiles(int argc, char **argv)
{
    std::printf("FILE BYTES ENCODING SECONDS MEMCPY_SECONDS\n");
    for (int i = 1; i < argc; ++i) {
        const QByteArray bytes = readFile(QString::fromLocal8Bit(argv[i]));
        DecodedText decoded;
        const double t = seconds([&] { decoded = TextCodec::decode(bytes, std::nullopt, {}); });
        std::printf("%s %lld %s %.4f %.4f\n", argv[i], static_cast<long long>(bytes.size()),
                    qPrintable(decoded.encoding.id), t, memcpySeconds(bytes));
    }
    return 0;
}

int generated()
{
    constexpr qsizetype size = 200LL * 1000 * 1000;
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    struct Input {
        const char *name;
        QString encodingID;
        LineEnding ending;
    };
    const Input inputs[] = {
        {"utf8-lf.txt", "utf-8", LineEnding::lf},
        {"utf8-crlf.txt", "utf-8", LineEnding::crlf},
        {"cp1252-crlf.txt", "windows-1252", LineEnding::crlf},
    };
    {
        const QString text = sampleText(size);
        for (const Input &in : inputs)
            writeFile(dir.filePath(in.name), TextCodec::encode(text, TextEncodingOption::byID(in.encodingID), in.ending));
    }

    std::printf("%-16s %10s %-13s %9s %9s %9s %9s %9s %8s %8s %8s %9s %8s\n", "FILE", "BYTES", "ENCODING", "MEMCPY_S", "WARMCPY_S",
                "COUNTLF_S", "DECODE_S", "ENCODE_S", "DEC/MEM", "ENC/MEM", "DEC/LF", "PEAK/SIZE", "NEW/SIZE");
    for (const Input &in : inputs) {
        const QByteArray bytes = readFile(dir.filePath(in.name));
        qsizetype lineFeeds = 0;
        const double copy = memcpySeconds(bytes);
        const double warm = warmMemcpySeconds(bytes);
        const double count = countLineFeedsSeconds(bytes, &lineFeeds);

        // Peak memory of one decode, with the file's bytes counted as opening holds them.
        resetPeak();
        const long long before = statusKB("VmRSS:");
        double decode = 0;
        QString id;
        {
            DecodedText d;
            decode = seconds([&] { d = TextCodec::decode(bytes, std::nullopt, {}); });
            id = d.encoding.id;
        }
        const long long hwm = statusKB("VmHWM:");
        const double peak = double(hwm) * 1024.0 / double(bytes.size());
        const double added = double(hwm - before) * 1024.0 / double(bytes.size());
        decode = std::min(decode, bestSeconds(2, [&] { TextCodec::decode(bytes, std::nullopt, {}); }));

        const DecodedText d = TextCodec::decode(bytes, std::nullopt, {});
        QByteArray back;
        const double encode = bestSeconds(3, [&] {
            back = TextCodec::encode(d.text, d.encoding, LineEnding::crlf);
        });
        if (in.ending == LineEnding::crlf && back != bytes)
            std::fprintf(stderr, "%s: the CRLF round trip differs\n", in.name);

        std::printf("%-16s %10lld %-13s %9.4f %9.4f %9.4f %9.4f %9.4f %8.2f %8.2f %8.2f %9.2f %8.2f\n", in.name,
                    static_cast<long long>(bytes.size()), qPrintable(id), copy, warm, count, decode, encode, decode / copy,
                    encode / copy, decode / count, peak, added);
    }
    return 0;
}

}

int main(int argc, char **argv)
{
    return argc > 1 ? measureFiles(argc, argv) : generated();
}

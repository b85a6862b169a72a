// Requests to the preview's loopback server, which any local process may send: the heads one
// after another as a kept-alive connection carries them, and the byte range each asks for.
#include "fuzz/FuzzTarget.h"

#include "Platform/HttpRequest.h"

ZUDEZAR_FUZZ_TARGET(http_request)
{
    QByteArray rest(reinterpret_cast<const char *>(data), qsizetype(size));
    for (int i = 0; i < 64; ++i) {
        const HttpRequestHead::Parsed parsed = HttpRequestHead::parse(rest);
        if (parsed.status != HttpRequestHead::Status::complete)
            break;
        const HttpRequest &request = parsed.request;
        Fuzz::check(parsed.consumed > 0 && parsed.consumed <= rest.size(), "a head takes bytes it was given");
        Fuzz::check(parsed.consumed <= HttpRequestHead::maxHeadBytes, "a head within the cap");
        Fuzz::check(!request.method.isEmpty() && request.target.startsWith('/'), "a method and a path");
        Fuzz::check(request.fields.size() <= HttpRequestHead::maxFields, "fields within the cap");
        for (const auto &[name, value] : request.fields) {
            Fuzz::check(!name.isEmpty() && name == name.toLower(), "a field name in lower case");
            Fuzz::check(!value.contains('\r') && !value.contains('\n'), "a value of one line");
        }
        for (const qint64 length : {qint64(0), qint64(1), qint64(4096), qint64(1) << 40}) {
            const HttpRequestHead::Range range = HttpRequestHead::range(request.only("range"), length);
            if (range.kind == HttpRequestHead::Range::part)
                Fuzz::check(range.first >= 0 && range.first <= range.last && range.last < length, "a range inside the body");
        }
        rest.remove(0, parsed.consumed);
    }
    return 0;
}

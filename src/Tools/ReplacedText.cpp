#include "Tools/ReplacedText.h"

#include "Text/PartsResult.h"

std::optional<TextSnapshot> replacedText(RegexMatcher &matcher, const QString &replacementTemplate, qint64 *count,
                                         RegexMatcher::Status *status)
{
    struct Into final : RegexMatcher::Output {
        PartsResult &out;
        explicit Into(PartsResult &result) : out(result) {}
        void append(QStringView units) override { out.append(units); }
    };
    bool replaced = false;
    // Nothing reserved: the new text's length is not known, and a text without a match is not
    // copied at all.
    TextSnapshot made = madeInParts(0, [&](PartsResult &result) {
        Into into(result);
        replaced = matcher.replaceAll(replacementTemplate, into, count, status);
        return replaced;
    });
    if (!replaced)
        return std::nullopt;
    return made;
}

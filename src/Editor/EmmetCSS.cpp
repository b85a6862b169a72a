// Style-sheet abbreviations: a property abbreviation and its values ("m10-20", "d:f", "c#f")
// become one declaration.
#include "Editor/Emmet.h"
#include "Editor/EmmetTables.h"

#include <QHash>

#include <algorithm>

namespace Emmet {

namespace {

using Tables::Pair;
using Tables::firstCodePoint;

constexpr Pair cssPropTable[] = {
    {"m", "margin"},          {"mt", "margin-top"},      {"mr", "margin-right"},   {"mb", "margin-bottom"},
    {"ml", "margin-left"},    {"p", "padding"},          {"pt", "padding-top"},    {"pr", "padding-right"},
    {"pb", "padding-bottom"}, {"pl", "padding-left"},    {"w", "width"},           {"h", "height"},
    {"maw", "max-width"},     {"mah", "max-height"},     {"miw", "min-width"},     {"mih", "min-height"},
    {"t", "top"},             {"r", "right"},            {"b", "bottom"},          {"l", "left"},
    {"ff", "font-family"},    {"lh", "line-height"},     {"ta", "text-align"},     {"td", "text-decoration"},
    {"tt", "text-transform"}, {"c", "color"},            {"bgc", "background-color"}, {"bg", "background"},
    {"bgi", "background-image"}, {"bd", "border"},       {"bdrs", "border-radius"}, {"bxsh", "box-shadow"},
    {"zi", "z-index"},        {"op", "opacity"},         {"ov", "overflow"},       {"cur", "cursor"},
    {"fz", "font-size"},      {"fw", "font-weight"},     {"d", "display"},         {"pos", "position"},
    {"jc", "justify-content"}, {"ai", "align-items"},    {"ac", "align-content"},  {"fxd", "flex-direction"},
    {"fxw", "flex-wrap"},     {"fx", "flex"},            {"g", "gap"},             {"gtc", "grid-template-columns"},
    {"trs", "transition"},    {"trf", "transform"},      {"ws", "white-space"},    {"va", "vertical-align"},
    {"bxz", "box-sizing"},    {"ol", "outline"},         {"lts", "letter-spacing"}, {"fl", "float"},
    {"cl", "clear"},          {"v", "visibility"},
};

constexpr Pair cssKeywordTable[] = {
    {"n", "none"},          {"b", "block"},        {"i", "inline"},        {"ib", "inline-block"},
    {"f", "flex"},          {"if", "inline-flex"}, {"g", "grid"},          {"a", "absolute"},
    {"r", "relative"},      {"s", "static"},       {"st", "sticky"},       {"fx", "fixed"},
    {"h", "hidden"},        {"v", "visible"},      {"c", "center"},        {"l", "left"},
    {"sb", "space-between"}, {"sa", "space-around"}, {"fs", "flex-start"}, {"fe", "flex-end"},
    {"p", "pointer"},       {"u", "uppercase"},    {"bb", "border-box"},   {"nw", "nowrap"},
    {"col", "column"},      {"w", "wrap"},         {"bold", "bold"},
};

constexpr Pair unitTable[] = {{"p", "%"}, {"e", "em"}, {"r", "rem"}, {"x", "ex"}, {"w", "vw"}, {"h", "vh"}};

constexpr const char *unitlessTable[] = {"z-index", "opacity", "font-weight", "line-height", "flex"};

constexpr Pair defaultValueTable[] = {
    {"color", "#000"}, {"background-color", "#fff"}, {"border", "1px solid #000"}, {"z-index", "1"}, {"opacity", "1"},
};

struct StyleTables {
    QHash<QString, QString> props, keywords, units, defaults;
};

const StyleTables &tables()
{
    static const StyleTables t{Tables::hashOf(cssPropTable), Tables::hashOf(cssKeywordTable), Tables::hashOf(unitTable),
                               Tables::hashOf(defaultValueTable)};
    return t;
}

bool isUnitless(const QString &property)
{
    return std::any_of(std::begin(unitlessTable), std::end(unitlessTable),
                       [&](const char *p) { return property == QLatin1String(p); });
}

QString declaration(const QString &property, const QString &value)
{
    return property + QStringLiteral(": ") + value + u';';
}

// One value of a numeric list: its number part and its unit, mapped.
QString valueOf(const QString &token, bool negative, const QString &property)
{
    QString numberPart, unitPart;
    for (QChar c : token)
        (c.isNumber() || c == u'.' ? numberPart : unitPart).append(c);
    QString unit;
    if (unitPart.isEmpty())
        unit = isUnitless(property) ? QString() : QStringLiteral("px");
    else
        unit = tables().units.value(unitPart, unitPart);
    QString v = negative ? QStringLiteral("-") : QString();
    v += numberPart;
    if (numberPart != u"0")
        v += unit;
    return v;
}

}

std::optional<Found> cssAbbreviation(const QString &text)
{
    qsizetype start = 0;
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const QChar u = text[i];
        if (u == u'\t' || u == u' ' || u == u';' || u == u'{' || u == u'}') {
            start = i + 1;
            break;
        }
    }
    const QString abbr = text.mid(start);
    if (abbr.isEmpty() || !QChar::isLetter(firstCodePoint(abbr)))
        return std::nullopt;
    if (abbr.contains(u':') && abbr.split(u':', Qt::SkipEmptyParts).size() != 2)
        return std::nullopt;
    return Found{abbr, start};
}

std::optional<QString> expandCSS(const QString &abbr)
{
    if (abbr.contains(u':')) {
        const QStringList pieces = abbr.split(u':', Qt::SkipEmptyParts);
        const auto property = tables().props.constFind(pieces.value(0));
        if (pieces.size() < 2 || property == tables().props.constEnd())
            return std::nullopt;
        return declaration(*property, tables().keywords.value(pieces[1], pieces[1]));
    }

    // The longest known property abbreviation among the leading letters.
    qsizetype letters = 0;
    while (letters < abbr.size() && abbr[letters].isLetter())
        ++letters;
    // No key is longer than a few letters: start there, not at the end of a long run.
    static const qsizetype longestKey = [] {
        qsizetype n = 0;
        for (const Pair &p : cssPropTable)
            n = std::max(n, qsizetype(qstrlen(p.key)));
        return n;
    }();
    qsizetype cut = std::min(letters, longestKey);
    while (cut > 0 && !tables().props.contains(abbr.left(cut)))
        --cut;
    if (cut == 0)
        return std::nullopt;
    const QString property = tables().props.value(abbr.left(cut));
    const QString rest = abbr.mid(cut);

    if (rest.isEmpty())
        return declaration(property, tables().defaults.value(property));
    if (rest.startsWith(u'#')) {
        QString colour = rest.mid(1);
        if (colour.size() == 1 || colour.size() == 2)
            colour = colour.repeated(3);
        return declaration(property, u'#' + colour);
    }

    QStringList values;
    QString token;
    bool negative = false;
    qsizetype i = 0;
    if (rest.startsWith(u'-')) {
        negative = true;
        i = 1;
    }
    const auto endToken = [&] {
        if (token.isEmpty())
            return; // a pending negative mark stays for the next value
        values.append(valueOf(token, negative, property));
        token.clear();
        negative = false;
    };
    while (i < rest.size()) {
        if (rest[i] != u'-') {
            token.append(rest[i++]);
            continue;
        }
        endToken();
        if (i + 1 < rest.size() && rest[i + 1] == u'-') {
            negative = true;
            i += 2;
        } else {
            ++i;
        }
    }
    endToken();
    if (values.isEmpty())
        return std::nullopt;
    return declaration(property, values.join(u' '));
}

}

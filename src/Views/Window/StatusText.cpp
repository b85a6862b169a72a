#include "Views/Window/StatusText.h"

#include "Platform/Localization.h"
#include "Syntax/Languages.h"

#include <QCollator>

#include <cmath>

namespace StatusText {

QString caret(const CursorInfo &c)
{
    // A column still counted (far along a line of megabytes) shows as an ellipsis.
    QString text = L("Lín %1, Col %2").arg(c.line).arg(c.column > 0 ? QString::number(c.column) : QStringLiteral("…"));
    if (c.selectionLength >= 1) {
        text += L(" (%1 sel.").arg(c.selectionLength);
        if (c.selectedLines >= 2)
            text += L(", %1 lín.").arg(c.selectedLines);
        text += QLatin1Char(')');
    }
    if (c.cursors >= 2)
        text += L(" · %1 cursores").arg(c.cursors);
    return text;
}

QString encodingLabel(const QString &name)
{
    const qsizetype cut = name.indexOf(QLatin1String(" ("));
    return cut < 0 ? name : name.left(cut);
}

QString server(const QUrl &url)
{
    const QString host = url.host();
    if (host.isEmpty())
        return QStringLiteral("PHP");
    return host + QLatin1Char(':') + QString::number(url.port(80));
}

QString branch(const QString &name, int ahead, int behind)
{
    QString text = name;
    if (ahead > 0)
        text += QStringLiteral(" ↑") + QString::number(ahead);
    if (behind > 0)
        text += QStringLiteral(" ↓") + QString::number(behind);
    return text;
}

QString fontSize(double size)
{
    const double whole = std::trunc(size);
    return L("%1 pt").arg(std::isfinite(whole) ? qint64(std::clamp(whole, -1e15, 1e15)) : 0);
}

QString indentation(bool tabs, int width)
{
    return tabs ? L("Tabulaciones") : L("Espacios: %1").arg(width);
}

QString lineCount(qint64 lines)
{
    return L("%1 líneas").arg(lines);
}

QString entry(const QString &title, bool current)
{
    return current ? title + QStringLiteral("  ✓") : title;
}

std::vector<int> nameOrder(const QStringList &names)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<int> order(size_t(names.size()));
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return collator.compare(names[a], names[b]) < 0; });
    return order;
}

std::vector<const Language *> languagesByName()
{
    const std::vector<const Language *> &all = Languages::all();
    QStringList names;
    for (const Language *language : all)
        names << language->displayName();
    std::vector<const Language *> sorted;
    for (int i : nameOrder(names))
        sorted.push_back(all[size_t(i)]);
    return sorted;
}

}

/*
 * Records the text a widget paints, without making an image. The widget is rendered onto a device
 * whose paint engine keeps each text run with its position and clip and drops all other drawing.
 * Runs come out in painting order, and drawnLines then puts them together into lines as they would
 * be read. Positions and clips are in the device's coordinates, so runs from different child
 * widgets can be compared.
 */
#include "support/DrawnText.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>

namespace TestSupport {

namespace {

class RecordingEngine : public QPaintEngine
{
public:
    // Claiming all features keeps QPainter from emulating what an engine lacks, which could turn
    // text into other drawing calls. The list is only borrowed and must outlive the engine.
    explicit RecordingEngine(std::vector<DrawnText> &out) : QPaintEngine(QPaintEngine::AllFeatures), out_(out) {}

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    Type type() const override { return QPaintEngine::User; }

    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        // Text arrives in the painter's own coordinates. Under a translation by (10, 20), a run at
        // (5, 12) is recorded at (15, 32).
        const QTransform transform = state->transform();
        DrawnText drawn{item.text(), transform.map(p), std::nullopt};
        // The clip is noted, not applied: text wholly outside it is still recorded. No value means
        // that no clip was set.
        if (QPainter *painter = this->painter(); painter && painter->hasClipping())
            drawn.clip = transform.mapRect(painter->clipBoundingRect());
        out_.push_back(std::move(drawn));
    }

    // Everything but text is dropped.
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override {}
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint *, int, PolygonDrawMode) override {}
    void drawRects(const QRectF *, int) override {}
    void drawRects(const QRect *, int) override {}
    void drawLines(const QLineF *, int) override {}
    void drawLines(const QLine *, int) override {}
    void drawEllipse(const QRectF &) override {}
    void drawEllipse(const QRect &) override {}
    void drawPoints(const QPointF *, int) override {}
    void drawPoints(const QPoint *, int) override {}

private:
    std::vector<DrawnText> &out_;
};

class RecordingDevice : public QPaintDevice
{
public:
    RecordingDevice(QSize size, std::vector<DrawnText> &out) : size_(size), engine_(out) {}
    ~RecordingDevice() override = default;
    QPaintEngine *paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        // Millimetres at 96 dots per inch in whole numbers: 25.4 / 96 is 254 / 960, so 960 pixels
        // give 254 mm. It must agree with the resolution answered below.
        case PdmWidthMM: return size_.width() * 254 / 960;
        case PdmHeightMM: return size_.height() * 254 / 960;
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        // Qt's fixed-point form of the ratio, here for 1.
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    QSize size_;
    // Mutable because paintEngine() is const but has to hand out a pointer that can be drawn
    // through.
    mutable RecordingEngine engine_;
};

}

std::vector<DrawnText> drawnTexts(QWidget *widget)
{
    std::vector<DrawnText> out;
    RecordingDevice device(widget->size(), out);
    // DrawChildren alone leaves out the window background; child widgets are painted and their
    // texts recorded too.
    widget->render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
    return out;
}

QStringList drawnLines(const std::vector<DrawnText> &drawn)
{
    // Runs share a line when their rounded y is equal: 19.6 and 20.4 both go to 20, 20.6 to 21.
    // The map's order gives the lines from top to bottom. The pointers lead into `drawn`, which
    // must not change meanwhile.
    std::map<long, std::vector<const DrawnText *>> lines;
    for (const DrawnText &d : drawn)
        lines[std::lround(d.at.y())].push_back(&d);
    QStringList out;
    for (auto &[y, runs] : lines) {
        // Runs may be painted in any order, so they are sorted from left to right; those at the
        // same x keep their painting order. They are then joined without a space, whatever the gap
        // between them.
        std::stable_sort(runs.begin(), runs.end(), [](const DrawnText *a, const DrawnText *b) { return a->at.x() < b->at.x(); });
        QString line;
        for (const DrawnText *run : runs)
            line += run->text;
        out << line;
    }
    return out;
}

}

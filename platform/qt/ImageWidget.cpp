// SPDX-License-Identifier: MIT
#include "ImageWidget.h"

#include "EventHandler.h"
#include "LayoutScale.h"
#include "QtCanvas.h"
#include "QtRaster.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <new>

ImageWidget::ImageWidget(QWidget *parent) : QWidget(parent) { }

ImageWidget::~ImageWidget() = default;

// Made before anything is drawn, so that drawing never writes through a raster that
// could not be had: short of memory, the drawing call throws and nothing is drawn.
QImage &ImageWidget::Raster()
{
    if (raster_.isNull()) {
        QImage raster(qMax(1, Width()), qMax(1, Height()), QImage::Format_RGB32);
        if (raster.isNull())
            throw std::bad_alloc();
        raster.fill(Qt::white);
        raster_ = raster;
        stale_ = QRegion(raster_.rect());
    }
    if (transparent_ && !MakeShown())
        throw std::bad_alloc();
    return raster_;
}

bool ImageWidget::MakeShown()
{
    if (shown_.size() == raster_.size())
        return true;
    shown_ = QImage(raster_.size(), QImage::Format_ARGB32_Premultiplied);
    stale_ = QRegion(raster_.rect());
    return !shown_.isNull();
}

void ImageWidget::SetPicture(const QImage &picture)
{
    if (canvas_)
        canvas_->Flush();
    raster_ = picture.convertToFormat(QImage::Format_RGB32);
    stale_ = QRegion(raster_.rect());
    if (autoSize_)
        FitToPicture();
    update();
}

void ImageWidget::FitToPicture()
{
    SetDesignedGeometry(this, QRect(DesignedGeometry(this).topLeft(), raster_.size()));
}

int ImageWidget::Width() const
{
    return DesignedGeometry(this).width();
}

int ImageWidget::Height() const
{
    return DesignedGeometry(this).height();
}

// The control's size over its designed size: what the raster is scaled by on the screen.
QSizeF ImageWidget::ShownScale() const
{
    const QRect designed = DesignedGeometry(this);
    const double f = LayoutScaleOf(this);
    return QSizeF(designed.width() > 0 ? double(width()) / designed.width() : f,
        designed.height() > 0 ? double(height()) / designed.height() : f);
}

// A pixel wider each way than the scaled rectangle: smooth scaling blends each shown
// pixel from its neighbours.
QRect ImageWidget::OnScreen(const QRect &rect) const
{
    if (LayoutScaleOf(this) == 1.0)
        return rect;
    const QSizeF scale = ShownScale();
    const QRectF shown(rect.x() * scale.width(), rect.y() * scale.height(), rect.width() * scale.width(),
        rect.height() * scale.height());
    return shown.toAlignedRect().adjusted(-1, -1, 1, 1) & this->rect();
}

QRegion ImageWidget::OnScreen(const QRegion &region) const
{
    if (LayoutScaleOf(this) == 1.0)
        return region;
    QRegion shown;
    for (const QRect &rect : region)
        shown += OnScreen(rect);
    return shown;
}

const QImage &ImageWidget::Picture()
{
    if (!canvas_)
        return raster_;
    canvas_->Flush();
    return Raster();
}

void ImageWidget::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    if (autoSize_ && !raster_.isNull())
        FitToPicture();
}

void ImageWidget::SetTransparent(bool transparent)
{
    transparent_ = transparent;
    stale_ = QRegion(raster_.rect());
    update();
}

TCanvas *ImageWidget::Canvas()
{
    if (!canvas_)
        canvas_ = std::make_unique<TCanvas>(
            CanvasOn([this]() -> QImage & { return Raster(); }, [this](const QRect &rect) { Changed(rect); }));
    return canvas_.get();
}

namespace {

// Asks an image to hand its gathered changes to the repaint. Posted above normal
// priority, so it is handled before the repaint request, which Qt posts below it.
const QEvent::Type CommitChangesEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

// Neighbouring rectangles are merged while the merged one is not much larger than
// they are together: a curve's lines become a few dozen rectangles instead of hundreds.
QRegion Coalesced(const std::vector<QRect> &rects)
{
    QRegion region;
    QRect run;
    qint64 runArea = 0;
    for (const QRect &rect : rects) {
        const QRect merged = run | rect;
        const qint64 area = qint64(rect.width()) * rect.height();
        if (!run.isNull() && qint64(merged.width()) * merged.height() > 2 * (runArea + area)) {
            region += run;
            run = rect;
            runArea = area;
        } else {
            run = merged;
            runArea += area;
        }
    }
    return region + run;
}

} // namespace

// A curve reports one rectangle per line. Adding each to the regions one by one costs
// more than drawing the curve, so they are gathered and handed over together before
// the repaint that the first of them asks for.
void ImageWidget::Changed(const QRect &rect)
{
    const QRect clipped = rect & raster_.rect();
    if (clipped.isEmpty())
        return;
    if (changes_.empty()) {
        QCoreApplication::postEvent(this, new QEvent(CommitChangesEvent), Qt::HighEventPriority);
        update(OnScreen(clipped));
    }
    changes_.push_back(clipped);
}

void ImageWidget::CommitChanges()
{
    if (changes_.empty())
        return;
    const QRegion region = Coalesced(changes_);
    changes_.clear();
    stale_ += region;
    update(OnScreen(region));
}

bool ImageWidget::event(QEvent *event)
{
    if (event->type() == CommitChangesEvent) {
        CommitChanges();
        return true;
    }
    return QWidget::event(event);
}

// Keeps a premultiplied copy in which the key colour is clear, refreshed only where
// drawing changed the raster.
void ImageWidget::RefreshShown(const QRect &rect)
{
    CopyKeyedClear(PixelsToRead(raster_), PixelsOf(shown_), ToTRect(rect), shownKey_);
}

void ImageWidget::paintEvent(QPaintEvent *event)
{
    // A canvas's white raster not yet drawn on shows only where it is opaque.
    if (raster_.isNull() && canvas_ && !transparent_)
        Raster();
    if (raster_.isNull())
        return;
    if (canvas_)
        canvas_->Flush();
    // Painted before the gathered changes were handed over (a grab, a forced repaint).
    CommitChanges();
    QPainter painter(this);
    if (!transparent_) {
        Paint(painter, event->rect(), raster_);
        return;
    }
    // Drawing can change the key itself: then every pixel is judged anew.
    const QRgb key = raster_.pixel(0, raster_.height() - 1) | 0xff000000u;
    // A raster of nothing but the key colour shows nothing: until something is drawn
    // (the empty plot at start-up) there is no need for the clear copy at all.
    if (shown_.isNull() && OnlyColor(PixelsToRead(raster_), key))
        return;
    if (key != shownKey_) {
        shownKey_ = key;
        stale_ = QRegion(raster_.rect());
    }
    // Where the clear copy cannot be had (memory ran short since), the image shows
    // nothing rather than half of it.
    if (!MakeShown())
        return;
    if (!stale_.isEmpty()) {
        for (const QRect &rect : stale_)
            RefreshShown(rect);
        stale_ = QRegion();
    }
    Paint(painter, event->rect(), shown_);
}

// At the window's scale, the raster in the control's place: at a whole scale each pixel
// as a block of device pixels, below 1 smoothly scaled, so that a curve stays a
// continuous line in its colour.
void ImageWidget::Paint(QPainter &painter, const QRect &rect, const QImage &image) const
{
    const double f = LayoutScaleOf(this);
    if (f == 1.0) {
        painter.drawImage(rect, image, rect);
        return;
    }
    const QSizeF scale = ShownScale();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !WholeScaleAbove1(f));
    painter.drawImage(
        QRectF(0, 0, image.width() * scale.width(), image.height() * scale.height()), image, QRectF(image.rect()));
}

void ImageWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (Control && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        RunHandler(Control->OnClick);
    QWidget::mouseReleaseEvent(event);
}

TImage::TImage(std::string name, std::unique_ptr<Impl> impl) : TControl(std::move(name), std::move(impl)) { }

void TImage::SetTransparent(bool transparent)
{
    WidgetOf(this)->SetTransparent(transparent);
}

bool TImage::Transparent() const
{
    return WidgetOf(this)->Transparent();
}

TCanvas *TImage::Canvas()
{
    return WidgetOf(this)->Canvas();
}
